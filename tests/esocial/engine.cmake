# Tests of the eSocial engine.
add_library(zk_test_esocial_amostras STATIC Amostras.h Amostras.cpp)
target_link_libraries(zk_test_esocial_amostras PUBLIC zk_test_support)
target_compile_options(zk_test_esocial_amostras PRIVATE ${ZK_WARNINGS})

zk_test(test_esocial_gerador
    SOURCES GeradorEventoTest.cpp
    DEPENDS zk_esocial_engine zk_test_esocial_amostras)

zk_test(test_esocial_assinatura
    SOURCES AssinaturaTest.cpp
    DEPENDS zk_esocial_engine zk_test_esocial_amostras zk_test_esocial_servico)

zk_test(test_esocial_servico
    SOURCES ServicoTest.cpp
    DEPENDS zk_esocial_engine zk_test_esocial_amostras zk_test_esocial_servico)
