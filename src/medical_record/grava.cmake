# The record save (relative to src/medical_record): the checks, the writing
# in one transaction and the eSocial events after it.
set(ZK_MEDICAL_RECORD_GRAVA_SOURCES
    GravacaoFicha.h GravacaoFicha.cpp
    ChecagensGravacao.h ChecagensGravacao.cpp
)
