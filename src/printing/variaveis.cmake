# The ASO's report variables and those the printouts answer alike (relative
# to src/printing).
set(ZK_PRINTING_VARIAVEIS_SOURCES
    VariaveisComuns.h VariaveisComuns.cpp
    VariaveisAso.h VariaveisAso.cpp
)
