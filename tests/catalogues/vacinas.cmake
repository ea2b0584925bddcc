# Tests of the vaccine catalogue, the vaccination calendar, the status data
# and the vaccination report's data.
zk_test(test_catalogues_vacinas
    SOURCES VacinasRegrasTest.cpp ProcessaVacinasTest.cpp RelVacinacaoTest.cpp
    DEPENDS zk_catalogues
    DATABASE)
# The vaccination report printed from the rules: a QGuiApplication paints it.
zk_test(test_catalogues_vacinas_relatorio GUI
    SOURCES RelVacinacaoRelatorioTest.cpp
    DEPENDS zk_catalogues)
