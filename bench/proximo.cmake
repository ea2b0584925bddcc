# Next-periodic selection over 2,000 clients, 100,000 employees and 400,000
# records.
zk_benchmark(bench_proximo
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ProximoPeriodicoBench.cpp
    DEPENDS zk_exam_reports zk_test_support)
