# Shared database services (relative to src/core).
set(ZK_CORE_SERVICE_SOURCES
    ServicosSql.h
    GeralLookups.h GeralLookups.cpp
    SetorFuncaoPorDescricao.h SetorFuncaoPorDescricao.cpp
    ClienteSelecionado.h ClienteSelecionado.cpp
    ConsultasModulo.h ConsultasModulo.cpp
    ModoDesenvolvedor.h ModoDesenvolvedor.cpp
    ListaClientes.h ListaClientes.cpp
    Compromissos.h Compromissos.cpp
    GeralPrecos.h GeralPrecos.cpp
    GeralAuditoria.h GeralAuditoria.cpp
    FichaMedicaDependentes.h FichaMedicaDependentes.cpp
    MarcaDemissao.h MarcaDemissao.cpp
    NumeroPasta.h NumeroPasta.cpp
    GeralNumeracao.h GeralNumeracao.cpp
    ListaChamada.h ListaChamada.cpp
    GeralVacinas.h GeralVacinas.cpp
    GeralPCMSO.h GeralPCMSO.cpp
    GeralDominio.h GeralDominio.cpp
    AjustesAbertura.h AjustesAbertura.cpp
    Enderecos.h Enderecos.cpp
    RegistroServicos.h RegistroServicos.cpp
)
