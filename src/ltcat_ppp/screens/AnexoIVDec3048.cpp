/*
 * Dialog that composes the exposure text of a function from ticked items of a tree, next to a
 * read-only view of the text it was given. `prepara` must run before the dialog is shown, because
 * `showEvent` uses its key to load the saved selection and build the tree. From then on a tick
 * goes through `clicou`, which recomposes the text, while typing changes the text alone. Both
 * paths end in `m_texto`, which `texto` returns. That string uses carriage returns as line breaks,
 * whereas the boxes use line feeds, so text is converted in each direction.
 */
#include "ltcat_ppp/screens/AnexoIVDec3048.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "platform/common/Error.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPlainTextEdit* caixaTexto(QWidget* pai, const char* nome, bool somenteLeitura)
{
    auto* t = new QPlainTextEdit(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setReadOnly(somenteLeitura);
    t->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: white; color: black; }"));
    return t;
}

// Moves `w` into a new box that becomes its parent. For a widget created inside a splitter this
// also takes it out as a pane of its own, leaving the titled box in its place.
QWidget* comTitulo(QWidget* pai, const QString& titulo, QWidget* w)
{
    auto* caixa = new QWidget(pai);
    auto* v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(titulo, caixa);
    l->setBuddy(w);
    v->addWidget(l);
    w->setParent(caixa);
    v->addWidget(w, 1);
    return caixa;
}

} // namespace

TfrmANEXO_IV_DEC3048::TfrmANEXO_IV_DEC3048(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmANEXO_IV_DEC3048"));
    setWindowTitle(QStringLiteral("Configuração do ANEXO IV do Decreto lei 3048/99"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    monta();
    resize(1200, 640);
}

// Only builds the widgets and their connections; the tree and the years table are filled in
// `showEvent`.
void TfrmANEXO_IV_DEC3048::monta()
{
    auto* v = new QVBoxLayout(this);
    pcAnexo = new QTabWidget(this);
    pcAnexo->setObjectName(QStringLiteral("pcAnexo"));
    v->addWidget(pcAnexo, 1);

    auto* tsDefinido = new QWidget(pcAnexo);
    tsDefinido->setObjectName(QStringLiteral("tsDefinido"));
    auto* vd = new QVBoxLayout(tsDefinido);
    mDefinido = caixaTexto(tsDefinido, "mDefinido", true);
    vd->addWidget(comTitulo(tsDefinido, QStringLiteral("Exposição"), mDefinido));
    pcAnexo->addTab(tsDefinido, QStringLiteral("Definido"));

    auto* tsEditar = new QWidget(pcAnexo);
    tsEditar->setObjectName(QStringLiteral("tsEditar"));
    auto* ve = new QVBoxLayout(tsEditar);
    auto* divisao = new QSplitter(Qt::Horizontal, tsEditar);
    ve->addWidget(divisao);
    tvAnexo = new QTreeWidget(divisao);
    tvAnexo->setObjectName(QStringLiteral("tvAnexo"));
    tvAnexo->setHeaderHidden(true);
    divisao->addWidget(tvAnexo);
    auto* direita = new QSplitter(Qt::Vertical, divisao);
    mEditar = caixaTexto(direita, "mEditar", false);
    direita->addWidget(comTitulo(direita, QStringLiteral("Exposição"), mEditar));
    dbgTabela = new QTableWidget(0, 3, direita);
    dbgTabela->setObjectName(QStringLiteral("dbgTabela"));
    dbgTabela->setHorizontalHeaderLabels({ QStringLiteral("Codigo"), QStringLiteral("Item"), QStringLiteral("Anos") });
    dbgTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTabela->verticalHeader()->hide();
    dbgTabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    direita->addWidget(comTitulo(direita, QStringLiteral("Tabela"), dbgTabela));
    divisao->addWidget(direita);
    divisao->setSizes({ 600, 600 });
    pcAnexo->addTab(tsEditar, QStringLiteral("Editar"));
    // `itemChanged` also fires when code sets a check state, so anything that fills the tree must
    // block its signals first.
    connect(tvAnexo, &QTreeWidget::itemChanged, this, &TfrmANEXO_IV_DEC3048::clicou);
    // Typing by hand keeps the text until the next click in the tree.
    connect(mEditar, &QPlainTextEdit::textChanged, this,
        [this] { m_texto = mEditar->toPlainText().replace(u'\n', u'\r'); });

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    v->addLayout(barra);
}

void TfrmANEXO_IV_DEC3048::prepara(const Ltcat::ChaveFuncao& chave, const QString& texto)
{
    // The text is stored as received and the boxes get a converted copy, so a dialog closed
    // without edits returns the same string.
    m_chave = chave;
    m_texto = texto;
    mostra(mDefinido, texto);
    mostra(mEditar, texto);
}

QString TfrmANEXO_IV_DEC3048::texto() const
{
    return m_texto;
}

void TfrmANEXO_IV_DEC3048::mostra(QPlainTextEdit* caixa, const QString& texto)
{
    // Without the blocker, `setPlainText` on `mEditar` would fire `textChanged` and replace
    // `m_texto` with the trimmed text shown here.
    const QSignalBlocker b(caixa);
    QString t = texto;
    // One final carriage return is dropped so the box does not end in an empty line: "a\rb\r" is
    // shown as two lines, while `m_texto` keeps its ending.
    if (t.endsWith(u'\r'))
        t.chop(1);
    // The pair is replaced first; otherwise each "\r\n" would turn into two line breaks.
    caixa->setPlainText(t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}

void TfrmANEXO_IV_DEC3048::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    pcAnexo->setCurrentIndex(0);
    // The years table, sorted by the code as text.
    QList<AnexoIV::Anos> anos = AnexoIV::tabelaAnos();
    // Text order puts a code "10" before "2".
    std::sort(anos.begin(), anos.end(), [](const auto& a, const auto& b) { return a.codigo < b.codigo; });
    dbgTabela->setRowCount(int(anos.size()));
    for (int i = 0; i < anos.size(); ++i) {
        dbgTabela->setItem(i, 0, new QTableWidgetItem(anos.at(i).codigo));
        dbgTabela->setItem(i, 1, new QTableWidgetItem(anos.at(i).item));
        dbgTabela->setItem(i, 2, new QTableWidgetItem(QString::number(anos.at(i).anos)));
    }
    // Held until the function returns. Otherwise the first `setCheckState` would run `clicou` on a
    // half-built tree and overwrite the text given to `prepara`.
    const QSignalBlocker b(tvAnexo);
    tvAnexo->clear();
    // `clear` has just deleted the items these pointers referred to, so the list must be emptied
    // with it.
    m_itensArvore.clear();
    m_itens.clear();
    auto& c = m_dm.dbTolvane();
    try {
        Geral::Aguarde(QStringLiteral("Montando Árvore de Itens do AnexoIV..."));
        m_nos = AnexoIV::arvore(c);
        const QList<bool> marcas = AnexoIV::marcados(m_nos, Ltcat::selecaoAnexo(c, m_chave));
        for (int i = 0; i < m_nos.size(); ++i) {
            const AnexoIV::No& n = m_nos.at(i);
            // A negative `pai` makes a root; otherwise it is the index of a node already created,
            // so parents must precede their children in `m_nos`. Values -1, 0, 0 give one root
            // with two children.
            auto* item = n.pai < 0 ? new QTreeWidgetItem(tvAnexo) : new QTreeWidgetItem(m_itensArvore.at(n.pai));
            item->setText(0, n.texto);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, marcas.value(i) ? Qt::Checked : Qt::Unchecked);
            // Appended once per node, so position i here matches node i in `m_nos`; `clicou`
            // depends on that.
            m_itensArvore << item;
            // Several ticked nodes can share one item, which is listed once.
            if (marcas.value(i) && !m_itens.contains(n.item))
                m_itens << n.item;
        }
        Geral::Aguarde(QString());
    } catch (const zk::Error& erro) {
        // The wait message is cleared on this path too, before the error dialog opens; the form
        // stays open with whatever part of the tree was built.
        Geral::Aguarde(QString());
        Dialogos::erro(erro.message());
    }
    tvAnexo->expandAll();
}

void TfrmANEXO_IV_DEC3048::clicou()
{
    // The marks are read again from the whole tree at each change, in the order of `m_nos`, as
    // `compoe` pairs the two lists by position.
    QList<bool> marcas;
    for (QTreeWidgetItem* item : std::as_const(m_itensArvore))
        marcas << (item->checkState(0) == Qt::Checked);
    const AnexoIV::Composicao r = AnexoIV::compoe(m_nos, marcas);
    m_itens = r.itens;
    // Replaces anything typed by hand since the last click.
    m_texto = r.texto;
    mostra(mEditar, r.texto);
}
