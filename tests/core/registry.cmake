# Tests of the core registry units.
zk_test(test_core_registry_pesquisa
    SOURCES RegistryPesquisaTest.cpp
    DEPENDS zk_core zk_platform_grid
    DATABASE)

zk_test(test_core_registry_tela SCREENS
    SOURCES screens/RegistryScreenTest.cpp
    DEPENDS zk_core_screens
    DATABASE)
