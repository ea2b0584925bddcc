# The editor's bulk actions on a record's exams (relative to src/medical_record).
set(ZK_MEDICAL_RECORD_LOTE_SOURCES
    ExamesLote.h ExamesLote.cpp
)
# The requests of complementary exams.
list(APPEND ZK_MEDICAL_RECORD_LOTE_SOURCES SolicitacaoExames.h SolicitacaoExames.cpp)
