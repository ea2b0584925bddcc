# The exams due on an ASO printed ahead of the exam (paths relative to tests/printing).
zk_test(test_printing_devidos
    SOURCES ExamesDevidosTest.cpp
    DEPENDS zk_printing
    DATABASE)
