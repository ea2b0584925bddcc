# Tests of platform/pdf (paths relative to tests/platform). fixtures/ holds
# PDF files of 1, 2, 3, 100 and 101 A4 pages written once with QPdfWriter;
# page p carries a black bar 20*p points wide at (50, 50), 40 points high.
zk_test(test_platform_pdf GUI
    SOURCES pdf/PdfDocumentTest.cpp
    DEPENDS zk_platform_pdf)
