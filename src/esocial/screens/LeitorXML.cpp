/*
 * Shows an XML file as formatted, coloured text and as a tree, with an optional side panel
 * explaining the occurrences found in a return. The constructor only builds the widgets; prepara
 * does the reading, so ArqXML, EventoErros and MostrarPAjuda must hold their values before it is
 * called. Choosing an occurrence fills the detail boxes from m_ocorrencias, whose indexes match
 * the grid rows. Searching works on the tree and remembers its last text in m_procurado, which the
 * keyboard shortcuts reuse.
 */
#include "esocial/screens/LeitorXML.h"

#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tags, attribute names and values in distinct colours.
class RealceXml : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Called for one line of text at a time, with no state carried over, so a quoted value split
    // across lines isn't coloured as a value. The three passes run in order and a later one
    // overwrites an earlier: in <evt Id="A>1"> the inner > is first coloured as a tag, then the
    // value pass repaints the whole of "A>1".
    void highlightBlock(const QString& t) override
    {
        static const QRegularExpression tag(QStringLiteral("</?[^\\s>/]+|/?>|<\\?xml|\\?>"));
        static const QRegularExpression nome(QStringLiteral("\\s([\\w:.-]+)="));
        static const QRegularExpression valor(QStringLiteral("\"[^\"]*\""));
        QTextCharFormat fTag;
        fTag.setForeground(QColor(0x80, 0x00, 0x00));
        QTextCharFormat fNome;
        fNome.setForeground(QColor(0xB0, 0x00, 0x00));
        QTextCharFormat fValor;
        fValor.setForeground(QColor(0x00, 0x00, 0xC0));
        for (auto m = tag.globalMatch(t); m.hasNext();) {
            const auto x = m.next();
            setFormat(int(x.capturedStart()), int(x.capturedLength()), fTag);
        }
        for (auto m = nome.globalMatch(t); m.hasNext();) {
            const auto x = m.next();
            setFormat(int(x.capturedStart(1)), int(x.capturedLength(1)), fNome);
        }
        for (auto m = valor.globalMatch(t); m.hasNext();) {
            const auto x = m.next();
            setFormat(int(x.capturedStart()), int(x.capturedLength()), fValor);
        }
    }
};

// Creating an item with a parent appends it as the last child, so the tree keeps the order of nos.
// The recursion ends at nodes without filhos.
void poeNos(QTreeWidgetItem* pai, const std::vector<eSocial::NoXml>& nos)
{
    for (const eSocial::NoXml& n : nos) {
        auto* it = new QTreeWidgetItem(pai, QStringList { n.texto });
        if (n.destaque) {
            QFont f = it->font(0);
            f.setBold(true);
            it->setFont(0, f);
            it->setForeground(0, QColor(0x80, 0x00, 0x00));
        }
        poeNos(it, n.filhos);
    }
}

// Depth first, the node itself before its children, so the match nearest the top of the expanded
// tree wins. The whole text has to be equal apart from case: "cpftrab" finds a node reading
// "cpfTrab", "cpf" doesn't.
QTreeWidgetItem* acha(QTreeWidgetItem* it, const QString& texto)
{
    if (it->text(0).compare(texto, Qt::CaseInsensitive) == 0)
        return it;
    for (int i = 0; i < it->childCount(); ++i)
        if (QTreeWidgetItem* r = acha(it->child(i), texto))
            return r;
    return nullptr;
}

QPlainTextEdit* memo(QWidget* pai, const char* nome)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    return m;
}

} // namespace

TfrmLeitorXML::TfrmLeitorXML(zk::data::Connection& c, QWidget* parent)
    : QDialog(parent)
    , m_c(c)
{
    setObjectName(QStringLiteral("frmLeitorXML"));
    setWindowTitle(QStringLiteral("Leitor de XML"));
    resize(1200, 700);

    auto* lado = new QSplitter(Qt::Horizontal, this);
    auto* xml = new QWidget(lado);
    auto* lx = new QVBoxLayout(xml);
    pcXML = new QTabWidget(xml);
    mmoXML = memo(pcXML, "mmoXML");
    mmoXML->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No pointer is kept: the document becomes the highlighter's parent and deletes it along with
    // itself.
    new RealceXml(mmoXML->document());
    tvXML = new QTreeWidget(pcXML);
    tvXML->setObjectName(QStringLiteral("tvXML"));
    tvXML->setHeaderHidden(true);
    pcXML->addTab(mmoXML, QStringLiteral("XML"));
    pcXML->addTab(tvXML, QStringLiteral("Árvore"));
    edtProcura = new QLineEdit(xml);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    edtProcura->setPlaceholderText(QStringLiteral("Procurar na árvore"));
    edtProcura->hide();
    connect(edtProcura, &QLineEdit::returnPressed, this, [this] { procura(edtProcura->text()); });
    auto* botoes = new QHBoxLayout;
    auto* bbCopiar = new QPushButton(QStringLiteral("Copiar para a Area de Transferencia"), xml);
    bbCopiar->setObjectName(QStringLiteral("bbCopiar"));
    // Keeps Enter in edtProcura from also clicking a button of the dialog; there it should just
    // start the search.
    bbCopiar->setAutoDefault(false);
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"), xml);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setAutoDefault(false);
    botoes->addWidget(bbCopiar);
    botoes->addStretch();
    botoes->addWidget(bbFecha);
    lx->addWidget(pcXML);
    lx->addWidget(edtProcura);
    lx->addLayout(botoes);
    connect(bbCopiar, &QPushButton::clicked, this, &TfrmLeitorXML::copia);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::accept);

    pnlAjuda = new QWidget(lado);
    pnlAjuda->setObjectName(QStringLiteral("pnlAjuda"));
    auto* la = new QVBoxLayout(pnlAjuda);
    lCodigoRetorno = new QLabel(QStringLiteral("CÓDIGO DE RETORNO"), pnlAjuda);
    lCodigoRetorno->setObjectName(QStringLiteral("lCodigoRetorno"));
    dbgOcorrencias = new QTableWidget(0, 2, pnlAjuda);
    dbgOcorrencias->setObjectName(QStringLiteral("dbgOcorrencias"));
    dbgOcorrencias->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Descrição") });
    dbgOcorrencias->horizontalHeader()->setStretchLastSection(true);
    dbgOcorrencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgOcorrencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgOcorrencias->setSelectionMode(QAbstractItemView::SingleSelection);
    mmoDescricaoDetalhada = memo(pnlAjuda, "mmoDescricaoDetalhada");
    mmoSolucao = memo(pnlAjuda, "mmoSolucao");
    la->addWidget(new QLabel(QStringLiteral("Ocorrencias"), pnlAjuda));
    la->addWidget(lCodigoRetorno);
    la->addWidget(dbgOcorrencias, 2);
    la->addWidget(new QLabel(QStringLiteral("Descrição Detalhada"), pnlAjuda));
    la->addWidget(mmoDescricaoDetalhada, 1);
    la->addWidget(new QLabel(QStringLiteral("Possível Solução"), pnlAjuda));
    la->addWidget(mmoSolucao, 3);
    connect(dbgOcorrencias, &QTableWidget::currentCellChanged, this,
        [this](int linha, int, int, int) { mostraOcorrencia(linha); });
    lado->setStretchFactor(0, 3);
    lado->setStretchFactor(1, 2);

    auto* l = new QVBoxLayout(this);
    l->addWidget(lado);
}

// Everything is read before the text and tree are touched, so when this returns false they still
// show what they held before. m_ocorrencias is likewise replaced only once its call has returned.
bool TfrmLeitorXML::prepara()
{
    pcXML->setCurrentIndex(0);
    eSocial::XmlLido lido;
    if (!Dialogos::protege([&] {
            lido = eSocial::leXmlLeitor(ArqXML);
            if (MostrarPAjuda)
                m_ocorrencias = eSocial::ocorrenciasRetorno(m_c, ArqXML, EventoErros);
        }))
        return false;
    mmoXML->setPlainText(lido.formatado);
    tvXML->clear();
    // The top-level nodes are children of this hidden root, which lets poeNos treat them like any
    // deeper level.
    auto* raiz = tvXML->invisibleRootItem();
    poeNos(raiz, lido.arvore);
    tvXML->expandAll();
    Texto_ClipBoard = lido.formatado;
    pnlAjuda->setVisible(MostrarPAjuda);
    dbgOcorrencias->setRowCount(int(m_ocorrencias.size()));
    for (int i = 0; i < int(m_ocorrencias.size()); ++i) {
        dbgOcorrencias->setItem(i, 0, new QTableWidgetItem(m_ocorrencias[std::size_t(i)].codigo));
        dbgOcorrencias->setItem(i, 1, new QTableWidgetItem(m_ocorrencias[std::size_t(i)].descricao));
    }
    // On a newly filled grid this fires currentCellChanged, and mostraOcorrencia then fills the
    // detail boxes for the first row.
    if (!m_ocorrencias.empty())
        dbgOcorrencias->setCurrentCell(0, 0);
    return true;
}

// The row can be -1 when the grid has no current cell; that, or a row past the list, resets the
// heading and clears both boxes. With 2 occurrences, rows 0 and 1 are valid.
void TfrmLeitorXML::mostraOcorrencia(int linha)
{
    if (linha < 0 || linha >= int(m_ocorrencias.size())) {
        lCodigoRetorno->setText(QStringLiteral("CÓDIGO DE RETORNO"));
        mmoDescricaoDetalhada->clear();
        mmoSolucao->clear();
        return;
    }
    const eSocial::Ocorrencia& o = m_ocorrencias[std::size_t(linha)];
    lCodigoRetorno->setText(QStringLiteral("CÓDIGO DE RETORNO: %1").arg(o.codigo));
    mmoDescricaoDetalhada->setPlainText(o.detalhada);
    mmoSolucao->setPlainText(o.solucao);
}

void TfrmLeitorXML::copia()
{
    QGuiApplication::clipboard()->setText(Texto_ClipBoard);
}

// The text is remembered even when nothing is found, so the box can offer it again for correction.
// The search starts at the top of the tree and compares without outer blanks; a miss leaves the
// current page as it is.
bool TfrmLeitorXML::procura(const QString& texto)
{
    edtProcura->hide();
    m_procurado = texto;
    QTreeWidgetItem* achado = nullptr;
    for (int i = 0; !achado && i < tvXML->topLevelItemCount(); ++i)
        achado = acha(tvXML->topLevelItem(i), texto.trimmed());
    if (!achado) {
        Dialogos::informacao(QStringLiteral("Não encontrado!"));
        return false;
    }
    pcXML->setCurrentWidget(tvXML);
    tvXML->setCurrentItem(achado);
    tvXML->scrollToItem(achado);
    tvXML->setFocus();
    return true;
}

// The last text comes back selected, so typing replaces it and Enter repeats it. The box is shown
// before it is given the focus, which a hidden widget can't take.
void TfrmLeitorXML::abreProcura()
{
    edtProcura->setText(m_procurado);
    edtProcura->show();
    edtProcura->selectAll();
    edtProcura->setFocus();
}

// F3 repeats the last search, or opens the box when there is none yet or Ctrl is held; Ctrl+F
// opens it too. Other keys must go on to QDialog, which among other things closes the dialog on
// Esc.
void TfrmLeitorXML::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_F3) {
        if (m_procurado.isEmpty() || ctrl)
            abreProcura();
        else
            procura(m_procurado);
        return;
    }
    if (e->key() == Qt::Key_F && ctrl) {
        abreProcura();
        return;
    }
    QDialog::keyPressEvent(e);
}
