/*
 * Maintains the cost centres of one client, whose id is fixed at construction. That id selects the
 * list and is written into new rows, so the two stay together. escolhe() runs the same screen
 * modally as a picker and returns the code left by the selection callback.
 */
#include "registry/clients/screens/CentroCustosCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;
namespace P = RegistryPesquisa;

// The current client's id is read once here; choosing another client in dm later does not change
// this screen.
TfrmCentroCustosCli_Cad::TfrmCentroCustosCli_Cad(TDMBase& dm, QWidget* parent)
    : TfrmCentroCustosCli_Cad(dm, dm.cliente().id(), parent)
{
}

TfrmCentroCustosCli_Cad::TfrmCentroCustosCli_Cad(TDMBase& dm, int idCliente, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
{
    setObjectName(QStringLiteral("frmCentroCustosCli_Cad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Centro de Custos do Cliente");
    // Must be the same list that listaAtual() returns, so that the opening setup and later
    // requests cover the same client.
    p.lista = R::listaCentrosCusto(idCliente);
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Simples, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifCentroCustos; };
    p.gerador = QStringLiteral("CODIGO_CENTRO_CUSTOS_CLI");
    p.eliminacao = Eliminacao::Comum;
    p.referencias = R::referenciasCentroCusto();
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Centros de Custos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CENTROS DE CUSTOS DO CLIENTE");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao());
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .length = 80,
        .letters = zk::grid::Case::Upper });
}

// exec() blocks until the screen closes, so the selection mode has to be switched on before it.
int TfrmCentroCustosCli_Cad::escolhe(TDMBase& dm, int idCliente, QWidget* parent)
{
    TfrmCentroCustosCli_Cad t(dm, idCliente, parent);
    t.mostraSelecao(true);
    t.exec();
    return t.escolhido();
}

RegistryPesquisa::Lista TfrmCentroCustosCli_Cad::listaAtual() const
{
    return R::listaCentrosCusto(m_idCliente);
}

// The search mode is set after the base class has handled the event, and on the first showing
// only, so a tick made by the user survives hiding and showing again.
void TfrmCentroCustosCli_Cad::showEvent(QShowEvent* e)
{
    const bool primeira = !m_mostrada;
    m_mostrada = true;
    RegistryScreen::showEvent(e);
    // "Sim" starts unticked: a search moves within the list until it is ticked.
    if (primeira)
        SetoresUi::modoLocaliza(this, true);
}

// The form has no field for the client, so the new row gets its owner here.
void TfrmCentroCustosCli_Cad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_CLIENTE"), m_idCliente);
}

// Whatever field a rule names, the focus target is the description, the only value checked.
bool TfrmCentroCustosCli_Cad::validaGravacao()
{
    return validaPelasRegras(
        [this] { R::validaCentroCusto(dbeDescricao->text()); }, [this](const QString&) { return dbeDescricao; });
}

QWidget* TfrmCentroCustosCli_Cad::primeiroCampo() const
{
    return dbeDescricao;
}
