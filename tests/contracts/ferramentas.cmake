# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_ferramentas
    SOURCES ContratoFixture.h FerramentasTest.cpp
    DEPENDS zk_contracts
    DATABASE)
# The contract listings printed from the rules: a QGuiApplication paints their pages.
zk_test(test_contracts_relatorios GUI
    SOURCES ContratoFixture.h RelatoriosContratosTest.cpp
    DEPENDS zk_contracts
    DATABASE)
# The contract print: both models' pages are painted by a QGuiApplication.
zk_test(test_contracts_impressao GUI
    SOURCES ContratoFixture.h ImpressaoContratosTest.cpp
    DEPENDS zk_contracts
    DATABASE)
