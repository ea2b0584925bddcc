# PCMSO scope: the employee's group over 100,000 employees of 2,000 clients,
# and the opening of the scope screen of a client with 200 groups.
zk_benchmark(bench_pcmso
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PcmsoBench.cpp
    DEPENDS zk_pcmso_screens zk_test_support)
