# Tests of the admin preview screens.
zk_test(test_admin_preview
    SOURCES PreviewTest.cpp
    DEPENDS zk_admin Qt6::Test)
