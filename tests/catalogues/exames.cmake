# Tests of the exam types and their categories.
zk_test(test_catalogues_exames
    SOURCES ExamesTest.cpp
    DEPENDS zk_catalogues
    DATABASE)
