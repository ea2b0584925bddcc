# The text-mode ASO (paths relative to tests/printing).
zk_test(test_printing_asotexto
    SOURCES AsoTextoTest.cpp
    DEPENDS zk_printing
    DATABASE)
