# Relative to src/contracts.
set(ZK_CONTRACTS_CONVENIOS_SOURCES
    Convenios.h Convenios.cpp
    Pacientes.h Pacientes.cpp
    Atendimentos.h Atendimentos.cpp
)
