# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_convenios
    SOURCES ConveniosTest.cpp
    DEPENDS zk_contracts
    DATABASE)
zk_test(test_contracts_pacientes
    SOURCES PacientesTest.cpp
    DEPENDS zk_contracts
    DATABASE)
zk_test(test_contracts_atendimentos
    SOURCES AtendimentosTest.cpp
    DEPENDS zk_contracts
    DATABASE)
# The health-plan prints: a QGuiApplication paints their pages.
zk_test(test_contracts_impressao_convenios GUI
    SOURCES ImpressaoConveniosTest.cpp
    DEPENDS zk_contracts
    DATABASE)
zk_test(test_contracts_convenios_mesas
    SOURCES ConveniosMesasTest.cpp
    DEPENDS zk_contracts
    DATABASE)
