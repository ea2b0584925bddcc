# The employee screen's photo, PCMSO, vaccination, CAT and toxicological tabs.
zk_test(test_employees_foto SCREENS
    SOURCES screens/FotoEmpregadoTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_visao_pcmso SCREENS
    SOURCES screens/VisaoPCMSOTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_vacinacao SCREENS
    SOURCES screens/VacinacaoTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_toxicologico SCREENS
    SOURCES screens/ToxicologicoTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_cat SCREENS
    SOURCES screens/CATTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
