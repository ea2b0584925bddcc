# The ASO printed ahead of the exam: the exam grid of a holding's 500 employees and their text-mode run;
# the same run prepared and written to PDF by the rules alone (the holding listing, the A4 ASOs).
zk_benchmark(bench_asoexterno
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AsoExternoBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/AsoExternoBanco.h
    DEPENDS zk_printing zk_test_support)
zk_benchmark(bench_asoexterno_pdf
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AsoExternoPdfBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/AsoExternoBanco.h
    DEPENDS zk_printing zk_test_support)
