# Tests of the numbered forms' choices and of the certificates', declarations'
# and protocol's variables (paths relative to tests/printing; pure).
zk_test(test_printing_numerados
    SOURCES FormulariosNumeradosTest.cpp VariaveisDeclaracoesTest.cpp
    DEPENDS zk_printing)
