# Relative to src/documents/screens.
set(ZK_DOCUMENTS_SCREENS_CONTEUDOS_SOURCES
    AnexosCad.h AnexosCad.cpp
    AnexosPDFs.h AnexosPDFs.cpp
    AnexosSelecao.h AnexosSelecao.cpp
    TextosCad.h TextosCad.cpp
    ConteudosAssistente.h ConteudosAssistente.cpp)
