# The ASO's report variables and the installation variants they follow
# (relative to src/printing).
set(ZK_PRINTING_VARIAVEIS_SOURCES
    VariaveisAso.h VariaveisAso.cpp
    VariantesInstalacao.h VariantesInstalacao.cpp
)
