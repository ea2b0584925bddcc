# The work-accident communication (CAT): the S-2210 row's checks and save.
list(APPEND ZK_ESOCIAL_CAT_SOURCES CatCad.h CatCad.cpp)
