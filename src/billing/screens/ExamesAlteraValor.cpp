/*
 * Lets the user edit one record's exam prices in a grid plus a box for the clinical value, then
 * stores them together. defineFicha must run before the dialog is of use: it sets the record key,
 * fills the grid and keeps the snapshot that grava passes back for the conflict check. The grid's
 * text is the working copy: both the total and the save parse column 2 again, and the exam code is
 * read back from column 0.
 */
#include "billing/screens/ExamesAlteraValor.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/CaixaMoeda.h"
#include "platform/common/Error.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The "Valor" editor: the money box, a typed "." entered as ",".
class EditorValor : public DelegadoMoeda {
public:
    using DelegadoMoeda::DelegadoMoeda;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = DelegadoMoeda::createEditor(pai, o, i);
        // textEdited fires for the user's typing but not for setText, so the replacement below
        // does not call this handler again.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                if (t.contains(u'.')) {
                    // setText moves the cursor to the end, so its place is put back. The swap is
                    // one character for one, so the position stays right: "12.5" with the cursor
                    // at 3 becomes "12,5", still at 3.
                    const int pos = e->cursorPosition();
                    e->setText(QString(t).replace(u'.', u','));
                    e->setCursorPosition(pos);
                }
            });
        return w;
    }
};

} // namespace

TfrmExamesAlteraValor::TfrmExamesAlteraValor(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmExamesAlteraValor"));
    setWindowTitle(QStringLiteral("Exames Complementares - Alteração de Valores"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Vlr Exame Clínico:"));
    h->addWidget(rotulo);
    m_clinico = new CaixaMoeda;
    m_clinico->setObjectName(QStringLiteral("edtVlrExameClinico"));
    rotulo->setBuddy(m_clinico);
    h->addWidget(m_clinico);
    h->addStretch();
    v->addLayout(h);
    m_grade = new QTableWidget(0, 3);
    m_grade->setObjectName(QStringLiteral("dbgItens"));
    m_grade->setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor") });
    m_grade->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of a delegate; the grid as parent is what deletes it.
    m_grade->setItemDelegateForColumn(2, new EditorValor(m_grade));
    v->addWidget(m_grade);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("lTotal"));
    auto* b = new QHBoxLayout;
    b->addWidget(new QLabel(QStringLiteral("Total:")));
    b->addWidget(m_total);
    b->addStretch();
    auto* grava = new QPushButton(QStringLiteral("&Grava"));
    grava->setObjectName(QStringLiteral("bbGrava"));
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    b->addWidget(grava);
    b->addWidget(cancela);
    v->addLayout(b);
    connect(grava, &QPushButton::clicked, this, &TfrmExamesAlteraValor::grava);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    // "Total:" follows a value once its cell is left.
    connect(m_grade, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { atualizaTotal(); });
}

void TfrmExamesAlteraValor::defineFicha(int idCliente, int idEmpregado, int idFicha)
{
    m_ficha = { m_dm.sessao().IdEmpresaSel, m_dm.Cliente_Avulso_Particular, idCliente, idEmpregado, idFicha };
    // Each setItem would emit itemChanged, and atualizaTotal reads column 2 of every row; it would
    // meet a null item while a row is only partly filled.
    m_grade->blockSignals(true);
    m_grade->setRowCount(0);
    for (const Faturamento::ValorExame& e : Faturamento::examesDaFicha(m_dm.dbTolvane(), m_ficha)) {
        const int r = m_grade->rowCount();
        m_grade->insertRow(r);
        auto* codigo = new QTableWidgetItem(e.codigo);
        // Code and description are read-only because grava reads them back from the grid, the code
        // serving as the key of the stored row.
        codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
        auto* desc = new QTableWidgetItem(e.descricao);
        desc->setFlags(desc->flags() & ~Qt::ItemIsEditable);
        m_grade->setItem(r, 0, codigo);
        m_grade->setItem(r, 1, desc);
        m_grade->setItem(r, 2, new QTableWidgetItem(e.valor.toTexto()));
    }
    m_grade->blockSignals(false);
    m_carregada = Faturamento::carregaFicha(m_dm.dbTolvane(), m_ficha);
    m_clinico->setText(Faturamento::valorClinicoDaFicha(m_dm.dbTolvane(), m_ficha).toTexto());
    m_clinico->setFocus();
}

// Sums the clinical value and column 2 of each row. Text that does not parse counts as zero here,
// whereas grava refuses it.
void TfrmExamesAlteraValor::atualizaTotal()
{
    Moeda total = m_clinico->valor().value_or(Moeda());
    for (int r = 0; r < m_grade->rowCount(); ++r)
        total += Moeda::leDigitado(m_grade->item(r, 2)->text()).valor.value_or(Moeda());
    // Drops the thousands points: 1.234,50 is shown as 1234,50.
    m_total->setText(total.toTexto().remove(u'.'));
}

void TfrmExamesAlteraValor::grava()
{
    std::vector<Faturamento::ValorExame> valores;
    for (int r = 0; r < m_grade->rowCount(); ++r) {
        // The first unreadable price ends the save: its reason is shown and its cell becomes
        // current, with nothing stored yet.
        const MoedaDigitada v = Moeda::leDigitado(m_grade->item(r, 2)->text());
        if (!v.valor) {
            Dialogos::erro(v.recusa);
            m_grade->setCurrentCell(r, 2);
            m_grade->setFocus();
            return;
        }
        valores.push_back({ m_grade->item(r, 0)->text(), m_grade->item(r, 1)->text(), *v.valor });
    }
    if (!m_clinico->confere())
        return;
    // Dereferenced without a test, which relies on confere having just accepted the box.
    const Moeda clinico = *m_clinico->valor();
    const bool ok = Dialogos::protege(
        [&] { Faturamento::gravaValoresAlterados(m_dm.dbTolvane(), m_ficha, valores, clinico, m_carregada); });
    // After a failed save the dialog stays open with the typed values still in it.
    if (!ok)
        return;
    // Set before accept, so that whoever waits for the dialog to close already finds the stored
    // value.
    setProperty("valorExameClinico", clinico.toDouble());
    accept();
}
