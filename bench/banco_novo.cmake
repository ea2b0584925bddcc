# A new database: every shipped update script applied by the update runner,
# against isql-fb applying the same files.
zk_benchmark(bench_banco_novo
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BancoNovoBench.cpp
    DEPENDS zk_core zk_test_support)
