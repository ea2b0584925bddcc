# The ASO printed ahead of the exam: the exam grid of a holding's 500 employees and their text-mode run.
zk_benchmark(bench_asoexterno
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AsoExternoBench.cpp
    DEPENDS zk_printing zk_test_support)
