zk_benchmark(bench_report SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ReportBench.cpp DEPENDS zk_platform_report)
