# Screen tests of the vaccine catalogue, the vaccination calendar and report.
zk_test(test_catalogues_vacinas_telas SCREENS
    SOURCES screens/VacinasCadTest.cpp screens/CalendarioVacinacaoTelaTest.cpp
        screens/RelVacinacaoTelaTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)
