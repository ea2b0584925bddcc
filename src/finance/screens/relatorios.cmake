# Relative to src/finance/screens: the finance report screens.
set(ZK_FINANCE_SCREENS_RELATORIOS_SOURCES
    TelasRelatoriosFinanceiro.h TelasRelatoriosFinanceiro.cpp
    RelFiltroPagar.h RelFiltroPagar.cpp
    RelCustos.h RelCustos.cpp
    RelContasPagar.h RelContasPagar.cpp
    RelCustosExamesCliente.h RelCustosExamesCliente.cpp
    ReceberCad.h ReceberCad.cpp)
