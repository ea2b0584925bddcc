# Certificates, signing, sending, queries and monitoring against the stand-in service.
zk_test(test_esocial_envio
    SOURCES EnvioESocialTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario zk_test_esocial_amostras zk_test_esocial_servico
    DATABASE)

zk_test(test_esocial_certificado
    SOURCES CertificadoDigitalTest.cpp
    DEPENDS zk_esocial zk_test_esocial_amostras zk_test_esocial_servico
    DATABASE)

# The certificate registry and the panel's sending commands offscreen.
zk_test(test_esocial_envio_tela SCREENS
    SOURCES screens/EnvioTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario zk_test_esocial_amostras zk_test_esocial_servico Qt6::Test
    DATABASE)
# The rectification of an accepted event against the stand-in service.
zk_test(test_esocial_retificacao
    SOURCES RetificacaoTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario zk_test_esocial_amostras zk_test_esocial_servico
    DATABASE)
# The rectification send from the panel's menu against the stand-in service.
zk_test(test_esocial_retificacao_tela SCREENS
    SOURCES screens/RetificacaoTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario zk_test_esocial_amostras zk_test_esocial_servico Qt6::Test
    DATABASE)

# Not a test: the stand-in service and the starting rows for walking the
# event panel by hand (see the tool's header).
add_executable(zk_passeio_esocial passeio/PasseioESocial.cpp)
target_link_libraries(zk_passeio_esocial PRIVATE zk_esocial zk_test_esocial_cenario zk_test_esocial_amostras
    zk_test_esocial_servico)
target_compile_options(zk_passeio_esocial PRIVATE ${ZK_WARNINGS})
