// The contract registry's rules over a copy of the delivered database: the
// save checks in order with the values they settle, one contract per client
// (also when another desk saved first), the per-employee-month purge of the "PCMSO" rows
// only, and the delete with its dependants.
#include "contracts/Contratos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace C = Contratos;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Shared helpers for the tests, all working on company 1 through the connection that db() gives. A
// test builds a column map with novo, changes it with com, then either stores it with grava or
// only checks it with recusa. carregado and conta read the result back from the tables.
class ContratosTest : public zktest::DbTest {
protected:
    // Gives a valid contract as column values and stores nothing. It holds no ID_CONTRATO, so an
    // alteration has to add one. QTD_EXAMES is 5 so that a rule that resets it to 0 shows in the
    // result.
    QVariantMap novo(int cliente) const
    {
        return { { "CODIGO_CLIENTE", cliente }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2026, 12, 31), QTime()) }, { "DIA_VENCIMENTO", 10 }, { "ATIVO", "S" },
            { "QTD_EXAMES", 5 } };
    }
    // Saves through the registry and returns the contract's id. The last argument is the row as it
    // stands right now, re-read just before the save, so this helper never presents a stale row. A
    // test that needs one must call C::grava itself.
    int grava(const QVariantMap& v, bool incluindo = true, int alterado = 0)
    {
        return C::grava(db(), 1, v, incluindo, alterado, carregado(v.value("ID_CONTRATO").toInt()))
            .value("ID_CONTRATO")
            .toInt();
    }
    // Reads the stored row into a map keyed by the column names the database reports. The map is
    // empty when company 1 has no contract with that id, as for a new contract, whose missing
    // ID_CONTRATO reads as 0.
    QVariantMap carregado(int id)
    {
        QVariantMap m;
        for (const QSqlRecord& r : zk::data::Sql::rows(
                 db(), "SELECT * FROM CONTRATO WHERE ID_EMPRESA = 1 AND ID_CONTRATO = :K", { { "K", id } }))
            for (int i = 0; i < r.count(); ++i)
                m.insert(r.fieldName(i), r.value(i));
        return m;
    }
    // Runs the checks alone and turns a refusal into the pair field and message, so a table of
    // cases can compare it. An empty pair means the values passed. An exception of another type is
    // not caught and fails the test.
    std::pair<QString, QString> recusa(const QVariantMap& v, bool incluindo = true, int alterado = 0)
    {
        try {
            C::validaGravacao(db(), 1, v, incluindo, alterado);
        } catch (const zk::ValidationError& e) {
            return { e.field(), e.message() };
        }
        return {};
    }
    // The statement must name the contract as :K.
    int conta(const QString& sql, int contrato) { return value(db(), sql, { { "K", contrato } }).toInt(); }
};

// Works on its own copy of v, so the caller's map stays as it was. A key already there is replaced
// and a new one added: DIA_VENCIMENTO 0 over novo's 10 leaves 0, with the other columns untouched.
QVariantMap com(QVariantMap v, const QVariantMap& mudancas)
{
    for (auto it = mudancas.cbegin(); it != mudancas.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

} // namespace

TEST_F(ContratosTest, ChecagensNaOrdemDaGravacao)
{
    const int a = zktest::makeClient(db());
    const int b = zktest::makeClient(db());
    // Only client a has a contract while the table of cases runs, so novo(a) meets the duplicate
    // check and novo(b) gets past it.
    const int contratoA = grava(novo(a));
    using R = std::pair<QString, QString>;
    // The day's limits are covered on both sides: 0 is reported as not informed, 32 as out of
    // range, and 31 passes. Day 40 beside a missing TEMPO_APOS_DEMISSAO_DIAS expects the dismissal
    // message, which fixes that check ahead of the day's.
    const struct {
        QVariantMap v;
        bool incluindo;
        R esperado;
    } casos[] = {
        // Each case breaks the check named and every later one: the first wins.
        { com(novo(b), { { "CODIGO_CLIENTE", 0 }, { "DATA_FIM", QVariant() }, { "DIA_VENCIMENTO", 0 } }), true,
            R("CODIGO_CLIENTE", "Favor informar o Cliente") },
        { com(novo(b), { { "DATA_FIM", QVariant() }, { "DIA_VENCIMENTO", 0 } }), true,
            R("DATA_INICIO", "Favor informar Data de Início e de Términoo do Contrato.") },
        { com(novo(a), { { "DIA_VENCIMENTO", 0 } }), true,
            R("CODIGO_CLIENTE", "Contrato já lançado.\nSelecione outro cliente.") },
        { com(novo(b), { { "CALCULO_POR_FUNC_MES", "S" }, { "VLR_CALCULO_POR_FUNC_MES", 0 }, { "DIA_VENCIMENTO", 0 } }),
            true, R("VLR_CALCULO_POR_FUNC_MES", "O valor por Funcionário/Mês deve ser maior que 0.") },
        { com(novo(b), { { "CALCULO_POR_QTD_FUNC_MES", "S" }, { "QTD_MINIMA_CONSIDERAR", 0 } }), true,
            R("QTD_MINIMA_CONSIDERAR", "A quantidade limite a considerar deve ser maior que 0.") },
        { com(novo(b), { { "CALCULO_POR_QTD_FUNC_MES", "S" }, { "QTD_MINIMA_CONSIDERAR", 3 } }), true,
            R("VLR_COBRAR_LIMITE_QTD_MIN", "O valor a cobrar após atingir a quantidade limite deve ser maior que 0.") },
        { com(novo(b), { { "CONSIDERAR_VALOR_MIN_PRIM_PARC", "S" } }), true,
            R("VLR_MIN_PRIM_PARC", "O Valor Mínimo Primeira Parcela deve ser maior que 0.") },
        { com(novo(b), { { "CONSIDERAR_TEMPO_APOS_DEMISSAO", "S" }, { "DIA_VENCIMENTO", 40 } }), true,
            R("TEMPO_APOS_DEMISSAO_DIAS", "Qtd dias a considerar após a demissão deve ser maior que 0.") },
        { com(novo(b), { { "DIA_VENCIMENTO", 0 }, { "QTD_EXAMES", -1 } }), true,
            R("DIA_VENCIMENTO", "Favor informar o dia propício para efetuar o pagamento") },
        { com(novo(b), { { "DIA_VENCIMENTO", 32 } }), true,
            R("DIA_VENCIMENTO", "Dia propício para efeturar o pagamento inválido.\nDeve estar entre 1 e 31") },
        { com(novo(b), { { "QTD_EXAMES", -1 } }), true, R("QTD_EXAMES", "Qtd de Exames inválida") },
        { com(novo(b), { { "DIA_VENCIMENTO", 31 } }), true, R() },
    };
    // The loop checks without saving, so client b can serve case after case and is still free for
    // the save below.
    for (const auto& c : casos)
        EXPECT_EQ(recusa(c.v, c.incluindo), c.esperado) << c.esperado.second.toStdString();

    // Altering a contract onto a client that has one names that contract;
    // onto a client without one it passes.
    const int contratoB = grava(novo(b));
    EXPECT_EQ(recusa(com(novo(a), { { "ID_CONTRATO", contratoB } }), false, contratoB),
        R("CODIGO_CLIENTE",
            "Você está tentando alterar o cliente deste Contrato para um outro ja existente, lançado no Contrato: "
                + QString::number(contratoA)));
    const int c = zktest::makeClient(db());
    EXPECT_EQ(recusa(com(novo(c), { { "ID_CONTRATO", contratoB } }), false, contratoB), R());
}

TEST_F(ContratosTest, ValoresDasRegrasDesligadasZeradosESwitchesGravados)
{
    const int a = zktest::makeClient(db());
    // The settled values are in the returned map, so the expectations read v and not the map
    // passed in. CALCULO_POR_FUNC_MES is absent here and ILIMITADO is null; both must come back as
    // "N".
    const QVariantMap v = C::validaGravacao(db(), 1,
        com(novo(a),
            { { "VLR_CALCULO_POR_FUNC_MES", 7 }, { "QTD_MINIMA_CONSIDERAR", 4 }, { "VLR_COBRAR_LIMITE_QTD_MIN", 9 },
                { "CONSIDERAR_TEMPO_APOS_DEMISSAO", "S" }, { "TEMPO_APOS_DEMISSAO_DIAS", 30 },
                { "ILIMITADO", QVariant() } }),
        true, 0);
    EXPECT_EQ(v.value("VLR_CALCULO_POR_FUNC_MES").toInt(), 0);
    EXPECT_EQ(v.value("QTD_MINIMA_CONSIDERAR").toInt(), 0);
    EXPECT_EQ(v.value("VLR_COBRAR_LIMITE_QTD_MIN").toInt(), 0);
    // The counterpart of the zeroed values: this rule's switch is "S", so its 30 days are kept.
    EXPECT_EQ(v.value("TEMPO_APOS_DEMISSAO_DIAS").toInt(), 30);
    EXPECT_EQ(v.value("QTD_EXAMES").toInt(), 0); // days after dismissal: no credits
    EXPECT_EQ(v.value("CALCULO_POR_FUNC_MES").toString(), "N");
    EXPECT_EQ(v.value("ILIMITADO").toString(), "N");
    EXPECT_EQ(v.value("CONSIDERAR_TEMPO_APOS_DEMISSAO").toString(), "S");
}

TEST_F(ContratosTest, SegundoContratoDeOutraMesaRecusadoNaGravacao)
{
    const int a = zktest::makeClient(db());
    auto outra = outraMesa();
    // Both desks passed the check; the second to write is refused with the check's message.
    EXPECT_NO_THROW(C::validaGravacao(*outra, 1, novo(a), true, 0));
    // The first desk's row must be committed before the second desk writes, since another
    // connection cannot see uncommitted work.
    zk::data::Transaction t(db());
    grava(novo(a));
    t.commit();
    try {
        // Called directly because the fixture's grava always writes through db(), and this save
        // has to go through the other desk's connection.
        C::grava(*outra, 1, com(novo(a), {}), true, 0, {});
        ADD_FAILURE() << "second contract saved";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), "Contrato já lançado.\nSelecione outro cliente.");
        EXPECT_EQ(e.field(), "CODIGO_CLIENTE");
    }
    EXPECT_EQ(value(db(), "SELECT COUNT(*) FROM CONTRATO WHERE CODIGO_CLIENTE = :C", { { "C", a } }).toInt(), 1);
}

TEST_F(ContratosTest, PorFuncionarioMesRemoveSoOPCMSOEEliminacaoLevaOsDependentes)
{
    const int a = zktest::makeClient(db());
    const int k = grava(novo(a));
    // The services screen's rows: PCMSO and HOM, each with items/receivables; a cash-book row of each.
    for (const char* s : { "PCMSO", "HOM" }) {
        const QVariantMap p { { "K", k }, { "S", s }, { "C", a } };
        exec(db(),
            "INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VLR_TOTAL) VALUES (1, :K, :S, "
            "100)",
            p);
        exec(db(),
            "INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, CODIGO, VALOR) "
            "VALUES (:C, 1, :K, :S, NEXT VALUE FOR CODIGO_RECEBER, 50)",
            p);
        // The code is the highest one plus 1, or 1 in an empty table, so the two passes of the
        // loop get different codes.
        exec(db(),
            "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, CODIGO_SERVICO) "
            "VALUES (1, (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM MOVIMENTACAO), 1, :K, :S)",
            p);
    }
    exec(db(),
        "INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) VALUES (1, :K, 'PCMSO', "
        "'A', 10)",
        { { "K", k } });
    // An item of a service other than PCMSO, which the purge has to leave.
    exec(db(),
        "INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) VALUES (1, :K, "
        "'COMPLEMENT', 'X1', 20)",
        { { "K", k } });

    // Altering the contract to charge per employee and month sets off the purge. The value 12 is
    // needed because 0 would be refused by the checks.
    grava(com(novo(a), { { "ID_CONTRATO", k }, { "CALCULO_POR_FUNC_MES", "S" }, { "VLR_CALCULO_POR_FUNC_MES", 12 } }),
        false, k);
    // Joins the services left in a table into one sorted text: "HOM" means a single row remains,
    // while an untouched table would give "HOM,PCMSO". Table and column names go in with arg
    // because SQL parameters can only stand for values, and the contract's column differs between
    // tables.
    const auto servicos = [&](const char* tabela, const char* coluna, const char* contrato) {
        return value(db(),
            QStringLiteral("SELECT LIST(%1, ',') FROM (SELECT %1 FROM %2 WHERE ID_EMPRESA = 1 AND %3 = :K ORDER BY 1)")
                .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), QString::fromLatin1(contrato)),
            { { "K", k } })
            .toString();
    };
    EXPECT_EQ(servicos("CONTRATO_SERVICOS", "CODIGO_SERVICO", "CODIGO_CONTRATO"), "HOM");
    EXPECT_EQ(servicos("RECEBER", "CODIGO_SERVICO", "CODIGO_CONTRATO"), "HOM");
    // The purge takes the PCMSO row out of the cash book too, unlike the delete below.
    EXPECT_EQ(servicos("MOVIMENTACAO", "CODIGO_SERVICO", "CODIGO_CONTRATO"), "HOM");
    EXPECT_EQ(servicos("CONTRATOS_SERV_ITENS", "ID_SERVICO", "ID_CONTRATO"), "COMPLEMENT");
    EXPECT_EQ(
        value(db(), "SELECT VLR_CALCULO_POR_FUNC_MES FROM CONTRATO WHERE ID_CONTRATO = :K", { { "K", k } }).toInt(),
        12);

    C::elimina(db(), 1, k);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATO WHERE ID_CONTRATO = :K", k), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATO_SERVICOS WHERE CODIGO_CONTRATO = :K", k), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K", k), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RECEBER WHERE CODIGO_CONTRATO = :K", k), 0);
    // The one row counted is the HOM row that the purge left.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVIMENTACAO WHERE CODIGO_CONTRATO = :K", k), 1); // cash book stays
}

TEST_F(ContratosTest, AlteracaoRecusaAMudancaDeOutraMesa)
{
    const int a = zktest::makeClient(db());
    const int k = grava(novo(a));
    // Taken before the update below, so it still holds day 10 when the stored row says 20.
    const QVariantMap antes = carregado(k);
    exec(db(), "UPDATE CONTRATO SET DIA_VENCIMENTO = 20 WHERE ID_CONTRATO = :K", { { "K", k } });
    // Passing antes makes the save compare against the old row. The fixture's grava would reload
    // it and find no difference.
    EXPECT_THROW(C::grava(db(), 1, com(novo(a), { { "ID_CONTRATO", k } }), false, k, antes), zk::ConflictError);
    // Day 20 shows that the refused save, which carried day 10, wrote nothing over the other
    // desk's change.
    EXPECT_EQ(value(db(), "SELECT DIA_VENCIMENTO FROM CONTRATO WHERE ID_CONTRATO = :K", { { "K", k } }).toInt(), 20);
}
