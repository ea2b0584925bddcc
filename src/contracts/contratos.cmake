# Relative to src/contracts.
set(ZK_CONTRACTS_CONTRATOS_SOURCES Contratos.h Contratos.cpp Receber.h Receber.cpp ServicosContrato.h ServicosContrato.cpp)
