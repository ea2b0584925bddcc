# Program start to the login window, against a minimal Qt program on the same database.
zk_benchmark(bench_start
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StartBench.cpp
    DEPENDS zk_shell zk_test_support Qt6::Test)
# The title poll asks the X server directly.
find_library(ZK_XCB_LIB xcb REQUIRED)
target_link_libraries(bench_start PRIVATE ${ZK_XCB_LIB})
