/*
 * Runs two small print dialogs. The first checks a number of copies, builds the blank sheet with
 * the company's heading and logo, and opens it in the preview. The second lists the hearing-loss
 * findings with tick boxes, reads the grid back through achados() and hands the result on when
 * PerdaAuditiva accepts it. In the second the grid is the only store of the ticks, so
 * LancaDadosPerda must have filled it before achados() is called; the constructor sees to that.
 */
#include "medical_record/screens/AudiometriaTelas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "medical_record/FichaAudiometria.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off so that Enter in an entry does not make QDialog click the button.
QPushButton* botao(const QString& texto, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmFichaAudiometria::TfrmFichaAudiometria(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFichaAudiometria"));
    setWindowTitle(QStringLiteral("Ficha de Audiometria"));
    auto* v = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Quantidade de Cópias:"), this);
    edtQtdCopias = new QLineEdit(QStringLiteral("1"), this);
    edtQtdCopias->setObjectName(QStringLiteral("edtQtdCopias"));
    // Only the length is limited here; whether the text is a usable number of copies is decided by
    // FichaAudiometria::copias on confirming.
    edtQtdCopias->setMaxLength(8);
    edtQtdCopias->setMinimumWidth(edtQtdCopias->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14);
    rotulo->setBuddy(edtQtdCopias);
    linha->addWidget(rotulo);
    linha->addWidget(edtQtdCopias);
    linha->addStretch(1);
    v->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    bbConfirma = botao(QStringLiteral("&Confirma"), "bbConfirma", this);
    bbFecha = botao(QStringLiteral("&Fecha"), "bbFecha", this);
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch(1);
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    v->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmFichaAudiometria::bbConfirmaClick);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this)->inclui(this); // Esc on the window itself moves back too
    Geral::CriaFundo(this);
}

// Puts the cursor in the number of copies each time the dialog is shown, whichever control had the
// focus before.
void TfrmFichaAudiometria::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edtQtdCopias->setFocus();
}

void TfrmFichaAudiometria::bbConfirmaClick()
{
    // An empty result means the text was refused: the message is shown, the cursor goes back to
    // the entry and no report is built.
    const auto n = FichaAudiometria::copias(edtQtdCopias->text());
    if (!n) {
        Dialogos::erro(FichaAudiometria::kMensagemCopias, QStringLiteral("Erro"));
        edtQtdCopias->setFocus();
        return;
    }
    // Reading the heading and the logo uses the database, so it runs inside protege together with
    // the preview. The dialog is not closed afterwards, and another number of copies can be
    // confirmed.
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto r = FichaAudiometria::relatorio(*n,
            FichaAudiometria::cabecalho(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().RazaoSocialEmpresa),
            FichaAudiometria::logotipo(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel));
        zk::report::showPreview(r, QStringLiteral("Ficha de Audiometria"));
    });
}

namespace {

// The order must match the header labels set in the constructor, and kColunas, being last, gives
// the number of columns. cItem and cItem2 both show the finding's id, the second one beside the
// two ear columns.
enum Coluna { cSel, cItem, cDescricao, cItem2, cOD, cOE, kColunas };

// A tick cell without text. It is checkable but not editable, so a click changes the tick and no
// text editor opens.
QTableWidgetItem* marca(bool ligada)
{
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    i->setCheckState(ligada ? Qt::Checked : Qt::Unchecked);
    return i;
}

// A text cell the operator cannot edit. This matters because achados() reads the id and the
// description back from the cell text.
QTableWidgetItem* fixo(const QString& texto)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

TfrmDelcaracaoCienciaPerdaAuditiva::TfrmDelcaracaoCienciaPerdaAuditiva(TDMBase&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDelcaracaoCienciaPerdaAuditiva"));
    setWindowTitle(QStringLiteral("Declaração de Ciência de Perda Auditiva - PA"));
    auto* v = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Data do Exame Audiométrico:"), this);
    edtDataExame = new zk::grid::DateEdit(this);
    edtDataExame->setObjectName(QStringLiteral("edtDataExame"));
    rotulo->setBuddy(edtDataExame);
    linha->addWidget(rotulo);
    linha->addWidget(edtDataExame);
    linha->addStretch(1);
    v->addLayout(linha);
    dbgPerdas = new QTableWidget(0, kColunas, this);
    dbgPerdas->setObjectName(QStringLiteral("dbgPerdas"));
    dbgPerdas->setHorizontalHeaderLabels({ QStringLiteral("Sel."), QStringLiteral("Item"), QStringLiteral("Descrição"),
        QStringLiteral("Item"), QStringLiteral("O.D."), QStringLiteral("O.E.") });
    dbgPerdas->verticalHeader()->hide();
    // The same row height is used for the minimum size below: with a font 16 pixels high a row
    // takes 22, and 25 rows plus 30 for the header make 580.
    dbgPerdas->verticalHeader()->setDefaultSectionSize(dbgPerdas->fontMetrics().height() + 6);
    dbgPerdas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPerdas->setSelectionMode(QAbstractItemView::SingleSelection);
    // The description takes the width left over by the other columns, which shrink to their
    // contents.
    dbgPerdas->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    for (int c : { cSel, cItem, cItem2, cOD, cOE })
        dbgPerdas->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    dbgPerdas->setMinimumSize(820, 25 * (dbgPerdas->fontMetrics().height() + 6) + 30);
    v->addWidget(dbgPerdas, 1);
    auto* botoes = new QHBoxLayout;
    bbConfirma = botao(QStringLiteral("&Confirma"), "bbConfirma", this);
    bbFecha = botao(QStringLiteral("&Fecha"), "bbFecha", this);
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch(1);
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    v->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmDelcaracaoCienciaPerdaAuditiva::bbConfirmaClick);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this)->inclui(this); // Esc on the window itself moves back too
    Geral::CriaFundo(this);
    edtDataExame->setDate(PerdaAuditiva::dataExameFicha());
    LancaDadosPerda();
}

void TfrmDelcaracaoCienciaPerdaAuditiva::LancaDadosPerda()
{
    const QVector<PerdaAuditiva::Achado> l = PerdaAuditiva::achados();
    // Going through 0 rows deletes the old cells, so every call starts afresh and ticks made by
    // the operator are lost.
    dbgPerdas->setRowCount(0);
    dbgPerdas->setRowCount(l.size());
    for (int r = 0; r < l.size(); ++r) {
        const auto& a = l[r];
        // The grid takes ownership of the items. All six columns must be filled, since achados()
        // uses the item of each cell without testing for null.
        dbgPerdas->setItem(r, cSel, marca(a.selecionado));
        dbgPerdas->setItem(r, cItem, fixo(QString::number(a.id)));
        dbgPerdas->setItem(r, cDescricao, fixo(a.descricao));
        dbgPerdas->setItem(r, cItem2, fixo(QString::number(a.id)));
        dbgPerdas->setItem(r, cOD, marca(a.ouvidoDireito));
        dbgPerdas->setItem(r, cOE, marca(a.ouvidoEsquerdo));
    }
    dbgPerdas->setCurrentCell(0, cSel);
}

// Returns every row in grid order, unticked ones included; which of them count is left to
// PerdaAuditiva::confirma.
QVector<PerdaAuditiva::Achado> TfrmDelcaracaoCienciaPerdaAuditiva::achados() const
{
    QVector<PerdaAuditiva::Achado> l;
    for (int r = 0; r < dbgPerdas->rowCount(); ++r) {
        PerdaAuditiva::Achado a;
        a.id = dbgPerdas->item(r, cItem)->text().toInt();
        a.descricao = dbgPerdas->item(r, cDescricao)->text();
        a.selecionado = dbgPerdas->item(r, cSel)->checkState() == Qt::Checked;
        a.ouvidoDireito = dbgPerdas->item(r, cOD)->checkState() == Qt::Checked;
        a.ouvidoEsquerdo = dbgPerdas->item(r, cOE)->checkState() == Qt::Checked;
        l.append(a);
    }
    return l;
}

void TfrmDelcaracaoCienciaPerdaAuditiva::bbConfirmaClick()
{
    try {
        // confirma runs first, as the argument of entrega. If it throws, entrega is not called and
        // nothing is handed over.
        PerdaAuditiva::entrega(PerdaAuditiva::confirma(edtDataExame->date(), achados()));
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), QStringLiteral("Erro"));
        // The error names the field at fault: "data" sends the operator to the exam date, any
        // other name to the first row of the grid. The dialog stays open with its ticks.
        if (e.field() == QLatin1String("data"))
            edtDataExame->setFocus();
        else
            dbgPerdas->setCurrentCell(0, cSel);
        return;
    }
    accept();
}
