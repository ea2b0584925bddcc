zk_benchmark(bench_services SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ServicesBench.cpp DEPENDS zk_core zk_test_support)
