# The audiometry screen with its audiograms, the blank audiometry sheet and
# the hearing-loss declaration (relative to src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_AUDIOMETRIA_SOURCES
    Audiograma.h Audiograma.cpp
    AudiometriaCad.h AudiometriaCad.cpp
    AudiometriaTelas.h AudiometriaTelas.cpp
)
