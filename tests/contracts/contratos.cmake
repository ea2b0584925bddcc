# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_contratos
    SOURCES ContratoFixture.h ContratosTest.cpp ReceberTest.cpp ServicosContratoTest.cpp
    DEPENDS zk_contracts zk_admin
    DATABASE)
zk_test(test_contracts_receber_faturamento
    SOURCES ReceberFaturamentoTest.cpp
    DEPENDS zk_contracts zk_billing
    DATABASE)
zk_test(test_contracts_receber_mesas
    SOURCES ContratoFixture.h ReceberMesasTest.cpp ServicosContratoMesasTest.cpp
    DEPENDS zk_contracts
    DATABASE)
