# The report variables of the record and form templates, and the choice of
# the record header's layout (relative to src/printing).
set(ZK_PRINTING_VARIAVEISFICHA_SOURCES
    VariaveisFicha.h VariaveisFicha.cpp
    EscolhaCabecalho.h EscolhaCabecalho.cpp
)
