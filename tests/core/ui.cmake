# Tests of the core ui units and of the shell's start-up.
zk_test(test_core_ui SCREENS
    SOURCES screens/UiTest.cpp screens/ContrasteCoresTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

zk_test(test_shell_startup SCREENS
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell/StartupTest.cpp
    DEPENDS zk_shell
    DATABASE)

zk_test(test_shell_principal SCREENS
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell/PrincipalTest.cpp
    DEPENDS zk_shell
    DATABASE)
