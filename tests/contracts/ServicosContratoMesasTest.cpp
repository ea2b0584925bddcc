// A contract service saved at one desk while another desk changes what the
// services screen loaded with it, each desk a process of its own on one
// Firebird server: the contract moved to another client, or the service's
// price items readjusted. The save is refused with the conflict message and
// the other desk's change stays; with nothing changed meanwhile it goes
// through.
#include "contracts/ReajusteContratos.h"
#include "contracts/ServicosContrato.h"

#include "ContratoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace S = ServicosContrato;
namespace Sql = zk::data::Sql;

namespace {

QVariantMap chaveServico(int contrato)
{
    return { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("CODIGO_CONTRATO"), contrato },
        { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("COMPLEMENT") } };
}

// Opens service COMPLEMENT of contract `args[0]` as the services screen does
// (the contract, the service row and its items as read) and prints
// "carregado"; when the parent sends "grava", saves it without a change on
// 10/04/2026, as "Grava" does, and prints "gravado" or "recusado|<message>".
ZK_DESK(gravaServicoAberto)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int contrato = args.value(0).toInt();
    const S::Contrato k = S::contrato(c, 1, contrato);
    const QVariantMap carregados = zk::data::loadRow(c, QStringLiteral("CONTRATO_SERVICOS"), chaveServico(contrato));
    zk::data::LoadedList lista;
    const S::Itens itens = S::itensGravados(c, 1, contrato, QStringLiteral("COMPLEMENT"), &lista);
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    zktest::deskSave([&] { S::grava(c, k, carregados, itens, false, carregados, QDate(2026, 4, 10), 0, lista); });
    return 0;
}

// Moves contract `args[0]` to client `args[1]` on 05/04/2026 as the contract
// registry saves it, and prints "movido".
ZK_DESK(moveContrato)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int contrato = args.value(0).toInt();
    const QVariantMap carregado = zk::data::loadRow(c, QStringLiteral("CONTRATO"),
        { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("ID_CONTRATO"), contrato } });
    QVariantMap v = carregado;
    v.insert(QStringLiteral("CODIGO_CLIENTE"), args.value(1).toInt());
    Contratos::TrocaCliente troca;
    troca.hoje = QDate(2026, 4, 5);
    Contratos::grava(c, 1, v, false, contrato, carregado, &troca);
    zktest::deskOutput(QStringLiteral("movido"));
    return 0;
}

// Raises client `args[0]`'s contract prices by 10% as the readjustment does,
// and prints "reajustado".
ZK_DESK(reajustaPrecos)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    ReajusteContratos::aplicaPercentual(c, 1, { args.value(0).toInt() }, 10);
    zktest::deskOutput(QStringLiteral("reajustado"));
    return 0;
}

class ServicosContratoMesas : public zktest::ServerDbTest { };

TEST_F(ServicosContratoMesas, AChangeAtAnotherDeskOfWhatTheServiceWasLoadedWithRefusesItsSave)
{
    S::garanteServicosPadrao(db(), 1);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, VALOR) "
                       "VALUES (1, 'COMPLEMENT', 'AUD', '.', 'AUDIOMETRIA', 40)"));
    const QString recusado
        = QStringLiteral("recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
    const struct {
        const char* nome;
        const char* outraMesa; // the desk run between loading and saving, or none
        QString resposta;
        const char* clientes; // the receivables' clients by due month, February to May
        const char* aud; // the item's price afterwards
    } casos[] = {
        { "nada no meio", nullptr, QStringLiteral("gravado"), "A A A A", "40.00" },
        { "contrato trocado de cliente", "moveContrato", recusado, "A A N N", "40.00" },
        { "preços reajustados", "reajustaPrecos", recusado, "A A A A", "44.00" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int antigo = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ANTIGO LTDA" } });
        const int novo = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "NOVO LTDA" } });
        const int contrato = zktest::contratos::novo(db(), 1, antigo);
        S::grava(db(), S::contrato(db(), 1, contrato),
            { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 400 }, { "AVISTA", "N" }, { "ENTRADA", "N" },
                { "QTD_PARC", 4 }, { "DATA_PRIMEIRA_PARCELA", zktest::contratos::dia(2026, 2, 10) },
                { "VALOR_FIXO", 0 } },
            { { "AUD", "AUDIOMETRIA", Moeda::fromDouble(40) } }, true, {}, QDate(2026, 1, 20), 0);

        zktest::Desk servicos(QStringLiteral("gravaServicoAberto"), params(), { QString::number(contrato) });
        ASSERT_EQ(servicos.readLine(), QStringLiteral("carregado")) << servicos.errors().toStdString();
        if (caso.outraMesa) {
            const QString nome = QString::fromLatin1(caso.outraMesa);
            zktest::Desk outra(nome, params(),
                { QString::number(nome == u"moveContrato" ? contrato : antigo), QString::number(novo) });
            EXPECT_FALSE(outra.readLine().isEmpty()) << outra.errors().toStdString();
            ASSERT_TRUE(outra.finish()) << outra.errors().toStdString();
        }
        servicos.send(QStringLiteral("grava"));
        EXPECT_EQ(servicos.readLine().toStdString(), caso.resposta.toStdString());
        ASSERT_TRUE(servicos.finish()) << servicos.errors().toStdString();

        QStringList clientes;
        for (const QSqlRecord& r : Sql::rows(db(),
                 QStringLiteral("SELECT ID_CLIENTE FROM RECEBER WHERE CODIGO_CONTRATO = :K ORDER BY DATA_VENCIMENTO"),
                 { { QStringLiteral("K"), contrato } }))
            clientes << (r.value(0).toInt() == antigo ? QStringLiteral("A") : QStringLiteral("N"));
        EXPECT_EQ(clientes.join(u' ').toStdString(), caso.clientes);
        EXPECT_EQ(Sql::value(db(),
                      QStringLiteral("SELECT CAST(VALOR AS VARCHAR(20)) FROM CONTRATOS_SERV_ITENS "
                                     "WHERE ID_CONTRATO = :K AND CODIGO = 'AUD'"),
                      { { QStringLiteral("K"), contrato } })
                      .toString()
                      .toStdString(),
            caso.aud);
    }
}

} // namespace
