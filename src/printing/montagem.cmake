# The record printouts prepared for the report host: template choice, lists,
# datasets, variables and handlers, the ASO written to PDF, with the record's
# templates (relative to src/printing; the templates live in screens/templates).
set(ZK_PRINTING_MONTAGEM_SOURCES
    MontagemImpressao.h MontagemImpressao.cpp
    screens/impressao_ficha.qrc
    screens/impressao_ficha_medica.qrc
    screens/formularios_numerados.qrc
)
