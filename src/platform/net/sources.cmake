set(ZK_NET_SOURCES
    HttpClient.h HttpClient.cpp
    SmtpClient.h SmtpClient.cpp
    CepService.h CepService.cpp
    SoapClient.h SoapClient.cpp
)
