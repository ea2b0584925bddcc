# The editor's bulk actions on a record's exams (relative to src/medical_record).
set(ZK_MEDICAL_RECORD_LOTE_SOURCES
    ExamesLote.h ExamesLote.cpp
)
