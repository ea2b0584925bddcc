zk_test(test_platform_camera SCREENS
    SOURCES camera/CameraTest.cpp
    DEPENDS zk_platform_camera Qt6::Test)
