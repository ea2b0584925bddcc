/*
 * Prints the referral of a patient's exams, with a tick and a destination for each exam.
 * `m_exames` holds the state that is printed and the grid mirrors it: ticks come back through
 * `itemChanged`, destinations through the column's delegate and `defineDestino`. `m_mostrando`
 * marks the moments when the code itself writes cells, so that the change handler ignores them.
 * The exams arrive when the base screen has its context, while the destinations and remembered
 * options are loaded in the constructor. `confirma` saves the options, checks the copies and the
 * record, and previews what `monta` builds.
 */
#include "printing/screens/RelAutorizacao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/Variantes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace ImpressaoFicha;

namespace {

const QString kTituloAutorizacao = QStringLiteral("Autorização/Encaminhamento de Exames");

// The destination column: a drop-down over the clinic's destinations.
class DelegadoDestino : public QStyledItemDelegate {
public:
    // The list is taken as a function, not as a copy, so each editor opened shows the destinations
    // held by the screen at that moment, including those reloaded after the constructor.
    DelegadoDestino(TfrmRelAutorizacao* tela, std::function<QVector<Convenio>()> lista)
        : QStyledItemDelegate(tela)
        , m_tela(tela)
        , m_lista(std::move(lista))
    {
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* cb = new QComboBox(pai);
        // The blank first entry has id 0, which stands for no destination and lets the operator
        // clear one already chosen.
        cb->addItem(QString(), 0);
        for (const Convenio& c : m_lista())
            cb->addItem(c.razaoSocial, c.id);
        return cb;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* cb = static_cast<QComboBox*>(editor);
        // The cell keeps the destination's id under `UserRole`. An id that is not in the list
        // selects the blank entry.
        const int at = cb->findData(i.data(Qt::UserRole).toInt());
        cb->setCurrentIndex(at < 0 ? 0 : at);
    }
    // The model is left alone on purpose: `defineDestino` updates both the exam and its cell.
    // Writing just the cell would leave `m_exames`, which is what gets printed, with the old
    // destination.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const override
    {
        m_tela->defineDestino(i.row(), static_cast<QComboBox*>(editor)->currentData().toInt());
    }

private:
    TfrmRelAutorizacao* m_tela;
    std::function<QVector<Convenio>()> m_lista;
};

} // namespace

TfrmRelAutorizacao::TfrmRelAutorizacao(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmRelAutorizacao"));
    setWindowTitle(QStringLiteral("Autorização/Encaminhamento de Exames"));
    auto* v = new QVBoxLayout(this);
    dbgItens = new QTableWidget(0, 3, this);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setHorizontalHeaderLabels(
        { QStringLiteral("Sel."), QStringLiteral("Descrição"), QStringLiteral("Encaminhamento") });
    dbgItens->verticalHeader()->hide();
    dbgItens->horizontalHeader()->setStretchLastSection(true);
    dbgItens->setMinimumSize(760, 260);
    dbgItens->setItemDelegateForColumn(2, new DelegadoDestino(this, [this] { return m_convenios; }));
    // Every trigger opens an editor, so a single click is enough for the drop-down. The first two
    // columns are kept out of this by their item flags, set in `mostraGrade`.
    dbgItens->setEditTriggers(QAbstractItemView::AllEditTriggers);
    v->addWidget(dbgItens);

    auto* opcoes = new QHBoxLayout;
    cgImprimirTimbrado = new QCheckBox(QStringLiteral("Imprimir em folha timbrada"), this);
    cgImprimirTimbrado->setObjectName(QStringLiteral("cgImprimirTimbrado"));
    cgSimplificado = new QCheckBox(QStringLiteral("Simplificado"), this);
    cgSimplificado->setObjectName(QStringLiteral("cgSimplificado"));
    cgSelecionarTodos = new QCheckBox(QStringLiteral("Selecionar todos"), this);
    cgSelecionarTodos->setObjectName(QStringLiteral("cgSelecionarTodos"));
    cgLimparTodos = new QCheckBox(QStringLiteral("Limpar todos"), this);
    cgLimparTodos->setObjectName(QStringLiteral("cgLimparTodos"));
    for (QCheckBox* c : { cgImprimirTimbrado, cgSimplificado, cgSelecionarTodos, cgLimparTodos })
        opcoes->addWidget(c);
    opcoes->addStretch();
    v->addLayout(opcoes);
    auto* f = new QFormLayout;
    // The copies keep the width of two digits; the notes take the row.
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    edtQtdCopias = new QSpinBox(this);
    edtQtdCopias->setObjectName(QStringLiteral("edtQtdCopias"));
    // Zero can be entered here; `confirma` refuses it with a message.
    edtQtdCopias->setRange(0, 99);
    edtQtdCopias->setValue(Variantes::instalacao().ativa(V::V04) ? 2 : 1);
    edtQtdCopias->setMinimumWidth(70);
    f->addRow(QStringLiteral("Qtd Cópias:"), edtQtdCopias);
    mObs = new QPlainTextEdit(this);
    mObs->setObjectName(QStringLiteral("mObs"));
    mObs->setFixedHeight(70);
    f->addRow(QStringLiteral("Observações:"), mObs);
    v->addLayout(f);
    bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    bbConvenios = botao("bbConvenios", QStringLiteral("C&onvenios"));
    bbFormulario = botao("bbFormulario", QStringLiteral("&Formulário em Branco"));
    bbLaboratoriais = botao("bbLaboratoriais", QStringLiteral("&Seleciona exames laboratoriais"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbConfirma, bbConvenios, bbFormulario, bbLaboratoriais }, bbFechar);

    // Acts when switched on and does nothing when switched off, so removing this tick leaves the
    // exams as they are. Clearing the opposite box emits its own `toggled(false)`, which returns
    // at once; without that early return the two boxes would keep undoing each other's work.
    connect(cgSelecionarTodos, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        cgLimparTodos->setChecked(false);
        for (int i = 0; i < m_exames.size(); ++i)
            marca(i, true);
    });
    connect(cgLimparTodos, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        cgSelecionarTodos->setChecked(false);
        for (int i = 0; i < m_exames.size(); ++i)
            marca(i, false);
    });
    // Copies the operator's tick into `m_exames`. The other columns are skipped, since a change of
    // text there says nothing about the tick.
    connect(dbgItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (m_mostrando || it->column() != 0 || it->row() >= m_exames.size())
            return;
        m_exames[it->row()].sel = it->checkState() == Qt::Checked;
    });
    connect(bbLaboratoriais, &QPushButton::clicked, this, &TfrmRelAutorizacao::selecionaLaboratoriais);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelAutorizacao::confirma);
    connect(bbFormulario, &QPushButton::clicked, this,
        [this] { Dialogos::protege([this] { zk::report::showPreview(montaBranco(), kTituloAutorizacaoBranco); }); });
    // The access right is checked before the registration screen is opened. The destinations are
    // read again afterwards, so that the drop-down reflects what was changed there.
    connect(bbConvenios, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifConvenios) {
            Dialogos::erro(QStringLiteral("Acesso negado"), QStringLiteral("Erro"));
            return;
        }
        Telas::abre(QStringLiteral("TfrmConvenioCad"), this);
        carregaConvenios();
    });
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);

    // The remembered options.
    m_opcoes = TabelaOpcoes(kModuloAutorizacao,
        { { QStringLiteral("timbrado"), cgImprimirTimbrado, QStringLiteral("cgImprimirTimbrado") },
            { QStringLiteral("simplificado"), cgSimplificado, QStringLiteral("cgSimplificado") } });
    // Loaded once here and saved by `confirma`. The copies, the notes and the two boxes that tick
    // or clear everything are not in the table, so they are not remembered.
    Dialogos::protege([this] { m_opcoes.carrega(m_dm.dbTolvane()); });
    carregaConvenios();
    setWindowState(windowState() | Qt::WindowMaximized);
    Geral::CriaFundo(this);
}

void TfrmRelAutorizacao::resizeEvent(QResizeEvent* e)
{
    TelaImpressaoFicha::resizeEvent(e);
    // The three columns take 4, 35 and 40 eightieths of the grid.
    const int parte = dbgItens->viewport()->width() / 80;
    // The division drops the remainder. A width of 800 gives parts of 10 and columns of 40, 350
    // and 400, and the last section stretches over what is left. At 760 the part is 9, and the
    // first column would get 36, so the minimum of 40 applies.
    dbgItens->setColumnWidth(0, std::max(4 * parte, 40));
    dbgItens->setColumnWidth(1, 35 * parte);
    dbgItens->setColumnWidth(2, 40 * parte);
}

// If the query fails the assignment does not happen and the previous list stays.
void TfrmRelAutorizacao::carregaConvenios()
{
    Dialogos::protege([this] { m_convenios = convenios(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel); });
}

// The constructor loaded the destinations of the session's company. When the context belongs to
// another company, that company's list takes their place. The exams are read in a guarded call of
// their own, so a failure with the destinations does not keep them from loading.
void TfrmRelAutorizacao::aoDefinirContexto()
{
    if (contexto()->idEmpresa != m_dm.sessao().IdEmpresaSel)
        Dialogos::protege([this] { m_convenios = convenios(m_dm.dbTolvane(), contexto()->idEmpresa); });
    Dialogos::protege([this] { m_exames = examesEncaminhamento(m_dm.dbTolvane(), *contexto()); });
    mostraGrade();
}

// Rebuilds the cells from `m_exames`, replacing the items already there. The flag is raised for
// the whole loop because creating the items also emits `itemChanged`.
void TfrmRelAutorizacao::mostraGrade()
{
    m_mostrando = true;
    dbgItens->setRowCount(m_exames.size());
    for (int i = 0; i < m_exames.size(); ++i) {
        const ExameEncaminhado& x = m_exames[i];
        auto* sel = new QTableWidgetItem;
        // These flags leave out `ItemIsEditable`, so the cell can be ticked but not typed in. The
        // destination item below keeps the default flags, which is what allows its drop-down to
        // open.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(x.sel ? Qt::Checked : Qt::Unchecked);
        dbgItens->setItem(i, 0, sel);
        auto* desc = new QTableWidgetItem(x.descExame);
        desc->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dbgItens->setItem(i, 1, desc);
        auto* destino = new QTableWidgetItem(x.encaminhamento);
        destino->setData(Qt::UserRole, x.idConvenio);
        dbgItens->setItem(i, 2, destino);
    }
    m_mostrando = false;
}

// The exam is updated before the cell. Changing the cell fires `itemChanged`, whose handler then
// stores the same value again, so the flag is not needed here. A row outside the list is ignored.
void TfrmRelAutorizacao::marca(int linha, bool marcado)
{
    if (linha < 0 || linha >= m_exames.size())
        return;
    m_exames[linha].sel = marcado;
    if (QTableWidgetItem* it = dbgItens->item(linha, 0))
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TfrmRelAutorizacao::defineDestino(int linha, int idConvenio)
{
    if (linha < 0 || linha >= m_exames.size())
        return;
    ExameEncaminhado& x = m_exames[linha];
    // Cleared first, so id 0 from the blank entry, or an id not in `m_convenios`, ends as no
    // destination. The name is taken from the list together with the id, which keeps the two in
    // step.
    x.idConvenio = 0;
    x.encaminhamento.clear();
    for (const Convenio& c : m_convenios)
        if (c.id == idConvenio) {
            x.idConvenio = c.id;
            x.encaminhamento = c.razaoSocial;
        }
    if (QTableWidgetItem* it = dbgItens->item(linha, 2)) {
        m_mostrando = true;
        it->setText(x.encaminhamento);
        it->setData(Qt::UserRole, x.idConvenio);
        m_mostrando = false;
    }
}

// Adds ticks to the laboratory exams and leaves the others untouched, so exams ticked by hand stay
// selected.
void TfrmRelAutorizacao::selecionaLaboratoriais()
{
    for (int i = 0; i < m_exames.size(); ++i)
        if (m_exames[i].laboratorial)
            marca(i, true);
}

// Gathers the options from the controls at the moment of the call and passes the whole of
// `m_exames`, unticked exams included, with their ticks and destinations. A refusal by the report
// comes out as an exception, which `confirma` turns into a message.
zk::report::PreparedReport TfrmRelAutorizacao::monta() const
{
    OpcoesAutorizacao o;
    o.timbrado = cgImprimirTimbrado->isChecked();
    o.simplificado = cgSimplificado->isChecked();
    o.copias = edtQtdCopias->value();
    o.obs = mObs->toPlainText();
    o.hoje = hoje();
    o.clienteAvulsoParticular = m_dm.Cliente_Avulso_Particular;
    return relatorioAutorizacao(m_dm.dbTolvane(), fichaGravada(), m_exames, o);
}

// Uses neither the exams nor the options on screen, and its button does not go through `semFicha`
// or the check of the copies.
zk::report::PreparedReport TfrmRelAutorizacao::montaBranco() const
{
    return relatorioAutorizacaoBranco(m_dm.dbTolvane(), contexto());
}

bool TfrmRelAutorizacao::confirma()
{
    // The options are remembered before any check.
    Dialogos::protege([this] { m_opcoes.grava(m_dm.dbTolvane()); });
    if (edtQtdCopias->value() <= 0) {
        Dialogos::erro(kMensagemCopias, QStringLiteral("Erro"));
        edtQtdCopias->setFocus();
        return false;
    }
    // Checked before `monta`, because that call asks for the recorded form through `fichaGravada`.
    if (semFicha())
        return false;
    try {
        return zk::report::showPreview(monta(), kTituloAutorizacao);
    } catch (const zk::ValidationError& e) {
        // A validation message sends the focus back to the grid, where ticks and destinations can
        // be corrected. Other errors are just shown. Both paths fall through to the final false.
        Dialogos::erro(e.message(), QStringLiteral("Erro"));
        dbgItens->setFocus();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    return false;
}
