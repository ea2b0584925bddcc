# The CAT form and the eSocial code-table pickers.
zk_test(test_esocial_cat_telas SCREENS
    SOURCES screens/CatTelasTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)
