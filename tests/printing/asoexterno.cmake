# The run of the ASO printed ahead of the exam (paths relative to tests/printing).
zk_test(test_printing_asoexterno
    SOURCES AsoExternoTest.cpp AsoExternoVariaveisTest.cpp AsoExternoListasTest.cpp
    DEPENDS zk_printing
    DATABASE)
# Its printouts prepared by the rules alone and painted under a
# QGuiApplication: the dumps against the golden files, one run written to PDF.
zk_test(test_printing_asoexterno_impressao GUI
    SOURCES ImpressaoAsoExternoTest.cpp
    DEPENDS zk_printing
    DATABASE)
