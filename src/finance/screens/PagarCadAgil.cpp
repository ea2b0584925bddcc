/*
 * Enters several payables that share one account, supplier, history, document and dates, one per
 * cost centre, and saves them together. The dialog alternates between two phases: first the shared
 * header is filled in, then the item box opens and the header boxes are locked. Whether the item
 * box is hidden is itself the record of the phase. Confirmed items gather in m_itens, which the
 * grid merely mirrors, and reach the database only in a single call when saving. Saving or
 * cancelling empties that list and returns to the header phase.
 */
#include "finance/screens/PagarCadAgil.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/screens/PecasPagar.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zg = zk::grid;

TfrmPagarCadAgil::TfrmPagarCadAgil(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmPagarCadAgil"));
    setWindowTitle(QStringLiteral("Contas a Pagar - Agilizando Lançamentos"));
    auto* v = new QVBoxLayout(this);
    auto& c = dm.dbTolvane();
    auto* cab = new QWidget;
    v->addWidget(cab);
    {
        Formulario f(cab, c, 2);
        edtConta = PecasPagar::cadastro(
            f, dm, this, Pagar::Cadastro::Conta, QStringLiteral("Conta"), QStringLiteral("Conta:"));
        f.newRow();
        edtFornecedor = PecasPagar::cadastro(
            f, dm, this, Pagar::Cadastro::Fornecedor, QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor:"));
        f.newRow();
        edtHistorico = PecasPagar::cadastro(
            f, dm, this, Pagar::Cadastro::Historico, QStringLiteral("Historico"), QStringLiteral("Histórico:"));
        f.newRow();
        edtDocumento = f.text({ .name = "edtDocumento", .label = "Documento:", .length = 20 });
        dtVencimento = f.date({ .name = "dtVencimento", .label = "Data Vencimento:" });
        dtPagamento = f.date({ .name = "dtPagamento", .label = "Data do Pagamento (Baixa):" });
    }
    // Leaving the payment date is the one event that tries to open the item phase. The date may be
    // blank here, since aceitaCabecalho itself insists only on the due date.
    connect(dtPagamento, &QLineEdit::editingFinished, this, &TfrmPagarCadAgil::aceitaCabecalho);

    gbItens = new QGroupBox(QStringLiteral("Itens"));
    gbItens->setObjectName(QStringLiteral("gbItens"));
    v->addWidget(gbItens, 1);
    auto* gi = new QVBoxLayout(gbItens);
    auto* campos = new QWidget;
    gi->addWidget(campos);
    {
        Formulario f(campos, c, 3);
        edtCentro = PecasPagar::cadastro(f, dm, this, Pagar::Cadastro::CentroCusto, QStringLiteral("Centro"),
            QStringLiteral("Centro de Custos:"), {}, {}, 3);
        f.newRow();
        edtValor = f.moeda({ .name = "edtValor", .label = "Valor Origem:" });
        edtMulta = f.moeda({ .name = "edtMulta", .label = "Multa:" });
        edtJuros = f.moeda({ .name = "edtJuros", .label = "Juros:" });
        edtDesconto = f.moeda({ .name = "edtDesconto", .label = "Desconto:" });
        edtOutros = f.moeda({ .name = "edtOutros", .label = "Outros:" });
        edtPago = f.moeda({ .name = "edtPago", .label = "Valor Pago:" });
    }
    // edtPago is left out because it receives the sum. A figure typed there by hand stands until
    // one of these five boxes finishes editing again with a payment date set.
    for (CaixaMoeda* m : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros })
        connect(m, &QLineEdit::editingFinished, this, &TfrmPagarCadAgil::calculaPago);
    auto* bi = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("C&onfirma"));
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* elimina = new QPushButton(QStringLiteral("&Elimina"));
    elimina->setObjectName(QStringLiteral("bbElimina"));
    bi->addWidget(confirma);
    bi->addWidget(elimina);
    bi->addStretch();
    gi->addLayout(bi);
    connect(confirma, &QPushButton::clicked, this, &TfrmPagarCadAgil::confirmaItem);
    connect(elimina, &QPushButton::clicked, this, &TfrmPagarCadAgil::eliminaItem);
    dbgItens = new QTableWidget(0, 2);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setHorizontalHeaderLabels({ QStringLiteral("Centro de Custo"), QStringLiteral("Valor") });
    // The grid is read-only because text changed in a cell would not reach m_itens, which is what
    // gets saved.
    dbgItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItens->verticalHeader()->hide();
    dbgItens->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    dbgItens->setMinimumSize(480, 160);
    gi->addWidget(dbgItens, 1);

    auto* botoes = new QDialogButtonBox;
    // Buttons with ActionRole do not close the dialog by themselves, so saving and cancelling
    // leave it open for the next batch.
    bbGrava = botoes->addButton(QStringLiteral("&Grava"), QDialogButtonBox::ActionRole);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::ActionRole);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    // Only where the installation configures a calculator.
    if (!Pagar::comandoCalculadora().isEmpty()) {
        QPushButton* calculadora = botoes->addButton(QStringLiteral("Calcu&l."), QDialogButtonBox::ActionRole);
        calculadora->setObjectName(QStringLiteral("bbCalculadora"));
        PecasPagar::calculadora(calculadora);
    }
    // Closing loses the items not saved.
    QPushButton* fecha = botoes->addButton(QStringLiteral("&Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPagarCadAgil::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmPagarCadAgil::cancela);
    NavegacaoTeclas::instala(this);
    // Must come after all widgets exist, as it touches the item box and both the save and cancel
    // buttons.
    habilitaCabecalho(true);
    edtConta->code()->setFocus();
}

Pagar::Cabecalho TfrmPagarCadAgil::cabecalho() const
{
    // toInt gives 0 for blank or non-numeric text, which aceitaCabecalho then treats as a code not
    // filled in.
    return { edtConta->code()->text().toInt(), edtFornecedor->code()->text().toInt(),
        edtHistorico->code()->text().toInt(), edtDocumento->text().trimmed(), dtVencimento->date(),
        dtPagamento->date() };
}

// The single switch between phases: true unlocks the header and hides the items with their save
// and cancel buttons, false does the reverse. dtPagamento is deliberately absent from the list of
// boxes toggled, so it stays editable while items are typed, and confirmaItem, calculaPago and
// grava each read its current value.
void TfrmPagarCadAgil::habilitaCabecalho(bool sim)
{
    for (zg::LookupBox* b : { edtConta, edtFornecedor, edtHistorico }) {
        b->code()->setEnabled(sim);
        // The search button is locked along with the code box, so the header cannot be altered
        // through either while items are pending.
        b->button()->setEnabled(sim);
    }
    edtDocumento->setEnabled(sim);
    dtVencimento->setEnabled(sim);
    gbItens->setVisible(!sim);
    bbGrava->setEnabled(!sim);
    bbCancela->setEnabled(!sim);
}

void TfrmPagarCadAgil::aceitaCabecalho()
{
    // dtPagamento also fires during the item phase, where the header has already been accepted.
    // isHidden reads the box's own flag, whereas isVisible would also be false whenever the dialog
    // itself is not on screen.
    if (!gbItens->isHidden())
        return;
    const Pagar::Cabecalho h = cabecalho();
    // An incomplete header is no error: the dialog quietly stays in the header phase until the
    // payment date is left again.
    if (h.conta <= 0 || h.fornecedor <= 0 || h.historico <= 0 || !h.vencimento.isValid()) {
        habilitaCabecalho(true);
        return;
    }
    std::optional<QString> recusa;
    // A false return means the check did not complete, so recusa says nothing about the header and
    // the phase is left as it was.
    if (!Dialogos::protege([&] { recusa = Pagar::recusaCabecalho(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, h); }))
        return;
    if (recusa) {
        // One refusal may carry several messages separated by line breaks; "A\nB" is shown as two
        // dialogs in turn.
        for (const QString& m : recusa->split(QLatin1Char('\n')))
            Dialogos::erro(m);
        habilitaCabecalho(true);
        return;
    }
    habilitaCabecalho(false);
    edtCentro->code()->setFocus();
}

void TfrmPagarCadAgil::calculaPago()
{
    // Without a payment date nothing is computed and edtPago keeps whatever it holds.
    if (dtPagamento->date().isNull())
        return;
    const auto v = [](const CaixaMoeda* c) { return c->valor().value_or(Moeda()); };
    // Blank boxes count as zero. For example, value 100, fine 2, interest 1, others 0 and discount
    // 3 give 100 paid.
    edtPago->defineValor(v(edtValor) + v(edtMulta) + v(edtJuros) + v(edtOutros) - v(edtDesconto));
}

void TfrmPagarCadAgil::confirmaItem()
{
    // Blank amounts are accepted and become zero below; a filled box that fails its check stops
    // here, before anything is added or cleared.
    for (CaixaMoeda* m : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros, edtPago })
        if (!m->text().trimmed().isEmpty() && !m->confere())
            return;
    const auto v = [](const CaixaMoeda* c) { return c->valor().value_or(Moeda()); };
    Pagar::Item i { edtCentro->code()->text().toInt(), edtCentro->description()->text(), v(edtValor), v(edtMulta),
        v(edtJuros), v(edtDesconto), v(edtOutros), v(edtPago) };
    if (const auto r = Pagar::recusaItem(i, dtPagamento->date())) {
        Dialogos::erro(r->mensagem);
        // The refusal names a column, which is mapped to the box to correct; any column not listed
        // falls to edtPago. The casts give the branches of the conditional a common pointer type.
        QWidget* foco = r->campo == QLatin1String("CODIGO_CENTRO_CUSTO") ? static_cast<QWidget*>(edtCentro->code())
            : r->campo == QLatin1String("VALOR")                         ? edtValor
            : r->campo == QLatin1String("DATA_PAGAMENTO")                ? static_cast<QWidget*>(dtPagamento)
                                                                         : edtPago;
        foco->setFocus();
        return;
    }
    m_itens.append(i);
    mostraItens();
    edtCentro->code()->clear();
    edtCentro->description()->clear();
    // clear() does not emit editingFinished, so emptying the boxes does not trigger calculaPago.
    // The payment date is kept for the next item.
    for (CaixaMoeda* m : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros, edtPago })
        m->clear();
    edtCentro->code()->setFocus();
}

void TfrmPagarCadAgil::eliminaItem()
{
    const int l = dbgItens->currentRow();
    // The grid row serves directly as the index into m_itens, which holds because mostraItens
    // fills rows in list order and sorting is not enabled. currentRow is -1 when no row is
    // current.
    if (l >= 0 && l < m_itens.size()) {
        m_itens.removeAt(l);
        mostraItens();
    }
    edtCentro->code()->setFocus();
}

void TfrmPagarCadAgil::mostraItens()
{
    // Rebuilds the grid from m_itens and must be called after every change to the list. The table
    // owns its cells, so setItem frees the cell it replaces and a smaller row count frees the
    // surplus ones.
    dbgItens->setRowCount(int(m_itens.size()));
    for (int i = 0; i < m_itens.size(); ++i) {
        dbgItens->setItem(i, 0, new QTableWidgetItem(m_itens[i].descricao));
        auto* valor = new QTableWidgetItem(m_itens[i].valor.toTexto());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dbgItens->setItem(i, 1, valor);
    }
}

void TfrmPagarCadAgil::cancela()
{
    // Only the items are dropped; the header texts remain, ready to be corrected and accepted
    // again by leaving the payment date.
    m_itens.clear();
    mostraItens();
    habilitaCabecalho(true);
    edtConta->code()->setFocus();
}

void TfrmPagarCadAgil::grava()
{
    if (m_itens.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não há nenhum item lançado"));
        return;
    }
    try {
        // The header is read afresh here, so a payment date changed after the items were opened is
        // the one passed on for the whole batch.
        Pagar::gravaAgil(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cabecalho(), m_itens);
    } catch (const zk::Error& e) {
        // Nothing stays; the items remain for another attempt.
        Dialogos::erro(
            e.message().endsWith(Pagar::Texto::BaixaSemSucesso) ? e.message() : Pagar::Texto::ProcessamentoComErros);
        return;
    }
    // Reached only on success. The account, supplier, history, document and due date are emptied,
    // while dtPagamento keeps its date for the next batch.
    m_itens.clear();
    mostraItens();
    for (zg::LookupBox* b : { edtConta, edtFornecedor, edtHistorico }) {
        b->code()->clear();
        b->description()->clear();
    }
    edtDocumento->clear();
    dtVencimento->setDate({});
    habilitaCabecalho(true);
    edtConta->code()->setFocus();
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmPagarCadAgil::~TfrmPagarCadAgil()
{
    // This has to happen in this destructor's body: the child widgets are deleted later, by the
    // QWidget base, when the members and slots of this class are already gone.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}
