# The employee screen, its pickers and openers (relative to src/registry/employees/screens).
set(ZK_EMPLOYEES_SCREENS_SOURCES
    SeletoresEmpregado.h SeletoresEmpregado.cpp
    EmpregadoCad.h EmpregadoCad.cpp
    TelasEmpregados.h TelasEmpregados.cpp
    RelatoriosListagem.h RelatoriosListagem.cpp listagem.qrc
    EmpregadosCadImp.h EmpregadosCadImp.cpp
    EmpregadosCadImpCli.h EmpregadosCadImpCli.cpp
    DemissaoTelas.h DemissaoTelas.cpp
    ListasDemitidos.h ListasDemitidos.cpp
    EmpregadoDemAlt.h EmpregadoDemAlt.cpp
    LoteEmpregadosTelas.h LoteEmpregadosTelas.cpp
)
