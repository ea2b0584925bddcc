/*
 * Builds a page with two exam lists, keeps a copy of each in memory and turns button presses,
 * double clicks and search text into calls on ExamesPadrao. The tables hold only descriptions, so
 * the current row number is the link back to an exam's code: row i shows element i of the matching
 * QList. carrega() refills both sides and runs again after each attempted inclusion, each
 * confirmed removal and each visit to the exam registry. The constructor reads nothing, so the
 * lists stay empty until carrega() is first called.
 */
#include "admin/screens/ExamesPadraoPagina.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

QTableWidget* lista(const QString& nome)
{
    auto* t = new QTableWidget(0, 1);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels({ S("Serviço") });
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

// Puts element i of the list in row i, the match that exameEscolhido() and eliminaExame() depend
// on; sorting the table alone would make them act on another exam. The table owns the items and
// deletes the ones replaced here. An empty list gives no rows and so no current row: currentRow()
// is then -1.
void preenche(QTableWidget* t, const QList<ExamesPadrao::Exame>& exames)
{
    t->setRowCount(int(exames.size()));
    for (int i = 0; i < exames.size(); ++i)
        t->setItem(i, 0, new QTableWidgetItem(exames.at(i).descricao));
    if (!exames.isEmpty())
        t->setCurrentCell(0, 0);
}

} // namespace

ExamesPadraoPagina::ExamesPadraoPagina(TDMBase& dm, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("tsExamesPadrao"));
    auto* raiz = new QVBoxLayout(this);
    auto* procura = new QHBoxLayout;
    edtProcuraExame = new QLineEdit;
    edtProcuraExame->setObjectName(QStringLiteral("edtProcuraExame"));
    auto* rotulo = new QLabel(S("Procura Exame:"));
    rotulo->setBuddy(edtProcuraExame);
    procura->addWidget(rotulo);
    procura->addWidget(edtProcuraExame, 1);
    raiz->addLayout(procura);

    auto* listas = new QHBoxLayout;
    auto* gCad = new QGroupBox(S("Cadastrados"));
    dbgCadastrados = lista(QStringLiteral("dbgCadastrados"));
    (new QVBoxLayout(gCad))->addWidget(dbgCadastrados);
    auto* botoes = new QVBoxLayout;
    bbIncluiExame = new QPushButton(S("Inclui Exame"));
    bbIncluiExame->setObjectName(QStringLiteral("bbIncluiExame"));
    bbEliminaExame = new QPushButton(S("Elimina Exame"));
    bbEliminaExame->setObjectName(QStringLiteral("bbEliminaExame"));
    botoes->addStretch();
    botoes->addWidget(bbIncluiExame);
    botoes->addWidget(bbEliminaExame);
    botoes->addStretch();
    auto* gPad = new QGroupBox(S("Exames Padrao"));
    dbgPadrao = lista(QStringLiteral("dbgPadrao"));
    (new QVBoxLayout(gPad))->addWidget(dbgPadrao);
    listas->addWidget(gCad, 1);
    listas->addLayout(botoes);
    listas->addWidget(gPad, 1);
    raiz->addLayout(listas, 1);

    bbCadastroExames = new QPushButton(S("&Cadastro de Exames"));
    bbCadastroExames->setObjectName(QStringLiteral("bbCadastroExames"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(bbCadastroExames);
    raiz->addLayout(rodape);

    // The filter sees the keys of the search box before the box does, which is how eventFilter()
    // can take the arrows.
    edtProcuraExame->installEventFilter(this);
    connect(edtProcuraExame, &QLineEdit::textChanged, this, &ExamesPadraoPagina::procura);
    connect(bbIncluiExame, &QPushButton::clicked, this, &ExamesPadraoPagina::incluiExame);
    connect(bbEliminaExame, &QPushButton::clicked, this, &ExamesPadraoPagina::eliminaExame);
    // The signal carries row and column, which Qt drops for a slot without arguments; the slots go
    // by the current row instead.
    connect(dbgCadastrados, &QTableWidget::cellDoubleClicked, this, &ExamesPadraoPagina::incluiExame);
    connect(dbgPadrao, &QTableWidget::cellDoubleClicked, this, &ExamesPadraoPagina::eliminaExame);
    connect(bbCadastroExames, &QPushButton::clicked, this, &ExamesPadraoPagina::cadastroExames);
}

void ExamesPadraoPagina::carrega()
{
    // Cleared first, so a query that throws cannot leave the rows of an earlier read on screen.
    m_cadastrados.clear();
    m_padrao.clear();
    try {
        m_cadastrados = ExamesPadrao::cadastrados(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
        m_padrao = ExamesPadrao::padrao(m_dm.dbTolvane());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    preenche(dbgCadastrados, m_cadastrados);
    preenche(dbgPadrao, m_padrao);
}

// The pointer looks into m_cadastrados and is good only until the next carrega(), which empties
// that list.
const ExamesPadrao::Exame* ExamesPadraoPagina::exameEscolhido() const
{
    const int i = dbgCadastrados->currentRow();
    return i >= 0 && i < m_cadastrados.size() ? &m_cadastrados.at(i) : nullptr;
}

void ExamesPadraoPagina::procura(const QString& texto)
{
    // A negative index means nothing matched; the row already chosen then stays.
    const int i = ExamesPadrao::procura(m_cadastrados, texto);
    if (i >= 0)
        dbgCadastrados->setCurrentCell(i, 0);
}

void ExamesPadraoPagina::incluiExame()
{
    const ExamesPadrao::Exame* exame = exameEscolhido();
    if (!exame) {
        Dialogos::erro(S("Operação inválida. Arquivo vazio"));
        return;
    }
    // Copied because carrega() below empties the list that exame points into.
    const QString descricao = exame->descricao;
    try {
        if (ExamesPadrao::inclui(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, exame->codigo)
            == ExamesPadrao::Inclusao::JaLancado)
            Dialogos::erro(S("Exame já lançado..."));
    } catch (const zk::Error&) {
        Dialogos::erro(S("Erro na inclusão de exames"));
    }
    // Read again whether the exam went in, was a duplicate or failed. preenche() makes row 0
    // current, so for an exam found at index 7 the search below moves the selection from 0 back to
    // 7.
    carrega();
    // The chosen exam stays chosen for the next one.
    const int i = ExamesPadrao::procura(m_cadastrados, descricao);
    if (i >= 0)
        dbgCadastrados->setCurrentCell(i, 0);
}

void ExamesPadraoPagina::eliminaExame()
{
    const int i = dbgPadrao->currentRow();
    if (m_padrao.isEmpty() || i < 0 || i >= m_padrao.size()) {
        Dialogos::erro(S("Operação inválida. Arquivo vazio"));
        return;
    }
    // Não is the default answer and only Sim goes on, so a stray double click on the list does not
    // remove an exam by itself.
    if (Dialogos::pergunta(S("Cuidado"), S("Confirma eliminação deste exame?"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        ExamesPadrao::elimina(m_dm.dbTolvane(), m_padrao.at(i).codigo);
    } catch (const zk::Error&) {
        // Rolled back: the list shows what is still stored.
    }
    carrega();
}

void ExamesPadraoPagina::cadastroExames()
{
    m_dm.garanteEmpresa();
    Telas::Abertura a;
    // Hides the registry's selection button, since nothing chosen there is taken back here; a
    // screen without that button is left as it is.
    a.prepara = [](QWidget* w) {
        if (auto* b = w->findChild<QWidget*>(QStringLiteral("bbSeleciona")))
            b->setVisible(false);
    };
    Telas::abre(Chaves::TiposExames, this, a);
    carrega();
}

bool ExamesPadraoPagina::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtProcuraExame && e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Returning true swallows the key, so the first Down only moves the focus to the list
            // and the second one moves the row. Other keys reach the search box as usual.
            dbgCadastrados->setFocus();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}
