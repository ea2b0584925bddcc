# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_AVULSOS_SOURCES "")
