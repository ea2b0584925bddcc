# Tests of the eSocial events billed with the invoices and of the reports of
# a run (paths relative to tests/billing).
zk_test(test_billing_esocial
    SOURCES FaturamentoESocialTest.cpp
    DEPENDS zk_billing
    DATABASE)
# The invoice of a run printed to PDF by the rules: a QGuiApplication paints
# its pages.
zk_test(test_billing_relatorios_pdf GUI
    SOURCES FaturamentoFixture.h RelatoriosFaturamentoPdfTest.cpp
    DEPENDS zk_billing
    DATABASE)
zk_test(test_billing_relatorios SCREENS
    SOURCES screens/RelatoriosFaturamentoTest.cpp screens/FaturaeSocialTest.cpp
    DEPENDS zk_billing_screens Qt6::Test
    DATABASE)
