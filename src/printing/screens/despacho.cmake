# The print selection and the print run after a record is saved (relative
# to src/printing/screens).
set(ZK_PRINTING_SCREENS_DESPACHO_SOURCES
    FichaConfGravacao.h FichaConfGravacao.cpp
    DespachoFicha.h DespachoFicha.cpp
)
