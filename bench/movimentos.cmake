# Moves of employees between clients: the split and the clean-up over generated data.
zk_benchmark(bench_movimentos
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MovimentosBench.cpp
    DEPENDS zk_clients zk_test_support)
