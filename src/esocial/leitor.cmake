# The event panel's XML reader and reports: the indented XML, its tree and
# the returned occurrences; the protocol list, invoice and ASO-data rows.
list(APPEND ZK_ESOCIAL_PAINEL_SOURCES LeitorXML.h LeitorXML.cpp RelatoriosPainel.h RelatoriosPainel.cpp)
