# The record printouts: an A4 ASO of a saved record built and written to PDF.
zk_benchmark(bench_impressao
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ImpressaoBench.cpp
    DEPENDS zk_printing zk_test_support Qt6::Gui)
