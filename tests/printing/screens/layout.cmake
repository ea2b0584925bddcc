# Tests of the per-record layout on the templates, the print-time handlers
# and the QR code read back (paths relative to tests/printing).
zk_test(test_printing_layout_telas SCREENS
    SOURCES screens/ConfiguraLayoutAsoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)
