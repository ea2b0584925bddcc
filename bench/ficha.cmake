# Medical record: opening a record of an employee with 40 earlier records over
# 400,000 records and 2,000,000 exam rows, as the open record and in the editor.
zk_benchmark(bench_ficha
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FichaBench.cpp
    DEPENDS zk_medical_record_screens zk_test_support)
