# Client listing: the rows, the deactivation's candidates and the employee
# spreadsheet over 2,000 clients, 100,000 employees and 400,000 records.
zk_benchmark(bench_listagens
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ListagensBench.cpp
    DEPENDS zk_clients zk_platform_report zk_test_support)
