/*
 * Configures the registry screen for the holdings and adds the check of the description and the
 * printout. The constructor describes list, search, access right and deletion to RegistryScreen
 * through configura(), then builds the one edit field. Starting an edit stores the old description
 * in DescChecaAlteracao, and the check before saving reads it back.
 */
#include "registry/clients/screens/HoldingsCad.h"

#include "registry/clients/screens/ClientesPorGrupo.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmHoldingsCad::TfrmHoldingsCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Holdings");
    p.lista.tabela = QStringLiteral("HOLDINGS");
    p.lista.chave = { QStringLiteral("ID_HOLDING") };
    p.gerador = QStringLiteral("CODIGO_HOLDING");
    P::Item codigo { QStringLiteral("Código"), QStringLiteral("ID_HOLDING"), P::Comparacao::Maiuscula, true };
    p.itens = { codigo, { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::Maiuscula } };
    // Zero-based position in p.itens: the search starts on Descrição, not on Código.
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("ID_HOLDING"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.direito = &DireitosClientes::VerifHoldings;
    p.eliminacao = Eliminacao::Comum;
    p.referencias = CadastrosClientes::referenciasHolding();
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Holdings");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE HOLDINGS");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_HOLDING")).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("HOLDINGS"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
}

QWidget* TfrmHoldingsCad::primeiroCampo() const
{
    return dbeDescricao;
}

// Keeps the description as it stands when the edit starts, because validaHolding() needs it beside
// the edited text. An insert does not pass through here, so the value has meaning only while
// incluindo() is false.
void TfrmHoldingsCad::aoAlterar()
{
    DescChecaAlteracao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

bool TfrmHoldingsCad::validaGravacao()
{
    // The second function names the widget that belongs to a refused value; with a single field on
    // the form its argument can be ignored.
    return validaPelasRegras(
        [this] { CadastrosClientes::validaHolding(conexao(), dbeDescricao->text(), incluindo(), DescChecaAlteracao); },
        [this](const QString&) { return dbeDescricao; });
}

RegistryScreen::ListaImpressao TfrmHoldingsCad::montaImpressao()
{
    return ClientesPorGrupo::impressao(conexao(), lista(), parametros(), QStringLiteral("ID_HOLDING"));
}
