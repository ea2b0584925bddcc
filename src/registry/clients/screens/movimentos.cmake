# The screens that move employees between clients and the batch clean-ups
# (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_MOVIMENTOS_SOURCES
    ClientesDivisao.h ClientesDivisao.cpp
    ClienteTransferenciaEmpregado.h ClienteTransferenciaEmpregado.cpp
    EliminacaoClientesZerados.h EliminacaoClientesZerados.cpp
    TelasMovimentos.h TelasMovimentos.cpp
)
