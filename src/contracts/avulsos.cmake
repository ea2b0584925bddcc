# Relative to src/contracts.
set(ZK_CONTRACTS_AVULSOS_SOURCES
    ClientesAvulsos.h ClientesAvulsos.cpp
)
