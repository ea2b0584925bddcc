# The ASO's report variables, those the printouts answer alike, and the
# installation variants they follow (relative to src/printing).
set(ZK_PRINTING_VARIAVEIS_SOURCES
    VariaveisComuns.h VariaveisComuns.cpp
    VariaveisAso.h VariaveisAso.cpp
    VariantesInstalacao.h VariantesInstalacao.cpp
)
