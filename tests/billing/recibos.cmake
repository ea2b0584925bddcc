# Tests of the amount in words (no database), the receipts and the separate
# entries, and of receipts issued at two desks at once.
zk_test(test_billing_extenso
    SOURCES ValorPorExtensoTest.cpp
    DEPENDS zk_billing)
zk_test(test_billing_recibos
    SOURCES FaturamentoFixture.h RecibosTest.cpp LancamentosParteTest.cpp
    DEPENDS zk_billing
    DATABASE)
zk_test(test_billing_recibos_mesas
    SOURCES RecibosMesasTest.cpp
    DEPENDS zk_billing
    DATABASE)
zk_test(test_billing_relatorios_recibos GUI
    SOURCES FaturamentoFixture.h RelatoriosRecibosTest.cpp
    DEPENDS zk_billing
    DATABASE)
