/*
 * Small helpers that sector and function screens call to read operator settings and client names,
 * adjust the shared search controls, mark deactivated rows, and load or reload the list. Where a
 * helper catches a database error, it shows the message and carries on with a fallback value or an
 * empty list. The kind (sector or function) selects the rights, the flag on the data module and
 * the query. TelaSetoresFuncoes builds on these: perfil fills the screen parameters through
 * listaDoCliente and adds a selection callback that stores the chosen code.
 */
#include "registry/clients/screens/SetoresUi.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/RegistryScreen.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/SetoresFuncoesRegras.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace SetoresUi {

namespace {
// Draws a whole row in red on white when its flag column holds 1 or more. The flag is read from
// the paged model by row number, not from the cell being painted, so each cell of the row gets the
// same answer.
class DelegadoDesativado : public QStyledItemDelegate {
public:
    DelegadoDesativado(zk::grid::DataGrid* g, QString coluna)
        : QStyledItemDelegate(g)
        , m_grade(g)
        , m_coluna(std::move(coluna))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills the option from the index, so it has to come first or it would
        // overwrite the colours set below.
        QStyledItemDelegate::initStyleOption(o, i);
        auto* m = m_grade->pagedModel();
        if (m && m->value(i.row(), m_coluna).toInt() >= 1) {
            o->palette.setColor(QPalette::Text, Qt::red);
            // Selected cells draw with HighlightedText, so without this line a deactivated row
            // would lose its red while selected.
            o->palette.setColor(QPalette::HighlightedText, Qt::red);
            o->backgroundBrush = QBrush(Qt::white);
        }
    }

private:
    zk::grid::DataGrid* m_grade;
    QString m_coluna;
};
} // namespace

int parametro(TDMBase& dm, int (ParametrosUsuario::*coluna)(int) const, int padrao)
{
    try {
        // The column is a pointer to a member getter, called on the operator's parameter row with
        // the default as its argument.
        return (dm.parametros().usuario.*coluna)(padrao);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return padrao;
    }
}

QString nomeCliente(TDMBase& dm, int idCliente)
{
    // The loaded name is used only when the id matches and the name is not blank; otherwise it is
    // queried.
    if (idCliente == dm.cliente().id() && !dm.cliente().razaoSocial().isEmpty())
        return dm.cliente().razaoSocial().trimmed();
    try {
        return Geral::RetornaRazaoCliente(dm.dbTolvane(), idCliente).texto().trimmed();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return {};
    }
}

bool clienteAvulso(TDMBase& dm, int idCliente)
{
    // The test compares names, not ids, so after a failed read it runs on an empty name.
    return SetoresFuncoesRegras::clienteAvulso(nomeCliente(dm, idCliente), dm.Cliente_Avulso_Particular);
}

void semFiltro(RegistryScreen* tela)
{
    if (auto* g = tela->findChild<QGroupBox*>(QStringLiteral("gbFiltro")))
        g->setVisible(false);
}

void modoLocaliza(RegistryScreen* tela, bool localiza)
{
    if (auto* c = tela->findChild<QCheckBox*>(QStringLiteral("cbForma")))
        c->setChecked(!localiza);
}

void pintaDesativados(zk::grid::DataGrid* grade, const QString& coluna)
{
    // The delegate is a child of the grid, which deletes it; setItemDelegate itself takes no
    // ownership.
    grade->setItemDelegate(new DelegadoDesativado(grade, coluna));
}

QLabel* rodapeCliente(RegistryScreen* tela, TDMBase& dm, int idCliente, const QString& nome)
{
    auto* l = new QLabel(tela);
    l->setObjectName(nome);
    l->setText(QStringLiteral("Cliente: ") + nomeCliente(dm, idCliente));
    // A vertical layout puts the label below what it already holds. With no layout at all the
    // label is still created and returned, as a plain child of the screen.
    if (auto* v = qobject_cast<QVBoxLayout*>(tela->layout()))
        v->addWidget(l);
    else if (tela->layout())
        tela->layout()->addWidget(l);
    return l;
}

void reabre(RegistryScreen* tela, int linha)
{
    const RegistryPesquisa::Consulta c = tela->consultaAtual();
    // Without a statement there is nothing to run again, so the rows and the current row stay as
    // they are.
    if (c.sql.isEmpty())
        return;
    try {
        tela->lista().setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
    } catch (const zk::Error& e) {
        tela->lista().clear();
        Dialogos::erro(e.message());
    }
    const int n = tela->lista().rowCount();
    // The list may have shrunk: asking for row 7 when 5 rows remain selects row 4, the last. The
    // check on n keeps the upper bound from falling below zero.
    if (n > 0)
        tela->grade()->setCurrentRow(qBound(0, linha, n - 1));
}

void limita(QPlainTextEdit* memo, int limite)
{
    const QString t = memo->toPlainText();
    if (t.size() <= limite)
        return;
    // Replacing the text emits textChanged; blocking it keeps a slot that calls this function from
    // being entered again.
    const QSignalBlocker b(memo);
    memo->setPlainText(t.left(limite));
    QTextCursor cur = memo->textCursor();
    // setPlainText leaves the cursor at the start, so it is moved to the end for typing to
    // continue there.
    cur.movePosition(QTextCursor::End);
    memo->setTextCursor(cur);
}

} // namespace SetoresUi

namespace SetoresUi {

bool direitoTotal(const TDMBase& dm, SetoresFuncoesRegras::Tipo t)
{
    return t == SetoresFuncoesRegras::Tipo::Setor ? dm.sessao().Direitos.VerifSetoresTotal
                                                  : dm.sessao().Direitos.VerifFuncoesTotal;
}

bool somenteAtivos(const TDMBase& dm, SetoresFuncoesRegras::Tipo t)
{
    return t == SetoresFuncoesRegras::Tipo::Setor
        ? SetoresFuncoesRegras::somenteAtivos(
            dm.sessao().Direitos.VerifSetoresTotal, dm.sessao().Direitos.VerifSetoresParcial)
        : SetoresFuncoesRegras::somenteAtivos(
            dm.sessao().Direitos.VerifFuncoesTotal, dm.sessao().Direitos.VerifFuncoesParcial);
}

} // namespace SetoresUi

bool& SetoresUi::todos(TDMBase& dm, SetoresFuncoesRegras::Tipo t)
{
    // Returns a reference to the data module's own flag, so assigning to the result changes it for
    // all who read it.
    return t == SetoresFuncoesRegras::Tipo::Setor ? dm.SelTodosSetores : dm.SelTodasFuncoes;
}

void SetoresUi::listaDoCliente(RegistryScreen::Parametros& p, SetoresFuncoesRegras::Tipo t, int idCliente,
    bool soAtivos, const QString& tituloNome)
{
    p.lista = SetoresFuncoesRegras::lista(t, idCliente, soAtivos);
    p.itens = SetoresFuncoesRegras::itensPesquisa();
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), tituloNome } };
}

TelaSetoresFuncoes::TelaSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tipo(tipo)
    , m_idCliente(idCliente)
{
}

RegistryScreen::Parametros TelaSetoresFuncoes::perfil(
    bool soAtivos, const QString& tituloNome, const NomesDaTela& nomes)
{
    const bool setor = m_tipo == SetoresFuncoesRegras::Tipo::Setor;
    setObjectName(setor ? nomes.objetoSetor : nomes.objetoFuncao);
    Parametros p;
    p.titulo = setor ? nomes.tituloSetor : nomes.tituloFuncao;
    SetoresUi::listaDoCliente(p, m_tipo, m_idCliente, soAtivos, tituloNome);
    // The callback writes into this screen, and m_escolhido stays 0 until a row has been chosen.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toInt(); };
    return p;
}
