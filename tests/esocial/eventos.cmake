# The rows the eSocial rules tests stand on, and the data module.
add_library(zk_test_esocial_cenario STATIC CenarioESocial.h CenarioESocial.cpp)
target_link_libraries(zk_test_esocial_cenario PUBLIC zk_test_support)
target_compile_options(zk_test_esocial_cenario PRIVATE ${ZK_WARNINGS})

zk_test(test_esocial_dm
    SOURCES DMeSocialTest.cpp
    DEPENDS zk_esocial
    DATABASE)
