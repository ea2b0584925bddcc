# Tests of the record templates' report variables and the header choice
# (paths relative to tests/printing; pure, over contexts built in memory).
zk_test(test_printing_variaveisficha
    SOURCES VariaveisFichaTest.cpp
    DEPENDS zk_printing)
