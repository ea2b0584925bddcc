# The printouts of a saved record that send the employee elsewhere and the
# forms printed without one, prepared for the screens to show, with their
# templates (relative to src/printing; the templates live in screens/templates).
set(ZK_PRINTING_RELATORIOS_SOURCES
    RelatoriosFicha.h RelatoriosFicha.cpp
    RelatoriosFormularios.h RelatoriosFormularios.cpp
    screens/impressao_telas.qrc
    screens/formularios.qrc
)
