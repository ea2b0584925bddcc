// The dismissed state outside the dismissal exam: the dismissal without
// exam, the two cancels and the marks derived from the records afterwards,
// as one table of operations over one fixture; then the dismissed and
// readmitted lists and the pending-exams lines.
#include "Construtores.h"

#include "core/MarcaDemissao.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/Empregados.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace D = Demissao;
using namespace zktest::empregados;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// The dates used below follow one line: dismissal records on 15 and 20 January 2025, readmission
// on 1 February, a new dismissal record on 1 March, and this moment on 10 March. The derivation of
// the marks depends on that order.
const QDateTime kAgora(QDate(2025, 3, 10), QTime(9, 30, 15));
// The day of the second dismissal record in demitidoComDuasFichas, so the employee's date and his
// latest record agree.
const QDateTime kDemissao(QDate(2025, 1, 20), QTime(0, 0));

// Gives each test one employee in each of two clients, ANA in 17 and RUI in 18, with helpers that
// write records, events and marks straight into the tables. The direct writes reach a starting
// state without the operation under test; estado reads the result back for comparison.
class DemissaoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = makeClient(db(), 17, QStringLiteral("METALÚRGICA AURORA"));
        outro = makeClient(db(), 18, QStringLiteral("OUTRO CLIENTE"));
        Empregados::Contexto ctx;
        ctx.idClienteSel = cli.id;
        ctx.agora = kAgora;
        ana = Empregados::salva(db(), makeEmployee(cli, QStringLiteral("ANA")), ctx).codigo;
        // The context is reused for the second client; without this change RUI would be saved with
        // client 17 selected while his row names client 18.
        ctx.idClienteSel = outro.id;
        rui = Empregados::salva(db(), makeEmployee(outro, QStringLiteral("RUI")), ctx).codigo;
        op = { 1, 5, QStringLiteral("10.0.0.2"), kAgora };
    }
    int conta(const QString& sql, int e) { return value(db(), sql, { { QStringLiteral("E"), e } }).toInt(); }
    // Writes a record with one exam row and one CID row, so FICHAS, EXAMES and CID each rise by
    // one per call. The exam has a request date and no result. `id` must be `e` * 10 plus a single
    // digit, because estadoQ divides by ten to get back to the employee.
    void ficha(int id, int idCliente, int e, const QString& tipo, const QDate& data)
    {
        zktest::makeRecord(db(), e,
            { { QStringLiteral("ID_FICHA"), id }, { QStringLiteral("ID_CLIENTE"), idCliente },
                { QStringLiteral("TIPO_EXAME"), tipo }, { QStringLiteral("DATA_EXAME"), QDateTime(data, QTime()) } });
        exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, "
                           "'001', '2024-03-01')"),
            { { QStringLiteral("F"), id } });
        exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, "
                           ":F, 'J45')"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), e }, { QStringLiteral("F"), id } });
    }
    // Writes an event with one exam row and one history row, all three under `id`, which follows
    // the same `e` * 10 plus digit rule. One parameter map serves the three inserts; the last two
    // use just :I.
    void eventoS2220(int id, int idCliente, int e, int idFicha, const QString& situacao)
    {
        const QVariantMap p = { { QStringLiteral("I"), id }, { QStringLiteral("C"), idCliente },
            { QStringLiteral("E"), e }, { QStringLiteral("F"), idFicha }, { QStringLiteral("S"), situacao } };
        exec(db(),
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, "
                           "SITUACAO) VALUES (:I, :C, :E, :F, :S)"),
            p);
        exec(db(), QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220_EXAMES (ID_CODIGO, ID_EVENTO) VALUES (:I, :I)"), p);
        exec(db(),
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (:I, "
                           ":I)"),
            p);
    }
    // A dismissed employee with an earlier periodic record and two dismissal
    // records whose S-2220 events have not been sent.
    void demitidoComDuasFichas(int idCliente, int e)
    {
        // For employee 3 the records are 31, 32 and 33, and events 32 and 33 take the ids of their
        // records. The periodic record 31 has no event and is the one that survives a simple
        // cancel.
        ficha(e * 10 + 1, idCliente, e, QStringLiteral("1"), QDate(2024, 1, 10));
        ficha(e * 10 + 2, idCliente, e, QStringLiteral("4"), QDate(2025, 1, 15));
        ficha(e * 10 + 3, idCliente, e, QStringLiteral("4"), QDate(2025, 1, 20));
        eventoS2220(e * 10 + 2, idCliente, e, e * 10 + 2, QStringLiteral("A VALIDAR"));
        eventoS2220(e * 10 + 3, idCliente, e, e * 10 + 3, QStringLiteral("S-2240 NÃO GERADO"));
        marcaDemitido(e);
    }
    // Sets the marks alone, adding no record and no readmission row. Used by itself it gives an
    // employee dismissed without exam.
    void marcaDemitido(int e)
    {
        exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE CODIGO = :E"),
            { { QStringLiteral("D"), kDemissao }, { QStringLiteral("E"), e } });
    }
    // What the operations change, for employee `e`.
    std::map<std::string, std::string> estado(int e)
    {
        // Plain strings let the expected values be written as literals and let GoogleTest print
        // readable text when two states differ.
        std::map<std::string, std::string> r;
        for (const auto& [k, v] : estadoQ(e))
            r[k] = v.toStdString();
        return r;
    }
    std::map<std::string, QString> estadoQ(int e)
    {
        const auto rs = zk::data::Sql::rows(db(),
            QStringLiteral("SELECT DEMITIDO, READMITIDO, DATA_DEMISSAO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), e } });
        std::map<std::string, QString> m;
        // A null reads as an empty string and trimming drops any padding, so a cleared mark
        // compares equal to "" in the expected changes.
        m["DEMITIDO"] = rs.front().value(0).toString().trimmed();
        m["READMITIDO"] = rs.front().value(1).toString().trimmed();
        // A null date gives an invalid QDateTime, whose text is empty, so a missing date needs no
        // case of its own.
        m["DATA_DEMISSAO"] = rs.front().value(2).toDateTime().toString(Qt::ISODate);
        const auto readm = zk::data::Sql::rows(db(),
            QStringLiteral("SELECT ID_CLIENTE, DATA_DEMISSAO, ID_FICHA FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = "
                           ":E"),
            { { QStringLiteral("E"), e } });
        // A readmission reads as client, date and record id, such as "17 2025-02-01 0"; with no
        // row the joined text is empty.
        QStringList r;
        for (const QSqlRecord& x : readm)
            r << QStringLiteral("%1 %2 %3")
                     .arg(x.value(0).toInt())
                     .arg(x.value(1).toDate().toString(Qt::ISODate))
                     .arg(x.value(2).toInt());
        m["READMISSOES"] = r.join(QStringLiteral("; "));
        const auto n = [&](const char* sql) { return QString::number(conta(QString::fromLatin1(sql), e)); };
        m["FICHAS"] = n("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E");
        m["FICHAS_4"] = n("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E AND TIPO_EXAME = '4'");
        // Counted through the record id, not through an employee column: integer division drops
        // the last digit, so 31, 32 and 33 all count for employee 3. The exam and history rows of
        // the events are counted the same way.
        m["EXAMES"] = n("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES X WHERE X.ID_FICHA / 10 = :E");
        m["CID"] = n("SELECT COUNT(*) FROM FICHA_MEDICA_CID WHERE ID_EMPREGADO = :E");
        m["S_2220"] = n("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EMPREGADO = :E");
        m["S_2220_EXAMES"] = n("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO / 10 = :E");
        m["S_2220_HIST"] = n("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO / 10 = :E");
        // The simple cancel is expected to leave one such row for each record it deletes, hence 2
        // for two dismissal records.
        m["AUDITORIA"] = n("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E AND TIPO_ACESSO = "
                           "'EXC_FICHA_MEDICA'");
        return m;
    }
    Cliente cli, outro;
    int ana = 0, rui = 0;
    D::Operador op;
};

// One row of the operations table. `prepara` runs on cleared tables and returns the employee that
// `opera` and estado then receive. The keys of `muda` must be those filled by estadoQ, since a
// misspelled one would add an entry that the real state lacks and fail the comparison.
struct Caso {
    const char* nome;
    std::function<int()> prepara; // returns the employee
    std::function<void(int)> opera;
    bool recusa; // throws zk::ValidationError and changes nothing
    std::map<std::string, std::string> muda; // the state that changes, the rest stays
};

} // namespace

TEST_F(DemissaoTest, MudancasDeEstadoDaDemissaoEDoCancelamento)
{
    const std::vector<Caso> casos = {
        { "demissão sem exame de um readmitido",
            [this]() {
                // The readmitted mark and its row are put in by hand. The new dismissal must
                // remove the row, while READMITIDO, not listed among the changes, has to stay 'S'.
                exec(db(), QStringLiteral("UPDATE EMPREGADO SET READMITIDO = 'S' WHERE CODIGO = :E"),
                    { { QStringLiteral("E"), ana } });
                exec(db(),
                    QStringLiteral("INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO, "
                                   "ID_FICHA) VALUES (17, :E, '2024-06-01', 0)"),
                    { { QStringLiteral("E"), ana } });
                return ana;
            },
            [this](int e) { D::demiteSemExame(db(), 17, e, kAgora); }, false,
            { { "DEMITIDO", "S" }, { "DATA_DEMISSAO", kAgora.toString(Qt::ISODate).toStdString() },
                { "READMISSOES", "" } } },
        { "cancelamento com readmissão de quem saiu sem exame",
            [this]() {
                // He leaves without a dismissal record, so the readmission row is expected to
                // carry 0 as its record id.
                D::demiteSemExame(db(), 17, ana, kDemissao);
                return ana;
            },
            [this](int e) { D::cancela(db(), 17, e, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("ANA")); },
            false, { { "DEMITIDO", "" }, { "READMITIDO", "S" }, { "READMISSOES", "17 2025-02-01 0" } } },
        { "cancelamento com readmissão guarda a última ficha demissional",
            [this]() {
                // Of the records of 15 and 20 January the readmission row must keep the later,
                // `ana` * 10 + 3. No count is listed as changed, so records, exams, CIDs and
                // events all have to outlive this kind of cancel.
                demitidoComDuasFichas(17, ana);
                return ana;
            },
            [this](int e) { D::cancela(db(), 17, e, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("ANA")); },
            false,
            { { "DEMITIDO", "" }, { "READMITIDO", "S" },
                { "READMISSOES", "17 2025-02-01 " + std::to_string(ana * 10 + 3) } } },
        { "cancelamento simples com duas fichas demissionais",
            [this]() {
                // The two records of type "4" go with all that hangs on them: FICHAS, EXAMES and
                // CID fall from 3 to 1, the S-2220 counts from 2 to 0. DATA_DEMISSAO is not
                // listed, so the old date is expected to remain.
                demitidoComDuasFichas(17, ana);
                return ana;
            },
            [this](int e) { D::cancela(db(), 17, e, D::Simples, QDate(), op, QStringLiteral("ANA")); }, false,
            { { "DEMITIDO", "" }, { "FICHAS", "1" }, { "FICHAS_4", "0" }, { "EXAMES", "1" }, { "CID", "1" },
                { "S_2220", "0" }, { "S_2220_EXAMES", "0" }, { "S_2220_HIST", "0" }, { "AUDITORIA", "2" } } },
        { "cancelamento simples recusado com evento enviado",
            [this]() {
                demitidoComDuasFichas(17, ana);
                // One sent event out of two is enough for the refusal. The comparison of the whole
                // state then shows that the record with the unsent event was not deleted either.
                exec(db(),
                    QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SITUACAO = 'XML ENVIADO' WHERE "
                                   "ID_EVENTO = :I"),
                    { { QStringLiteral("I"), ana * 10 + 3 } });
                return ana;
            },
            [this](int e) { D::cancela(db(), 17, e, D::Simples, QDate(), op, QStringLiteral("ANA")); }, true, {} },
        { "data de readmissão vazia recusada",
            [this]() {
                // A null date is refused only with the readmission choice; the simple cancels of
                // this table pass the same null date and go through.
                demitidoComDuasFichas(17, ana);
                return ana;
            },
            [this](int e) { D::cancela(db(), 17, e, D::Readmissao, QDate(), op, QStringLiteral("ANA")); }, true, {} },
        { "diálogo fechado pelo botão de fechar",
            [this]() {
                demitidoComDuasFichas(17, ana);
                return ana;
            },
            [this](int e) {
                // Option 1 means readmission when the dialog is confirmed. With false as the first
                // argument it must lead to no change at all, even though a valid date is passed
                // along.
                D::cancela(db(), 17, e, D::acaoDoDialogo(false, 1), QDate(2025, 2, 1), op, QStringLiteral("ANA"));
            },
            false, {} },
        { "linha de outro cliente cancelada nesse cliente",
            [this]() {
                // Same records and same expected counts as the simple cancel of ANA, now with
                // client 18 passed in, so an operation tied to client 17 would fail here.
                demitidoComDuasFichas(18, rui);
                return rui;
            },
            [this](int e) { D::cancela(db(), 18, e, D::Simples, QDate(), op, QStringLiteral("RUI")); }, false,
            { { "DEMITIDO", "" }, { "FICHAS", "1" }, { "FICHAS_4", "0" }, { "EXAMES", "1" }, { "CID", "1" },
                { "S_2220", "0" }, { "S_2220_EXAMES", "0" }, { "S_2220_HIST", "0" }, { "AUDITORIA", "2" } } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database and reuse the same record ids, so each starts from emptied
        // tables and unmarked employees. Audit rows are cleared as well, or AUDITORIA would add up
        // from case to case.
        exec(db(), QStringLiteral("DELETE FROM TCP_IP_CONTROL"));
        // History and exam rows go before their events, and exam, CID and event rows before the
        // records they point to, an order that foreign keys would accept too.
        for (const char* t : { "ES1_EVENTOS_S_2220_HIST", "ES1_EVENTOS_S_2220_EXAMES", "ES1_EVENTOS_S_2220",
                 "FICHA_MEDICA_CID", "FICHA_MEDICA_EXAMES", "FICHA_MEDICA", "EMPREGADO_READMITIDO" })
            exec(db(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL, READMITIDO = NULL, DATA_DEMISSAO = NULL"));
        const int e = caso.prepara();
        // Read after the preparation and before the operation, then overlaid with `muda`. A key
        // that is not listed must keep its value, so an unintended side effect fails the case just
        // as a missing change does.
        auto esperado = estado(e);
        for (const auto& [k, v] : caso.muda)
            esperado[k] = v;
        // The refused cases have an empty `muda`, so the comparison after the throw demands
        // exactly the state from before.
        if (caso.recusa)
            EXPECT_THROW(caso.opera(e), zk::ValidationError);
        else
            caso.opera(e);
        EXPECT_EQ(estado(e), esperado);
    }
}

// The refusals carry the texts the operator sees.
TEST_F(DemissaoTest, RecusasComSuasMensagens)
{
    demitidoComDuasFichas(17, ana);
    // Here the sent event belongs to the earlier dismissal record, in the table of operations to
    // the later one: either of them blocks the simple cancel.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SITUACAO = 'XML ENVIADO' WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), ana * 10 + 2 } });
    try {
        D::cancela(db(), 17, ana, D::Simples, QDate(), op, QStringLiteral("ANA"));
        ADD_FAILURE();
    } catch (const zk::ValidationError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Esta ficha médica não poderá ser exluida no momento.")));
    }
    // The first date is null and the second, 30 February, does not exist. Qt holds both as
    // invalid, and both get the same message.
    for (const QDate& d : { QDate(), QDate(2025, 2, 30) }) {
        try {
            D::validaDataReadmissao(d);
            ADD_FAILURE();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Data da Readmissão inexistente ou inválida"));
        }
    }
    // Another desk reactivated him meanwhile: the cancel does not pass as done.
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), ana } });
    // The sent event is still in place, but the readmission must stop on the changed mark, with a
    // conflict and not a validation error. The count that follows checks that no readmission row
    // stays behind.
    EXPECT_THROW(
        D::cancela(db(), 17, ana, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("ANA")), zk::ConflictError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E"), ana), 0);
    // Unconfirmed gives no action; once confirmed, 0 stands for the simple cancel and 1 for the
    // readmission.
    EXPECT_EQ(D::acaoDoDialogo(false, 0), D::Nenhuma);
    EXPECT_EQ(D::acaoDoDialogo(true, 0), D::Simples);
    EXPECT_EQ(D::acaoDoDialogo(true, 1), D::Readmissao);
}

// The marks derived from the records: after a cancel with readmission the
// dismissal record is still his latest, yet he stays active and readmitted;
// a dismissal record later than the readmission dismisses him again.
TEST_F(DemissaoTest, DerivacaoDasMarcasRespeitaAReadmissao)
{
    demitidoComDuasFichas(17, ana);
    // The return value goes with the mark throughout this test: true when the employee ends up
    // dismissed, false when he stays active.
    EXPECT_TRUE(Geral::AjustaMarcaDemissao(db(), 17, ana));
    D::cancela(db(), 17, ana, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("ANA"));
    // The latest record is still the dismissal of 20 January, but the readmission of 1 February is
    // newer and wins.
    EXPECT_FALSE(Geral::AjustaMarcaDemissao(db(), 17, ana));
    EXPECT_EQ(estado(ana)["DEMITIDO"], "");
    EXPECT_EQ(estado(ana)["READMITIDO"], "S");
    // 1 March falls after the readmission of 1 February, so this record outweighs it. The final
    // digit 5 keeps clear of ids 1 to 3, already taken by the fixture.
    ficha(ana * 10 + 5, 17, ana, QStringLiteral("4"), QDate(2025, 3, 1));
    EXPECT_TRUE(Geral::AjustaMarcaDemissao(db(), 17, ana));
    EXPECT_EQ(estado(ana)["DEMITIDO"], "S");
}

namespace {
// The columns of the list that the test checks. The defaulted equality lets whole vectors be
// compared, so the order and the number of rows count too.
struct LinhaDemitido {
    int codigo;
    std::string ficha;
    int semFicha;
    std::string cliente;
    bool operator==(const LinhaDemitido&) const = default;
};
} // namespace

// The dismissed list: "Sim" only when the latest occupational record is the
// dismissal record, "Não" for one dismissed without exam (with SEM_FICHA
// when he has no record at all), each row's marks looked up under its own
// client; the code search by prefix; the all-clients search.
TEST_F(DemissaoTest, ListaDeDemitidosMarcasEBuscas)
{
    const auto lista = [&](bool todos, int item, const QString& texto) {
        std::vector<LinhaDemitido> r;
        const auto q = D::consultaDemitidos(17, todos, item, texto);
        // A search without a query gives an empty vector, the same as a query that finds nothing.
        // This is why the blank text is checked on consultaDemitidos itself and not through this
        // helper.
        if (!q)
            return r;
        for (const QSqlRecord& x : zk::data::Sql::rows(db(), q->sql, q->params))
            r.push_back({ x.value(QStringLiteral("CODIGO")).toInt(),
                x.value(QStringLiteral("FICHA")).toString().toStdString(), x.value(QStringLiteral("SEM_FICHA")).toInt(),
                x.value(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).toString().trimmed().toStdString() });
        return r;
    };
    Empregados::Contexto ctx;
    ctx.idClienteSel = 17;
    ctx.agora = kAgora;
    const int bia = Empregados::salva(db(), makeEmployee(cli, QStringLiteral("BIA")), ctx).codigo;
    const int caio = Empregados::salva(db(), makeEmployee(cli, QStringLiteral("CAIO")), ctx).codigo;
    // ANDRE stays active and shares the prefix "an" with ANA, so the search for "an" has to return
    // her alone.
    const int ativo = Empregados::salva(db(), makeEmployee(cli, QStringLiteral("ANDRE")), ctx).codigo;
    demitidoComDuasFichas(17, ana); // latest record the dismissal: "Sim"
    ficha(bia * 10 + 1, 17, bia, QStringLiteral("1"), QDate(2024, 5, 1)); // dismissed without exam
    // It has the higher id but the earlier date, 2023 against 2024. Choosing the latest record by
    // id would turn the expected "Não" into "Sim".
    ficha(bia * 10 + 2, 17, bia, QStringLiteral("4"), QDate(2023, 5, 1)); // older dismissal
    marcaDemitido(bia);
    // SEM_FICHA is 1 for him alone; BIA is also "Não" but has records, which gives her 0.
    marcaDemitido(caio); // no record at all
    demitidoComDuasFichas(18, rui); // other client, his records there
    // The literals 31 and 13 further down are chosen around the digit 3. Saving another employee
    // ahead of BIA could move her code, and this stops the test before the code search gives a
    // misleading result.
    ASSERT_EQ(bia, 3); // the code search below counts on it
    (void)ativo;

    EXPECT_FALSE(D::consultaDemitidos(17, false, D::BuscaNome, QStringLiteral("  ")).has_value());
    const std::vector<LinhaDemitido> doCliente = { { ana, "Sim", 0, "METALÚRGICA AURORA" } };
    // The lower-case text has to find the upper-case name.
    EXPECT_EQ(lista(false, D::BuscaNome, QStringLiteral("an")), doCliente);
    EXPECT_EQ(lista(false, D::BuscaNome, QStringLiteral("b")),
        (std::vector<LinhaDemitido> { { bia, "Não", 0, "METALÚRGICA AURORA" } }));
    EXPECT_EQ(lista(false, D::BuscaNome, QStringLiteral("caio")),
        (std::vector<LinhaDemitido> { { caio, "Não", 1, "METALÚRGICA AURORA" } }));
    // RUI is dismissed but belongs to client 18, so a search limited to 17 must not show him. The
    // all-clients search does, and his "Sim" has to come from his records under 18 although the
    // call still passes 17.
    EXPECT_EQ(lista(false, D::BuscaNome, QStringLiteral("r")), std::vector<LinhaDemitido> {});
    EXPECT_EQ(lista(true, D::BuscaNome, QStringLiteral("r")),
        (std::vector<LinhaDemitido> { { rui, "Sim", 0, "OUTRO CLIENTE" } }));
    // Codes beginning with the digits typed: 3 and 31, not 13.
    for (const int codigo : { 31, 13 }) {
        // The shared builder takes the code as given, which Empregados::salva is not asked to do
        // here. Both rows are marked dismissed, so the code alone decides which one is listed.
        zktest::makeEmployee(db(), 17,
            { { QStringLiteral("CODIGO"), codigo }, { QStringLiteral("NOME"), QStringLiteral("ZE %1").arg(codigo) },
                { QStringLiteral("DEMITIDO"), QStringLiteral("S") } });
    }
    std::vector<int> codigos;
    for (const auto& l : lista(false, D::BuscaCodigo, QString::number(bia)))
        codigos.push_back(l.codigo);
    EXPECT_EQ(codigos, (std::vector<int> { bia, 31 }));
}

// The readmitted list holds the client's active readmitted employees only;
// empty, the opener refuses it.
TEST_F(DemissaoTest, ListaDeReadmitidos)
{
    EXPECT_FALSE(D::temReadmitidos(db(), 17));
    demitidoComDuasFichas(17, ana);
    D::cancela(db(), 17, ana, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("ANA"));
    // RUI goes through the same steps in client 18; a list that ignored the client would return
    // two rows instead of one.
    demitidoComDuasFichas(18, rui);
    D::cancela(db(), 18, rui, D::Readmissao, QDate(2025, 2, 1), op, QStringLiteral("RUI"));
    EXPECT_TRUE(D::temReadmitidos(db(), 17));
    const auto q = D::consultaReadmitidos(17);
    const auto rs = zk::data::Sql::rows(db(), q.sql, q.params);
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs.front().value(QStringLiteral("CODIGO")).toInt(), ana);
    EXPECT_EQ(rs.front().value(QStringLiteral("DATA_READMISSAO")).toDate(), QDate(2025, 2, 1));
    // A new dismissal takes ANA off the list, and the client is back to having no readmitted
    // employee.
    D::demiteSemExame(db(), 17, ana, kAgora);
    EXPECT_FALSE(D::temReadmitidos(db(), 17));
}

// The pending view: one heading per record, the result words, "PENDENTE"
// for an empty and for an unknown code.
TEST_F(DemissaoTest, LinhasDosExamesPendentes)
{
    using L = D::LinhaPendencia;
    const D::LinhaPendencia sp { D::Espacador, QStringLiteral(" ") };
    // Without any record just the name remains, between two spacers.
    EXPECT_EQ(D::linhasPendencias(db(), 1, 17, ana, QStringLiteral("ANA")),
        (QVector<L> { sp, { D::Comum, QStringLiteral("Empregado: ANA") }, sp }));
    // Updating or inserting by company and code fixes the descriptions whether or not the table
    // already holds these exams. The company, 1, is the one passed to linhasPendencias.
    exec(db(),
        QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, CODIGO_SERVICO, OBS, DESCRICAO) VALUES "
                       "(1, '001', '001', '', "
                       "'CLINICO') MATCHING (ID_EMPRESA, CODIGO)"));
    exec(db(),
        QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, CODIGO_SERVICO, OBS, DESCRICAO) VALUES "
                       "(1, '002', '002', '', "
                       "'AUDIOMETRIA') MATCHING (ID_EMPRESA, CODIGO)"));
    ficha(ana * 10 + 1, 17, ana, QStringLiteral("1"), QDate(2024, 1, 10)); // exam 001, no result
    ficha(ana * 10 + 2, 17, ana, QStringLiteral("4"), QDate(2025, 1, 15));
    // Gives an exam a result, with the same request and result dates each time. Exam 001 of a
    // record already exists from ficha and is updated; exam 002 is inserted.
    const auto resultado = [&](int f, const char* exame, const char* r) {
        exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, "
                           "DATA_RESULTADO, RESULTADO) VALUES (:F, :X, '2024-03-01', '2024-03-05', :R) MATCHING "
                           "(ID_FICHA, ID_EXAME)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("R"), QString::fromLatin1(r) } });
    };
    resultado(ana * 10 + 1, "002", "D");
    // An unknown code on an exam that has a result date: its line shows 05/03/2024 and "PENDENTE"
    // and is of the kind ComResultado, while the exam without a result shows "PENDENTE" with no
    // date and is Comum.
    resultado(ana * 10 + 2, "001", "X");
    resultado(ana * 10 + 2, "002", "N");
    EXPECT_TRUE(D::temExamePendente(db(), 17, ana));
    // Three opening lines, then for each record a spacer, its title, a spacer and its two exams: 3
    // + 5 + 5 = 13 lines, with the record of 2024 before that of 2025.
    const QVector<L> esperado = { sp, { D::Comum, QStringLiteral("Empregado: ANA") }, sp, sp,
        { D::Titulo, QStringLiteral("PERIÓDICO - 10/01/2024") }, sp,
        { D::Comum, QStringLiteral("CLINICO - Solicitação: 01/03/2024 - Resultado: PENDENTE") },
        { D::ComResultado,
            QStringLiteral("AUDIOMETRIA - Solicitação: 01/03/2024 - Resultado: 05/03/2024 NÃO REALIZADO") },
        sp, { D::Titulo, QStringLiteral("DEMISSIONAL - 15/01/2025") }, sp,
        { D::ComResultado, QStringLiteral("CLINICO - Solicitação: 01/03/2024 - Resultado: 05/03/2024 PENDENTE") },
        { D::ComResultado, QStringLiteral("AUDIOMETRIA - Solicitação: 01/03/2024 - Resultado: 05/03/2024 NORMAL") } };
    const auto linhas = D::linhasPendencias(db(), 1, 17, ana, QStringLiteral("ANA"));
    // The size is asserted first because the loop indexes both vectors. The loop names the line
    // whose text differs; the last comparison covers the kind of each line as well.
    ASSERT_EQ(linhas.size(), esperado.size());
    for (int i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i].texto, esperado[i].texto) << i;
    EXPECT_EQ(linhas, esperado);
}
