# Relative to src/contracts.
set(ZK_CONTRACTS_CONVENIOS_SOURCES
    Convenios.h Convenios.cpp
    Pacientes.h Pacientes.cpp
    Atendimentos.h Atendimentos.cpp
    ImpressaoConvenios.h ImpressaoConvenios.cpp
    FaturamentoConvenios.h FaturamentoConvenios.cpp
    convenios.qrc
)
