# The ICD-10 browser: its tree and a description search over the delivered codes.
zk_benchmark(bench_catalogues
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CataloguesBench.cpp
    DEPENDS zk_catalogues zk_core zk_platform_grid zk_test_support Qt6::Widgets)
