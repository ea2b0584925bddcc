# Medical record: the automatic closing of 1,000 pending records of a client.
zk_benchmark(bench_baixa
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BaixaBench.cpp
    DEPENDS zk_medical_record zk_test_support)
