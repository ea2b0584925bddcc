/*
 * Lets the user search occupations and hand one back. A text change runs pesquisa(), which refills
 * the table and two key lists; mostraAtual() uses the current row to index those lists and load
 * the family texts and synonyms; seleciona() copies the code and the summary on display into
 * m_escolha and accepts the dialog. These methods rely on one rule: table row i, m_codInt[i] and
 * m_familias[i] describe the same occupation, so rows must not be sorted or removed without the
 * lists.
 */
#include "registry/clients/screens/CBOCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "registry/clients/ConsultaCBO.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = ConsultaCBO;

namespace {
// Created without a parent; the dialog becomes the owner once the layout holding the box is part
// of the dialog's layout tree.
QPlainTextEdit* memo(const QString& nome, bool cinza)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(nome);
    m->setReadOnly(true);
    if (cinza)
        m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #e0e0e0; color: black; }"));
    return m;
}
} // namespace

TfrmCBOCad::TfrmCBOCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmCBOCad"));
    setWindowTitle(QStringLiteral("Consulta da CBO - Classificação Brasileira de Ocupação"));
    resize(1100, 680);
    auto* raiz = new QVBoxLayout(this);
    auto* metades = new QHBoxLayout;
    raiz->addLayout(metades, 1);

    auto* esq = new QVBoxLayout;
    dbgOcupacao = new QTableWidget(0, 2);
    dbgOcupacao->setObjectName(QStringLiteral("dbgOcupacao"));
    dbgOcupacao->setHorizontalHeaderLabels({ QStringLiteral("CBO"), QStringLiteral("Nome") });
    dbgOcupacao->horizontalHeader()->setStretchLastSection(true);
    dbgOcupacao->setColumnWidth(0, 80);
    dbgOcupacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgOcupacao->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgOcupacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgOcupacao->verticalHeader()->hide();
    esq->addWidget(dbgOcupacao, 1);
    auto* lDesc = new QLabel(QStringLiteral("Descrição Sumária"));
    dbmDescricao = memo(QStringLiteral("dbmDescricao"), false);
    lDesc->setBuddy(dbmDescricao);
    esq->addWidget(lDesc);
    esq->addWidget(dbmDescricao, 1);
    auto* busca = new QHBoxLayout;
    auto* lPor = new QLabel(QStringLiteral("Procura por:"));
    cbPesquisa = new QComboBox;
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    cbPesquisa->addItems({ QStringLiteral("Ocupação"), QStringLiteral("CBO") });
    lPor->setBuddy(cbPesquisa);
    auto* lTexto = new QLabel(QStringLiteral("Texto a procurar:"));
    mePesquisa = new QLineEdit;
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    lTexto->setBuddy(mePesquisa);
    bbSeleciona = new QPushButton(QStringLiteral("&Seleção"));
    bbSeleciona->setObjectName(QStringLiteral("bbSeleciona"));
    busca->addWidget(lPor);
    busca->addWidget(cbPesquisa);
    busca->addWidget(lTexto);
    busca->addWidget(mePesquisa, 1);
    busca->addWidget(bbSeleciona);
    esq->addLayout(busca);
    metades->addLayout(esq, 1);

    auto* dir = new QVBoxLayout;
    auto* lSin = new QLabel(QStringLiteral("Sinônimos"));
    dbgSinonimos = new QListWidget;
    dbgSinonimos->setObjectName(QStringLiteral("dbgSinonimos"));
    dbgSinonimos->setToolTip(QStringLiteral("Ocupação"));
    dbgSinonimos->setStyleSheet(QStringLiteral("QListWidget { background: #e0e0e0; color: black; }"));
    lSin->setBuddy(dbgSinonimos);
    dir->addWidget(lSin);
    dir->addWidget(dbgSinonimos, 1);
    auto* lCond = new QLabel(QStringLiteral("Condições Gerais do Exercício"));
    dbmCondicoes = memo(QStringLiteral("dbmCondicoes"), true);
    lCond->setBuddy(dbmCondicoes);
    dir->addWidget(lCond);
    dir->addWidget(dbmCondicoes, 1);
    auto* lForm = new QLabel(QStringLiteral("Formação e Experiência"));
    dbmFormacao = memo(QStringLiteral("dbmFormacao"), true);
    lForm->setBuddy(dbmFormacao);
    dir->addWidget(lForm);
    dir->addWidget(dbmFormacao, 1);
    metades->addLayout(dir, 1);

    auto* rodape = new QHBoxLayout;
    auto* bbSite = new QPushButton(QStringLiteral("CBO\n(M.T.E.)"));
    bbSite->setObjectName(QStringLiteral("LMDButton1"));
    rodape->addWidget(bbSite);
    rodape->addStretch();
    // Closes without a choice.
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"));
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one and
    // close the search without a choice.
    bbFecha->setAutoDefault(false);
    rodape->addWidget(bbFecha);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    raiz->addLayout(rodape);

    // The combo box has no such connection: switching between name and code leaves the list as it
    // is until the text changes or Enter is pressed in mePesquisa.
    connect(mePesquisa, &QLineEdit::textChanged, this, [this] { pesquisa(); });
    connect(dbgOcupacao, &QTableWidget::currentCellChanged, this, [this] { mostraAtual(); });
    connect(dbgOcupacao, &QTableWidget::cellDoubleClicked, this, [this] { seleciona(); });
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmCBOCad::seleciona);
    connect(bbSite, &QPushButton::clicked, this, [] { Geral::ChamaSite(C::enderecoConsulta()); });
    // Must stay ahead of the loop below, because Qt calls the most recently installed event filter
    // first.
    NavegacaoTeclas::instala(this, { cbPesquisa, mePesquisa, dbgOcupacao, bbSeleciona });
    // Seen before the walk above: Enter searches and chooses where it is pressed.
    for (QWidget* w : QList<QWidget*> { mePesquisa, dbgOcupacao, bbSeleciona })
        w->installEventFilter(this);
}

// Returning true consumes the key, so neither the widget nor the dialog's default button acts on
// the same Enter. Whatever is not handled here goes on to QDialog.
bool TfrmCBOCad::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Both the main and the keypad Enter count. Ctrl or Alt held down rules the key out, while
        // Shift+Enter still counts as Enter.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (enter && o == mePesquisa) {
            // The text with the item chosen now, then the list to choose from.
            pesquisa();
            // With no rows the focus stays in the search box, where the text can be changed at
            // once.
            if (dbgOcupacao->rowCount() > 0)
                dbgOcupacao->setFocus();
            return true;
        }
        if (enter && (o == dbgOcupacao || o == bbSeleciona)) {
            seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The setup runs on the first showing; m_aberta keeps a later one from wiping the text. clear()
// emits textChanged, and so searches, when there is text to remove. An empty box would emit
// nothing, which is why that case calls pesquisa() directly. Either way one search runs.
void TfrmCBOCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // The caller's text is replaced by the whole list.
    if (mePesquisa->text().isEmpty())
        pesquisa();
    else
        mePesquisa->clear();
    mePesquisa->setFocus();
}

// A failed search shows its message and carries on with an empty result, so the rows, keys and
// details of the previous text are cleared instead of staying under the new one.
void TfrmCBOCad::pesquisa()
{
    QList<C::Ocupacao> l;
    try {
        l = C::pesquisa(
            m_dm.dbTolvane(), cbPesquisa->currentIndex() == 1 ? C::Item::CBO : C::Item::Ocupacao, mePesquisa->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Without this, changing the rows would fire currentCellChanged and run mostraAtual() while
    // m_codInt and m_familias still belong to the old rows. The call at the end loads the details
    // once everything agrees.
    const QSignalBlocker b(dbgOcupacao);
    // Going through zero drops the old items and the current cell, so an empty result ends with
    // currentRow() at -1.
    dbgOcupacao->setRowCount(0);
    dbgOcupacao->setRowCount(int(l.size()));
    m_codInt.clear();
    m_familias.clear();
    for (int i = 0; i < l.size(); ++i) {
        dbgOcupacao->setItem(i, 0, new QTableWidgetItem(l[i].cbo));
        dbgOcupacao->setItem(i, 1, new QTableWidgetItem(l[i].nome));
        m_codInt << l[i].codIntOcup;
        m_familias << l[i].codFamilia;
    }
    if (!l.isEmpty())
        dbgOcupacao->setCurrentCell(0, 1);
    mostraAtual();
}

// The family and synonyms start empty, so having no current row blanks the four boxes. The family
// is read first: if the synonyms then fail, its texts are still shown beside an empty synonym
// list.
void TfrmCBOCad::mostraAtual()
{
    const int r = dbgOcupacao->currentRow();
    C::Familia f;
    QStringList sin;
    // Covers the -1 that currentRow() gives without a current cell, as well as a row beyond the
    // key list.
    if (r >= 0 && r < m_codInt.size()) {
        try {
            f = C::familia(m_dm.dbTolvane(), m_familias[r]);
            sin = C::sinonimos(m_dm.dbTolvane(), m_codInt[r]);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
    }
    dbmDescricao->setPlainText(f.descricao);
    dbmCondicoes->setPlainText(f.condicoes);
    dbmFormacao->setPlainText(f.formacao);
    dbgSinonimos->clear();
    dbgSinonimos->addItems(sin);
}

// Without a valid row nothing happens and the dialog stays open. m_escolha is set just before
// accept(), so closing by any other route leaves it empty.
void TfrmCBOCad::seleciona()
{
    const int r = dbgOcupacao->currentRow();
    if (r < 0 || r >= m_codInt.size())
        return;
    // The summary comes from the box instead of a new query; it matches the row because
    // mostraAtual() runs whenever the current cell changes. If that load failed, the summary
    // handed back is empty.
    m_escolha = Escolha { dbgOcupacao->item(r, 0)->text(), dbmDescricao->toPlainText() };
    accept();
}
