# The riscos screens (relative to src/pcmso/screens); set ZK_PCMSO_SCREENS_RISCOS_SOURCES.
set(ZK_PCMSO_SCREENS_RISCOS_SOURCES
    CoresNocivos.h CoresNocivos.cpp
    LargurasGrade.h LargurasGrade.cpp
    DialogoRisco.h DialogoRisco.cpp
    CadastroAgentes.h CadastroAgentes.cpp
    PCMSOLancRiscos.h PCMSOLancRiscos.cpp
    RiscosPadraoCategoria.h RiscosPadraoCategoria.cpp
    RiscosPadrao.h RiscosPadrao.cpp
    RiscosPadraoInclusao.h RiscosPadraoInclusao.cpp
    AgentesNocivosOutros.h AgentesNocivosOutros.cpp
    S2240_Edita_Troca_Risco.h S2240_Edita_Troca_Risco.cpp
    AgentesNocivosTrocar.h AgentesNocivosTrocar.cpp
)
