# The ASO template choice and the installation variants of the printouts
# (relative to src/printing).
set(ZK_PRINTING_ESCOLHA_SOURCES
    VariantesImpressao.h VariantesImpressao.cpp
    EscolhaModeloAso.h EscolhaModeloAso.cpp
)
