/*
 * Maintains the services of the company selected in the session, on top of the RegistryScreen
 * base. The constructor describes the listing, its columns and the right needed, then builds the
 * three edit fields; the overridden hooks adapt the base's steps to this table. The rules for
 * listing, altering, saving and deleting live in CadastroServicos, and the hooks pass them the
 * connection, the company or the record's values. A row chosen in the listing is kept in
 * m_escolhido, which saida returns.
 */
#include "contracts/screens/ServicosCad.h"

#include "contracts/CadastroServicos.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <any>

namespace P = RegistryPesquisa;
namespace S = CadastroServicos;

TfrmServicosCad::TfrmServicosCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmServicosCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Serviços/Grupos de Exames");
    p.lista = S::listagem(empresa());
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 0;
    // The cost centres of the company, read once per listing paint.
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 100 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
        { QStringLiteral("CENTRO_CUSTO"), QStringLiteral("Centro de Custos"),
            [this](const QVariant& v) {
                return S::descricaoCentroCusto(conexao(), empresa(), v.toInt()).value_or(QString());
            },
            Qt::AlignLeft | Qt::AlignVCenter, 220 } };
    // The right is read from the session when the function is called, not fixed while the screen
    // is built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifServicos; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Serviços/Grupos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE SERVIÇOS/GRUPOS DE EXAMES");
    // m_escolhido stays without a value until this runs, which is how saida tells "nothing chosen"
    // from a code.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toString(); };
    configura(std::move(p));

    // The three field members get their values from the calls below, and hooks such as
    // aoMudarEstado use them without a null test, so none of the fields may be left out or made
    // conditional.
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("SERVICOS"), 1);
    dbeCodigo = f.text(
        { .name = "dbeCodigo", .column = "CODIGO", .label = "Código", .length = 12, .letters = zk::grid::Case::Upper });
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .length = 60,
        .letters = zk::grid::Case::Upper });
    m_centro = f.lookup({ .name = "dbeCentroCusto", .column = "CENTRO_CUSTO", .label = "Centro de Custos" },
        { .button = "bbCentroCusto",
            .description = "lCentroCusto",
            .describe = [this](const QString& c) { return S::descricaoCentroCusto(conexao(), empresa(), c.toInt()); },
            .pick = [this] { return escolheCentroCusto(); },
            .unknown = QStringLiteral("Centro de Custo não cadastrado"),
            .rightArrowPicks = true });
}

// Asked of the session each time and not kept, so listing, new records and rules follow the
// company selected at that moment.
int TfrmServicosCad::empresa() const
{
    return m_dm.sessao().IdEmpresaSel;
}

QString TfrmServicosCad::escolheCentroCusto()
{
    // The finance register is a later subsystem: opened by name, it gives its code.
    const std::any r = Telas::abreTipada(QStringLiteral("TfrmCentroCustosCad"), typeid(Telas::Nada), typeid(int),
        std::any(Telas::Nada {}), this, comoSeletor());
    // The answer counts only if the any holds a std::optional<int> with a positive code: 7 gives
    // "7", while an empty any, an empty optional or 0 gives an empty string.
    if (const auto* c = std::any_cast<std::optional<int>>(&r); c && c->value_or(0) > 0)
        return QString::number(**c);
    return {};
}

RegistryPesquisa::Lista TfrmServicosCad::listaAtual() const
{
    return S::listagem(empresa());
}

void TfrmServicosCad::aposAbrir()
{
    // The box is looked up by its object name; if there is no such child, nothing happens.
    if (auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        sim->setChecked(true);
}

void TfrmServicosCad::novoRegistro(zk::data::DataSet& ds)
{
    // The form has no field for the company, so a new record gets it here.
    ds.setValue(QStringLiteral("ID_EMPRESA"), empresa());
}

void TfrmServicosCad::aoMudarEstado(bool editando)
{
    // The code is typed once: fixed while altering.
    const bool codigoLivre = editando && incluindo();
    dbeCodigo->setReadOnly(!codigoLivre);
    dbeCodigo->setFocusPolicy(codigoLivre ? Qt::StrongFocus : Qt::NoFocus);
    m_centro->button()->setEnabled(editando);
}

void TfrmServicosCad::aoIncluir()
{
    // A new record has no cost centre yet, and the description of the previous one would otherwise
    // stay on show.
    m_centro->description()->clear();
    dbeCodigo->setFocus();
}

void TfrmServicosCad::aoAlterar()
{
    const QString recusa = S::recusaAlteracao(registro().value(QStringLiteral("CODIGO")).toString());
    if (!recusa.isEmpty()) {
        // The edit is cancelled before the message opens, so the record is not left in edit state
        // while the user reads it.
        registro().cancel();
        Dialogos::erro(recusa);
    }
}

void TfrmServicosCad::aoCarregarRegistro()
{
    m_centro->refresh(false);
}

void TfrmServicosCad::aoMudarAba(int aba)
{
    if (aba == 1) {
        m_centro->refresh(false);
        dbeDescricao->setFocus();
    }
}

bool TfrmServicosCad::validaGravacao()
{
    return validaPelasRegras([this] {
        QVariantMap v = valoresDoRegistro();
        S::validaGravacao(conexao(), empresa(), v, incluindo());
        // The rule works on the local map v, and CODIGO alone is copied back to the record; a
        // change it made to another entry would be lost.
        registro().setValue(QStringLiteral("CODIGO"), v.value(QStringLiteral("CODIGO")));
    });
}

QString TfrmServicosCad::verificaEliminacao()
{
    return S::recusaEliminacao(conexao(), empresa(), registro().value(QStringLiteral("CODIGO")).toString());
}

QWidget* TfrmServicosCad::primeiroCampo() const
{
    // Must agree with aoMudarEstado: while altering, the code field takes no focus, so the
    // description comes first.
    return incluindo() ? static_cast<QWidget*>(dbeCodigo) : dbeDescricao;
}
