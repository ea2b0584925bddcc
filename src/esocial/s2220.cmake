# The S-2220 builder of a medical record and its batch over a client.
list(APPEND ZK_ESOCIAL_S2220_SOURCES GeraS2220.h GeraS2220.cpp)
