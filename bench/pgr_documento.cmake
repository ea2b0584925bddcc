# The PGR document's data: one revision of 40 sectors, 120 GHEs and 1,500
# risks prepared for the print (full and as AET).
zk_benchmark(bench_pgr_documento
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PgrDocumentoBench.cpp
    DEPENDS zk_documents zk_test_support)
