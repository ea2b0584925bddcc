# Tests of the core services units (against the real database).
zk_test(test_core_services
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ServicosFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/ServicosPrecosTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ServicosLookupsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ServicosDominioTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ServicosFalhasTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EnderecosTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ListaClientesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CompromissosTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RegistroServicosTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_LIST_DIR}/../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_core Qt6::Network
    DATABASE)

# The data fix-ups of the main window's first show.
zk_test(test_core_ajustes_abertura
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AjustesAberturaTest.cpp
    DEPENDS zk_core
    DATABASE)
