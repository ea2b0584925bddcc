# The record editor's rules (relative to src/medical_record): the open
# record, the gates, pages and clinical rules, the answers of a new record
# and the installation settings of the record.
set(ZK_MEDICAL_RECORD_EDITOR_SOURCES
    EditorFicha.h EditorFicha.cpp
    ExamesEscopo.h ExamesEscopo.cpp
    ExamesFicha.h ExamesFicha.cpp
    InstalacaoFicha.h InstalacaoFicha.cpp
    NovoLancamento.h NovoLancamento.cpp
    OpenRecord.h OpenRecord.cpp
)
