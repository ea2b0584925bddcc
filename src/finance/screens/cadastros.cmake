# Relative to src/finance/screens.
set(ZK_FINANCE_SCREENS_CADASTROS_SOURCES
    CentroCustosCad.h CentroCustosCad.cpp
    BancosCad.h BancosCad.cpp
    HistoricoCad.h HistoricoCad.cpp
    FornecCad.h FornecCad.cpp)
