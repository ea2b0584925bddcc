# The audiometry of a record, the blank audiometry sheet and the hearing-loss
# declaration (relative to src/medical_record).
set(ZK_MEDICAL_RECORD_AUDIOMETRIA_SOURCES
    Audiometria.h Audiometria.cpp
    DesenhoAudiograma.h DesenhoAudiograma.cpp
    FichaAudiometria.h FichaAudiometria.cpp
    PerdaAuditiva.h PerdaAuditiva.cpp
    audiometria.qrc
)
