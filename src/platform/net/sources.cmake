set(ZK_NET_SOURCES
    HttpClient.h HttpClient.cpp
    CepService.h CepService.cpp
)
