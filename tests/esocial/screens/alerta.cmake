# The eSocial procedure alert, opened through Geral::AlertaeSocial.
zk_test(test_esocial_alerta SCREENS
    SOURCES screens/eSocialMensTest.cpp
    DEPENDS zk_esocial_screens Qt6::Test)
