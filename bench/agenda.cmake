# The consultation agenda over 100,000 appointments of 40 professionals:
# the day grid, the two-week booked list, the patient lookup and the book.
zk_benchmark(bench_agenda
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AgendaBench.cpp
    DEPENDS zk_scheduling zk_test_support)
