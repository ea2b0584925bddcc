# Tests of platform/net (paths relative to tests/platform).
zk_test(test_platform_net
    SOURCES net/HttpClientTest.cpp net/ServidorHttpTeste.h net/ServidorHttpTeste.cpp
        net/SmtpClientTest.cpp net/ServidorSmtpTeste.h net/ServidorSmtpTeste.cpp
    DEPENDS zk_platform_net Qt6::Network)
