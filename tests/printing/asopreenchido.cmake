# The ASO entries of unregistered persons (paths relative to tests/printing).
zk_test(test_printing_asopreenchido
    SOURCES AsoPreenchidoTest.cpp
    DEPENDS zk_printing
    DATABASE)
