# The employee registry's rules (relative to src/registry/employees).
set(ZK_EMPLOYEES_SOURCES
    Empregados.h Empregados.cpp
    ListagemEmpregados.h ListagemEmpregados.cpp
    Demissao.h Demissao.cpp
    DemAlt.h DemAlt.cpp
    FotoEmpregado.h FotoEmpregado.cpp
    VisaoPCMSO.h VisaoPCMSO.cpp
    VacinacaoEmpregado.h VacinacaoEmpregado.cpp
    EventosEmpregado.h EventosEmpregado.cpp
    ToxicologicoEmpregado.h ToxicologicoEmpregado.cpp
    CATEmpregado.h CATEmpregado.cpp
    LoteEmpregados.h LoteEmpregados.cpp
)
