# The certificate registry and picker.
list(APPEND ZK_ESOCIAL_SCREENS_ENVIO_SOURCES Certificado.h Certificado.cpp)
