/*
 * Sets up the registry screen for the responsibles: the constructor describes table, search,
 * columns and deletion to the base class, then builds the one edit field. ResponsaveisRegras
 * supplies the search choice, the references and the check made before saving.
 */
#include "catalogues/screens/CadResponsaveis.h"

#include "catalogues/ResponsaveisRegras.h"
#include "core/DMBase.h"
#include "core/screens/Formulario.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmCadResponsaveis::TfrmCadResponsaveis(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Responsáveis");
    p.lista.tabela = QStringLiteral("RESPONSAVEIS");
    p.lista.chave = { QStringLiteral("ID_RESPONSAVEL") };
    p.gerador = QStringLiteral("CODIGO_RESPONSAVEL");
    p.itens
        = { { QStringLiteral("1 - Código"), QStringLiteral("ID_RESPONSAVEL"), P::Comparacao::MaiusculaColacao, true },
              { QStringLiteral("2 - Razão Social"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.escolheItem = &ResponsaveisRegras::itemPesquisa;
    p.vazioListaTudo = true;
    p.colunas
        = { { QStringLiteral("ID_RESPONSAVEL"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
              { QStringLiteral("NOME"), QStringLiteral("Nome") } };
    p.eliminacao = Eliminacao::Comum;
    p.confirmaAntesDasReferencias = true;
    p.referencias = ResponsaveisRegras::referencias();
    p.setasMovemLinha = true;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Responsáveis");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE RESPONSÁVEIS");
    // Runs when a row is chosen and fills what saida() returns. Until then the optional stays
    // empty; a row lacking the key column would give 0, not an empty result.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_RESPONSAVEL")).toInt(); };
    // The parameters are moved away here, so every setting must be made above this line.
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("RESPONSAVEIS"));
    dbeNome = f.text({ .name = "dbeNome", .column = "NOME", .label = "Nome", .letters = zk::grid::Case::Upper });
}

QWidget* TfrmCadResponsaveis::primeiroCampo() const
{
    return dbeNome;
}

// The second function names the field to go with a failed rule. It ignores its argument because
// the name is the only field.
bool TfrmCadResponsaveis::validaGravacao()
{
    return validaPelasRegras(
        [this] { ResponsaveisRegras::validaResponsavel(dbeNome->text()); }, [this](const QString&) { return dbeNome; });
}
