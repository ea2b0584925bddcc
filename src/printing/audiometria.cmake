# The audiometry's report variables (relative to src/printing).
set(ZK_PRINTING_AUDIOMETRIA_SOURCES
    VariaveisAudiometria.h VariaveisAudiometria.cpp
)
