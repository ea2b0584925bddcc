/*
 * Turns a Config into a working code-and-description registry on top of RegistryScreen. The
 * constructor translates the Config into the base class's Parametros and creates the single edit
 * box; the overrides then give new rows their company and run the description check before saving.
 * Rows are read and created under the same selected company.
 */
#include "admin/screens/CadastroDescricaoEmpresa.h"

#include "admin/EmpresaRegras.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;

CadastroDescricaoEmpresa::CadastroDescricaoEmpresa(TDMBase& dm, Config config, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_config(std::move(config))
{
    // Read once: the operators cannot change while this modal screen is open.
    const bool primeiroUso = EmpresaRegras::operadoresVazios(dm.dbTolvane());
    Parametros p;
    // The config argument was moved into m_config, so from here on the values must be read from
    // the member.
    p.titulo = m_config.titulo;
    p.lista.tabela = m_config.tabela;
    p.lista.chave = { QStringLiteral("CODIGO") };
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    p.lista.parametros = { { QStringLiteral("EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.gerador = m_config.gerador;
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), m_config.comparacaoDescricao } };
    // Index into itens: 0 is the code and 1 the description, so the search starts on the
    // description.
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 420 } };
    // On first use the right is granted without asking. Otherwise an empty direito function counts
    // as no right, because calling an empty std::function would throw.
    p.direito = [this, primeiroUso] { return primeiroUso || (m_config.direito && m_config.direito(m_dm)); };
    p.duploCliqueAltera = true;
    p.tituloVisualizador = m_config.tituloVisualizador;
    p.tituloRelatorio = m_config.tituloRelatorio;
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao());
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .length = m_config.tamanhoDescricao,
        .letters = zk::grid::Case::Upper });
    Geral::CriaFundo(this);
}

void CadastroDescricaoEmpresa::novoRegistro(zk::data::DataSet& ds)
{
    // The list is filtered by ID_EMPRESA; without this value a new row would not appear in it.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

QWidget* CadastroDescricaoEmpresa::primeiroCampo() const
{
    return dbeDescricao;
}

bool CadastroDescricaoEmpresa::validaGravacao()
{
    // The configured check reports a bad description by throwing. The second function names the
    // box for the error, and ignores its argument because there is just one box. An empty valida
    // skips the check.
    return validaPelasRegras(
        [this] {
            if (m_config.valida)
                m_config.valida(dbeDescricao->text());
        },
        [this](const QString&) { return dbeDescricao; });
}
