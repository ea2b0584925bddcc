// A contract service whose plan is saved again while another desk books a
// settlement of it, each desk a process of its own on one Firebird server:
// the operator agreed to remove the cash-book rows counted before the save,
// so a row booked meanwhile refuses the save with the conflict message and
// nothing is removed or rewritten.
#include "contracts/ServicosContrato.h"

#include "ContratoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace S = ServicosContrato;
namespace Sql = zk::data::Sql;

namespace {

const QDate hoje(2026, 6, 15);

QVariantMap chaveServico(int contrato)
{
    return { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("CODIGO_CONTRATO"), contrato },
        { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("HOM") } };
}

// One settled cash-book row of the service, as the tests of the contracts
// book them.
void lancaMovimento(zk::data::Connection& c, int contrato)
{
    zk::data::Transaction t(c);
    Sql::exec(c,
        QStringLiteral("INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, "
                       "CODIGO_SERVICO) VALUES (1, NEXT VALUE FOR CODIGO_MOVIMENTACAO, 1, :K, 'HOM')"),
        { { QStringLiteral("K"), contrato } });
    t.commit();
}

// Loads service HOM of contract `args[0]` as the services screen does and
// prints the count of its cash-book rows that the save's question shows;
// when the parent sends "grava", saves it with `args[1]` instalments and
// that count confirmed, then prints "gravado" or "recusado|<message>".
ZK_DESK(regravaServico)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int contrato = args.value(0).toInt();
    const S::Contrato k = S::contrato(c, 1, contrato);
    const QVariantMap carregados = zk::data::loadRow(c, QStringLiteral("CONTRATO_SERVICOS"), chaveServico(contrato));
    const int movimentos = S::movimentos(c, k, QStringLiteral("HOM"));
    zktest::deskOutput(QString::number(movimentos));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    QVariantMap v = carregados;
    v.insert(QStringLiteral("QTD_PARC"), args.value(1).toInt());
    zktest::deskSave([&] { S::grava(c, k, v, {}, false, carregados, hoje, movimentos); });
    return 0;
}

// Books one settled cash-book row of service HOM of contract `args[0]` and
// prints "lancado".
ZK_DESK(baixaServico)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    lancaMovimento(c, args.value(0).toInt());
    zktest::deskOutput(QStringLiteral("lancado"));
    return 0;
}

class ReceberMesas : public zktest::ServerDbTest {
protected:
    int conta(const char* sql, int contrato)
    {
        return Sql::value(db(), QString::fromUtf8(sql), { { QStringLiteral("K"), contrato } }).toInt();
    }
};

TEST_F(ReceberMesas, ASettlementBookedAtAnotherDeskAfterTheQuestionRefusesTheSave)
{
    S::garanteServicosPadrao(db(), 1);
    const struct {
        const char* nome;
        bool outraMesaBaixa;
        const char* resposta;
        int caixa, receber; // cash-book rows and receivables afterwards
    } casos[] = {
        { "nenhuma baixa no meio", false, "gravado", 0, 4 },
        { "baixa noutra mesa no meio", true,
            "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.", 2, 2 },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        const int contrato = zktest::contratos::novo(db(), 1, zktest::makeClient(db()));
        S::grava(db(), S::contrato(db(), 1, contrato),
            { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 100 }, { "AVISTA", "N" }, { "ENTRADA", "N" },
                { "QTD_PARC", 2 }, { "DATA_PRIMEIRA_PARCELA", zktest::contratos::dia(2026, 2, 10) },
                { "VALOR_FIXO", 0 } },
            {}, true, {}, hoje, 0);
        lancaMovimento(db(), contrato);

        zktest::Desk servicos(QStringLiteral("regravaServico"), params(), { QString::number(contrato), "4" });
        ASSERT_EQ(servicos.readLine(), QStringLiteral("1")) << servicos.errors().toStdString();
        if (k.outraMesaBaixa) {
            zktest::Desk caixa(QStringLiteral("baixaServico"), params(), { QString::number(contrato) });
            ASSERT_EQ(caixa.readLine(), QStringLiteral("lancado")) << caixa.errors().toStdString();
            ASSERT_TRUE(caixa.finish()) << caixa.errors().toStdString();
        }
        servicos.send(QStringLiteral("grava"));
        EXPECT_EQ(servicos.readLine().toStdString(), k.resposta);
        ASSERT_TRUE(servicos.finish()) << servicos.errors().toStdString();
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVIMENTACAO WHERE CODIGO_CONTRATO = :K", contrato), k.caixa);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM RECEBER WHERE CODIGO_CONTRATO = :K", contrato), k.receber);
    }
}

} // namespace
