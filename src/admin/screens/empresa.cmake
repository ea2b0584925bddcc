# Sources (relative to src/admin/screens): own company, staff, departments,
# positions, telephone agenda and the version screens.
set(ZK_ADMIN_SCREENS_EMPRESA_SOURCES
    FuncionarioCad.h FuncionarioCad.cpp
    FuncionariosCadImp.h FuncionariosCadImp.cpp
    CadastroDescricaoEmpresa.h CadastroDescricaoEmpresa.cpp
    SetoresEmpresaCad.h SetoresEmpresaCad.cpp
    FuncoesEmpresaCad.h FuncoesEmpresaCad.cpp
    EmpresaCad.h EmpresaCad.cpp
    AgendaCad.h AgendaCad.cpp
    VersaoTelas.h VersaoTelas.cpp
    TelasEmpresa.h TelasEmpresa.cpp
)
