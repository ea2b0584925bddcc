# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_SERVICOS_SOURCES ServicosCad.h ServicosCad.cpp)
