# Tests of the global routine library (pure routines, no database).
zk_test(test_core_routines_datas
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeralDatasTest.cpp
    DEPENDS zk_core)
zk_test(test_core_routines_textos
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeralTextosTest.cpp
    DEPENDS zk_core)
zk_test(test_core_routines_documentos
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeralDocumentosTest.cpp
    DEPENDS zk_core)
zk_test(test_core_routines_senhas
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SenhasTest.cpp
    DEPENDS zk_core)
zk_test(test_core_routines_diversos
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeralDiversosTest.cpp
    DEPENDS zk_core)
zk_test(test_core_routines_espera
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EsperaTest.cpp
    DEPENDS zk_core)
