/*
 * Implements two code-and-description registers over one base class that is driven by a `Config`.
 * The base turns the configuration into registry parameters in `perfil()`, and each concrete
 * constructor adjusts them, passes them to `configura` and then builds the description box. That
 * order matters, since the form uses the binder of a screen already configured. The base later
 * finds the box by its object name to validate it and to focus it. The refusal checks before a
 * deletion belong to the concrete classes.
 */
#include "finance/screens/CentroCustosCad.h"

#include "core/DMBase.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "finance/CadastrosFinanceiro.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;
namespace CF = CadastrosFinanceiro;

// Stores the configuration and no more: the screen is unusable until the derived constructor has
// called `configura` and `montaDescricao`.
CadastroDescricaoFinanceiro::CadastroDescricaoFinanceiro(TDMBase& dm, Config config, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_config(std::move(config))
{
}

// Builds the parameters common to both registers without applying them, so that a derived
// constructor can still set the deletion mode and rules on the returned copy.
RegistryScreen::Parametros CadastroDescricaoFinanceiro::perfil()
{
    Parametros p;
    p.titulo = m_config.titulo;
    p.lista = CF::listaDaEmpresa(m_config.tabela, m_config.chave, m_dm.sessao().IdEmpresaSel);
    p.gerador = m_config.gerador;
    p.itens = { { QStringLiteral("Código"), m_config.chave, P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { m_config.chave, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 420 } };
    // A configuration without a rights function counts as no right.
    p.direito = [this] { return m_config.direito && m_config.direito(m_dm); };
    p.duploCliqueAltera = true;
    p.tituloVisualizador = m_config.tituloVisualizador;
    p.tituloRelatorio = m_config.tituloRelatorio;
    // An empty summary leaves the registry's own default in place; the accounts set one, the cost
    // centres do not.
    if (!m_config.resumo.isEmpty())
        p.resumoRelatorio = m_config.resumo;
    // The key column differs by register, so the callback carries its name: CODIGO for cost
    // centres, ID_CONTA for accounts.
    const QString chave = m_config.chave;
    p.selecao = [this, chave](const QVariantMap& l) { m_escolhido = l.value(chave).toInt(); };
    return p;
}

void CadastroDescricaoFinanceiro::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

bool CadastroDescricaoFinanceiro::validaGravacao()
{
    // The box is built after the base constructor, by a function that does not hand it back, so it
    // is looked up at the first save and kept. The name must match the one given in
    // `montaDescricao`.
    if (!dbeDescricao)
        dbeDescricao = findChild<QLineEdit*>(QStringLiteral("dbeDescricao"));
    return validaPelasRegras(
        [this] { m_config.valida(dbeDescricao->text()); }, [this](const QString&) { return dbeDescricao; });
}

QWidget* CadastroDescricaoFinanceiro::primeiroCampo() const
{
    // Searches at each call, because a const method cannot fill the cached pointer; the result is
    // null until the form is built.
    return findChild<QLineEdit*>(QStringLiteral("dbeDescricao"));
}

namespace {

// The description box, built once the profile is set.
void montaDescricao(RegistryScreen* t, zk::grid::FieldBinder& b, QWidget* area, zk::data::Connection& c, int tamanho)
{
    Formulario f(b, area, c);
    f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .length = tamanho,
        .letters = zk::grid::Case::Upper });
    Geral::CriaFundo(t);
}

} // namespace

TfrmCentroCustosCad::TfrmCentroCustosCad(TDMBase& dm, QWidget* parent)
    : CadastroDescricaoFinanceiro(dm,
        { .titulo = QStringLiteral("Cadastro de Centro de Custos"),
            .tabela = QStringLiteral("CENTRO_CUSTOS"),
            .chave = QStringLiteral("CODIGO"),
            .gerador = QStringLiteral("CODIGO_CENTRO_CUSTOS"),
            .tamanho = 80,
            .direito = [](const TDMBase& d) { return d.sessao().Direitos.VerifCentroCustos; },
            .valida = &CF::validaCentroCusto,
            .tituloVisualizador = QStringLiteral("Listagem de Centros de Custos"),
            .tituloRelatorio = QStringLiteral("LISTAGEM DE CENTROS DE CUSTOS") },
        parent)
{
    setObjectName(QStringLiteral("frmCentroCustosCad"));
    Parametros p = perfil();
    // Deletion keeps the common flow, but its final step is replaced by the finance rule, which
    // receives the selected company and the CODIGO of the row.
    p.eliminacao = Eliminacao::Comum;
    // The usage checks come before the question; the rules delete the cost
    // centre with its 0 % apportionment rows.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        CF::eliminaCentroCusto(c, m_dm.sessao().IdEmpresaSel, v.value(QStringLiteral("CODIGO")).toInt());
    };
    configura(std::move(p));
    montaDescricao(this, binder(), areaManutencao(), conexao(), 80);
}

int TfrmCentroCustosCad::escolhe(TDMBase& dm, QWidget* parent)
{
    // A modal screen on the stack: the choice has to be read from `saida()` before it goes out of
    // scope.
    TfrmCentroCustosCad t(dm, parent);
    t.mostraSelecao(true);
    t.exec();
    return t.saida().value_or(0);
}

QString TfrmCentroCustosCad::verificaEliminacao()
{
    // No refusal becomes an empty string; otherwise the text says why the cost centre has to stay.
    return CF::recusaEliminacaoCentroCusto(
        conexao(), m_dm.sessao().IdEmpresaSel, registro().value(QStringLiteral("CODIGO")).toInt())
        .value_or(QString());
}

TfrmContasCad::TfrmContasCad(TDMBase& dm, QWidget* parent)
    : CadastroDescricaoFinanceiro(dm,
        { .titulo = QStringLiteral("Cadastro de Contas"),
            .tabela = QStringLiteral("CONTAS"),
            .chave = QStringLiteral("ID_CONTA"),
            .gerador = QStringLiteral("CODIGO_CONTA"),
            .tamanho = 40,
            .direito = [](const TDMBase& d) { return d.sessao().Direitos.VerifContas; },
            .valida = &CF::validaConta,
            .tituloVisualizador = QStringLiteral("Listagem de Contas"),
            .tituloRelatorio = QStringLiteral("LISTAGEM DE CONTAS"),
            .resumo = QStringLiteral("Total: %1") },
        parent)
{
    setObjectName(QStringLiteral("frmContasCad"));
    Parametros p = perfil();
    // No deletion rule is set here, unlike the cost centres, so the registry's own deletion is
    // used.
    p.eliminacao = Eliminacao::Comum;
    // The question first; a refusal then says why and that nothing was deleted.
    p.confirmaAntesDasReferencias = true;
    configura(std::move(p));
    montaDescricao(this, binder(), areaManutencao(), conexao(), 40);
}

QString TfrmContasCad::verificaEliminacao()
{
    // Same convention as the cost centres: an empty string lets the deletion go on.
    return CF::recusaEliminacaoConta(
        conexao(), m_dm.sessao().IdEmpresaSel, registro().value(QStringLiteral("ID_CONTA")).toInt())
        .value_or(QString());
}
