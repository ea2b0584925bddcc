# Tests of the eSocial events billed with the invoices.
zk_test(test_billing_esocial
    SOURCES FaturamentoESocialTest.cpp
    DEPENDS zk_billing
    DATABASE)
