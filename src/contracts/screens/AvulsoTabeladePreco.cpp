/*
 * Keeps the exam prices of one walk-in client, with the company's exams on the left and the
 * client's priced exams on the right. Including and deleting write at once and read the prices
 * again, while changed prices stay in the grid's cells until grava() parses them and writes them
 * together. m_editando separates the two modes, and editaPrecos() changes it along with the
 * buttons and the edit triggers. Row i of a grid stands for entry i of m_exames or m_precos, so
 * neither grid may be sorted on its own.
 */
#include "contracts/screens/AvulsoTabeladePreco.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPrecos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace A = ClientesAvulsos;

namespace {

// The price cell's editor: a "." typed is the decimal comma.
class DelegadoPreco : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Builds the box that opens over a price cell. Its object name is how grava() finds an editor
    // that is still open, so the two strings must match.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QStringLiteral("edPreco"));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (!t.contains(u'.'))
                return;
            // setText() moves the cursor to the end, so its place is kept and put back. Typing
            // "12." gives "12," with the cursor at 3, and a 5 then makes "12,5". setText() does
            // not emit textEdited, so the handler does not call itself.
            const int pos = e->cursorPosition();
            QString s = t;
            e->setText(s.replace(u'.', u','));
            e->setCursorPosition(pos);
        });
        return e;
    }
};

QTableWidget* tabela(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, titulos.size(), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both grids start closed to typing; editaPrecos() later opens dbgLancados alone.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(false);
    t->setMinimumWidth(360);
    t->setMinimumHeight(380);
    return t;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

TfrmAvulsoTabeladePreco::TfrmAvulsoTabeladePreco(TDMBase& dm, int idCliente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
{
    setObjectName(QStringLiteral("frmAvulsoTabeladePreco"));
    setWindowTitle(QStringLiteral("Tabela de Preços do cliente tipo AVULSO/PARTICULAR"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QWidget(this);
    v->addWidget(topo);
    zk::grid::FormBuilder f(topo);
    edtProcura
        = f.text({ .name = "edtProcura", .label = "Procura Exame:", .length = 50, .letters = zk::grid::Case::Upper });

    auto* meio = new QWidget(this);
    auto* h = new QHBoxLayout(meio);
    h->setContentsMargins(0, 0, 0, 0);
    dbgExames
        = tabela(meio, "dbgExames", { QStringLiteral("Código"), QStringLiteral("Exames Complementares Cadastrados") });
    dbgExames->setToolTip(QStringLiteral("Dê duplo clique para incluir o exame"));
    dbgExames->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgLancados = tabela(
        meio, "dbgLancados", { QStringLiteral("IdExame"), QStringLiteral("Descrição"), QStringLiteral("Valor") });
    dbgLancados->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // A view does not take ownership of its delegate, so the grid is made its parent and deletes
    // it.
    dbgLancados->setItemDelegateForColumn(2, new DelegadoPreco(dbgLancados));
    auto* meioBotoes = new QVBoxLayout;
    bbInclui = botao(meio, "bbInclui", QStringLiteral("Inclui Exame"));
    bbElimina = botao(meio, "bbElimina", QStringLiteral("Elimina Exame"));
    meioBotoes->addStretch(1);
    meioBotoes->addWidget(bbInclui);
    meioBotoes->addWidget(bbElimina);
    meioBotoes->addStretch(1);
    h->addWidget(dbgExames, 1);
    h->addLayout(meioBotoes);
    h->addWidget(dbgLancados, 1);
    v->addWidget(meio, 1);

    auto* rodape = new QHBoxLayout;
    bbAltera = botao(this, "bbAltera", QStringLiteral("Altera Preço"));
    bbGrava = botao(this, "bbGrava", QStringLiteral("Grava"));
    bbCancela = botao(this, "bbCancela", QStringLiteral("Cancela"));
    auto* bbFecha = botao(this, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    rodape->addWidget(bbAltera);
    rodape->addWidget(bbGrava);
    rodape->addWidget(bbCancela);
    rodape->addStretch(1);
    rodape->addWidget(bbFecha);
    v->addLayout(rodape);

    connect(bbInclui, &QPushButton::clicked, this, &TfrmAvulsoTabeladePreco::incluiExame);
    connect(dbgExames, &QTableWidget::cellDoubleClicked, this, &TfrmAvulsoTabeladePreco::incluiExame);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmAvulsoTabeladePreco::eliminaExame);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmAvulsoTabeladePreco::alteraPreco);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmAvulsoTabeladePreco::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmAvulsoTabeladePreco::cancela);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Goes to the first exam, in list order, whose description begins with the text. The
    // comparison is case-sensitive and relies on the box's upper-case setting. An empty text
    // matches the first exam; a text without a match leaves the current row as it is.
    connect(edtProcura, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (int i = 0; i < m_exames.size(); ++i)
            if (m_exames[i].descricao.startsWith(t)) {
                dbgExames->setCurrentCell(i, 0);
                return;
            }
    });

    // Read once per dialog: these exams depend on the company selected in the session, not on the
    // client. If the read fails, m_exames stays empty and the left grid has no rows.
    Dialogos::protege([this] { m_exames = A::exames(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel); });
    dbgExames->setRowCount(m_exames.size());
    for (int i = 0; i < m_exames.size(); ++i) {
        dbgExames->setItem(i, 0, new QTableWidgetItem(m_exames[i].codigo));
        dbgExames->setItem(i, 1, new QTableWidgetItem(m_exames[i].descricao));
    }
    if (!m_exames.isEmpty())
        dbgExames->setCurrentCell(0, 0);
    carregaPrecos();
    editaPrecos(false);
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
}

// Reads the client's prices and rebuilds the right grid, dropping whatever was typed in it. The
// list is cleared first, so a failed read leaves an empty grid instead of the earlier prices.
void TfrmAvulsoTabeladePreco::carregaPrecos()
{
    m_precos.clear();
    Dialogos::protege([this] { m_precos = A::precos(m_dm.dbTolvane(), m_idCliente); });
    dbgLancados->setRowCount(m_precos.size());
    for (int i = 0; i < m_precos.size(); ++i) {
        auto* cod = new QTableWidgetItem(m_precos[i].exame);
        auto* desc = new QTableWidgetItem(m_precos[i].descricao);
        auto* valor = new QTableWidgetItem(m_precos[i].valor.toTexto());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The edit triggers apply to the whole grid, so code and description lose their editable
        // flag here and the price column alone can be typed in.
        for (auto* it : { cod, desc })
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        dbgLancados->setItem(i, 0, cod);
        dbgLancados->setItem(i, 1, desc);
        dbgLancados->setItem(i, 2, valor);
    }
    if (!m_precos.isEmpty())
        dbgLancados->setCurrentCell(0, 2);
}

// Switches between browsing and editing prices. Including and deleting are off during editing
// because both lead to carregaPrecos(), which would wipe prices not yet written.
void TfrmAvulsoTabeladePreco::editaPrecos(bool sim)
{
    m_editando = sim;
    dbgLancados->setEditTriggers(sim ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    bbGrava->setEnabled(sim);
    bbCancela->setEnabled(sim);
    bbAltera->setEnabled(!sim);
    bbInclui->setEnabled(!sim);
    bbElimina->setEnabled(!sim);
}

void TfrmAvulsoTabeladePreco::incluiExame()
{
    const int r = dbgExames->currentRow();
    // A double click on dbgExames still arrives while bbInclui is disabled, so the mode is tested
    // here too.
    if (m_editando || r < 0 || r >= m_exames.size())
        return;
    const QString codigo = m_exames[r].codigo;
    try {
        const Moeda inicial = Geral::Retorna_Valor_Base_Exame_Complementar(m_dm.sessao(), codigo);
        A::incluiExame(m_dm.dbTolvane(), inicial, m_idCliente, codigo);
    } catch (const zk::ValidationError& e) {
        // A validation error shows its own message and other errors a fixed one; both return
        // before the prices are read again.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Erro na inclusão de exames"));
        return;
    }
    carregaPrecos();
}

void TfrmAvulsoTabeladePreco::eliminaExame()
{
    if (m_editando)
        return;
    const int r = dbgLancados->currentRow();
    if (m_precos.isEmpty() || r < 0 || r >= m_precos.size()) {
        Dialogos::erro(QStringLiteral("Operação inválida. Arquivo vazio"));
        return;
    }
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma eliminação deste exame?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    // A failed delete says so: the list is read again either way.
    Dialogos::protege([&] { A::eliminaExame(m_dm.dbTolvane(), m_idCliente, m_precos[r].exame); });
    carregaPrecos();
}

void TfrmAvulsoTabeladePreco::alteraPreco()
{
    editaPrecos(true);
    if (dbgLancados->rowCount() > 0) {
        dbgLancados->setFocus();
        // currentRow() is -1 when no cell is current; qMax turns that into row 0.
        dbgLancados->setCurrentCell(qMax(0, dbgLancados->currentRow()), 2);
    }
}

// Takes the prices from the cells into a copy of m_precos and writes them as one list. With three
// rows, a refusal in the third shows its message, selects that cell and returns with nothing
// written and editing still on. The view's commitData is a protected slot, so it is invoked by
// name.
void TfrmAvulsoTabeladePreco::grava()
{
    if (!m_editando)
        return;
    // A cell still open is taken as typed.
    if (QWidget* ed = dbgLancados->findChild<QLineEdit*>(QStringLiteral("edPreco")))
        QMetaObject::invokeMethod(dbgLancados, "commitData", Q_ARG(QWidget*, ed));
    QList<A::Preco> lista = m_precos;
    for (int i = 0; i < lista.size(); ++i) {
        const QString texto = dbgLancados->item(i, 2)->text();
        const MoedaDigitada d = Moeda::leDigitado(texto, QStringLiteral("Valor"));
        if (!d.valor) {
            Dialogos::erro(d.recusa);
            dbgLancados->setCurrentCell(i, 2);
            return;
        }
        lista[i].valor = *d.valor;
    }
    try {
        A::gravaPrecos(m_dm.dbTolvane(), m_idCliente, lista);
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Erro na alteração de preços."));
    }
    // Reached after a successful and a failed write alike: editing ends and the prices are read
    // back from the database.
    editaPrecos(false);
    carregaPrecos();
}

void TfrmAvulsoTabeladePreco::cancela()
{
    editaPrecos(false);
    carregaPrecos();
}

// In QDialog the close button, Esc and the window's own close all lead here through reject(), so
// this one test keeps the dialog open until the prices are written or dropped.
void TfrmAvulsoTabeladePreco::done(int r)
{
    if (m_editando) {
        Dialogos::erro(QStringLiteral("Alteração de preços pendende. Grave ou Cancele a edição"));
        return;
    }
    QDialog::done(r);
}
