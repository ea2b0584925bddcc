# The employee registry's rules (relative to src/registry/employees).
set(ZK_EMPLOYEES_SOURCES
    Empregados.h Empregados.cpp
    ListagemEmpregados.h ListagemEmpregados.cpp
    Demissao.h Demissao.cpp
    DemAlt.h DemAlt.cpp
    LoteEmpregados.h LoteEmpregados.cpp
)
