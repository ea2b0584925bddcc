# Certificates, signing, sending, monitoring and queries of the events.
list(APPEND ZK_ESOCIAL_ENVIO_SOURCES
    CertificadoDigital.h CertificadoDigital.cpp
    EnvioESocial.h EnvioESocial.cpp)
