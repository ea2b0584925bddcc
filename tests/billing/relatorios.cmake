# Tests of the eSocial events billed with the invoices and of the reports of
# a run (paths relative to tests/billing).
zk_test(test_billing_esocial
    SOURCES FaturamentoESocialTest.cpp
    DEPENDS zk_billing
    DATABASE)
# The reports of a run prepared by the rules (golden dumps, the invoice
# printed to PDF): a QGuiApplication paints their pages.
zk_test(test_billing_relatorios GUI
    SOURCES FaturamentoFixture.h RelatoriosFaturamentoTest.cpp RelatoriosFaturamentoPdfTest.cpp
    DEPENDS zk_billing
    DATABASE)
zk_test(test_billing_faturaesocial SCREENS
    SOURCES screens/FaturaeSocialTest.cpp
    DEPENDS zk_billing_screens Qt6::Test
    DATABASE)
