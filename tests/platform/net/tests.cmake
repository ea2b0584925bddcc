# Tests of platform/net (paths relative to tests/platform).
pkg_check_modules(ZK_TEST_LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
zk_test(test_platform_net
    SOURCES net/HttpClientTest.cpp net/ServidorHttpTeste.h net/ServidorHttpTeste.cpp
        net/CertificadoTeste.h net/CertificadoTeste.cpp
        net/SmtpClientTest.cpp net/ServidorSmtpTeste.h net/ServidorSmtpTeste.cpp
    DEPENDS zk_platform_net Qt6::Network PkgConfig::ZK_TEST_LIBCRYPTO)
