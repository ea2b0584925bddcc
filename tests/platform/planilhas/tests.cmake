# Tests of the plain-rows workbook (paths relative to tests/platform).
zk_test(test_platform_planilhas
    SOURCES planilhas/PlanilhaLinhasTest.cpp
    DEPENDS zk_platform_report zk_platform_spreadsheet QuaZip::QuaZip)
