# The run of the ASO printed ahead of the exam (paths relative to tests/printing).
zk_test(test_printing_asoexterno
    SOURCES AsoExternoTest.cpp AsoExternoVariaveisTest.cpp AsoExternoListasTest.cpp
    DEPENDS zk_printing
    DATABASE)
