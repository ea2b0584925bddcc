# Exam reports: the clinical exams performed in a year for all clients over
# 400,000 records and 2,000,000 exam rows, selected and printed.
zk_benchmark(bench_exam_reports
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/RelExamesBench.cpp
    DEPENDS zk_exam_reports zk_test_support Qt6::Gui)
