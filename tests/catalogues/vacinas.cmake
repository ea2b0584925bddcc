# Tests of the vaccine catalogue, the vaccination calendar, the status data
# and the vaccination report's data.
zk_test(test_catalogues_vacinas
    SOURCES VacinasRegrasTest.cpp ProcessaVacinasTest.cpp RelVacinacaoTest.cpp
    DEPENDS zk_catalogues
    DATABASE)
