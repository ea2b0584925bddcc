# The XML reader's rules: indented text, tree, occurrences, refusals.
zk_test(test_esocial_leitor
    SOURCES LeitorXMLTest.cpp
    DEPENDS zk_esocial zk_esocial_engine zk_test_esocial_cenario
    DATABASE)
