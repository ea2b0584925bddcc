# The print run after a record is saved: the selection, the numbered forms
# and the run's plan (relative to src/printing).
set(ZK_PRINTING_DESPACHO_SOURCES
    DespachoImpressao.h DespachoImpressao.cpp
    ConfGravacao.h ConfGravacao.cpp
)
