zk_benchmark(bench_faturamento SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FaturamentoBench.cpp DEPENDS zk_billing zk_test_support)
