# Registry-screen searches over the delivered cities and a generated wide table.
zk_benchmark(bench_registry
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RegistryBench.cpp
    DEPENDS zk_core zk_platform_grid zk_test_support)
