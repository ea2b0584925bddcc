# Relative to src/documents.
set(ZK_DOCUMENTS_CONTEUDOS_SOURCES
    Conteudos.h Conteudos.cpp
    AnexosReservados.h AnexosReservados.cpp anexos.qrc)
