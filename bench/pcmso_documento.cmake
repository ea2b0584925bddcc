# The PCMSO document's data: one client of 40 sectors, 60 groups and 5,000
# employees assembled for the print.
zk_benchmark(bench_pcmso_documento
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PcmsoDocumentoBench.cpp
    DEPENDS zk_documents zk_test_support)
