/*
 * Lets the user replace four codes of one cash-book movement and saves them through
 * `Caixa::altera`. The constructor loads the movement and fills four lookup boxes that share one
 * builder, differing in register, picker and column. `confirma()` reads the codes back, has them
 * checked, asks the user and saves. The row as first loaded stays in `m_carregado` and goes along
 * with the new codes. The dialog is accepted only after a save that raised no error.
 */
#include "finance/screens/FluxoCaixaAlt.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "finance/Caixa.h"
#include "platform/common/Error.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zg = zk::grid;

namespace {
const QString kFalha = QStringLiteral("Ocorreram erros. Tente novamente.");
}

// The movement is read in the initializer list, before any widget exists, so an error while
// loading leaves the constructor without a half-built window.
TfrmFluxoCaixaAlt::TfrmFluxoCaixaAlt(TDMBase& dm, int codigo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_carregado(Caixa::carrega(dm.dbTolvane(), dm.sessao().IdEmpresaSel, codigo))
{
    setObjectName(QStringLiteral("frmFluxoCaixaAlt"));
    setWindowTitle(QStringLiteral("Alteração"));
    auto* v = new QVBoxLayout(this);
    auto* corpo = new QWidget;
    v->addWidget(corpo);
    Formulario f(corpo, dm.dbTolvane(), 1);
    // Each picker answers for this opening only: closed without a choice it
    // gives nothing and the box keeps its code.
    auto campo
        = [&](const char* nome, const char* rotulo, const char* botao, const char* descricao, Pagar::Cadastro qual,
              const Telas::Chave<Telas::Nada, int>& chave, const QString& desconhecido, const char* coluna) {
              // The picker callback holds `chave` by reference and runs long after this call, so
              // the keys passed to `campo` have to outlive the dialog; a temporary would not do.
              zg::LookupBox* b = f.lookup({ .name = nome, .label = rotulo, .length = 9 },
                  { .button = botao,
                      .description = descricao,
                      .describe = [this, qual](const QString& c) -> std::optional<QString> {
                          // Empty, non-numeric, zero and negative codes all end here with a blank
                          // description, without a query and without counting as unregistered.
                          if (c.toInt() <= 0)
                              return QString();
                          return Pagar::descricao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, qual, c.toInt());
                      },
                      .pick =
                          [this, &chave] {
                              // Both a closed picker and an id of 0 or less come back as an empty
                              // string.
                              const auto id = RegistryScreen::escolhe(chave, this);
                              return id && *id > 0 ? QString::number(*id) : QString();
                          },
                      .unknown = desconhecido,
                      .rightArrowPicks = true });
              b->code()->setText(m_carregado.value(QLatin1String(coluna)).toString());
              return b;
          };
    edtConta = campo("edtConta", "Conta:", "bbConta", "lConta", Pagar::Cadastro::Conta, Chaves::Contas,
        QStringLiteral("Conta não cadastrada"), "CODIGO_CONTA");
    edtFornecedor = campo("edtFornecedor", "Fornecedor:", "bbFornecedor", "lFornecedor", Pagar::Cadastro::Fornecedor,
        Chaves::Fornecedores, QStringLiteral("Fornecedor não cadastrado"), "CODIGO_FORNECEDOR");
    edtHistorico = campo("edtHistorico", "Histórico:", "bbHistorico", "lHistorico", Pagar::Cadastro::Historico,
        Chaves::Historicos, QStringLiteral("Histórico não cadastrado"), "ID_HISTORICO");
    edtCentroCusto
        = campo("edtCentroCusto", "Centro de Custos:", "bbCentroCusto", "lCentroCusto", Pagar::Cadastro::CentroCusto,
            Chaves::CentrosCusto, QStringLiteral("Centro de Custos não cadastrado."), "CODIGO_CENTRO_CUSTO");

    auto* botoes = new QDialogButtonBox;
    QPushButton* confirma = botoes->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::AcceptRole);
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    v->addWidget(botoes);
    connect(confirma, &QPushButton::clicked, this, &TfrmFluxoCaixaAlt::confirma);
    NavegacaoTeclas::instala(this);
}

void TfrmFluxoCaixaAlt::confirma()
{
    // The values follow the order account, supplier, history, cost centre. Text that is no number
    // becomes 0: "12" gives 12, an empty box gives 0, and `recusaAlteracao` judges the result.
    const Caixa::Alteracao a { edtConta->code()->text().toInt(), edtFornecedor->code()->text().toInt(),
        edtHistorico->code()->text().toInt(), edtCentroCusto->code()->text().toInt() };
    zk::data::Connection& c = m_dm.dbTolvane();
    const int empresa = m_dm.sessao().IdEmpresaSel;
    if (const auto r = Caixa::recusaAlteracao(c, empresa, a)) {
        Dialogos::erro(r->mensagem);
        // The refusal names a column, which is mapped back to its box for the focus; a column
        // other than the first three falls to the cost centre.
        zg::LookupBox* b = r->campo == QLatin1String("CODIGO_CONTA") ? edtConta
            : r->campo == QLatin1String("CODIGO_FORNECEDOR")         ? edtFornecedor
            : r->campo == QLatin1String("ID_HISTORICO")              ? edtHistorico
                                                                     : edtCentroCusto;
        b->code()->setFocus();
        return;
    }
    if (!Dialogos::confirma(QStringLiteral("Confirma alteração?"), QStringLiteral("Erro")))
        return;
    // The conflict is caught first because it carries a message worth showing, while other
    // database errors get the general text. Both paths return without closing.
    try {
        Caixa::altera(c, empresa, m_carregado, a);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(kFalha);
        return;
    }
    accept();
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmFluxoCaixaAlt::~TfrmFluxoCaixaAlt()
{
    // The search is recursive, so the line edits inside the lookup boxes are cut off as well,
    // including connections to lambdas that have this dialog as context.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}
