/*
 * Sets up a registry screen over the AMB92 table: the constructor fills a Parametros with the
 * list, search items, columns and rules, hands it to configura and then builds the edit form. The
 * rules delegate to Convenios, which inserts and deletes the procedures. Once the list is open,
 * aposAbrir moves to the requested row, and each change to inclusion puts a proposed code in the
 * form.
 */
#include "contracts/screens/AMB92Manut.h"

#include "contracts/Convenios.h"
#include "core/DMBase.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace C = Convenios;
namespace P = RegistryPesquisa;

namespace {
const QString kId = QStringLiteral("ID_AMB92");
} // namespace

TfrmAMB92Manut::TfrmAMB92Manut(TDMBase& dm, int inicial, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_inicial(inicial)
{
    setObjectName(QStringLiteral("frmAMB92Manut"));
    Parametros p;
    p.titulo = QStringLiteral("Manutenção de Procedimentos da AMB92");
    p.lista.tabela = QStringLiteral("AMB92");
    p.lista.chave = { kId, QStringLiteral("ID_TABELA") };
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Procedimento"), QStringLiteral("PROCEDIMENTO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 0;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 120 },
        { QStringLiteral("PROCEDIMENTO"), QStringLiteral("Procedimento"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
            true } };
    p.eliminacao = Eliminacao::Comum;
    p.imprime = false;
    // Inserts whatever the state, as the flag is ignored, so the screen must not offer alteration:
    // saving an edited row would add a second procedure. Only the description is taken from the
    // form. The result carries both columns of p.lista.chave, with table 1 fixed.
    p.regras.grava = [](zk::data::Connection& c, const QVariantMap& v, bool) -> QVariant {
        const C::Procedimento n = C::incluiProcedimento(c, v.value(QStringLiteral("PROCEDIMENTO")).toString());
        return QVariantMap { { kId, n.id }, { QStringLiteral("ID_TABELA"), 1 } };
    };
    p.regras.elimina
        = [](zk::data::Connection& c, const QVariantMap& v) { C::eliminaProcedimento(c, v.value(kId).toInt()); };
    p.regras.espera.clear();
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("AMB92"));
    auto* codigo = f.text({ .name = "dbeCodigo", .column = "CODIGO", .label = "Código", .length = 15 });
    // Display only: the save rule does not read this field.
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "PROCEDIMENTO",
        .label = "Descrição",
        .length = 80,
        .letters = zk::grid::Case::Upper });
    associaCampo(QStringLiteral("PROCEDIMENTO"), dbeDescricao);
    // Existing procedures are not altered here.
    botao(QStringLiteral("bbAltera"))->hide();
}

void TfrmAMB92Manut::aposAbrir()
{
    if (m_inicial <= 0)
        return;
    // An id that is not in the list gives a negative row and leaves the selection as it was.
    const int r = lista().find([this](int row) { return lista().value(row, kId).toInt() == m_inicial; });
    if (r >= 0)
        grade()->setCurrentRow(r);
}

void TfrmAMB92Manut::aoMudarEstado(bool ed)
{
    // Hidden again on every state change, so the constructor's hide does not have to survive the
    // base screen's button updates.
    botao(QStringLiteral("bbAltera"))->setVisible(false);
    // The code the new procedure will take, whole; the save reserves its id.
    if (ed && incluindo()) {
        // The bare prefix stays in the field when codigoProposto throws before assigning.
        QString codigo = QStringLiteral("9999");
        protege([&] { codigo = C::codigoProposto(conexao()); });
        registro().setValue(QStringLiteral("CODIGO"), codigo);
    }
}

QWidget* TfrmAMB92Manut::primeiroCampo() const
{
    return dbeDescricao;
}

QString TfrmAMB92Manut::verificaEliminacao()
{
    return C::verificaEliminacaoProcedimento(
        conexao(), registro().value(kId).toInt(), registro().value(QStringLiteral("CODIGO")).toString());
}
