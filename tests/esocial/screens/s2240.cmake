# The S-2240 screens: responsibles, update sequences, the adjustments list,
# the agent editor.
zk_test(test_esocial_s2240_telas SCREENS
    SOURCES screens/S2240TelasTest.cpp screens/AgenteS2240TelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)
