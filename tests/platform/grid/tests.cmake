# Tests of platform/grid (paths relative to tests/platform).
zk_test(test_platform_grid SCREENS
    SOURCES grid/GridTest.cpp
    DEPENDS zk_platform_grid
    DATABASE)
zk_test(test_platform_form SCREENS
    SOURCES grid/FormBuilderTest.cpp
    DEPENDS zk_platform_grid
    DATABASE)
