# The ASO template choice (relative to src/printing).
set(ZK_PRINTING_ESCOLHA_SOURCES
    EscolhaModeloAso.h EscolhaModeloAso.cpp
)
