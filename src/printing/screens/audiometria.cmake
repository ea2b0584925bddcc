# The audiometry step of the print run (relative to src/printing/screens).
set(ZK_PRINTING_SCREENS_AUDIOMETRIA_SOURCES
    AudiometriaImpressao.h AudiometriaImpressao.cpp
)
