# Client listings, their printed report and the client and employee
# spreadsheets (relative to src/registry/clients).
set(ZK_CLIENTS_LISTAGENS_SOURCES
    ListagemClientes.h ListagemClientes.cpp
    RelatorioClientes.h RelatorioClientes.cpp listagens.qrc
)
