# The work-accident communication form and the eSocial code-table pickers.
list(APPEND ZK_ESOCIAL_SCREENS_CAT_SOURCES CatCad.h CatCad.cpp TabelasESocial.h TabelasESocial.cpp)
