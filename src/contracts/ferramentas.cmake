# Relative to src/contracts.
set(ZK_CONTRACTS_FERRAMENTAS_SOURCES "")
