# Tests of the admin editor screens.
zk_test(test_admin_editor SCREENS
    SOURCES EditorTest.cpp
    DEPENDS zk_admin
    DATABASE)
