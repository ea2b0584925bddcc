// The S-2240 builders: the start date of the conditions and the deadline,
// the agents with their protection derivations, equipment and
// responsibles, the initial run's refresh rule, sequence rows, the update
// events, the associated-risk import and the whole client run.

#include "esocial/GeraS2240.h"

#include "CenarioESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ProgressoGravado.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlRecord>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// A null that still carries the string type, so a bind receives SQL NULL rather than an empty
// string. The tests depend on that difference: a NULL SEQUENCIA_CODIGO marks an initial row, and a
// NULL protection field takes a default of its own.
const QVariant kNulo(QMetaType(QMetaType::QString));

// Turns a C string from a case table into a bind value: nullptr becomes NULL, and anything else,
// blanks included, stays text. It decodes UTF-8 because situations such as "DADOS INVÁLIDOS" have
// accents, which Latin-1 decoding would garble.
QVariant v(const char* t)
{
    return t ? QVariant(QString::fromUtf8(t)) : kNulo;
}

// Each test starts with one client, one employee and one exposure group for that employee's sector
// and function. The group starts with no agents from this fixture, so a test calls agente() for
// those it wants. Rows planted by linha2240() bear the name "ANTIGO", and nomeDoEvento() later
// tells whether a run rewrote them.
class GeraS2240 : public zktest::DbTest {
protected:
    // The group's year and ctx.anoBase both come from this constant. They have to agree, since
    // agents are looked up by sector, function and year: kAno + 1 finds no group at all.
    static constexpr int kAno = 2026;
    // The order matters: the base class comes first because db() is used right after it, and the
    // scenario comes before the group, which is built from the scenario's client, sector and
    // function ids.
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, kAno);
        ctx.anoBase = kAno;
        // Acts as the floor for the start of the conditions. An admission on 6 January 2020 is
        // raised to this date, while one on 2 May 2022 stands.
        ctx.inicioObrigacoes = QDate(2021, 10, 13);
    }
    // Adds one agent to the fixture's group and returns its row id, which the event's child rows
    // repeat as ID_CODIGO. Several agents may share a code, so tests that need one particular row
    // must search by this id.
    int agente(const char* codigo, const QVariantMap& campos = {})
    {
        return zktest::makeAgenteGrupo(db(), grupo, QString::fromLatin1(codigo), campos);
    }
    // Plants an event row directly, without going through the builder, so that a test can choose
    // any mix of sequence, situation and messaging status. The name "ANTIGO" is a marker: a
    // refresh replaces it with the employee's real name, and an untouched row keeps it.
    int linha2240(int empregado, const QVariant& sequencia, const char* situacao, const char* status)
    {
        // The id is drawn from the table's own generator, so rows the builder adds later with that
        // generator do not collide with planted ones.
        const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), empregado },
                { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("ANTIGO") },
                { QStringLiteral("SEQUENCIA_CODIGO"), sequencia }, { QStringLiteral("SITUACAO"), v(situacao) },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), v(status) } });
        return id;
    }
    // Trimmed so that padding in the column cannot make an equal name look different.
    QString nomeDoEvento(int id)
    {
        return value(db(), QStringLiteral("SELECT NOME_EMPREGADO FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = :E"),
            { { QStringLiteral("E"), id } })
            .toString()
            .trimmed();
    }
    // For a statement that yields a single number. It takes no binds and decodes as Latin-1, so
    // the SQL passed in must be plain ASCII.
    int conta(const char* sql) { return value(db(), QString::fromLatin1(sql)).toInt(); }
    // Runs the initial generation for the whole client: no sequence, an invalid date and no
    // employee argument. The return value and resultado.ok are separate answers. When single
    // employees fail, the call still returns true while resultado.ok is false and resultado.falhas
    // names them, so a test about failures must read resultado.
    bool inicial()
    {
        // A fresh result for each run, so failures from an earlier call in the same test cannot
        // show up in a later one.
        eSocial::ResultadoS2240 r;
        const bool ok = eSocial::Gera_Evento_S2240(db(), s.cliente, eSocial::kInicial, 0, 0, QDate(), ctx, r);
        resultado = r;
        return ok;
    }

    zktest::CenarioESocial s;
    int grupo = 0;
    eSocial::ContextoS2240 ctx;
    eSocial::ResultadoS2240 resultado;
};

// Checks the order of precedence for the start date: the panel's date, then the occupational
// record, then the later of admission and start of obligations. The deadline is then read from a
// row that was really generated.
TEST_F(GeraS2240, StartDateOfTheConditionsAndDeadline)
{
    // No occupational record: the obligations start date; admitted later:
    // the admission date.
    EXPECT_EQ(eSocial::referenciaInicial(db(), s.cliente, 99999, QDate(2020, 1, 6), ctx), ctx.inicioObrigacoes);
    // The same unknown employee, but admitted after the obligations began, so the later of the two
    // dates wins.
    EXPECT_EQ(eSocial::referenciaInicial(db(), s.cliente, 99999, QDate(2022, 5, 2), ctx), QDate(2022, 5, 2));
    // Outside the panel: the employee's latest occupational record.
    zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("5") }, { "DATA_EXAME", QDateTime(QDate(2026, 12, 1), QTime(0, 0)) } });
    // The record just added is of type 5 and dated 1 December, yet 10 March is expected. A record
    // of that type must therefore not count, even though it is the most recent, and the date comes
    // from what the scenario had already set up.
    EXPECT_EQ(eSocial::referenciaInicial(db(), s.cliente, s.empregado, QDate(2020, 1, 6), ctx), QDate(2026, 3, 10));
    // The panel's date when it gives one.
    eSocial::ContextoS2240 painel = ctx;
    // Set on a copy, so the calls above ran without a panel date. 20 December is later than every
    // other candidate and differs from them all, so a match can only come from the panel.
    painel.dataPainel = QDate(2026, 12, 20);
    EXPECT_EQ(eSocial::referenciaInicial(db(), s.cliente, s.empregado, QDate(2020, 1, 6), painel), QDate(2026, 12, 20));

    // inicial() reads the member ctx, so the panel date has to be put there before the run.
    ctx = painel;
    agente("09.01.001");
    ASSERT_TRUE(inicial());
    const auto r = rows(db(), QStringLiteral("SELECT INIEXPRISCO_DTINICONDICAO, PRAZO FROM ES1_EVENTOS_S_2240"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(eSocial::dataDe(r[0], "INIEXPRISCO_DTINICONDICAO"), QDate(2026, 12, 20));
    // The deadline falls on the 15th of the month after the start. A December start was chosen
    // because it also has to carry the year: 20 December 2026 gives 15 January 2027.
    EXPECT_EQ(eSocial::dataDe(r[0], "PRAZO"), QDate(2027, 1, 15));
}

// Checks how the raw protection fields of a group's agent become the values stored with the event.
// An efficacy of "S" survives only when the equipment counts as used; otherwise "N" is stored,
// whatever the group says.
TEST_F(GeraS2240, ProtectionDerivationsOfTheAgents)
{
    // One agent's raw input and the values expected from it. compl_ is written to all six
    // EPICOMPL_ columns at once, so a single expected value covers the six.
    struct Caso {
        const char* epc;
        const char* epcEficaz;
        const char* epi;
        const char* epiEficaz;
        const char* compl_;
        const char* esperado[5]; // EPC_UTILIZA, EPC_EFICAZ, EPI_UTILIZA, EPI_EFIC, EPICOMPL_*
    };
    // The two usage fields have different defaults: a null EPC_UTILIZA becomes "1" and a null
    // EPI_UTILIZA becomes "2". Even so, the first case stores EPI_EFIC "N" although "S" was given,
    // so the defaulted "2" does not count as real use. In the last case an EPI_UTILIZA of "9" is
    // also stored as "2", but there the "S" is kept.
    const Caso casos[] = {
        { nullptr, "S", nullptr, "S", "S", { "1", "N", "2", "N", "N" } },
        { "2", "S", "2", "S", "S", { "2", "S", "2", "S", "S" } },
        { "2", nullptr, "2", nullptr, nullptr, { "2", "N", "2", "N", "N" } },
        { "0", "S", "0", "S", "S", { "0", "N", "0", "N", "N" } },
        { "1", "S", "1", "S", "S", { "1", "N", "1", "N", "N" } },
        { "2", "N", "9", "S", "N", { "2", "N", "2", "S", "N" } },
    };
    QList<int> ids;
    // Every case becomes an agent of the same group with the same code, so one build handles them
    // all and only the returned id links a stored row to its case.
    for (const Caso& k : casos) {
        QVariantMap campos { { QStringLiteral("EPC_UTILIZA"), v(k.epc) },
            { QStringLiteral("EPC_EFICAZ"), v(k.epcEficaz) }, { QStringLiteral("EPI_UTILIZA"), v(k.epi) },
            { QStringLiteral("EPI_EFICAZ"), v(k.epiEficaz) } };
        for (const char* c : { "EPICOMPL_MEDPROTECAO", "EPICOMPL_CONDFUNCTO", "EPICOMPL_USOININT", "EPICOMPL_PRZVALID",
                 "EPICOMPL_PERIODICTROCA", "EPICOMPL_HIGIENIZACAO" })
            campos.insert(QString::fromLatin1(c), v(k.compl_));
        ids << agente("01.01.001", campos);
    }
    // Event 777 has no parent row in this test: the agents' builder is called on its own and fills
    // the child tables for whatever event id it is given.
    EXPECT_TRUE(eSocial::LancaAgentesNocivos(db(), s.cliente, 777, s.setor, s.funcao, kAno));
    for (int i = 0; i < ids.size(); ++i) {
        const auto r = rows(db(),
            QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO = 777 AND ID_CODIGO = :C"),
            { { QStringLiteral("C"), ids[i] } });
        ASSERT_EQ(r.size(), 1u);
        const Caso& k = casos[i];
        // Placed after the assertion on the row count; from here on a failure message names the
        // case, which the column name alone would not reveal.
        SCOPED_TRACE(testing::Message() << "caso " << i);
        EXPECT_EQ(eSocial::textoDe(r[0], "EPC_UTILIZA"), QString::fromLatin1(k.esperado[0]));
        EXPECT_EQ(eSocial::textoDe(r[0], "EPC_EFICAZ"), QString::fromLatin1(k.esperado[1]));
        EXPECT_EQ(eSocial::textoDe(r[0], "EPI_UTILIZA"), QString::fromLatin1(k.esperado[2]));
        EXPECT_EQ(eSocial::textoDe(r[0], "EPI_EFIC"), QString::fromLatin1(k.esperado[3]));
        for (const char* c : { "EPICOMPL_MEDPROTECAO", "EPICOMPL_CONDFUNCTO", "EPICOMPL_USOININT", "EPICOMPL_PRZVALID",
                 "EPICOMPL_PERIODICTROCA", "EPICOMPL_HIGIENIZACAO" })
            EXPECT_EQ(eSocial::textoDe(r[0], c), QString::fromLatin1(k.esperado[4])) << c;
        EXPECT_FALSE(eSocial::textoDe(r[0], "AGNOC_DSCAGNOC").isEmpty());
    }
}

// Equipment rows carry the code of the agent they protect, while responsibles carry the code of
// the last agent handled. Two agents with different codes are needed to tell these apart.
TEST_F(GeraS2240, EquipmentAndResponsiblesEndingWithTheLastAgentsCode)
{
    const int primeiro = agente("01.01.001", { { QStringLiteral("EPI_UTILIZA"), QStringLiteral("2") } });
    agente("02.01.001");
    const int epi = 4711;
    zktest::insereLinha(db(), QStringLiteral("EPI"),
        { { QStringLiteral("ID_EPI"), epi }, { QStringLiteral("DESCRICAO"), QStringLiteral("PROTETOR AURICULAR") } });
    // Linked to the first agent only, so exactly one equipment row may appear and it must show
    // 01.01.001, not the code of the agent that follows.
    zktest::insereLinha(db(), QStringLiteral("ESCOPO_TABELA24_AGE_NOC_EPI"),
        { { QStringLiteral("ID_ESCOPO"), grupo }, { QStringLiteral("ID_CODIGO"), primeiro },
            { QStringLiteral("EPI_ID_EPI"), epi }, { QStringLiteral("EPI_DOCAVAL"), QStringLiteral("CA 12345") },
            { QStringLiteral("EPI_EFIC"), 1 } });
    // Given a council number but no council text here. The event is expected to supply "CREA" for
    // number 4, whereas the next professional's own text "CRQ" is kept.
    const int crea = zktest::makeProfissional(db(),
        { { QStringLiteral("NOME"), QStringLiteral("ENG. SEGURANÇA") },
            { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("4") } });
    // Inserted second but first by name, so the expected order cannot be met by insertion order or
    // by id.
    const int outro = zktest::makeProfissional(db(),
        { { QStringLiteral("NOME"), QStringLiteral("AAA TÉCNICO") },
            { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("2") },
            { QStringLiteral("RESPREG_DSCOC"), QStringLiteral("CRQ") } });
    for (int m : { crea, outro })
        zktest::insereLinha(db(), QStringLiteral("PPRA_RESP_REG_AMB"),
            { { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_PPRA"), 1 },
                { QStringLiteral("ID_RESP"), m } });

    // Listed under another programme too: still one row for him.
    zktest::insereLinha(db(), QStringLiteral("PPRA_RESP_REG_AMB"),
        { { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_PPRA"), 2 },
            { QStringLiteral("ID_RESP"), crea } });

    ASSERT_TRUE(eSocial::LancaAgentesNocivos(db(), s.cliente, 900, s.setor, s.funcao, kAno));
    // Without clearing the event's earlier child rows, this second call would leave two equipment
    // rows and four responsibles instead of one and two.
    ASSERT_TRUE(eSocial::LancaAgentesNocivos(db(), s.cliente, 900, s.setor, s.funcao, kAno)); // again: replaced
    const auto e = rows(db(), QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO = 900"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(eSocial::inteiroDe(e[0], "ID_EPI"), epi);
    EXPECT_EQ(eSocial::textoDe(e[0], "AGNOC_CODAGNOC"), u"01.01.001");
    EXPECT_EQ(eSocial::textoDe(e[0], "EPI_DOCAVA"), u"CA 12345");
    EXPECT_EQ(eSocial::textoDe(e[0], "DESCRICAO"), u"PROTETOR AURICULAR");
    EXPECT_EQ(eSocial::textoDe(e[0], "EPI_EFIC"), u"1");
    const auto r = rows(db(),
        QStringLiteral(
            "SELECT ID_RESP, AGNOC_CODAGNOC, RESPREG_DSCOC FROM ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO = 900 "
            "ORDER BY ID_CODIGO"));
    // Three links were inserted for two people, so the count also proves that someone listed under
    // two programmes is written once.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(eSocial::inteiroDe(r[0], "ID_RESP"), outro); // by name
    EXPECT_EQ(eSocial::textoDe(r[0], "RESPREG_DSCOC"), u"CRQ");
    EXPECT_EQ(eSocial::textoDe(r[1], "RESPREG_DSCOC"), u"CREA");
    // Both responsibles bear the second agent's code, because they belong to the event as a whole
    // and take the code left over from the last agent.
    for (const QSqlRecord& x : r)
        EXPECT_EQ(eSocial::textoDe(x, "AGNOC_CODAGNOC"), u"02.01.001");

    // No group for the sector and function: no agent, false.
    EXPECT_FALSE(eSocial::LancaAgentesNocivos(db(), s.cliente, 901, s.setor, s.funcao, kAno + 1));
}

// An existing initial row is rewritten only while it is open, meaning its situation is "A VALIDAR"
// or null and it has no messaging status. In every case the row count stays at one: a closed row
// is neither replaced nor given a second row beside it.
TEST_F(GeraS2240, InitialRunRefreshesOnlyTheOpenInitialRow)
{
    agente("09.01.001");
    struct Caso {
        const char* situacao;
        const char* status;
        bool refresca;
    };
    // "XML ENVIADO" and "REJEITADO" come with a null status, so the situation alone must be enough
    // to hold the row back. The two "AUTORIZADO" cases differ in situation and are both left
    // alone.
    for (const Caso& k : { Caso { "A VALIDAR", nullptr, true }, Caso { nullptr, nullptr, true },
             Caso { "XML ENVIADO", nullptr, false }, Caso { "REJEITADO", nullptr, false },
             Caso { "FINALIZADO", "AUTORIZADO", false }, Caso { "DADOS INVÁLIDOS", "AUTORIZADO", false } }) {
        // Each case needs an empty table; otherwise the row of the previous case would be found as
        // this employee's initial row and the count would no longer be one.
        exec(db(), QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240"));
        const int id = linha2240(s.empregado, kNulo, k.situacao, k.status);
        ASSERT_TRUE(inicial());
        EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 1) << (k.situacao ? k.situacao : "null");
        EXPECT_EQ(nomeDoEvento(id), k.refresca ? u"RITA DE CÁSSIA" : u"ANTIGO") << (k.situacao ? k.situacao : "null");
    }
}

// The initial row is the one whose SEQUENCIA_CODIGO is NULL. An employee may have sequence rows as
// well, and their state must not decide whether the initial row is refreshed.
TEST_F(GeraS2240, TheInitialRowDecidesNotASequenceRowReturnedFirst)
{
    agente("09.01.001");
    // Planted first and already authorised: if the lookup took this row for the initial one, the
    // run would see a closed row and skip the open one.
    const int sequencia = linha2240(s.empregado, 5, "FINALIZADO", "AUTORIZADO");
    const int inicialAberta = linha2240(s.empregado, kNulo, "A VALIDAR", nullptr);
    ASSERT_TRUE(inicial());
    EXPECT_EQ(nomeDoEvento(inicialAberta), u"RITA DE CÁSSIA");
    EXPECT_EQ(nomeDoEvento(sequencia), u"ANTIGO");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 2);

    // Only sequence rows: the employee gets his initial row.
    exec(db(), QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = :E"),
        { { QStringLiteral("E"), inicialAberta } });
    // With the initial row gone, the authorised sequence row must not pass for it, so this run has
    // to insert a new row with a NULL sequence.
    ASSERT_TRUE(inicial());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE SEQUENCIA_CODIGO IS NULL"), 1);
}

// For a sequence run, an existing row is updated even when authorised, unlike an initial row. The
// test builds the row, marks it as authorised and builds it again with another date.
TEST_F(GeraS2240, ASequenceRowIsRefreshedWhateverItsStateOrInsertedWithTheSequence)
{
    agente("09.01.001");
    const int seq = int(nextId(db(), QStringLiteral("CDOIGO_SEQUENCIA_2240")));
    zktest::insereLinha(db(), QStringLiteral("SEQUENCIA_2240"),
        { { QStringLiteral("ID_CODIGO"), seq }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("DATA"), QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { QStringLiteral("DESC_SEQUENCIA"), eSocial::kMudancaRiscos } });
    eSocial::ResultadoS2240 r;
    ASSERT_TRUE(eSocial::Gera_Evento_S2240(
        db(), s.cliente, eSocial::kMudancaRiscos, 0, seq, QDate(2026, 3, 10), ctx, r, s.empregado));
    auto ev = rows(db(), QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240"));
    ASSERT_EQ(ev.size(), 1u);
    // The row reads back 0 here, the fourth argument of the call, and not seq, which went in as
    // the fifth. The two arguments are not interchangeable.
    EXPECT_EQ(eSocial::inteiroDe(ev[0], "SEQUENCIA_CODIGO"), 0);
    EXPECT_EQ(eSocial::textoDe(ev[0], "SEQUENCIA_DESCRICAO"), eSocial::kMudancaRiscos);
    EXPECT_EQ(eSocial::dataDe(ev[0], "SEQUENCIA_DATA"), QDate(2026, 3, 10));
    EXPECT_EQ(eSocial::inteiroDe(ev[0], "SEQUENCIA_ID_SETOR"), s.setor);
    EXPECT_EQ(eSocial::dataDe(ev[0], "INIEXPRISCO_DTINICONDICAO"), QDate(2026, 3, 10));
    EXPECT_EQ(eSocial::textoDe(ev[0], "CNPJ_CPF"), u"12.ABC.345/01DE-35"); // as stored
    EXPECT_EQ(eSocial::textoDe(ev[0], "IDEEMPREGADOR_NRINSC"), zktest::kCnpjAlfanumerico);
    const int id = eSocial::inteiroDe(ev[0], "ID_EVENTO");

    // The status would hold back an initial row, and the name "X" shows whether the second build
    // really wrote to the row.
    exec(db(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', NOME_EMPREGADO = 'X'"));
    // The sequence record still says 10 March while this call passes 1 April. The later check on
    // the start date thus proves that it follows the argument, not the stored sequence.
    ASSERT_TRUE(eSocial::Gera_Evento_S2240(
        db(), s.cliente, eSocial::kMudancaRiscos, 0, seq, QDate(2026, 4, 1), ctx, r, s.empregado));
    ev = rows(db(), QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240"));
    ASSERT_EQ(ev.size(), 1u);
    // The same id means the row was updated in place, not deleted and inserted again, so anything
    // that refers to the event still finds it.
    EXPECT_EQ(eSocial::inteiroDe(ev[0], "ID_EVENTO"), id);
    EXPECT_EQ(eSocial::textoDe(ev[0], "NOME_EMPREGADO"), u"RITA DE CÁSSIA");
    EXPECT_EQ(eSocial::dataDe(ev[0], "INIEXPRISCO_DTINICONDICAO"), QDate(2026, 4, 1));
}

TEST_F(GeraS2240, TheRowTakesTheClientEmployeeSectorAndFunctionColumns)
{
    // Each value is read from its own row: a column lost from a read shows
    // as an empty or null column of the event.
    const QString longo = QStringLiteral("CLINICA ") + QString(74, u'X'); // 82, the column's width
    // The name fills its 82 characters on purpose: the event's column holds 80, so copying it
    // uncut would not fit. The builder has to shorten it.
    exec(db(),
        QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :N, TPINSC = 1, ID_GRUPO_ESOCIAL = 3 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("N"), longo }, { QStringLiteral("C"), s.cliente } });
    // The category is set to NULL to check that a missing value arrives as an empty column and
    // does not stop the row from being built.
    exec(db(),
        QStringLiteral("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = 'M-42', CATEGORIA_TRABALHADOR = NULL "
                       "WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { QStringLiteral("C"), s.cliente }, { QStringLiteral("E"), s.empregado } });
    exec(db(),
        QStringLiteral(
            "UPDATE CLIENTE_SETOR SET DESCRICAO = 'LINHA DE MONTAGEM' WHERE ID_CLIENTE = :C AND CODIGO = :S"),
        { { QStringLiteral("C"), s.cliente }, { QStringLiteral("S"), s.setor } });
    exec(db(),
        QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = 'MONTA PECAS' WHERE ID_CLIENTE = :C AND "
                       "CODIGO = :F"),
        { { QStringLiteral("C"), s.cliente }, { QStringLiteral("F"), s.funcao } });
    agente("09.01.001");
    ASSERT_TRUE(inicial());
    const auto ev = rows(db(), QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240"));
    ASSERT_EQ(ev.size(), 1u);
    // Everything is compared as text, so numbers and flags share one table with names. The four
    // flags VALIDADO, GERADO, ASSINADO and ENVIADO must all start at "N" on a new row.
    const struct {
        const char* coluna;
        QString esperado;
    } casos[] = {
        { "RAZAO_SOCIAL", longo.left(80) },
        { "IDEEMPREGADOR_TPINSC", QStringLiteral("1") },
        { "ID_GRUPO_ESOCIAL", QStringLiteral("3") },
        { "IDEEVENTO_PROCEMI", QStringLiteral("1") },
        { "VALIDADO", QStringLiteral("N") },
        { "GERADO", QStringLiteral("N") },
        { "ASSINADO", QStringLiteral("N") },
        { "ENVIADO", QStringLiteral("N") },
        { "NOME_EMPREGADO", QStringLiteral("RITA DE CÁSSIA") },
        { "IDEVINCULO_MATRICULA", QStringLiteral("M-42") },
        { "IDEVINCULO_CODCATEG", QString() },
        { "INFOAMB_DSCSETOR", QStringLiteral("LINHA DE MONTAGEM") },
        { "INFOATIV_DSCATIVDES", QStringLiteral("MONTA PECAS") },
    };
    // The loop uses EXPECT, not ASSERT, so one run reports every column that differs, each by its
    // name.
    for (const auto& caso : casos)
        EXPECT_EQ(eSocial::textoDe(ev[0], caso.coluna), caso.esperado) << caso.coluna;
    // Only the start is compared, so the rest of the text may change without breaking the test.
    EXPECT_TRUE(eSocial::textoDe(ev[0], "IDEEVENTO_VERPROC").startsWith(u"ZORVIK "));
    EXPECT_FALSE(eSocial::textoDe(ev[0], "IDEVINCULO_CPFTRAB").isEmpty());
}

// A build for one employee is all or nothing: when a child row cannot be written, the call returns
// false and the event row goes too.
TEST_F(GeraS2240, AFailedSequenceBuildRollsBackAndSaysSo)
{
    agente("09.01.001");
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    // The trigger makes every insert into the agents' table fail, which stops the build after it
    // has begun. It needs the agent added above; without one, nothing would be inserted there and
    // the trigger would not fire.
    exec(db(),
        QStringLiteral(
            "CREATE TRIGGER T_FALHA FOR ES1_EVENTOS_S_2240_AGE_NOC BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END"));
    eSocial::ResultadoS2240 r;
    EXPECT_FALSE(eSocial::Gera_Evento_S2240(
        db(), s.cliente, eSocial::kMudancaRiscos, 0, 0, QDate(2026, 3, 10), ctx, r, s.empregado));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 0);
    // A transaction left open would take in whatever runs next on this connection and could undo
    // it later.
    EXPECT_FALSE(db().inTransaction());
}

// An employee whose build fails in the middle is undone alone: a refreshed
// row keeps what it had, a new one is not written, and the employees before
// and after him, new and refreshed, get their whole rows.
TEST_F(GeraS2240, AFailedEmployeeOfTheInitialRunIsUndoneAlone)
{
    agente("01.01.001");
    // The failure set up below fires when a responsible is inserted, so the client needs at least
    // one. Without him all employees would succeed.
    const int resp = zktest::makeProfissional(db(), { { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("1") } });
    zktest::insereLinha(db(), QStringLiteral("PPRA_RESP_REG_AMB"),
        { { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_PPRA"), 1 },
            { QStringLiteral("ID_RESP"), resp } });
    const auto empregado = [&](const char* nome) {
        return zktest::makeEmployee(db(), s.cliente,
            { { "NOME", QString::fromLatin1(nome) }, { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
    };
    const int bruno = empregado("BRUNO");
    // The first run gives the two existing employees complete rows with one agent each. These are
    // the earlier state that a failed refresh must bring back.
    ASSERT_TRUE(inicial()); // RITA and BRUNO
    const int eventoBruno = value(db(),
        QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"),
            bruno } }).toInt();
    const int carla = empregado("CARLA");
    const int daniel = empregado("DANIEL");
    // Added between the runs so that old and new content can be counted apart: a row from the
    // first run has one agent, a row rebuilt in the second has two.
    agente("02.01.001");
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET NOME = 'BRUNO NOVO' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), bruno } });
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    // Fails only for the events of bruno and carla, whose ids are written into the text because a
    // trigger body takes no binds. It finds the employee through the event row, so that row must
    // already exist when the responsibles are inserted.
    exec(db(),
        QStringLiteral("CREATE TRIGGER T_FALHA FOR ES1_EVENTOS_S_2240_RESP BEFORE INSERT AS BEGIN IF (EXISTS (SELECT "
                       "1 FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = NEW.ID_EVENTO AND ID_EMPREGADO IN (%1, %2))) "
                       "THEN EXCEPTION E_TESTE; END")
            .arg(bruno)
            .arg(carla));

    // The run as a whole still returns true; the two failed employees are reported through
    // resultado.
    ASSERT_TRUE(inicial());
    EXPECT_FALSE(resultado.ok);
    ASSERT_EQ(resultado.falhas.size(), 2);
    EXPECT_EQ(resultado.falhas[0].idEmpregado, bruno);
    EXPECT_EQ(resultado.falhas[1].idEmpregado, carla);
    EXPECT_TRUE(resultado.falhas[1].detalhe.contains(QStringLiteral("falha de teste")))
        << resultado.falhas[1].detalhe.toStdString();
    EXPECT_FALSE(db().inTransaction());
    // Counts an employee's rows in a table by joining on the event id. Given the event table
    // itself, it joins each event to itself and so counts the employee's events.
    const auto filhas = [&](int empregado, const char* tabela) {
        return value(db(),
            QStringLiteral("SELECT COUNT(*) FROM %1 C JOIN ES1_EVENTOS_S_2240 E ON E.ID_EVENTO = C.ID_EVENTO WHERE "
                           "E.ID_EMPREGADO = :E")
                .arg(QLatin1String(tabela)),
            { { QStringLiteral("E"), empregado } })
            .toInt();
    };
    // One refreshed and one new employee, both with two agents. The failures between them neither
    // stopped the run nor took these rows along in their rollback.
    for (int ok : { s.empregado, daniel }) {
        EXPECT_EQ(filhas(ok, "ES1_EVENTOS_S_2240"), 1) << ok;
        EXPECT_EQ(filhas(ok, "ES1_EVENTOS_S_2240_AGE_NOC"), 2) << ok;
        EXPECT_EQ(filhas(ok, "ES1_EVENTOS_S_2240_RESP"), 1) << ok;
    }
    // Still the name from before the rename. Together with the single agent and single responsible
    // below, it shows that the refresh, including any removal of old child rows, was undone
    // completely.
    EXPECT_EQ(nomeDoEvento(eventoBruno), u"BRUNO");
    EXPECT_EQ(filhas(bruno, "ES1_EVENTOS_S_2240_AGE_NOC"), 1);
    EXPECT_EQ(filhas(bruno, "ES1_EVENTOS_S_2240_RESP"), 1);
    EXPECT_EQ(filhas(carla, "ES1_EVENTOS_S_2240"), 0);
    // The scenario's employee, bruno and daniel; carla's new row was rolled back.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 3);
}

// An update event needs three things: an authorised initial event, membership of the sequence, and
// no row yet for that sequence. Of the four employees, one meets them all and each of the others
// misses exactly one.
TEST_F(GeraS2240, UpdateEventsNeedAnAuthorisedInitialEventMembershipAndNoRowYet)
{
    agente("09.01.001");
    eSocial::ProcessaAtualizacoes(db(), s.cliente, ctx); // no sequence: nothing
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 0);

    const int semInicial = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("B SEM INICIAL") }, { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
    const int foraDaSequencia = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("C FORA") }, { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
    const int jaTem = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("D JA TEM") }, { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
    const int seq = int(nextId(db(), QStringLiteral("CDOIGO_SEQUENCIA_2240")));
    zktest::insereLinha(db(), QStringLiteral("SEQUENCIA_2240"),
        { { QStringLiteral("ID_CODIGO"), seq }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("DATA"), QDateTime(QDate(2026, 2, 1), QTime(0, 0)) },
            { QStringLiteral("DESC_SEQUENCIA"), eSocial::kAtualizacaoAmbiente } });
    // foraDaSequencia is left out here but has an authorised initial row below, so membership is
    // the only condition he lacks. semInicial is the reverse.
    for (int e : { s.empregado, semInicial, jaTem })
        zktest::insereLinha(db(), QStringLiteral("SEQUENCIA_2240_EMPREGADOS"),
            { { QStringLiteral("ID_CODIGO"), seq }, { QStringLiteral("ID_EMPREGADO"), e } });
    for (int e : { s.empregado, foraDaSequencia, jaTem })
        linha2240(e, kNulo, "FINALIZADO", "AUTORIZADO");
    // This row already carries the sequence, so a second one would be a duplicate. Its name
    // "ANTIGO" will show whether it was touched.
    linha2240(jaTem, seq, "A VALIDAR", nullptr);
    // A later risk change is no update sequence.
    zktest::insereLinha(db(), QStringLiteral("SEQUENCIA_2240"),
        { { QStringLiteral("ID_CODIGO"), nextId(db(), QStringLiteral("CDOIGO_SEQUENCIA_2240")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("DATA"), QDateTime(QDate(2026, 5, 1), QTime(0, 0)) },
            { QStringLiteral("DESC_SEQUENCIA"), eSocial::kMudancaRiscos } });

    // The risk change dated 1 May is newer than the update of 1 February, so choosing simply the
    // client's latest sequence would pick the wrong one and create no row for seq.
    eSocial::ProcessaAtualizacoes(db(), s.cliente, ctx);
    const auto r = rows(db(),
        QStringLiteral("SELECT ID_EMPREGADO, SEQUENCIA_DESCRICAO, NOME_EMPREGADO FROM ES1_EVENTOS_S_2240 "
                       "WHERE SEQUENCIA_CODIGO = :S ORDER BY ID_EMPREGADO"),
        { { QStringLiteral("S"), seq } });
    // One row is new and the other was planted. A third would mean that semInicial or
    // foraDaSequencia had slipped through.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(eSocial::inteiroDe(r[0], "ID_EMPREGADO"), s.empregado);
    EXPECT_EQ(eSocial::textoDe(r[0], "SEQUENCIA_DESCRICAO"), eSocial::kAtualizacaoAmbiente);
    EXPECT_EQ(eSocial::inteiroDe(r[1], "ID_EMPREGADO"), jaTem);
    EXPECT_EQ(eSocial::textoDe(r[1], "NOME_EMPREGADO"), u"ANTIGO"); // had its row: left alone
}

// Agents linked to the group in the catalogue may name an associated eSocial code. The import
// turns these into agent rows of the group, reusing an absence-of-risk row before adding new ones,
// and running it again must add nothing.
TEST_F(GeraS2240, AssociatedRiskImport)
{
    // Creates a catalogue agent and links it to the fixture's group. Both rows are needed, since
    // the import works from the group's links and takes the associated code from the catalogue.
    auto agenteCatalogo = [&](int id, const char* associado) {
        zktest::insereLinha(db(), QStringLiteral("AGENTE"),
            { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("ID_AGENTE"), id },
                { QStringLiteral("ID_RISCO"), QStringLiteral("F") },
                { QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO"), v(associado) } });
        zktest::insereLinha(db(), QStringLiteral("ESCOPO_RISCOS_AGENTES"),
            { { QStringLiteral("ID_ESCOPO"), grupo }, { QStringLiteral("ID_RISCO"), QStringLiteral("F") },
                { QStringLiteral("ID_AGENTE"), id } });
    };
    // The EPI_UTILIZA of "2" serves as a trace: after the takeover this row's EPI_EFICAZ is "S",
    // while the row added for 9005 gets "N".
    const int ausencia = agente("09.01.001", { { QStringLiteral("EPI_UTILIZA"), QStringLiteral("2") } });
    // Of the five, only 9001 and 9005 may give a row. Blank, null and the code 77.77.777 must be
    // passed over without making the import fail.
    agenteCatalogo(9001, "01.01.001");
    agenteCatalogo(9002, "   ");
    agenteCatalogo(9003, "77.77.777");
    agenteCatalogo(9004, nullptr);
    agenteCatalogo(9005, "02.01.001");
    ASSERT_TRUE(eSocial::importaRiscosAssociados(db(), s.cliente, kAno));
    const auto r = rows(db(),
        QStringLiteral(
            "SELECT ID_CODIGO, COD_ESOCIALTABELA24, ID_FATOR_RISCO_TAB_25, EPI_EFICAZ FROM ESCOPO_TABELA24_AGE_NOC "
            "WHERE ID_ESCOPO = :G ORDER BY ID_FATOR_RISCO_TAB_25"),
        { { QStringLiteral("G"), grupo } });
    // Two rows, not three: 9001 took over the existing row and only 9005 needed a new one.
    ASSERT_EQ(r.size(), 2u);
    // The absence-of-risk row taken over now carries the agent's code.
    EXPECT_EQ(eSocial::inteiroDe(r[0], "ID_CODIGO"), ausencia);
    EXPECT_EQ(eSocial::textoDe(r[0], "COD_ESOCIALTABELA24"), u"01.01.001");
    EXPECT_EQ(eSocial::inteiroDe(r[0], "ID_FATOR_RISCO_TAB_25"), 9001);
    EXPECT_EQ(eSocial::textoDe(r[0], "EPI_EFICAZ"), u"S");
    EXPECT_EQ(eSocial::textoDe(r[1], "COD_ESOCIALTABELA24"), u"02.01.001");
    EXPECT_EQ(eSocial::inteiroDe(r[1], "ID_FATOR_RISCO_TAB_25"), 9005);
    EXPECT_EQ(eSocial::textoDe(r[1], "EPI_EFICAZ"), u"N");
    // Again: nothing new.
    ASSERT_TRUE(eSocial::importaRiscosAssociados(db(), s.cliente, kAno));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC"), 2);
}

// Employees whose sector and function have no group still get an event row, but they are returned
// in a list sorted by name and trigger an error notice, even though the run itself counts as ok.
TEST_F(GeraS2240, TheClientRunListsEmployeesWithoutAgentsByName)
{
    agente("09.01.001");
    // No group is created for this sector, so the employees placed in it have no agents. ZECA is
    // added before ANA so that insertion order and name order differ.
    const int outroSetor = zktest::makeSector(db(), s.cliente, { { "DESCRICAO", QStringLiteral("EXPEDIÇÃO") } });
    zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("ZECA") }, { "CODIGO_SETOR", outroSetor }, { "CODIGO_FUNCAO", s.funcao } });
    const int ana = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("ANA") }, { "CODIGO_SETOR", outroSetor }, { "CODIGO_FUNCAO", s.funcao } });
    zktest::makeEmployee(
        db(), s.cliente, { { "NOME", QStringLiteral("DEMITIDO") }, { "DEMITIDO", QStringLiteral("S") } });
    zktest::ProgressoGravado g;
    // Each phase reports its title, its percentages and then an empty text. With three employees
    // the steps are 33, 66 and 100, as the fraction is cut off and not rounded; the dismissed
    // employee is not part of the total.
    const auto r = eSocial::LancaEventosS2240(db(), s.cliente, eSocial::kInicial, ctx, g.progresso());
    EXPECT_TRUE(r.ok);
    // The risk import over the one group, then the three active employees.
    EXPECT_EQ(g.passos,
        QStringList({ QStringLiteral("Importando riscos..."), "%100", "",
            QStringLiteral("Lançando registros no S-2240..."), "%33", "%66", "%100", "" }))
        << g.passos.join(u'|').toStdString();
    EXPECT_TRUE(r.ExistemEmpregadosSemEventos);
    ASSERT_EQ(r.semAgentes.size(), 2);
    EXPECT_EQ(r.semAgentes[0].nome, u"ANA");
    EXPECT_EQ(r.semAgentes[0].idEmpregado, ana);
    EXPECT_EQ(r.semAgentes[0].descSetor, u"EXPEDIÇÃO");
    EXPECT_EQ(r.semAgentes[0].descFuncao, u"OPERADOR");
    EXPECT_EQ(r.semAgentes[1].nome, u"ZECA");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 3); // the dismissed one gets none
    // The success notice comes first and the error second. Only the opening of the error text is
    // compared, up to its first carriage return.
    ASSERT_EQ(r.avisos.size(), 2);
    EXPECT_FALSE(r.avisos[0].erro);
    EXPECT_EQ(r.avisos[0].texto, u"Geração do evento S-2240 efetuada com sucesso !!!");
    EXPECT_TRUE(r.avisos[1].erro);
    EXPECT_TRUE(
        r.avisos[1].texto.startsWith(QStringLiteral("Existem empregados, cujo evento S-2240 não pôde ser gerado\r")));
}

// The clean-up before an initial run must spare two kinds of rows without a name: those of another
// client and those already authorised.
TEST_F(GeraS2240, TheInitialCleanUpKeepsOtherClientsAndAcceptedRows)
{
    agente("09.01.001");
    const int outro = zktest::makeClient(db());
    const int alheia = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), alheia }, { QStringLiteral("ID_CLIENTE"), outro },
            { QStringLiteral("NOME_EMPREGADO"), QString() } });
    // The employee id 99999 belongs to nobody in this test, so the run itself will not refresh the
    // row; only the clean-up could affect it.
    const int aceita = linha2240(99999, kNulo, "FINALIZADO", "AUTORIZADO");
    // linha2240() always writes "ANTIGO", so the name has to be blanked afterwards to put the row
    // within the clean-up's reach.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET NOME_EMPREGADO = '' WHERE ID_EVENTO = :E"),
        { { QStringLiteral("E"), aceita } });
    ASSERT_TRUE(inicial());
    // The other client's row, the authorised one and the new row of the scenario's employee. Two
    // would mean that the clean-up had removed one it should keep.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240"), 3);
}

} // namespace
