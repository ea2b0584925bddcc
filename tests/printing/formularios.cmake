# The forms printed without a saved record (paths relative to tests/printing).
zk_test(test_printing_formularios
    SOURCES FormulariosAvulsosTest.cpp AnamneseTest.cpp FichaPreenchidaTest.cpp
    DEPENDS zk_printing
    DATABASE)
