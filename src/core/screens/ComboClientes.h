#pragma once
// The client boxes of the report and batch screens: Geral::ProcessaComboBoxClientes
// fills a combo box with the active clients and selects the client the
// operator works on. Screens call it when they show; a database failure is
// thrown (zk::DbError) with the box left as it was and the wait window closed.

class QComboBox;
class TDMBase;

namespace Geral {

// Fills `cb` with the company names of the active clients in the order of
// the names ("Todos" first when `comTodos`), each item carrying its
// ID_CLIENTE as its data (0 for "Todos"), under the wait window "Criando
// listagem de clientes..." with its progress. Selects the selected client
// (TDMBase::IdClienteSel) and returns its 0-based position among the
// clients; 0 when it is not among them (the box then shows its first item).
int ProcessaComboBoxClientes(QComboBox* cb, bool comTodos, TDMBase& dm);

} // namespace Geral
