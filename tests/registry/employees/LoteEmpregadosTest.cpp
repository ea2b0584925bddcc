// The employee batch tools: the folder numbers offered to the ticked
// registrations and written to all of them or none, the one folder counter,
// the dismissal-state adjustment by the latest occupational record, the
// batch dismissal and the batch deletion, each one transaction over exactly
// the employees it is given.
#include "Construtores.h"

#include "core/NumeroPasta.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "registry/employees/LoteEmpregados.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::exec;
using zk::data::Sql::value;
namespace L = LoteEmpregados;

namespace {

// Day comes first, then month, so dia(10, 3) is 10 March 2025. Qt turns the null time of a valid
// date into midnight, which lets these values compare equal to a date read back from the database.
QDateTime dia(int d, int m, int a = 2025)
{
    return QDateTime(QDate(a, m, d), QTime());
}

// Shared ground for the batch tests: two clients, so that each tool can be shown to cross clients
// or to stop at one. Some tests count whole tables, so SetUp must add no employees or records of
// its own.
class LoteEmpregadosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = makeClient(db(), 17, QStringLiteral("METALÚRGICA AURORA"));
        outro = makeClient(db(), 18, QStringLiteral("OUTRO CLIENTE"));
    }
    // Starts from the client's own sector and function and lays campos over them; insert replaces
    // an existing key, so a test can override those two as well as add columns. Returns the
    // employee's code.
    int empregado(const Cliente& cl, const zktest::Campos& campos = {})
    {
        zktest::Campos v = { { "CODIGO_SETOR", cl.setor }, { "CODIGO_FUNCAO", cl.funcao } };
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            v.insert(it.key(), it.value());
        return zktest::makeEmployee(db(), cl.id, v);
    }
    // Leaves ID_FICHA out unless a positive number is given. The same-day cases further down
    // depend on records receiving rising numbers in the order of these calls.
    void ficha(int e, const QString& tipo, const QDateTime& data, int idFicha = 0)
    {
        zktest::Campos v = { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data } };
        if (idFicha > 0)
            v.insert(QStringLiteral("ID_FICHA"), idFicha);
        zktest::makeRecord(db(), e, v);
    }
    // The column name is spliced into the SQL because a name cannot be bound, while the code is. A
    // missing row gives an invalid value and an empty column a null one; isNull() is true for
    // both, so only isValid() shows that the row is gone.
    QVariant coluna(int e, const char* c)
    {
        return value(db(), QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = :E").arg(QLatin1String(c)),
            { { QStringLiteral("E"), e } });
    }
    // Binds :E every time, so the statement passed in has to use it; counts over a whole table
    // call value() directly.
    int conta(const QString& sql, int e) { return value(db(), sql, { { QStringLiteral("E"), e } }).toInt(); }
    // A failure raised by the database on the given statement of a table.
    void falhaEm(const QString& tabela, const QString& quando, const QString& condicao = QStringLiteral("1 = 1"))
    {
        // The exception must exist before the trigger that names it. Both names are fixed, and
        // dropping ZK_TESTE_T leaves ZK_TESTE behind, so a test can call this only once.
        exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
        exec(db(),
            QStringLiteral("CREATE TRIGGER ZK_TESTE_T FOR %1 %2 AS BEGIN IF (%3) THEN EXCEPTION ZK_TESTE; END")
                .arg(tabela, quando, condicao));
    }
    // The current moment is pinned to 10 March 2025, which keeps the results independent of the
    // day the tests run.
    Empregados::Contexto contexto()
    {
        Empregados::Contexto ctx;
        ctx.idClienteSel = cli.id;
        ctx.idEmpresa = 1;
        ctx.idUsuario = 5;
        ctx.ip = QStringLiteral("10.0.0.2");
        ctx.agora = dia(10, 3);
        return ctx;
    }
    Cliente cli, outro;
};

} // namespace

TEST_F(LoteEmpregadosTest, GeraNumeroPastaReservaNumerosSeguidos)
{
    const int a = Geral::GeraNumeroPasta(db());
    const int b = Geral::GeraNumeroPasta(db());
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    // Taking a number leaves a row in NR_PASTA_GERAL, so two calls must have left exactly the rows
    // a and a + 1.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL WHERE NR_PASTA IN (:E, :E + 1)"), a), 2);
    // A new employee takes the next one.
    Empregados::Contexto ctx = contexto();
    Empregados::leParametros(db(), ctx, false);
    const auto r = Empregados::salva(db(), makeEmployee(cli, QStringLiteral("NOVA")), ctx);
    // Saving an employee draws from the same counter as the batch tool: after a and a + 1 the new
    // one gets a + 2.
    EXPECT_EQ(r.nrPasta, b + 1);
}

// The numbers offered for the ticked folders; a new one only when all are 0.
TEST_F(LoteEmpregadosTest, PastasOferecidasAosMarcados)
{
    // Folders 12, 0, 12 offer a single "12": zeros are dropped and repeats merged. Folders 20 and
    // 100 come back as "100", "20" because the order is that of text, not of numbers.
    const struct {
        QList<int> pastas;
        QStringList oferecidas;
    } casos[] = {
        { { 12, 0, 12 }, { QStringLiteral("12") } },
        { { 20, 100 }, { QStringLiteral("100"), QStringLiteral("20") } },
    };
    for (const auto& caso : casos) {
        QList<L::Chave> marcados;
        for (int p : caso.pastas)
            marcados.append({ cli.id, empregado(cli, { { "NR_PASTA", p } }) });
        const L::Pastas r = L::pastasParaEscolha(db(), marcados);
        EXPECT_EQ(r.numeros, caso.oferecidas);
        // Zero means that no new number was drawn from the counter, since the selection already
        // had a usable one.
        EXPECT_EQ(r.gerada, 0);
    }
    // All at 0 (or none): a new number, reserved at once, so the counter has
    // moved on even when the operator then gives up.
    const QList<L::Chave> zerados
        = { { cli.id, empregado(cli) }, { outro.id, empregado(outro, { { "NR_PASTA", 0 } }) } };
    // One employee has no folder value and the other an explicit 0, under different clients; both
    // count as having none.
    const L::Pastas r = L::pastasParaEscolha(db(), zerados);
    ASSERT_GT(r.gerada, 0);
    EXPECT_EQ(r.numeros, QStringList { QString::number(r.gerada) });
    EXPECT_EQ(L::mensagemPastaGerada(r.gerada),
        QStringLiteral("Todos os registros selecionados estão com a pasta zerada\nFoi gerado o número %1 para o "
                       "processamento.\n\nSelecione o numero na caixa de seleção e clique em \"gravar pasta\"")
            .arg(r.gerada));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL WHERE NR_PASTA = :E"), r.gerada), 1);
    EXPECT_GT(Geral::GeraNumeroPasta(db()), r.gerada);

    // The question about a large selection starts at six: five ticked employees pass without it.
    EXPECT_FALSE(L::perguntaSelecaoGrande(5));
    EXPECT_TRUE(L::perguntaSelecaoGrande(6));
}

// No number could be taken: nothing is offered (never 0) and nothing written.
TEST_F(LoteEmpregadosTest, ReservaFalhaNadaOferece)
{
    const int e = empregado(cli);
    falhaEm(QStringLiteral("NR_PASTA_GERAL"), QStringLiteral("BEFORE INSERT"));
    const L::Pastas r = L::pastasParaEscolha(db(), { { cli.id, e } });
    // The offer reports the failed reservation through a flag, whereas GeraNumeroPasta called
    // directly throws for the same failure. A caller has to look at falhou before using the
    // numbers.
    EXPECT_TRUE(r.falhou);
    EXPECT_TRUE(r.numeros.isEmpty());
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL")).toInt(), 0);
    EXPECT_THROW(Geral::GeraNumeroPasta(db()), zk::DbError);
    EXPECT_TRUE(coluna(e, "NR_PASTA").isNull());
}

TEST_F(LoteEmpregadosTest, ConfigurarPastasTodosOuNenhum)
{
    const int a = empregado(cli, { { "NR_PASTA", 12 } });
    const int b = empregado(outro, { { "NR_PASTA", 0 } });
    const int fora = empregado(cli, { { "NR_PASTA", 7 } });
    // The selection mixes clients, which is why each key carries a client as well as an employee.
    L::ConfigurarPastas(db(), { { cli.id, a }, { outro.id, b } }, 12);
    EXPECT_EQ(coluna(b, "NR_PASTA").toInt(), 12);
    EXPECT_EQ(coluna(fora, "NR_PASTA").toInt(), 7);

    falhaEm(QStringLiteral("EMPREGADO"), QStringLiteral("BEFORE UPDATE"), QStringLiteral("NEW.CODIGO = %1").arg(b));
    // Employee a comes first in the list and passes the trigger, b does not. Had a already been
    // written with 40, the rollback must bring it back to 12.
    EXPECT_THROW(L::ConfigurarPastas(db(), { { cli.id, a }, { outro.id, b } }, 40), zk::DbError);
    EXPECT_EQ(coluna(a, "NR_PASTA").toInt(), 12);
    EXPECT_EQ(coluna(b, "NR_PASTA").toInt(), 12);
}

// The latest occupational record decides, as the record list derives the marks.
TEST_F(LoteEmpregadosTest, AjusteDoCadastroPelaUltimaFicha)
{
    // One employee's starting state and what the adjustment should leave. An invalid QVariant
    // stands for an empty column, and an invalid readmissao for no readmission row.
    struct Caso {
        const char* nome;
        // Type and date, inserted in list order; for two records on one day that order decides
        // which counts as later.
        QList<std::pair<QString, QDateTime>> fichas;
        QVariant demitido, demissao;
        QVariant readmissao = {};
        QString esperadoDemitido;
        QVariant esperadaDemissao;
    };
    const QVariant nada;
    // Three cases end up newly marked: the first, COMPLEMENTAR DEPOIS and DEMISSIONAL NO MESMO
    // DIA. JA DEMITIDO keeps its January date and is not counted, an old date without the mark
    // stays as it was, and a readmission row dated 15 March outweighs the dismissal record of 10
    // March.
    const Caso casos[] = {
        { "DEMISSIONAL POR ULTIMO", { { "1", dia(1, 2) }, { "4", dia(10, 3) } }, nada, nada, {}, "S", dia(10, 3) },
        { "PERIODICO SEM DATA", { { "4", dia(1, 2) }, { "1", dia(10, 3) } }, nada, nada, {}, "", nada },
        { "PERIODICO DATA VELHA", { { "1", dia(10, 3) } }, nada, dia(5, 1), {}, "", dia(5, 1) },
        { "JA DEMITIDO", { { "4", dia(10, 3) } }, "S", dia(1, 1), {}, "S", dia(1, 1) },
        { "READMITIDO DEPOIS", { { "4", dia(10, 3) } }, nada, nada, QDate(2025, 3, 15), "", nada },
        // Only occupational types count: a later complementary record does not hide the dismissal.
        { "COMPLEMENTAR DEPOIS", { { "4", dia(10, 3) }, { "A", dia(20, 3) } }, nada, nada, {}, "S", dia(10, 3) },
        // On one day the later record (by its number) is the latest.
        { "PERIODICO NO MESMO DIA", { { "4", dia(10, 3) }, { "1", dia(10, 3) } }, nada, nada, {}, "", nada },
        { "DEMISSIONAL NO MESMO DIA", { { "1", dia(10, 3) }, { "4", dia(10, 3) } }, nada, nada, {}, "S", dia(10, 3) },
    };
    // Runs parallel to casos, so codigos[5] is the employee of COMPLEMENTAR DEPOIS; inserting a
    // case before it shifts the one the trigger below aims at.
    QList<int> codigos;
    for (const Caso& k : casos) {
        const int e
            = empregado(cli, { { "NOME", k.nome }, { "DEMITIDO", k.demitido }, { "DATA_DEMISSAO", k.demissao } });
        for (const auto& [tipo, data] : k.fichas)
            ficha(e, tipo, data);
        if (k.readmissao.isValid())
            exec(db(),
                QStringLiteral("INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES "
                               "(:C, :E, :D)"),
                { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), e }, { QStringLiteral("D"), k.readmissao } });
        codigos << e;
    }
    // Another client's employee is never touched.
    const int alheio = empregado(outro);
    ficha(alheio, QStringLiteral("4"), dia(10, 3));
    EXPECT_EQ(L::aDemitirPelasFichas(db(), cli.id).size(), 3);

    // A failure marks none.
    falhaEm(QStringLiteral("EMPREGADO"), QStringLiteral("BEFORE UPDATE"),
        QStringLiteral("NEW.CODIGO = %1").arg(codigos[5]));
    // The trigger hits the second of the three employees due for marking, so codigos[0] shows
    // whether an earlier mark was undone.
    EXPECT_THROW(L::AjustaCadastro(db(), cli.id), zk::DbError);
    EXPECT_TRUE(coluna(codigos[0], "DEMITIDO").isNull());
    // The failed run left all three still to be marked, so with the trigger gone the next call
    // starts from the same state.
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_T"));

    QList<int> progresso;
    EXPECT_EQ(L::AjustaCadastro(db(), cli.id, [&](int p) { progresso << p; }), 3);
    // Percentages are rounded down after each employee: 1 of 3 gives 33, 2 of 3 gives 66, 3 of 3
    // gives 100.
    EXPECT_EQ(progresso, (QList<int> { 33, 66, 100 }));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].nome);
        // A null mark reads as an empty string, which is how the table writes "not dismissed".
        EXPECT_EQ(coluna(codigos[i], "DEMITIDO").toString().trimmed(), casos[i].esperadoDemitido);
        // Where no date is expected both sides convert to an invalid QDateTime, and those compare
        // equal.
        EXPECT_EQ(coluna(codigos[i], "DATA_DEMISSAO").toDateTime(), casos[i].esperadaDemissao.toDateTime());
    }
    EXPECT_TRUE(coluna(alheio, "DEMITIDO").isNull());
}

TEST_F(LoteEmpregadosTest, DemissaoEmLote)
{
    // This employee was readmitted before, so the batch also has to cope with an existing
    // readmission row and leave it in place.
    const int a = empregado(cli, { { "READMITIDO", "S" } });
    exec(db(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, '2025-01-10')"),
        { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), a } });
    const int b = empregado(cli);
    const int gone = empregado(cli);
    const int fora = empregado(cli);
    {
        // Another desk deletes one between the listing and the batch.
        zk::data::Connection outra(QStringLiteral("lote-outra-mesa"));
        zk::data::ConnectionParams param;
        param.database = dbPath();
        outra.open(param);
        exec(outra, QStringLiteral("DELETE FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), gone } });
    }
    falhaEm(QStringLiteral("EMPREGADO"), QStringLiteral("BEFORE UPDATE"), QStringLiteral("NEW.CODIGO = %1").arg(b));
    EXPECT_THROW(L::DemiteEmLote(db(), cli.id, { a, b }), zk::DbError);
    EXPECT_TRUE(coluna(a, "DEMITIDO").isNull());
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_T"));

    // Four entries yield 2: the deleted employee matches no row, and the second a is not counted
    // again.
    EXPECT_EQ(L::DemiteEmLote(db(), cli.id, { a, b, gone, a }), 2);
    EXPECT_EQ(coluna(a, "DEMITIDO").toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna(b, "DEMITIDO").toString(), QStringLiteral("S"));
    // The batch sets only the mark; no dismissal date is made up.
    EXPECT_TRUE(coluna(a, "DATA_DEMISSAO").isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E"), a), 1);
    EXPECT_TRUE(coluna(fora, "DEMITIDO").isNull());
    // Only the given client's employees.
    EXPECT_EQ(L::DemiteEmLote(db(), outro.id, { fora }), 0);
    EXPECT_TRUE(coluna(fora, "DEMITIDO").isNull());
}

TEST_F(LoteEmpregadosTest, EliminacaoEmLote)
{
    QList<int> lote;
    for (int i = 0; i < 10; ++i) {
        // Employees alternate between the two clients, since this deletion works on codes alone
        // and takes no client.
        const int e = empregado(i % 2 ? outro : cli);
        ficha(e, QStringLiteral("1"), dia(1, 2));
        lote << e;
    }
    // A second record for the first employee makes 11 records for 10 employees, so the two counts
    // cannot be confused.
    ficha(lote[0], QStringLiteral("4"), dia(10, 3));
    const int fica = empregado(cli);
    // Listed twice (two records in the period), ticked twice: counted and deleted once.
    const QList<int> marcados = QList<int> { lote[0] } + lote;
    const Empregados::Previa p = L::previaLote(db(), marcados);
    // Counting lote[0] for both of its ticks would give 13 records instead of 11.
    EXPECT_EQ(p.fichas, 11);
    EXPECT_EQ(L::perguntaLote(10, p),
        QStringLiteral("Confirma a eliminação de todos os empregados selecionados?\nIsto implicará na eliminação de "
                       "toda a movimentação do empregado em referência, ou seja, agendamentos, fichas médicas, ppras, "
                       "cat, eventos do Esocial, etc.\n\nSerão eliminados 10 empregado(s), 11 ficha(s) médica(s), 0 "
                       "agendamento(s) e 0 evento(s) do eSocial."));

    // A failure at the tenth employee deletes none.
    falhaEm(
        QStringLiteral("EMPREGADO"), QStringLiteral("BEFORE DELETE"), QStringLiteral("OLD.CODIGO = %1").arg(lote[9]));
    EXPECT_THROW(L::EliminaEmLote(db(), marcados, contexto()), zk::DbError);
    // Ten in the batch plus fica. The records are counted as well, because those of the first nine
    // employees must also survive the failure.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO")).toInt(), 11);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA")).toInt(), 11);
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_T"));

    // The result counts employees, not records or list entries.
    EXPECT_EQ(L::EliminaEmLote(db(), marcados, contexto()), 10);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO")).toInt(), 1);
    EXPECT_EQ(coluna(fica, "CODIGO").toInt(), fica);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA")).toInt(), 0);
    // One audit row per deleted record, matching the preview.
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE TIPO_ACESSO = 'EXC_EMPREGADO'")).toInt(),
        p.fichas);
}

// Only the client's active employees who never had a record anywhere go,
// with everything that hangs on them; a failure deletes none.
TEST_F(LoteEmpregadosTest, EliminacaoDosSemFicha)
{
    // An appointment is not a record: this employee still qualifies, and the appointment has to go
    // too.
    const int semNada = empregado(cli);
    exec(db(),
        QStringLiteral(
            "INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) VALUES (1, "
            "'2025-03-01 08:00', :C, :E)"),
        { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), semNada } });
    const int outroSemNada = empregado(cli);
    // Has no record either, but the dismissal mark keeps this one out of the list.
    const int demitido = empregado(cli, { { "DEMITIDO", "S" } });
    const int comFicha = empregado(cli);
    ficha(comFicha, QStringLiteral("1"), dia(1, 2));
    // His only record is held under another client: still his.
    const int fichaAlheia = empregado(cli);
    // The client given here differs from the employee's own, so a search limited to cli's records
    // would miss it and delete the employee.
    zktest::makeRecord(db(), fichaAlheia, { { "ID_CLIENTE", outro.id }, { "TIPO_EXAME", "1" } });
    const int deOutroCliente = empregado(outro);
    EXPECT_EQ(L::semFicha(db(), cli.id), (QList<int> { semNada, outroSemNada }));

    falhaEm(QStringLiteral("EMPREGADO"), QStringLiteral("BEFORE DELETE"),
        QStringLiteral("OLD.CODIGO = %1").arg(outroSemNada));
    // The second of the two candidates fails, so semNada must still be there afterwards.
    EXPECT_THROW(L::EliminaSemFicha(db(), cli.id, contexto()), zk::DbError);
    EXPECT_EQ(coluna(semNada, "CODIGO").toInt(), semNada);
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_T"));

    QList<int> progresso;
    EXPECT_EQ(L::EliminaSemFicha(db(), cli.id, contexto(), [&](int p) { progresso << p; }), 2);
    // Two employees, reported as 1 of 2 and 2 of 2.
    EXPECT_EQ(progresso, (QList<int> { 50, 100 }));
    EXPECT_FALSE(coluna(semNada, "CODIGO").isValid());
    EXPECT_FALSE(coluna(outroSemNada, "CODIGO").isValid());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :E"), semNada), 0);
    for (int e : { demitido, comFicha, fichaAlheia, deOutroCliente })
        EXPECT_EQ(coluna(e, "CODIGO").toInt(), e);
    // A client without such employees deletes nothing.
    EXPECT_EQ(L::EliminaSemFicha(db(), outro.id, contexto()), 1);
    // The call before removed deOutroCliente, the only candidate of that client, so a repeat finds
    // none and returns 0 without an error.
    EXPECT_EQ(L::EliminaSemFicha(db(), outro.id, contexto()), 0);
}
