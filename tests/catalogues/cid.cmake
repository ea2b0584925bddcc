# Tests of the ICD-10 tree.
zk_test(test_catalogues_cid
    SOURCES CidRegrasTest.cpp
    DEPENDS zk_catalogues
    DATABASE)
