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
// (TDMBase::cliente()) and returns its 0-based position among the
// clients; 0 when it is not among them (the box then shows its first item).
int ProcessaComboBoxClientes(QComboBox* cb, bool comTodos, TDMBase& dm);

// Binds the box to the selected client (TDMBase::cliente()): the client
// chosen in it, by the operator or by the screen, becomes the selected one
// (a refusal is shown); "Todos" (0) leaves the selection as it is.
void LigaAoClienteSelecionado(QComboBox* cb, TDMBase& dm);

} // namespace Geral
