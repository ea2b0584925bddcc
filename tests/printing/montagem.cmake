# The record's ASO prepared and written to PDF by the printing rules alone: a
# QGuiApplication paints its pages (paths relative to tests/printing).
zk_test(test_printing_aso_pdf GUI
    SOURCES AsoEmPdfTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing zk_medical_record
    DATABASE)
# The referral printouts, a numbered form and the forms without a record,
# prepared by the printing rules and written to PDF with no window.
zk_test(test_printing_relatorios_pdf GUI
    SOURCES RelatoriosEmPdfTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)
