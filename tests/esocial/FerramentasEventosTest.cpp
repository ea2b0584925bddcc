// The event panel's repair tools against a real database: the restart's
// columns and the rows it must leave alone (finished, authorised, sent and
// unanswered), the exclusion's checks and the removal of an event with its
// detail rows in one transaction, and the bracket remover.

#include "esocial/FerramentasEventos.h"

#include "CenarioESocial.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2220.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlField>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// A fixed, non-null moment for the send, monitoring and receipt dates, so that a date set to null
// by the restart can be told from one that was left as it was.
const QDateTime kQuando(QDate(2026, 3, 12), QTime(10, 30));

// The helpers take the table and key names from tabelaEvento and chaveEvento, so one test body can
// run over several event kinds. Rows are written directly by insereLinha and read back with plain
// queries, which keeps the checks independent of the tools being tested.
class FerramentasEventosTest : public zktest::DbTest {
protected:
    // The base set-up comes first because the scenario is written through db().
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }

    // An event row of the kind in the state a rejected send leaves: every
    // column the restart clears is filled.
    int rejeitado(Evento e, QVariantMap campos = {})
    {
        // Keys come from the fixture's own counter and not from the database generator. GoogleTest
        // builds a new fixture for each test, so the first row of a test gets key 1, the next one
        // 2, whatever their kinds.
        const int id = ++proximo;
        // The row starts ticked (SELECAO 1), because the restart looks at ticked rows. A test that
        // wants the row out of the selection must override this column with 0.
        QVariantMap v = { { eSocial::chaveEvento(e), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("SELECAO"), 1 },
            { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("EMPREGADO %1").arg(id) },
            { QStringLiteral("SITUACAO"), QStringLiteral("REJEITADO") } };
        // Each flag starts as S, the opposite of the N that the restart writes, so an N read later
        // can only come from the restart.
        for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO", "ENVIADO_MAIL" })
            v.insert(QString::fromLatin1(f), QStringLiteral("S"));
        // X is only a filler that differs from the empty string the restart writes.
        // MENSAGERIA_NR_RECIBO is left out on purpose: a receipt alone is enough to make
        // checaReinicio refuse the row, so the default row could no longer be restarted.
        for (const char* f : { "ARQUIVO_XML", "MOTIVO_INVALIDACAO", "MENSAGERIA_NR_EVENTO", "MENSAGERIA_NR_PROTOCOLO",
                 "MENSAGERIA_MONIT_SITUACAO", "MENSAGERIA_NR_LOTE", "MENSAGERIA_XML_ENVIO", "MENSAGERIA_XML_RETORNO",
                 "MENSAGERIA_MENSAGEM", "MENSAGERIA_STATUS_LOTE", "MENSAGERIA_COD_STATUS", "ARQUIVO_XML_A_ASSINAR",
                 "ARQUIVO_XML_ASSINADO", "ARQUIVO_XML_GERADO" })
            v.insert(QString::fromLatin1(f), QStringLiteral("X"));
        // With a batch number filled in, an empty status would mean sent and unanswered, which is
        // refused. The rejected status marks the answer as received and keeps the row open to a
        // restart.
        v.insert(QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kRejeitado);
        for (const char* f : { "MENSAGERIA_DATA_HORA_ENVIO", "MENSAGERIA_DT_ULT_MONIT" })
            v.insert(QString::fromLatin1(f), kQuando);
        // The caller's values go in last, so they replace a default of the same name or add a
        // column that has none, such as the receipt number. Moving this above the defaults would
        // silently undo the overrides.
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            v.insert(it.key(), it.value());
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), v);
        return id;
    }
    // Looks the row up by its key alone, without the client, and gives an empty record when there
    // is none. Table and column names are placed in the text because SQL parameters can only carry
    // values.
    QSqlRecord linha(Evento e, int id)
    {
        const auto r = rows(db(),
            QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("K"), id } });
        return r.empty() ? QSqlRecord() : r.front();
    }
    // Null comes back as the text <null>, so a test can tell a column set to null from one set to
    // the empty string. A missing row or an unknown column name also gives <null>, since
    // QSqlRecord returns an invalid value for it.
    QString campo(Evento e, int id, const char* f)
    {
        const QVariant v = linha(e, id).value(QString::fromLatin1(f));
        return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
    }
    // The client's rows of the kind, ticked or not, with all their columns and in key order. This
    // is the list that the checks receive, so choosing the ticked rows is left to the code being
    // tested.
    std::vector<QSqlRecord> lista(Evento e)
    {
        return rows(db(),
            QStringLiteral("SELECT * FROM %1 WHERE ID_CLIENTE = :C ORDER BY %2")
                .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("C"), s.cliente } });
    }
    // Works on the event table and on the detail tables alike, since both carry ID_EVENTO. The
    // history table links through ID_CODIGO_EVENTO and needs a query of its own.
    int conta(const QString& tabela, int idEvento)
    {
        return value(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_EVENTO = :E").arg(tabela),
            { { QStringLiteral("E"), idEvento } })
            .toInt();
    }

    // Holds the keys of the client, employee and other base rows that the tests refer to.
    zktest::CenarioESocial s;
    // The last key handed out by rejeitado, which increments it before use.
    int proximo = 0;
};

// The restart writes exactly its columns on each kind; a finished row, an
// authorised one and one sent and still unanswered keep everything.
TEST_F(FerramentasEventosTest, TheRestartClearsTheProcessAndLeavesFinishedAndPendingRowsAlone)
{
    // The same four rows are set up for each kind, and only the first of them may change.
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2210, Evento::S2221 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const int alvo = rejeitado(e);
        // This row stays ticked and keeps the rejected status; only SITUACAO says it is finished.
        // It shows that a finished row does not stop the whole restart but is left out of it.
        const int finalizado = rejeitado(e, { { QStringLiteral("SITUACAO"), eSocial::kFinalizado } });
        // Empty status with batch number X: sent and still waiting. It is unticked because a
        // ticked one would make checaReinicio refuse, and the rest of the test needs that check to
        // pass.
        const int pendente = rejeitado(e,
            { { QStringLiteral("SELECAO"), 0 }, { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString() },
                { QStringLiteral("SITUACAO"), QStringLiteral("XML ENVIADO") } });
        // Unticked for the same reason as the pending row. Its receipt number and date are what
        // the restart would destroy if it reached this row.
        const int autorizado = rejeitado(e,
            { { QStringLiteral("SELECAO"), 0 }, { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
                { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678") },
                { QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"), kQuando } });

        // The finished row passes the checks, the others do not.
        EXPECT_EQ(eSocial::checaReinicio(db(), e, s.cliente, lista(e)), QString());
        // Two filters show here: the finished row is ticked but dropped for its SITUACAO, and the
        // pending and authorised rows are dropped because they are not ticked.
        const auto ids = eSocial::eventosAReiniciar(e, lista(e));
        EXPECT_EQ(ids, std::vector<int> { alvo });
        // All four keys are passed, including those the selection step would have dropped. The
        // result of 1 shows that reiniciaEventos applies the conditions again on its own and does
        // not rely on the caller's list.
        EXPECT_EQ(eSocial::reiniciaEventos(db(), e, s.cliente, { alvo, finalizado, pendente, autorizado }), 1);

        // Flags go back to N and not to null or empty.
        for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO", "ENVIADO_MAIL" })
            EXPECT_EQ(campo(e, alvo, f), QStringLiteral("N")) << f;
        EXPECT_EQ(campo(e, alvo, "SITUACAO"), eSocial::kAValidar);
        // Text columns must end as the empty string; a null would read as <null> and fail here.
        // The receipt number is in this list although rejeitado does not fill it, so the restart
        // is expected to write that column too.
        for (const char* f : { "ARQUIVO_XML", "MOTIVO_INVALIDACAO", "MENSAGERIA_NR_EVENTO", "MENSAGERIA_NR_PROTOCOLO",
                 "MENSAGERIA_NR_RECIBO", "MENSAGERIA_MONIT_SITUACAO", "MENSAGERIA_NR_LOTE", "MENSAGERIA_XML_ENVIO",
                 "MENSAGERIA_XML_RETORNO", "MENSAGERIA_MENSAGEM", "MENSAGERIA_STATUS_LOTE", "MENSAGERIA_STATUS_EVENTO",
                 "MENSAGERIA_COD_STATUS", "ARQUIVO_XML_A_ASSINAR", "ARQUIVO_XML_ASSINADO", "ARQUIVO_XML_GERADO" })
            EXPECT_EQ(campo(e, alvo, f), QString()) << f;
        // Dates have no empty value, so for them cleared means null.
        for (const char* f : { "MENSAGERIA_DATA_HORA_ENVIO", "MENSAGERIA_DT_ULT_MONIT", "MENSAGERIA_DATA_HORA_RECIBO" })
            EXPECT_EQ(campo(e, alvo, f), QStringLiteral("<null>")) << f;
        // Not a reset column.
        EXPECT_EQ(campo(e, alvo, "SELECAO"), QStringLiteral("1"));

        // One flag and one messaging column stand for the whole row: had the restart reached it, S
        // would read N and X would read as empty.
        for (int intacto : { finalizado, pendente, autorizado }) {
            EXPECT_EQ(campo(e, intacto, "VALIDADO"), QStringLiteral("S")) << intacto;
            EXPECT_EQ(campo(e, intacto, "MENSAGERIA_NR_LOTE"), QStringLiteral("X")) << intacto;
        }
        EXPECT_EQ(campo(e, autorizado, "MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678"));
        exec(db(), QStringLiteral("UPDATE %1 SET SELECAO = 0").arg(eSocial::tabelaEvento(e)));
    }
}

// The refusals of the restart: nothing ticked; an authorised row (by status
// or by its receipt alone); a row sent and still unanswered, whose answer
// could no longer be matched once its batch is cleared.
TEST_F(FerramentasEventosTest, TheRestartRefusesAuthorisedAndUnansweredRows)
{
    // The messages are compared in full, including the carriage return between the two sentences,
    // so a change of wording in the tool must be repeated here.
    const QString autorizadoMsg = QStringLiteral(
        "Você selecionou algum evento AUTORIZADO/FINALIZADO. Estes eventos não poderão reinicar o processo.\rRemova "
        "a seleção desses eventos.");
    // The wording expected for S-2210, which names only FINALIZADO; the other kind tested here
    // gets the longer text above.
    const QString finalizadoMsg = QStringLiteral(
        "Você selecionou algum evento FINALIZADO. Estes eventos não poderão reinicar o processo.\rRemova a seleção "
        "desses eventos.");
    // campos holds what differs from the row built by rejeitado, and recusa says whether the check
    // must refuse the result.
    struct Caso {
        const char* nome;
        QVariantMap campos;
        bool recusa;
    };
    // Status, batch number and receipt decide together. With an empty status, batch X means sent
    // and waiting, so it is refused; an empty batch means never sent, so it is allowed. A receipt
    // refuses the row even when status and batch are both empty. The plain rejected row has a
    // batch, but its status shows that the answer came.
    const Caso casos[] = {
        { "rejected", {}, false },
        { "authorised", { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado } }, true },
        { "receipt only",
            { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString() },
                { QStringLiteral("MENSAGERIA_NR_LOTE"), QString() },
                { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678") } },
            true },
        { "sent, unanswered", { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString() } }, true },
        { "never sent",
            { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString() },
                { QStringLiteral("MENSAGERIA_NR_LOTE"), QString() } },
            false },
    };
    // Two kinds are enough here because they cover the two wordings of the refusal.
    for (Evento e : { Evento::S2220, Evento::S2210 }) {
        // No row of this kind is ticked yet, and that gives a message of its own instead of the
        // empty string that means the restart may go on.
        EXPECT_EQ(eSocial::checaReinicio(db(), e, s.cliente, lista(e)), eSocial::kNenhumParaReiniciar);
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(k.nome) + " " + eSocial::nomeEvento(e).toStdString());
            const int id = rejeitado(e, k.campos);
            // An empty string means accepted. For a refused case the text depends on the kind and
            // not on the reason: the unanswered row gets the same message as the authorised one.
            const QString esperado = !k.recusa ? QString() : e == Evento::S2210 ? finalizadoMsg : autorizadoMsg;
            EXPECT_EQ(eSocial::checaReinicio(db(), e, s.cliente, lista(e)), esperado);
            // Unticks the row of this case so that the next one is judged alone. The row stays in
            // the table, so later lists also carry refused rows that are not ticked, and these
            // must not affect the result.
            exec(db(),
                QStringLiteral("UPDATE %1 SET SELECAO = 0 WHERE %2 = :K")
                    .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
                { { QStringLiteral("K"), id } });
        }
    }
}

// An event removed with its detail rows; its history stays; another
// client's event of the same key is untouched; a failing delete rolls the
// whole removal back.
TEST_F(FerramentasEventosTest, RemovingAnEventTakesItsDetailRowsInOneTransaction)
{
    // An S-2220 event as the builder writes it, with its exam rows.
    const int ficha = zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    // The exam type must exist with its procedure code before the record can refer to it; the
    // builder then turns the exam into a detail row of the event.
    zktest::makeTipoExame(db(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeExameFicha(db(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, ficha, 2));
    // The builder only reports success, so the key of the new event is looked up through the
    // medical record it was built from.
    const int s2220 = value(db(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    // Guards the later check: without at least one exam row now, finding zero after the removal
    // would prove nothing.
    ASSERT_GT(conta(QStringLiteral("ES1_EVENTOS_S_2220_EXAMES"), s2220), 0);
    // The history row points to the event through ID_CODIGO_EVENTO, unlike the detail tables, and
    // holds a receipt number that must outlive the event.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2220_HIST"),
        { { QStringLiteral("ID_HISTORICO"), 1 }, { QStringLiteral("ID_CODIGO_EVENTO"), s2220 },
            { QStringLiteral("HISTORICO"), QStringLiteral("recibo 1.2.0000000000012345678") } });

    // An S-2240 event with an agent, its equipment and its responsible.
    const int s2240 = nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240"));
    // Only the key, client and employee are filled, which is all the removal needs to find the
    // row.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), s2240 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ID_EMPREGADO"), s.empregado } });
    // Puts one row in each of the three detail tables. ID_CODIGO is derived from the event key
    // (event 3 gives 30) just to have a value.
    const auto detalhes2240 = [&](int ev) {
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"),
            { { QStringLiteral("ID_EVENTO"), ev }, { QStringLiteral("ID_CODIGO"), ev * 10 },
                { QStringLiteral("AGNOC_CODAGNOC"), QStringLiteral("09.01.001") } });
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
            { { QStringLiteral("ID_EVENTO"), ev }, { QStringLiteral("ID_CODIGO"), ev * 10 },
                { QStringLiteral("ID_EPI"), 1 } });
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_RESP"),
            { { QStringLiteral("ID_EVENTO"), ev }, { QStringLiteral("ID_CODIGO"), ev * 10 } });
    };
    detalhes2240(s2240);
    // The same three tables are checked after each attempt: wrong client, failed delete and
    // successful delete.
    const QStringList filhas2240 = { QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"),
        QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"), QStringLiteral("ES1_EVENTOS_S_2240_RESP") };

    // Another client's key removes nothing of this one.
    const int outro = zktest::makeClient(db());
    // The result is true although nothing was deleted: it reports that no error occurred, not that
    // a row was found. Callers cannot use it to learn whether the event existed.
    EXPECT_TRUE(eSocial::RemoveEvento(db(), outro, s2240, QStringLiteral("S-2240")));
    EXPECT_EQ(conta(QStringLiteral("ES1_EVENTOS_S_2240"), s2240), 1);
    // The detail rows matter most here, as they are linked by event key alone. Deleting them
    // without first tying the event to the client would empty them even though the event row
    // stayed.
    for (const QString& f : filhas2240)
        EXPECT_EQ(conta(f, s2240), 1) << f.toStdString();

    // A failing delete of the event keeps its detail rows.
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_EXCLUSAO 'falha de teste'"));
    // Fires on the delete of the event row only, so the detail tables can still be deleted from.
    // That is the situation in which a removal without a common transaction would lose them.
    exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_EXCLUSAO FOR ES1_EVENTOS_S_2240 BEFORE DELETE AS BEGIN EXCEPTION "
                       "E_TESTE_EXCLUSAO; END"));
    // The database error is turned into false and does not reach the caller as an exception.
    EXPECT_FALSE(eSocial::RemoveEvento(db(), s.cliente, s2240, QStringLiteral("S-2240")));
    for (const QString& f : filhas2240)
        EXPECT_EQ(conta(f, s2240), 1) << f.toStdString();
    // The trigger has to go before the next call, which repeats the same removal and must now
    // succeed.
    exec(db(), QStringLiteral("DROP TRIGGER T_TESTE_EXCLUSAO"));

    // Same arguments as the failed call, so the earlier failure left nothing behind that blocks a
    // second try.
    EXPECT_TRUE(eSocial::RemoveEvento(db(), s.cliente, s2240, QStringLiteral("S-2240")));
    EXPECT_EQ(conta(QStringLiteral("ES1_EVENTOS_S_2240"), s2240), 0);
    for (const QString& f : filhas2240)
        EXPECT_EQ(conta(f, s2240), 0) << f.toStdString();

    EXPECT_TRUE(eSocial::RemoveEvento(db(), s.cliente, s2220, QStringLiteral("S-2220")));
    EXPECT_EQ(conta(QStringLiteral("ES1_EVENTOS_S_2220"), s2220), 0);
    EXPECT_EQ(conta(QStringLiteral("ES1_EVENTOS_S_2220_EXAMES"), s2220), 0);
    // Counted with its own query because the link column differs from the one conta uses.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :E"),
                  { { QStringLiteral("E"), s2220 } })
                  .toInt(),
        1);

    // Other kinds are not removed here.
    const int s2221 = rejeitado(Evento::S2221);
    // True again means only that nothing failed: for S-2221 the call leaves the row in place.
    EXPECT_TRUE(eSocial::RemoveEvento(db(), s.cliente, s2221, QStringLiteral("S-2221")));
    // If the row had been deleted, campo would return <null> and not the client's number, so this
    // one comparison proves that the row is still there.
    EXPECT_EQ(campo(Evento::S2221, s2221, "ID_CLIENTE"), QString::number(s.cliente));
}

// The exclusion's checks over the list: one ticked row, restarted unless
// authorised (then the warning is asked first).
TEST_F(FerramentasEventosTest, TheExclusionChecksTheTickedRow)
{
    // Builds a list row in memory, so these checks need no event in the database. Only the columns
    // named in padrao are created: an override under another name is ignored without notice, so a
    // new column must be added to the defaults first.
    const auto l = [](QVariantMap v) {
        QSqlRecord r;
        // By default the row is ticked and fully restarted, which is the state that may be
        // excluded. Each case then changes only what it is about.
        const QVariantMap padrao = { { QStringLiteral("ID_EVENTO"), 7 }, { QStringLiteral("SELECAO"), 1 },
            { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("ANA") }, { QStringLiteral("VALIDADO"), "N" },
            { QStringLiteral("GERADO"), "N" }, { QStringLiteral("ASSINADO"), "N" }, { QStringLiteral("ENVIADO"), "N" },
            { QStringLiteral("SITUACAO"), eSocial::kAValidar },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString() } };
        for (auto it = padrao.cbegin(); it != padrao.cend(); ++it) {
            // The field has to be appended before its value is set, because QSqlRecord ignores
            // setValue for a name it does not hold.
            r.append(QSqlField(it.key(), QMetaType(QMetaType::QString)));
            r.setValue(it.key(), v.contains(it.key()) ? v.value(it.key()) : it.value());
        }
        return r;
    };
    const QString naoReiniciado = QStringLiteral(
        "O evento atualmente selecionado não esta reiniciado.\rVocê deve reiniciar todo o processo para poder "
        "excluí-lo.");
    // An empty erro means the exclusion may go on. Such cases must put their ticked row last in
    // linhas, because the loop below expects the last index.
    struct Caso {
        const char* nome;
        Evento e;
        std::vector<QSqlRecord> linhas;
        QString erro;
        bool autorizado;
    };
    const QSqlRecord semMarca = l({ { QStringLiteral("SELECAO"), 0 } });
    // The text for nothing ticked differs slightly between S-2220 and S-2240, and both are kept as
    // they are. One flag left at S is enough to count as not restarted. The authorised row also
    // has GERADO at S and is finished, yet it passes with autorizado set, so authorisation is
    // decided before the restart check.
    const Caso casos[] = {
        { "none 2220", Evento::S2220, { semMarca }, QStringLiteral("Favor selecionar um evento para ser eliminado."),
            false },
        { "none 2240", Evento::S2240, { semMarca }, QStringLiteral("Favor selecionar um evento para a ser eliminado."),
            false },
        { "two", Evento::S2220, { l({}), l({}) },
            QStringLiteral("Voce pode selecionar apenas um evento para ser eliminado."), false },
        { "converted", Evento::S2220,
            { semMarca,
                l({ { QStringLiteral("GERADO"), "S" }, { QStringLiteral("VALIDADO"), "S" },
                    { QStringLiteral("SITUACAO"), QStringLiteral("A ENVIAR") } }) },
            naoReiniciado, false },
        { "flag left", Evento::S2240, { l({ { QStringLiteral("ASSINADO"), "S" } }) }, naoReiniciado, false },
        { "restarted", Evento::S2240, { semMarca, l({}) }, QString(), false },
        { "authorised", Evento::S2220,
            { l({ { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
                { QStringLiteral("GERADO"), "S" }, { QStringLiteral("SITUACAO"), eSocial::kFinalizado } }) },
            QString(), true },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const eSocial::PedidoExclusao p = eSocial::checaExclusao(k.e, k.linhas);
        EXPECT_EQ(p.erro, k.erro);
        EXPECT_EQ(p.autorizado, k.autorizado);
        if (k.erro.isEmpty()) {
            // The index refers to the whole list, not to the ticked rows: the restarted case has
            // an unticked row first, so its two rows give 1, while the single authorised row gives
            // 0.
            EXPECT_EQ(p.linha, int(k.linhas.size()) - 1);
            // The number and name come from the chosen row, and the question is the same with or
            // without authorisation.
            EXPECT_EQ(eSocial::perguntaExclusao(p), QStringLiteral("Deseja realmente excluir o evento Nr.:7 Nome:ANA"));
        }
    }
}

// Text around the eSocial element is dropped, and input without a complete element comes back
// unchanged instead of empty.
TEST(RecortaESocial, KeepsTheElementOnly)
{
    const QString el = QStringLiteral("<eSocial xmlns=\"x\"><evt/></eSocial>");
    // The first case loses the XML declaration and the line breaks on both sides. The last one has
    // an opening tag but no closing one: there is no end to cut at, so nothing is removed, not
    // even partly.
    const std::pair<QString, QString> casos[] = {
        { QStringLiteral("<?xml version=\"1.0\"?>\r\n") + el + QStringLiteral("\r\n"), el },
        { el, el },
        { QStringLiteral("<outro/>"), QStringLiteral("<outro/>") },
        { QStringLiteral("<eSocial xmlns=\"x\"><evt/>"), QStringLiteral("<eSocial xmlns=\"x\"><evt/>") },
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(eSocial::recortaESocial(entrada), saida) << entrada.toStdString();
}

// Each square bracket is removed on its own, with no regard to pairs or nesting.
TEST(RemoveColchetes, DropsOnlyTheBrackets)
{
    // In a]b[c[[d]] the brackets do not match, yet the four letters remain as abcd. A pair with
    // nothing inside becomes the empty string, and round, curly and angle brackets are kept.
    const std::pair<QString, QString> casos[] = {
        { QStringLiteral("[ABC]"), QStringLiteral("ABC") },
        { QStringLiteral("sem colchetes"), QStringLiteral("sem colchetes") },
        { QStringLiteral("a]b[c[[d]]"), QStringLiteral("abcd") },
        { QStringLiteral("[]"), QString() },
        { QStringLiteral("(x) {y} <z>"), QStringLiteral("(x) {y} <z>") },
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(eSocial::RemoveColchetes(entrada), saida) << entrada.toStdString();
}

} // namespace
