zk_benchmark(bench_routines SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RoutinesBench.cpp DEPENDS zk_core)
