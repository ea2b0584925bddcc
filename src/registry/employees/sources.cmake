# The employee registry's units (relative to src/registry/employees).
set(ZK_EMPLOYEES_SOURCES
    Empregados.h Empregados.cpp
    SeletoresEmpregado.h SeletoresEmpregado.cpp
    EmpregadoCad.h EmpregadoCad.cpp
    TelasEmpregados.h TelasEmpregados.cpp
)
