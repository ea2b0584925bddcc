# The exam requests screen (relative to src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_SOLICITACAO_SOURCES
    SolicitacaoExamesTelas.h SolicitacaoExamesTelas.cpp
)
