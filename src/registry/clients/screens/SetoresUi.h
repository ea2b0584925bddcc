#pragma once
// Small widget helpers shared by the sector, function and cost-centre
// screens and their lookups (internal to this folder): the per-operator
// search parameters, deactivated rows drawn in red,
// the client caption and the list re-opened at a row after a change.

#include "core/TabelaParametros.h"
#include "core/screens/RegistryScreen.h"
#include "registry/clients/SetoresFuncoesRegras.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DataGrid;
}

namespace SetoresUi {

// A PARAMETROS column of the operator's row (TDMBase::parametros); `padrao`
// when it has none, and after a database error, which is shown.
int parametro(TDMBase& dm, int (ParametrosUsuario::*coluna)(int) const, int padrao);
// The client's company name: the selected client's as the login loaded it,
// else read; a database error is shown and gives an empty name.
QString nomeCliente(TDMBase& dm, int idCliente);
bool clienteAvulso(TDMBase& dm, int idCliente);
// Hides the "Filtro" group (the screens filter always).
void semFiltro(RegistryScreen* tela);
// Unticked "Sim": a search moves within the full list instead of filtering.
void modoLocaliza(RegistryScreen* tela, bool localiza);
void pintaDesativados(zk::grid::DataGrid* grade, const QString& coluna);
// "Cliente: <name>" under the pages.
QLabel* rodapeCliente(
    RegistryScreen* tela, TDMBase& dm, int idCliente, const QString& nome = QStringLiteral("pClienteAtual"));
// Re-runs the list's current statement and returns to `linha`; a database
// error is shown and leaves the list empty.
void reabre(RegistryScreen* tela, int linha);
// Cuts the memo's text at `limite` characters.
void limita(QPlainTextEdit* memo, int limite);

// The kind's rights: the total right of the operator (sectors or
// functions) and whether the partial right limits the lists to active rows.
bool direitoTotal(const TDMBase& dm, SetoresFuncoesRegras::Tipo t);
bool somenteAtivos(const TDMBase& dm, SetoresFuncoesRegras::Tipo t);
// The list of the client's rows of the kind on the registry pattern: the
// code-or-name search, starting on the name, and the code and name columns
// (the name headed `tituloNome`).
void listaDoCliente(RegistryScreen::Parametros& p, SetoresFuncoesRegras::Tipo t, int idCliente, bool soAtivos,
    const QString& tituloNome);
// TDMBase::SelTodosSetores / SelTodasFuncoes.
bool& todos(TDMBase& dm, SetoresFuncoesRegras::Tipo t);

} // namespace SetoresUi

// What the registry and the consultation of one client's sectors or
// functions share: the data module, the kind, the client, the code
// "&Seleção" chose and the profile both start from (perfil).
class TelaSetoresFuncoes : public RegistryScreen {
public:
    int escolhido() const { return m_escolhido; }

protected:
    TelaSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent);

    struct NomesDaTela {
        QString objetoSetor, objetoFuncao;
        QString tituloSetor, tituloFuncao;
    };
    // The window's object name and title by kind, the client's list
    // (SetoresUi::listaDoCliente) and "&Seleção", which keeps the chosen
    // code.
    Parametros perfil(bool soAtivos, const QString& tituloNome, const NomesDaTela& nomes);

    TDMBase& m_dm;
    const SetoresFuncoesRegras::Tipo m_tipo;
    const int m_idCliente;
    int m_escolhido = 0;
};
