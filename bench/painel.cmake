zk_benchmark(bench_painel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PainelBench.cpp DEPENDS zk_esocial zk_test_support)
