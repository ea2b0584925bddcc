set(ZK_PDF_SOURCES
    PdfDocument.h PdfDocument.cpp
)
