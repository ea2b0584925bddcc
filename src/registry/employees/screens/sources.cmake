# The employee screen, its pickers and openers (relative to src/registry/employees/screens).
set(ZK_EMPLOYEES_SCREENS_SOURCES
    SeletoresEmpregado.h SeletoresEmpregado.cpp
    EmpregadoCad.h EmpregadoCad.cpp
    EmpregadoFoto.h EmpregadoFoto.cpp
    AbaPCMSO.h AbaPCMSO.cpp
    AbaVacinacao.h AbaVacinacao.cpp
    AbaEventos.h AbaEventos.cpp
    AbaToxicologico.h AbaToxicologico.cpp
    ToxicoCad.h ToxicoCad.cpp
    AbaCAT.h AbaCAT.cpp
    TelasEmpregados.h TelasEmpregados.cpp
    FiltroEmpregados.h FiltroEmpregados.cpp
    EmpregadosCadImp.h EmpregadosCadImp.cpp
    EmpregadosCadImpCli.h EmpregadosCadImpCli.cpp
    DemissaoTelas.h DemissaoTelas.cpp
    ListasDemitidos.h ListasDemitidos.cpp
    EmpregadoDemAlt.h EmpregadoDemAlt.cpp
    LoteEmpregadosTelas.h LoteEmpregadosTelas.cpp
)
