# Tests of the exam types and their categories.
zk_test(test_catalogues_exames
    SOURCES ExamesTest.cpp SubstituicaoTest.cpp
    DEPENDS zk_catalogues
    DATABASE)
zk_test(test_catalogues_exames_tela SCREENS
    SOURCES screens/CadExamesTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)
# The exam list printed from the rules: a QGuiApplication paints its pages.
zk_test(test_catalogues_exames_relatorio GUI
    SOURCES ImpressaoExamesTest.cpp
    DEPENDS zk_catalogues)
# The table-27 picker and its description editor.
zk_test(test_catalogues_tabela27_tela SCREENS
    SOURCES screens/Tabela27Test.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)
