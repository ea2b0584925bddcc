# The numbered forms and certificates of the print run (templates in the rules)
# (relative to src/printing/screens).
set(ZK_PRINTING_SCREENS_NUMERADOS_SOURCES
    FormulariosFicha.h FormulariosFicha.cpp
)
