/*
 * Settles one payable by splitting its amounts into shares per cost centre. The constructor shows
 * the payable and loads its four adjustments into money boxes; leaving one of them runs calcula(),
 * which reads the boxes through montantes(), asks Pagar::cotas() for the shares and refills the
 * grid. grava() runs calcula() again, asks for the payment form and a confirmation, then passes
 * m_cotas to Pagar::baixaRateada(). m_cotas is what the grid shows and what is saved, so the two
 * must change together.
 */
#include "finance/screens/PagarCadRateio.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/Historicos.h"
#include "finance/screens/FormaPagamento.h"
#include "platform/common/Error.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dialogos::Botao;

// The payable and the loaded values are kept as copies, but dm and forma are held by reference and
// must outlive the dialog.
TfrmPagarCadRateio::TfrmPagarCadRateio(TDMBase& dm, const Pagar::Titulo& titulo, const QVariantMap& carregado,
    TfrmFluxoCaixaFormaPgto& forma, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_titulo(titulo)
    , m_carregado(carregado)
    , m_forma(forma)
{
    setObjectName(QStringLiteral("frmPagarCadRateio"));
    setWindowTitle(QStringLiteral("Contas a Pagar - Baixa com Rateio"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    auto& c = dm.dbTolvane();
    const int empresa = dm.sessao().IdEmpresaSel;
    const QString fd = QStringLiteral("dd/MM/yyyy");
    const auto rotulo = [&](const char* nome, const QString& texto, const char* legenda) {
        auto* l = new QLabel(texto);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(120);
        f.add(l, QString::fromUtf8(legenda));
        return l;
    };
    // An id whose description is not found shows as the number and dash alone, "12 - ", and does
    // not stop the window from opening.
    const auto descricao = [&](Pagar::Cadastro qual, int id) {
        return QString::number(id) + QStringLiteral(" - ") + Pagar::descricao(c, empresa, qual, id).value_or(QString());
    };
    rotulo("lConta", descricao(Pagar::Cadastro::Conta, titulo.conta), "Conta:");
    rotulo("lFornecedor", descricao(Pagar::Cadastro::Fornecedor, titulo.fornecedor), "Fornecedor:");
    rotulo("lHistorico", descricao(Pagar::Cadastro::Historico, titulo.historico), "Histórico:");
    rotulo("lDocumento", titulo.documento, "Documento:");
    rotulo("lVencimento", titulo.vencimento.toString(fd), "Data Vencimento:");
    rotulo("lPagamento", titulo.pagamento.toString(fd), "Data do Pagamento (Baixa):");
    rotulo("lValorOrigem", titulo.valor.toTexto(), "Valor Origem:");
    lValorRateio = rotulo("lValorRateio", QString(), "Valor Rateio:");
    edtMulta = f.moeda({ .name = "edtMulta", .label = "Multa:" });
    edtJuros = f.moeda({ .name = "edtJuros", .label = "Juros:" });
    edtDesconto = f.moeda({ .name = "edtDesconto", .label = "Desconto:" });
    edtOutros = f.moeda({ .name = "edtOutros", .label = "Outros:" });
    edtMulta->defineValor(titulo.multa);
    edtJuros->defineValor(titulo.juros);
    edtDesconto->defineValor(titulo.desconto);
    edtOutros->defineValor(titulo.outros);
    // Set here as well as in calcula(), so the total shows even when the first calculation fails
    // and returns early.
    lValorRateio->setText(montantes().total().toTexto());

    dbgRateio = new QTableWidget(0, 3);
    dbgRateio->setObjectName(QStringLiteral("dbgRateio"));
    dbgRateio->setHorizontalHeaderLabels(
        { QStringLiteral("Centro de Custo"), QStringLiteral("Rateio %"), QStringLiteral("Pago") });
    dbgRateio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgRateio->verticalHeader()->hide();
    dbgRateio->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    dbgRateio->setMinimumSize(520, 200);
    v->addWidget(dbgRateio, 1);

    auto* botoes = new QDialogButtonBox;
    QPushButton* bbGrava = botoes->addButton(QStringLiteral("&Grava"), QDialogButtonBox::AcceptRole);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    QPushButton* bbCancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    v->addWidget(botoes);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPagarCadRateio::grava);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    // Recalculates on leaving a box or pressing Enter in it, not at each keystroke, so a
    // half-typed amount does not bring up an error.
    for (CaixaMoeda* m : { edtMulta, edtJuros, edtDesconto, edtOutros })
        connect(m, &QLineEdit::editingFinished, this, &TfrmPagarCadRateio::calcula);
    NavegacaoTeclas::instala(this);
    // Runs after the boxes, label and grid exist, since calcula() uses them all. A failure here
    // shows its message and leaves the grid empty; grava() will try again.
    calcula();
    edtMulta->setFocus();
}

// An empty box counts as zero. The braces fill Montantes by position, so the order here must
// follow its fields; the original amount comes from m_titulo and cannot be edited in this window.
Pagar::Montantes TfrmPagarCadRateio::montantes() const
{
    const auto v = [](const CaixaMoeda* c) { return c->valor().value_or(Moeda()); };
    return { m_titulo.valor, v(edtMulta), v(edtJuros), v(edtDesconto), v(edtOutros) };
}

bool TfrmPagarCadRateio::calcula()
{
    const Pagar::Montantes m = montantes();
    try {
        // The assignment happens only once cotas() has returned, so an exception leaves the
        // previous shares, grid and total in place.
        m_cotas = Pagar::cotas(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_titulo.historico, m);
    } catch (const zk::ValidationError& e) {
        // A validation error brings its own title for the message box; the general handler below
        // has only the text.
        Dialogos::erro(e.message(), e.title());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    lValorRateio->setText(m.total().toTexto());
    dbgRateio->setRowCount(int(m_cotas.size()));
    for (int i = 0; i < m_cotas.size(); ++i) {
        const Pagar::Cota& k = m_cotas[i];
        // The table owns its items: setItem() deletes the one it replaces, so refilling the same
        // rows leaks nothing.
        dbgRateio->setItem(i, 0, new QTableWidgetItem(k.descricao));
        auto* p = new QTableWidgetItem(Historicos::formata(k.centesimos));
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dbgRateio->setItem(i, 1, p);
        auto* pago = new QTableWidgetItem(k.pago().toTexto());
        pago->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dbgRateio->setItem(i, 2, pago);
    }
    return true;
}

// Each early return leaves the window open with the amounts as typed, so the user can correct them
// and press "Grava" again.
void TfrmPagarCadRateio::grava()
{
    // After a failed calculation m_cotas still holds shares of the earlier amounts; going on would
    // settle those beside the new adjustments.
    if (!calcula())
        return;
    const std::optional<Pagar::Forma> forma = m_forma.pergunta();
    if (!forma) {
        Dialogos::erro(Pagar::Texto::FormaNaoInformada);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Confirma"),
            QStringLiteral("Será feita a baixa do documento rateada pelos centros de custos.Confirma a baixa?"),
            Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    // Works on a copy, so m_titulo stays as it was opened if the settlement fails. The four
    // adjustments come from the boxes, the same source calcula() has just used for the shares.
    Pagar::Titulo t = m_titulo;
    const Pagar::Montantes m = montantes();
    t.multa = m.multa;
    t.juros = m.juros;
    t.desconto = m.desconto;
    t.outros = m.outros;
    try {
        Pagar::baixaRateada(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, t, m_carregado, m_cotas, *forma);
    } catch (const zk::Error& e) {
        Dialogos::erro(Pagar::mensagemFalha(e));
        return;
    }
    Dialogos::mensagem(QStringLiteral("Atenção"), Pagar::Texto::BaixaRateadaComSucesso, Dialogos::Icone::Informacao);
    // Reached only once baixaRateada() has returned without an error, so an accepted dialog tells
    // the caller that the payable is settled.
    accept();
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmPagarCadRateio::~TfrmPagarCadRateio()
{
    // findChildren() searches the whole tree, so it also reaches the money boxes nested inside the
    // form area.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}
