# Tests of the admin editor screens.
zk_test(test_admin_editor SCREENS
    SOURCES screens/EditorTest.cpp
    DEPENDS zk_admin_screens
    DATABASE)
