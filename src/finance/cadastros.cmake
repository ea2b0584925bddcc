# Relative to src/finance.
set(ZK_FINANCE_CADASTROS_SOURCES
    CadastrosFinanceiro.h CadastrosFinanceiro.cpp
    Historicos.h Historicos.cpp
    Fornecedores.h Fornecedores.cpp)
