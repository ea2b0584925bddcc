# The S-2220 builder and batch.
zk_test(test_esocial_s2220
    SOURCES GeraS2220Test.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)
