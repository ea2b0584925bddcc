# Tests of the ASO's per-record layout decisions and the QR text (pure;
# paths relative to tests/printing).
zk_test(test_printing_layout
    SOURCES LayoutAsoTest.cpp
    DEPENDS zk_printing)
zk_test(test_printing_layout_gravacao
    SOURCES NotaFichaTest.cpp
    DEPENDS zk_printing
    DATABASE)
