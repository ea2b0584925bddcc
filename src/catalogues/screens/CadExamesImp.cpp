/*
 * Runs the two dialogs that choose the exams for a printed list. The first loads the exams of a
 * category into m_exames and shows them in a table whose row number is also the index in that
 * list, so the two must change together. Printing copies the ticked exams, sorts the copy and
 * passes it by reference to the second dialog, which writes the edited cells back into it. Once
 * that is confirmed, the copy becomes mdExamesSel and the first dialog accepts too.
 */
#include "catalogues/screens/CadExamesImp.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/Moeda.h"
#include "core/screens/CaixaMoeda.h"
#include "platform/common/Error.h"
#include "platform/grid/Edits.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using ImpressaoExames::Exame;

namespace {
// The button starts without a parent. It gets one when its layout is attached to the dialog, which
// then owns and deletes it.
QPushButton* botao(const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

// The sort is stable, so exams whose descriptions compare equal keep the order they had in the
// loaded list.
void ordena(QList<Exame>& l)
{
    std::stable_sort(
        l.begin(), l.end(), [](const Exame& a, const Exame& b) { return Geral::MenorTexto(a.DescExame, b.DescExame); });
}

// Makes the text of a price cell. On confirming, the price is read back from the cell's text, so
// this text and not the double is what counts from then on.
QString moeda(double v)
{
    return Moeda::fromDouble(v).toTexto();
}
} // namespace

TfrmCadExamesImp::TfrmCadExamesImp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmCadExamesImp"));
    setWindowTitle(QStringLiteral("Seleção de Exames para Impressão"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    cbCategoria = new QComboBox;
    cbCategoria->setObjectName(QStringLiteral("cbCategoria"));
    auto* lc = new QLabel(QStringLiteral("Categoria"));
    lc->setBuddy(cbCategoria);
    edProcura = new QLineEdit;
    edProcura->setObjectName(QStringLiteral("edProcura"));
    zk::grid::upperCaseEntry(edProcura);
    auto* lp = new QLabel(QStringLiteral("Procurar:"));
    lp->setBuddy(edProcura);
    topo->addWidget(lc);
    topo->addWidget(cbCategoria, 1);
    topo->addWidget(lp);
    topo->addWidget(edProcura, 1);
    v->addLayout(topo);
    dbgExames = new QTableWidget(0, 4);
    dbgExames->setObjectName(QStringLiteral("dbgExames"));
    dbgExames->setToolTip(QStringLiteral("Dê duplo clique para alterar o Exame"));
    dbgExames->setHorizontalHeaderLabels(
        { QStringLiteral("Sel."), QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Categoria") });
    dbgExames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgExames->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgExames->horizontalHeader()->setStretchLastSection(true);
    dbgExames->setMinimumSize(640, 360);
    v->addWidget(dbgExames, 1);
    auto* botoes = new QHBoxLayout;
    QPushButton* todos = botao(QStringLiteral("bbSelecionaTodos"), QStringLiteral("&Selecionar Todos"));
    QPushButton* limpa = botao(QStringLiteral("bbLimpaSelecao"), QStringLiteral("&Limpar Seleção"));
    QPushButton* imp = botao(QStringLiteral("bbImprime"), QStringLiteral("&Imprime"));
    QPushButton* fecha = botao(QStringLiteral("LMDButton1"), QStringLiteral("Fecha"));
    for (QPushButton* b : { todos, limpa, imp, fecha })
        botoes->addWidget(b);
    v->addLayout(botoes);

    connect(todos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(limpa, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(imp, &QPushButton::clicked, this, &TfrmCadExamesImp::imprime);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked row is used directly as the index in m_exames. A click in any column flips the
    // tick, and only the "Sel." cell is rewritten, so the table need not be rebuilt.
    connect(dbgExames, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (r < 0 || r >= m_exames.size())
            return;
        m_exames[r].selecao = !m_exames[r].selecao;
        dbgExames->item(r, 0)->setText(m_exames[r].selecao ? QStringLiteral("S") : QStringLiteral("N"));
    });
    // Goes to the first exam, in list order, whose description begins with the typed text, upper
    // and lower case being different. With no match the current row stays; an emptied field
    // matches the first row.
    connect(edProcura, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (int r = 0; r < m_exames.size(); ++r)
            if (m_exames[r].DescExame.startsWith(t)) {
                dbgExames->setCurrentCell(r, 1);
                return;
            }
    });
    // A failure here leaves the combo empty but the dialog usable: carrega then runs with an empty
    // category, which its wait text treats like "Todas".
    try {
        cbCategoria->addItems(ImpressaoExames::categorias(dm.dbTolvane()));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Connected only after the combo is filled, since adding the first item changes the current
    // index and would already start a load. The single first load is the explicit call below.
    connect(cbCategoria, &QComboBox::currentIndexChanged, this, &TfrmCadExamesImp::carrega);
    carrega();
}

// Replaces the whole list, so ticks made under the previous category are lost. On an error the
// list is emptied and still shown, so the table never keeps rows that m_exames no longer has.
void TfrmCadExamesImp::carrega()
{
    const QString cat = cbCategoria->currentText();
    Geral::Aguarde(cat.isEmpty() || cat == u"Todas" ? QStringLiteral("Processando Exames...")
                                                    : QStringLiteral("Processando Exames ") + cat);
    try {
        m_exames = ImpressaoExames::exames(m_dm.dbTolvane(), cat);
    } catch (const zk::Error& e) {
        m_exames.clear();
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    mostra();
}

// Rebuilds the table from m_exames, row r from element r. setItem hands the item to the table,
// which deletes the one it replaces, and a lower row count deletes the surplus rows.
void TfrmCadExamesImp::mostra()
{
    dbgExames->setRowCount(int(m_exames.size()));
    for (int r = 0; r < m_exames.size(); ++r) {
        const Exame& e = m_exames[r];
        const QStringList v
            = { e.selecao ? QStringLiteral("S") : QStringLiteral("N"), e.CodExame, e.DescExame, e.Categoria };
        for (int c = 0; c < v.size(); ++c)
            dbgExames->setItem(r, c, new QTableWidgetItem(v[c]));
    }
}

// Changes the list first and redraws from it. The current row is noted before the redraw and set
// again after it; it is -1 when no row is current, and then nothing is selected.
void TfrmCadExamesImp::marcaTodos(bool sim)
{
    const int atual = dbgExames->currentRow();
    for (Exame& e : m_exames)
        e.selecao = sim;
    mostra();
    if (atual >= 0)
        dbgExames->setCurrentCell(atual, 1);
}

// An empty list and a list without ticks get different messages, and both leave the dialog open.
// Cancelling the second dialog closes this one as rejected, with mdExamesSel untouched.
void TfrmCadExamesImp::imprime()
{
    if (m_exames.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return;
    }
    QList<Exame> sel;
    for (const Exame& e : std::as_const(m_exames))
        if (e.selecao)
            sel << e;
    if (sel.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um exame."));
        return;
    }
    // Sorted before the second dialog opens, because that dialog ties its table rows to the
    // positions in this list until it is confirmed.
    ordena(sel);
    TfrmCadExamesImpSel s(sel, this);
    if (s.exec() == QDialog::Accepted) {
        mdExamesSel = sel;
        accept();
        return;
    }
    reject();
}

// Keeps a reference to the caller's list, which must outlive the dialog. Cells are copied out here
// as text and go back only in confirma, so closing with "Fecha" leaves the list as it was.
TfrmCadExamesImpSel::TfrmCadExamesImpSel(QList<Exame>& exames, QWidget* parent)
    : QDialog(parent)
    , m_exames(exames)
{
    setObjectName(QStringLiteral("TfrmCadExamesImpSel"));
    setWindowTitle(QStringLiteral("Exames Selecionados"));
    auto* v = new QVBoxLayout(this);
    dbgSel = new QTableWidget(int(exames.size()), 5);
    dbgSel->setObjectName(QStringLiteral("dbgSel"));
    dbgSel->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Descrição"),
        QStringLiteral("Serviço"), QStringLiteral("Vlr Custo"), QStringLiteral("Vlr. Venda") });
    for (int r = 0; r < exames.size(); ++r) {
        const Exame& e = exames[r];
        const QStringList t = { e.CodExame, e.DescExame, e.CodServico, moeda(e.ValorCusto), moeda(e.ValorVenda) };
        for (int c = 0; c < t.size(); ++c)
            dbgSel->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    // The table does not take ownership of a column delegate, so each one gets the table as parent
    // to be deleted with it.
    for (int c : { 3, 4 })
        dbgSel->setItemDelegateForColumn(c, new DelegadoMoeda(dbgSel));
    dbgSel->horizontalHeader()->setStretchLastSection(true);
    dbgSel->setMinimumSize(640, 300);
    v->addWidget(dbgSel, 1);
    auto* botoes = new QHBoxLayout;
    QPushButton* ok = botao(QStringLiteral("bbConfirma"), QStringLiteral("C&onfirma"));
    ok->setDefault(true);
    QPushButton* fecha = botao(QStringLiteral("LMDButton1"), QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(fecha);
    v->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmCadExamesImpSel::confirma);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}

// Works in two passes. If the third row holds a bad price, the first two are not yet written, and
// the user lands on the refused cell with the dialog still open.
void TfrmCadExamesImpSel::confirma()
{
    // A price that is no amount is refused in its cell before anything changes.
    for (int r = 0; r < m_exames.size(); ++r)
        for (int c : { 3, 4 }) {
            const MoedaDigitada v = Moeda::leDigitado(dbgSel->item(r, c)->text());
            if (!v.valor) {
                Dialogos::erro(v.recusa);
                dbgSel->setCurrentCell(r, c);
                dbgSel->setFocus();
                return;
            }
        }
    for (int r = 0; r < m_exames.size(); ++r) {
        Exame& e = m_exames[r];
        e.CodExame = dbgSel->item(r, 0)->text();
        e.DescExame = dbgSel->item(r, 1)->text();
        e.CodServico = dbgSel->item(r, 2)->text();
        // Dereferencing valor relies on the first pass having accepted this same cell text;
        // without that check an empty optional would be read here.
        e.ValorCusto = Moeda::leDigitado(dbgSel->item(r, 3)->text()).valor->toDouble();
        e.ValorVenda = Moeda::leDigitado(dbgSel->item(r, 4)->text()).valor->toDouble();
    }
    accept();
}
