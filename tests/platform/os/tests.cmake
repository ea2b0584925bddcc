zk_test(test_platform_os
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OsTest.cpp
    DEPENDS zk_platform_os)
