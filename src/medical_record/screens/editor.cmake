# The record editor's screen (relative to src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_EDITOR_SOURCES
    FichaMedicaCad.h FichaMedicaCad.cpp
)
