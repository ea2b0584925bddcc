/*
 * Asks how a settlement is paid, and warns before a partial one. Both dialogs report their outcome
 * through a tag that is set to 0 when they are shown and to 1 only by the button that goes on, so
 * closing the window counts as a refusal. The payment dialog is reusable: each showing keeps the
 * chosen form but empties the cheque's fields. The answer is read from the widgets themselves, so
 * it must be taken before the next showing.
 */
#include "finance/screens/FormaPagamento.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesFinanceiro.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zg = zk::grid;

TfrmFluxoCaixaFormaPgto::TfrmFluxoCaixaFormaPgto(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFluxoCaixaFormaPgto"));
    setWindowTitle(QStringLiteral("Forma de Pagamento"));
    auto* v = new QVBoxLayout(this);

    auto* rgForma = new QGroupBox(QStringLiteral("Forma"));
    rgForma->setObjectName(QStringLiteral("rgForma"));
    auto* h = new QHBoxLayout(rgForma);
    rbDinheiro = new QRadioButton(QStringLiteral("Dinheiro"));
    rbDinheiro->setObjectName(QStringLiteral("rbDinheiro"));
    rbCheque = new QRadioButton(QStringLiteral("Cheque"));
    rbCheque->setObjectName(QStringLiteral("rbCheque"));
    rbCartao = new QRadioButton(QStringLiteral("Cartão"));
    rbCartao->setObjectName(QStringLiteral("rbCartao"));
    for (QRadioButton* r : { rbDinheiro, rbCheque, rbCartao }) {
        h->addWidget(r);
        // A change of choice fires toggled twice, for the button turned off and for the one turned
        // on. That does no harm, because mudaForma looks at the current state and not at the
        // signal's argument.
        connect(r, &QRadioButton::toggled, this, &TfrmFluxoCaixaFormaPgto::mudaForma);
    }
    v->addWidget(rgForma);

    gbCheque = new QGroupBox(QStringLiteral("Dados do Cheque"));
    gbCheque->setObjectName(QStringLiteral("gbCheque"));
    v->addWidget(gbCheque);
    {
        Formulario f(gbCheque, dm.dbTolvane(), 1);
        edtNumero = f.text({ .name = "edtNumero", .label = "Número:", .length = 15 });
        edtConta = f.text({ .name = "edtConta", .label = "C/C:", .length = 20 });
        edtBanco = f.lookup({ .name = "edtBanco", .label = "Banco:", .length = 9 },
            { .button = "bbBanco",
                .description = "lBanco",
                .describe = [this](const QString& codigo) -> std::optional<QString> {
                    // An empty or non-numeric code converts to 0 and gets an empty description
                    // without a query. That differs from returning no value, which is left to the
                    // database lookup below.
                    if (codigo.toInt() <= 0)
                        return QString();
                    return Pagar::descricaoBanco(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, codigo.toInt());
                },
                .pick =
                    [this] {
                        // Closing the bank list without a choice, or an id that is not positive,
                        // gives an empty text instead of a code.
                        const auto id = RegistryScreen::escolhe(Chaves::Bancos, this);
                        return id && *id > 0 ? QString::number(*id) : QString();
                    },
                .unknown = QStringLiteral("Banco não cadastrado"),
                .checked = [this] { return Pagar::haBancos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel); },
                .rightArrowPicks = true });
        edtAgencia = f.text({ .name = "edtAgencia", .label = "Agência:", .length = 10 });
    }

    // Checked only now because it fires mudaForma, which uses the cheque's box; that box must
    // already exist. It also makes cash the choice of the first showing.
    rbDinheiro->setChecked(true);

    auto* botoes = new QDialogButtonBox;
    QPushButton* confirma = botoes->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::AcceptRole);
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    v->addWidget(botoes);
    connect(confirma, &QPushButton::clicked, this, &TfrmFluxoCaixaFormaPgto::confirma);
    NavegacaoTeclas::instala(this);
}

// Reads the current state of the widgets. Cash is the fallback when neither cheque nor card is
// checked, and the cheque's data is filled in for a cheque only; otherwise those members keep
// their defaults. A bank code that is not a number becomes 0.
Pagar::Forma TfrmFluxoCaixaFormaPgto::forma() const
{
    Pagar::Forma f;
    f.tipo = rbCheque->isChecked() ? Pagar::Forma::Cheque
        : rbCartao->isChecked()    ? Pagar::Forma::Cartao
                                   : Pagar::Forma::Dinheiro;
    if (f.tipo == Pagar::Forma::Cheque) {
        f.numero = edtNumero->text().trimmed();
        f.contaCorrente = edtConta->text().trimmed();
        f.banco = edtBanco->code()->text().toInt();
        f.agencia = edtAgencia->text().trimmed();
    }
    return f;
}

std::optional<Pagar::Forma> TfrmFluxoCaixaFormaPgto::pergunta()
{
    // The result of exec is not used: the tag, reset by showEvent and set by confirma, tells a
    // confirmation from a closed window.
    exec();
    if (m_tag != 1)
        return std::nullopt;
    return forma();
}

void TfrmFluxoCaixaFormaPgto::showEvent(QShowEvent* e)
{
    // The choice keeps its last value; the cheque's fields start empty.
    m_tag = 0;
    // The bank's code and description are separate widgets, so the description is cleared on its
    // own after this loop.
    for (QLineEdit* l : { edtNumero, edtConta, edtBanco->code(), edtAgencia })
        l->clear();
    edtBanco->description()->clear();
    // Clearing fields toggles no radio button, so the visibility of the cheque's box and the
    // window's size are brought up to date by a direct call.
    mudaForma();
    QDialog::showEvent(e);
    (rbCheque->isChecked() ? rbCheque : rbCartao->isChecked() ? rbCartao : rbDinheiro)->setFocus();
}

// Shows the cheque's box for a cheque only, then fits the window to what remains visible, so it
// shrinks again when another form is chosen.
void TfrmFluxoCaixaFormaPgto::mudaForma()
{
    gbCheque->setVisible(rbCheque->isChecked());
    adjustSize();
}

void TfrmFluxoCaixaFormaPgto::confirma()
{
    const Pagar::Forma f = forma();
    // A refusal names the field at fault. The dialog shows the message, moves the focus there and
    // stays open with the tag still 0; a name not listed here leads to the branch field.
    if (const auto r = Pagar::recusaForma(f)) {
        Dialogos::erro(r->mensagem);
        QWidget* campo = r->campo == QLatin1String("FORMA_NUMERO_CHEQUE") ? edtNumero
            : r->campo == QLatin1String("FORMA_CONTA_CORRENTE")           ? edtConta
            : r->campo == QLatin1String("FORMA_BANCO")                    ? static_cast<QWidget*>(edtBanco->code())
                                                                          : edtAgencia;
        campo->setFocus();
        return;
    }
    // Someone may type a cheque number and then switch to card: the box is hidden but keeps its
    // text, so it is emptied before closing.
    if (f.tipo != Pagar::Forma::Cheque)
        for (QLineEdit* l : { edtNumero, edtConta, edtBanco->code(), edtAgencia })
            l->clear();
    m_tag = 1;
    accept();
}

TfrmPagarCadMensParcial::TfrmPagarCadMensParcial(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPagarCadMensParcial"));
    setWindowTitle(QStringLiteral("Atenção"));
    auto* v = new QVBoxLayout(this);
    auto* texto = new QLabel(QStringLiteral(
        "O Valor Pago é inferior ao seguinte cálculo:\r\n\r\n(Valor Original + Multa + Juros + Outros) - "
        "Desconto\r\n\r\n-------------------------------------------------------------------------------\r\n\r\nVocê "
        "poderá fazer a BAIXA PARCIAL deste título.\r\n\r\nCaso deseje fazê-la então click no botão avançar para "
        "continuar a operação\r\nou feche a janela."));
    texto->setObjectName(QStringLiteral("lMensagem"));
    v->addWidget(texto);
    auto* botoes = new QDialogButtonBox;
    QPushButton* avancar = botoes->addButton(QStringLiteral("&Avançar"), QDialogButtonBox::AcceptRole);
    avancar->setObjectName(QStringLiteral("bbAvancar"));
    v->addWidget(botoes);
    connect(avancar, &QPushButton::clicked, this, [this] {
        m_tag = 1;
        accept();
    });
}

// The dialog lives only for this call. Closing the window leaves the tag at 0, and the caller gets
// false.
bool TfrmPagarCadMensParcial::avanca(QWidget* parent)
{
    TfrmPagarCadMensParcial d(parent);
    d.exec();
    return d.tag() == 1;
}

void TfrmPagarCadMensParcial::showEvent(QShowEvent* e)
{
    m_tag = 0;
    QDialog::showEvent(e);
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmFluxoCaixaFormaPgto::~TfrmFluxoCaixaFormaPgto()
{
    // The children outlive this body and are deleted by the base class, so the radio buttons and
    // fields are cut off from this dialog first.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}
