# The text-mode ASO on a dot-matrix printer (relative to src/printing).
set(ZK_PRINTING_ASOTEXTO_SOURCES
    AsoTexto.h AsoTexto.cpp
)
