# Medical record: saving a periodic record with 8 exams and 6 risks over
# 400,000 records; apart, the same save with the eSocial checks and the S-2220
# hand-over after the commit.
zk_benchmark(bench_grava
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/GravaBench.cpp
    DEPENDS zk_medical_record zk_test_support)
