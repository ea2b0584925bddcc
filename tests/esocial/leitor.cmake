# The XML reader's rules: indented text, tree, occurrences, refusals.
zk_test(test_esocial_leitor
    SOURCES LeitorXMLTest.cpp
    DEPENDS zk_esocial zk_esocial_engine zk_test_esocial_cenario
    DATABASE)
# The panel's protocol list and invoice: their rows from the event tables
# and the contract, and golden dumps of the prepared pages.
zk_test(test_esocial_relatorios_painel GUI
    SOURCES RelatoriosPainelTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario
    DATABASE)
