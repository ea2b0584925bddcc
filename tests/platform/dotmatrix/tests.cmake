# Text-mode pages, their ESC/P bytes and the raw output (relative to tests/platform).
zk_test(test_platform_dotmatrix
    SOURCES dotmatrix/DotMatrixTest.cpp
    DEPENDS zk_platform_dotmatrix)
