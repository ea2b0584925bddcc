# Program start to the login window, against a minimal Qt program on the same database.
zk_benchmark(bench_start
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StartBench.cpp
    DEPENDS zk_shell zk_test_support Qt6::Test)
# The title poll asks the X server directly.
find_library(ZK_XCB_LIB xcb REQUIRED)
target_link_libraries(bench_start PRIVATE ${ZK_XCB_LIB})
# The reference: a program of its own on Qt's widgets and SQL modules only.
add_executable(bench_start_minimo ${CMAKE_CURRENT_SOURCE_DIR}/InicioMinimo.cpp)
target_compile_options(bench_start_minimo PRIVATE ${ZK_WARNINGS})
target_link_libraries(bench_start_minimo PRIVATE Qt6::Widgets Qt6::Sql Qt6::Test)
set_target_properties(bench_start_minimo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
add_dependencies(bench_start bench_start_minimo)
