# The employee registry's rules (relative to src/registry/employees).
set(ZK_EMPLOYEES_SOURCES
    Empregados.h Empregados.cpp
    ListagemEmpregados.h ListagemEmpregados.cpp
    RelatoriosListagem.h RelatoriosListagem.cpp listagem.qrc
    Demissao.h Demissao.cpp
    DemAlt.h DemAlt.cpp
    FotoEmpregado.h FotoEmpregado.cpp
    VisaoPCMSO.h VisaoPCMSO.cpp
    VacinacaoEmpregado.h VacinacaoEmpregado.cpp
    EventosEmpregado.h EventosEmpregado.cpp
    ToxicologicoEmpregado.h ToxicologicoEmpregado.cpp
    CATEmpregado.h CATEmpregado.cpp
    RelatorioCAT.h RelatorioCAT.cpp cat.qrc
    LoteEmpregados.h LoteEmpregados.cpp
)
