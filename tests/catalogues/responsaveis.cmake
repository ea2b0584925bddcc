# Tests of the responsibles catalogue.
zk_test(test_catalogues_responsaveis
    SOURCES ResponsaveisRegrasTest.cpp
    DEPENDS zk_catalogues)
