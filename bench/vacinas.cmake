# The vaccination status data: ProcessaVacinas over a client of 5,000
# employees and 6 controlled vaccines.
zk_benchmark(bench_vacinas
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/VacinasBench.cpp
    DEPENDS zk_catalogues zk_test_support)
