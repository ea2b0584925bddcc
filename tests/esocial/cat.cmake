# The work-accident communication's checks and save.
zk_test(test_esocial_cat
    SOURCES CatCadTest.cpp
    DEPENDS zk_esocial zk_esocial_engine zk_test_esocial_cenario
    DATABASE)
