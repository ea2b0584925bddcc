# The record as the printouts see it (relative to src/printing): the print
# context read from a saved record, and the record's answers in words.
set(ZK_PRINTING_CONTEXTO_SOURCES
    ContextoImpressao.h ContextoImpressao.cpp
    TabelaTemporaria.h TabelaTemporaria.cpp
)
