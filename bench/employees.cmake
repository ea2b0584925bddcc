# Employee registry: first screen of a name search over 100,000 generated
# employees and the time to save one.
zk_benchmark(bench_employees
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/EmployeesBench.cpp
    DEPENDS zk_employees zk_platform_grid zk_test_support)

# Employee listings: the total of lives, a month's birthdays and the analytic
# listing of a large client.
zk_benchmark(bench_employees_listagem
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ListagemBench.cpp
    DEPENDS zk_employees_screens zk_test_support)

# The employee delete with its whole movement over 400,000 records and the
# dismissed list's name search over 100,000 employees.
zk_benchmark(bench_demissao
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DemissaoBench.cpp
    DEPENDS zk_employees zk_test_support)

# The employee batch tools: the batch deletion of 1,000 employees with their
# records and events over 400,000 records, and the dismissal-state
# adjustment of a client of 5,000 employees.
zk_benchmark(bench_lote_empregados
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LoteBench.cpp
    DEPENDS zk_employees zk_test_support)
