# Client companies (relative to src/registry/clients).
set(ZK_CLIENTS_EMPRESAS_SOURCES
    ClienteRegras.h ClienteRegras.cpp
    ClienteCNPJ.h ClienteCNPJ.cpp
    ClienteVinculos.h ClienteVinculos.cpp
    ParceirasRegras.h ParceirasRegras.cpp
)
