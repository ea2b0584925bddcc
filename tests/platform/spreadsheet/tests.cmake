# Tests of platform/spreadsheet (paths relative to tests/platform).
zk_test(test_platform_spreadsheet
    SOURCES spreadsheet/SheetReaderTest.cpp
    DEPENDS zk_platform_spreadsheet)
