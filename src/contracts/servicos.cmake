# Relative to src/contracts.
set(ZK_CONTRACTS_SERVICOS_SOURCES CadastroServicos.h CadastroServicos.cpp)
