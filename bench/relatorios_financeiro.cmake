# Finance: the cost report over a year of 100,000 cash-book movements.
zk_benchmark(bench_relatorios_financeiro
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RelatorioCustosBench.cpp
    DEPENDS zk_finance zk_test_support)
