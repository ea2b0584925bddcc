// The S-2220 event of a medical record: its exam rows, header, the refresh
// in place, the clean-up of the client's open rows, the S-2240 state, the
// batch and a failed build.

#include "esocial/GeraS2220.h"

#include "CenarioESocial.h"
#include "core/RegistroServicos.h"
#include "esocial/EventosESocial.h"
#include "esocial/ServicosESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ProgressoGravado.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlRecord>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// The day of the exam does not matter, only its month: the result is day 15 of the month after it.
TEST(EventosESocial, DeadlineIsTheFifteenthOfTheNextMonth)
{
    EXPECT_EQ(eSocial::prazo(QDate(2026, 3, 10)), QDate(2026, 4, 15));
    // Month 12 has to move to month 1 of the following year, not to month 13.
    EXPECT_EQ(eSocial::prazo(QDate(2026, 12, 31)), QDate(2027, 1, 15));
    // Adding a month to 31 January must not pass through a date that does not exist and slip into
    // March.
    EXPECT_EQ(eSocial::prazo(QDate(2026, 1, 31)), QDate(2026, 2, 15));
}

// These small mappings feed the header built by Gera_Evento_S2220, and codes without a counterpart
// give an empty string, not an error.
TEST(EventosESocial, ExamTypeResultAndClassBodyMappings)
{
    // Codes 2 and 3 change places and 4 becomes 9, so the record's code cannot be copied to the
    // event as it is. Type 5 has no counterpart, which fits the builder making no event for it.
    // Naming std::pair in the first element gives the list its element type.
    for (auto [tipo, esperado] : { std::pair { "0", "0" }, { "1", "1" }, { "2", "3" }, { "3", "2" }, { "4", "9" },
             { "5", "" }, { "A", "" }, { "", "" } })
        EXPECT_EQ(eSocial::tipoExameOcupacional(QString::fromLatin1(tipo)), QString::fromLatin1(esperado)) << tipo;
    for (auto [sit, esperado] : { std::pair { "A", "1" }, { "I", "2" }, { "P", "" }, { "", "" } })
        EXPECT_EQ(eSocial::resultadoAso(QString::fromLatin1(sit)), QString::fromLatin1(esperado)) << sit;
    // Stands for the description stored with the physician, which is returned when the code itself
    // names no council.
    const QString d = QStringLiteral("CRN");
    EXPECT_EQ(eSocial::orgaoClasse(QStringLiteral("1"), d, true), u"CRM");
    EXPECT_EQ(eSocial::orgaoClasse(QStringLiteral("4"), d, false), u"CREA");
    // Code 2 depends on the last argument: true gives CREA, false gives the stored description.
    // Codes 1 and 4 give their own names, and 9 falls back to the description even with true.
    EXPECT_EQ(eSocial::orgaoClasse(QStringLiteral("2"), d, true), u"CREA");
    EXPECT_EQ(eSocial::orgaoClasse(QStringLiteral("2"), d, false), d);
    EXPECT_EQ(eSocial::orgaoClasse(QStringLiteral("9"), d, true), d);
}

// Each test calls the builder on the scenario's client, employee and record, or on records it
// adds, and then reads the event tables directly.
class GeraS2220 : public zktest::DbTest {
protected:
    // The scenario is written through db(), so the base set-up has to run before it.
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }

    // Zero, the default, stands for the scenario's own record.
    QSqlRecord evento(int ficha = 0)
    {
        const auto r = rows(db(), QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha ? ficha : s.ficha } });
        // Reading an event also checks that its record has exactly one. EXPECT is used because the
        // ASSERT macros return without a value and cannot stand in a function that returns a
        // record.
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? QSqlRecord() : r.front();
    }
    // Counts the events of all clients, so it fits tests in which only the builder adds rows.
    int contaEventos() { return value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220")).toInt(); }
    static QString t(const QSqlRecord& r, const char* campo) { return eSocial::textoDe(r, campo); }

    zktest::CenarioESocial s;
};

// Each record type gets a fresh record with the same five exams, so any difference between the
// rounds comes from the type alone.
TEST_F(GeraS2220, ExamRowsInOrderWithProcedureNoteOrderAndResult)
{
    // Pairs a record type with the order number expected on its audiometry row.
    struct Caso {
        const char* tipoFicha;
        int ordemAudiometria;
    };
    zktest::makeTipoExame(db(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeTipoExame(db(), QStringLiteral("HMG"), QStringLiteral("0693"), QStringLiteral("HEMOGRAMA"));
    // The only one of these types whose name must appear in the event, as the note EXAME_OBSPROC;
    // the others leave the note empty.
    zktest::makeTipoExame(db(), QStringLiteral("OUT"), QStringLiteral("0998"), QStringLiteral("PESQUISA DE AGENTE"));
    zktest::makeTipoExame(db(), QStringLiteral("RXT"), QStringLiteral("0704"), QStringLiteral("RAIO X"));
    // The extra argument 1 marks the type as one that yields no row in the event, although it has
    // a procedure code like the others.
    zktest::makeTipoExame(db(), QStringLiteral("XXX"), QStringLiteral("0705"), QStringLiteral("SEM EVENTO"), 1);
    // Type 0 expects order 1 for the audiometry, while types 1 and 4 expect 2.
    for (const Caso& k : { Caso { "0", 1 }, Caso { "1", 2 }, Caso { "4", 2 } }) {
        const int ficha = zktest::makeRecord(db(), s.empregado,
            { { "TIPO_EXAME", QString::fromLatin1(k.tipoFicha) },
                { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) }, { "SITUACAO", QStringLiteral("A") } });
        // One day before the record's own date, so that the test can tell which of the two dates a
        // row took.
        const QDate d(2026, 3, 9);
        // The last arguments are the exam's result values. N becomes 1 and A becomes 2; with E the
        // second value decides, so E with A gives 2 and E with N gives 1.
        zktest::makeExameFicha(db(), ficha, QStringLiteral("AUD"), d, QStringLiteral("N"));
        zktest::makeExameFicha(db(), ficha, QStringLiteral("HMG"), d, QStringLiteral("A"));
        zktest::makeExameFicha(db(), ficha, QStringLiteral("OUT"), d, QStringLiteral("E"), QStringLiteral("A"));
        zktest::makeExameFicha(db(), ficha, QStringLiteral("RXT"), d, QStringLiteral("E"), QStringLiteral("N"));
        zktest::makeExameFicha(db(), ficha, QStringLiteral("XXX"), d, QStringLiteral("A"));
        ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, ficha, 2)) << k.tipoFicha;
        const int ev = eSocial::inteiroDe(evento(ficha), "ID_EVENTO");
        // The rows are read in the order of their own keys, which is the order the expected list
        // below relies on.
        const auto ex = rows(db(),
            QStringLiteral("SELECT EXAME_PROCREALIZADO, EXAME_OBSPROC, EXAME_ORDEXAME, EXAME_INDRESULT, EXAME_DTEXM "
                           "FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :E ORDER BY ID_CODIGO"),
            { { QStringLiteral("E"), ev } });
        struct Linha {
            const char* proc;
            const char* obs;
            int ordem;
            int resultado;
        };
        // The first row, 0295, matches none of the exams added above: the builder adds it for the
        // record itself. The other four follow the order in which the exams were created, and only
        // 0281 carries an order number.
        const Linha esperado[] = { { "0295", "", 0, 1 }, { "0281", "", k.ordemAudiometria, 1 }, { "0693", "", 0, 2 },
            { "0998", "PESQUISA DE AGENTE", 0, 2 }, { "0704", "", 0, 1 } };
        // Five rows: the record's own plus four exams, with XXX left out. ASSERT stops here on a
        // different count, since the loop below indexes both lists.
        ASSERT_EQ(ex.size(), std::size(esperado)) << k.tipoFicha;
        for (size_t i = 0; i < ex.size(); ++i) {
            SCOPED_TRACE(testing::Message() << k.tipoFicha << " linha " << i);
            EXPECT_EQ(t(ex[i], "EXAME_PROCREALIZADO"), QString::fromLatin1(esperado[i].proc));
            EXPECT_EQ(t(ex[i], "EXAME_OBSPROC"), QString::fromLatin1(esperado[i].obs));
            EXPECT_EQ(eSocial::inteiroDe(ex[i], "EXAME_ORDEXAME"), esperado[i].ordem);
            EXPECT_EQ(eSocial::inteiroDe(ex[i], "EXAME_INDRESULT"), esperado[i].resultado);
            // The record's own row takes the record's date, 10 March; the others keep their exam
            // date, 9 March.
            EXPECT_EQ(eSocial::dataDe(ex[i], "EXAME_DTEXM"), i == 0 ? QDate(2026, 3, 10) : d);
        }
    }
}

TEST_F(GeraS2220, HeaderFieldsPhysiciansAndTheAlphanumericCnpjKeptWhole)
{
    // Gives the coordinator code 2 together with a different description, so the test can see
    // which of the two reaches the event.
    exec(db(), QStringLiteral("UPDATE MEDICO SET RESPREG_IDEOC = '2', RESPREG_DSCOC = 'OUTRO' WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), s.coordenador } });
    // Removes the employee's number at the employer, so the header is checked for an employee who
    // has none.
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), s.empregado } });
    // The operator in production: the event is built for it.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 1));
    const QSqlRecord r = evento();
    EXPECT_EQ(t(r, "TIPO_EVENTO"), u"S-2220");
    // This CNPJ contains letters, so a step that kept only digits would shorten it and fail here.
    // Both columns that hold it are compared with the whole value.
    EXPECT_EQ(t(r, "CNPJ_CPF"), zktest::kCnpjAlfanumerico);
    EXPECT_EQ(t(r, "IDEEMPREGADOR_NRINSC"), zktest::kCnpjAlfanumerico);
    EXPECT_EQ(t(r, "IDEEMPREGADOR_TPINSC"), u"1");
    EXPECT_EQ(t(r, "IDEVINCULO_CPFTRAB"), zktest::kCpfValido);
    EXPECT_EQ(t(r, "IDEVINCULO_CODCATEG"), u"101");
    // The last argument of the call, 1, ends up in this column.
    EXPECT_EQ(t(r, "IDEEVENTO_TPAMB"), u"1");
    EXPECT_EQ(t(r, "IDEEVENTO_PROCEMI"), u"1");
    // Only the fixed start is compared, so the test does not depend on the text that follows it.
    EXPECT_TRUE(t(r, "IDEEVENTO_VERPROC").startsWith(QStringLiteral("ZORVIK ")))
        << t(r, "IDEEVENTO_VERPROC").toStdString();
    EXPECT_EQ(t(r, "EXMEDOCUP_TPEXAMEOCUP"), u"1");
    EXPECT_EQ(t(r, "ASO_RESASO"), u"1");
    EXPECT_EQ(eSocial::dataDe(r, "ASO_DTASO"), QDate(2026, 3, 10));
    // The exam of 10 March is due on 15 April, by the rule of prazo.
    EXPECT_EQ(eSocial::dataDe(r, "PRAZO"), QDate(2026, 4, 15));
    EXPECT_EQ(t(r, "EMAIL"), u"rh@teste.com.br");
    // The examiner fills the MEDICO columns and the coordinator the RESPMONIT ones; different
    // names in the scenario would expose a swap.
    EXPECT_EQ(t(r, "MEDICO_NMMED"), u"DR. EXAMINADOR");
    EXPECT_EQ(t(r, "MEDICO_DSCOC"), u"CRM");
    EXPECT_EQ(t(r, "MEDICO_NRCRM"), u"12345");
    EXPECT_EQ(t(r, "MEDICO_UFCRM"), u"SP");
    EXPECT_EQ(t(r, "RESPMONIT_NMRESP"), u"DRA. COORDENADORA");
    EXPECT_EQ(t(r, "RESPMONIT_CPFRESP"), u"98765432100");
    EXPECT_EQ(t(r, "RESPREG_IDEOC"), u"2");
    // The stored OUTRO is replaced by CREA: for the coordinator, code 2 is turned into its name,
    // as orgaoClasse does with true as its last argument.
    EXPECT_EQ(t(r, "RESPREG_DSCOC"), u"CREA");
    for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO" })
        EXPECT_EQ(t(r, f), u"N") << f;
}

TEST_F(GeraS2220, ADecemberExamIsDueOnTheFifteenthOfJanuary)
{
    const int ficha = zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("2") }, { "DATA_EXAME", QDateTime(QDate(2026, 12, 18), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("I") } });
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, ficha, 2));
    const QSqlRecord r = evento(ficha);
    EXPECT_EQ(eSocial::dataDe(r, "PRAZO"), QDate(2027, 1, 15));
    EXPECT_EQ(t(r, "EXMEDOCUP_TPEXAMEOCUP"), u"3");
    EXPECT_EQ(t(r, "ASO_RESASO"), u"2");
}

TEST_F(GeraS2220, SavingAgainKeepsOneRowAndItsKeyAndReplacesTheExams)
{
    zktest::makeTipoExame(db(), QStringLiteral("HMG"), QStringLiteral("0693"));
    zktest::makeExameFicha(db(), s.ficha, QStringLiteral("HMG"), QDate(2026, 3, 9));
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    // The key is kept to show later that the second build updated this row and did not delete it
    // and add another.
    const int chave = eSocial::inteiroDe(evento(), "ID_EVENTO");
    // Moves the event forward as if it had been sent, but leaves the messaging status alone, so it
    // does not count as accepted and may still be refreshed.
    exec(db(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SITUACAO = 'XML ENVIADO', VALIDADO = 'S', GERADO = 'S', "
                       "ENVIADO = 'S', PROCESSADO = 'S' WHERE ID_EVENTO = :E"),
        { { QStringLiteral("E"), chave } });
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    const QSqlRecord r = evento();
    EXPECT_EQ(eSocial::inteiroDe(r, "ID_EVENTO"), chave);
    // The contents may have changed, so the event has to be validated again from the start.
    EXPECT_EQ(t(r, "VALIDADO"), u"N");
    EXPECT_EQ(t(r, "PROCESSADO"), u"S"); // kept, as its messaging columns
    EXPECT_EQ(contaEventos(), 1);
    // Two rows: the one for the record itself and the blood count. If the old exams were not
    // removed before the new ones were written, there would be four.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES")).toInt(), 2);
}

TEST_F(GeraS2220, AnAcceptedEventIsNeverTouched)
{
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    // There is a single event at this point, so the update needs no condition.
    exec(db(),
        QStringLiteral(
            "UPDATE ES1_EVENTOS_S_2220 SET MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', SITUACAO = 'FINALIZADO'"));
    // Changes the data the event was built from, and an exam is added below, so that a refresh
    // would show in both the header and the exam rows.
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET NOME = 'OUTRO NOME' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), s.empregado } });
    zktest::makeTipoExame(db(), QStringLiteral("HMG"), QStringLiteral("0693"));
    zktest::makeExameFicha(db(), s.ficha, QStringLiteral("HMG"), QDate(2026, 3, 9));
    // Leaving an accepted event alone still counts as success, so saving the record does not fail
    // because of it.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    const QSqlRecord r = evento();
    EXPECT_EQ(t(r, "NOME_EMPREGADO"), u"RITA DE CÁSSIA");
    EXPECT_EQ(t(r, "SITUACAO"), u"FINALIZADO");
    // Only the record's own row from the first build is there; the new exam would have made it
    // two.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES")).toInt(), 1);
}

// Clean-up before a build: open rows of this client go; fresh rows (null
// status), accepted rows and rows on their way stay, of this client or
// another, named or not.
TEST_F(GeraS2220, CleanUpRemovesOnlyThisClientsOpenRows)
{
    // The second client shows that the clean-up is limited to the client whose event is being
    // built.
    const int outro = zktest::makeClient(db());
    // A null status is stored as SQL null, and flags is one letter written to three columns. fica
    // tells whether the row must still exist after the build.
    struct Linha {
        int cliente;
        const char* nome;
        const char* status;
        const char* situacao;
        const char* flags;
        bool fica;
    };
    // Two kinds of row go: one with an error status and invalid data, and one without a name that
    // was never accepted. A name made of a single space counts as none. The null status protects a
    // row only if it has a name, and the error status does not remove a row that is waiting to be
    // sent.
    const Linha linhas[] = {
        { s.cliente, "ANA", nullptr, "A VALIDAR", "N", true }, // fresh: null status
        { s.cliente, "BIA", "ERRO", "DADOS INVÁLIDOS", "N", false }, // open
        { s.cliente, "CAIO", "AUTORIZADO", "FINALIZADO", "S", true },
        { s.cliente, "DANI", "ERRO", "A ENVIAR", "N", true }, // on its way
        { s.cliente, "", "AUTORIZADO", "FINALIZADO", "S", true }, // nameless but accepted
        { s.cliente, " ", nullptr, "A VALIDAR", "N", false }, // nameless and open
        { outro, "", nullptr, "A VALIDAR", "N", true }, // another client's nameless row
        { outro, "", "AUTORIZADO", "FINALIZADO", "S", true },
        { outro, "EVA", "ERRO", "DADOS INVÁLIDOS", "N", true },
    };
    QList<int> chaves;
    for (const Linha& l : linhas) {
        // Keys come from the table's generator so that they cannot collide with the key the
        // builder takes for its own event.
        const int id = int(zk::data::Sql::nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2220")));
        chaves << id;
        // A null value that still has a type, which is stored as null. An empty string would be a
        // different status and would not test the fresh row.
        const QVariant nulo(QMetaType(QMetaType::QString));
        // The employee and record numbers are made up from the key, so the build cannot take one
        // of these rows for the event of its own record and refresh it.
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2220"),
            { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), l.cliente },
                { QStringLiteral("ID_EMPREGADO"), 999000 + id }, { QStringLiteral("ID_FICHA_MEDICA"), 999000 + id },
                { QStringLiteral("NOME_EMPREGADO"), QString::fromUtf8(l.nome) },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), l.status ? QVariant(QString::fromUtf8(l.status)) : nulo },
                { QStringLiteral("SITUACAO"), QString::fromUtf8(l.situacao) },
                { QStringLiteral("VALIDADO"), QString::fromLatin1(l.flags) },
                { QStringLiteral("GERADO"), QString::fromLatin1(l.flags) },
                { QStringLiteral("ENVIADO"), QString::fromLatin1(l.flags) } });
    }
    // The clean-up has no call of its own here; it runs as part of an ordinary build.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    // Each row is looked up by its key, as a total would also count the event that the build has
    // just added.
    for (size_t i = 0; i < std::size(linhas); ++i)
        EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :E"),
                      { { QStringLiteral("E"), chaves[int(i)] } })
                      .toInt(),
            linhas[i].fica ? 1 : 0)
            << "linha " << i;
}

TEST_F(GeraS2220, S2240NotGeneratedOnlyForClientsThatSendItDecidedOnAllTheEmployeesRows)
{
    // Adds an S-2240 row for the scenario's employee. A null pointer for the status becomes SQL
    // null, the state of an event that has no answer yet.
    auto s2240 = [&](const char* situacao, const char* status) {
        const int id = int(zk::data::Sql::nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), s.empregado },
                { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("RITA") },
                { QStringLiteral("SITUACAO"), QString::fromUtf8(situacao) },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"),
                    status ? QVariant(QString::fromLatin1(status)) : QVariant(QMetaType(QMetaType::QString)) } });
    };
    // Builds the same record again and reads the resulting state. The event is never accepted in
    // this test, so each call refreshes it and shows the effect of the S-2240 rows present at that
    // moment.
    auto situacao = [&] {
        EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
        return t(evento(), "SITUACAO");
    };
    EXPECT_EQ(situacao(), eSocial::kS2240NaoGerado); // no S-2240 at all
    s2240("A VALIDAR", nullptr); // the first row: still open
    // An S-2240 that exists but has not been accepted counts the same as none.
    EXPECT_EQ(situacao(), eSocial::kS2240NaoGerado);
    s2240("FINALIZADO", "AUTORIZADO"); // a later row accepted
    // The open row is still there and comes first. Looking only at the first row would keep the
    // earlier state, so the decision has to take all of the employee's rows into account.
    EXPECT_EQ(situacao(), eSocial::kAValidar);

    // Without this the accepted row alone would explain the next result, and the client's setting
    // would not be tested.
    exec(db(), QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240"));
    exec(db(), QStringLiteral("UPDATE CLIENTE SET NAO_ENVIAR_S2240 = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    // There is no S-2240 at all, as in the first check, but this client does not send it, so
    // nothing is reported as missing.
    EXPECT_EQ(situacao(), eSocial::kAValidar);
}

TEST_F(GeraS2220, TextsLongerThanTheirColumnAreCut)
{
    // Six characters repeated 14 times make 84. The first 82 are stored in the employee and the
    // client, two more than the 80 kept in the event.
    const QString longo = QStringLiteral("MARIA ").repeated(14); // 84 characters
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET NOME = :N WHERE CODIGO = :E"),
        { { QStringLiteral("N"), longo.left(82) }, { QStringLiteral("E"), s.empregado } });
    exec(db(), QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :N WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("N"), longo.left(82) }, { QStringLiteral("C"), s.cliente } });
    // The build must succeed with overlong texts, cutting them and not failing on them.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    const QSqlRecord r = evento();
    EXPECT_EQ(t(r, "NOME_EMPREGADO"), longo.left(80).trimmed());
    EXPECT_EQ(t(r, "RAZAO_SOCIAL"), longo.left(80).trimmed());
}

TEST_F(GeraS2220, AFailureInTheMiddleLeavesNeitherRowNorExams)
{
    zktest::makeTipoExame(db(), QStringLiteral("HMG"), QStringLiteral("0693"));
    zktest::makeExameFicha(db(), s.ficha, QStringLiteral("HMG"), QDate(2026, 3, 9));
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    // Lets the insert of the event through and fails only on an update that fills in TIPO_EVENTO.
    // The builder first inserts the row and then updates it, so the error comes when something has
    // already been written and there is work to undo.
    exec(db(),
        QStringLiteral("CREATE TRIGGER T_FALHA FOR ES1_EVENTOS_S_2220 BEFORE UPDATE AS BEGIN "
                       "IF (NEW.TIPO_EVENTO IS NOT NULL) THEN EXCEPTION E_TESTE; END"));
    // Written as try and catch, not EXPECT_THROW, because both parts of the error are examined.
    try {
        eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2);
        // Reached only when the call returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "the build did not fail";
    } catch (const zk::Error& e) {
        // The message is a fixed text, and the database's own words are kept apart in the detail.
        EXPECT_EQ(e.message(), eSocial::kFalhaS2220);
        EXPECT_TRUE(e.detail().contains(QStringLiteral("falha de teste"))) << e.detail().toStdString();
    }
    // The row inserted before the failure must be gone as well, which shows that the insert and
    // the update share one transaction.
    EXPECT_EQ(contaEventos(), 0);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES")).toInt(), 0);
    // The transaction has to be closed on the way out, or later work on this connection would run
    // inside it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(GeraS2220, DismissedEmployeeAfterTheReferenceDateAndNonOccupationalRecordsBuildNothing)
{
    // The source is loaded once and changed only in memory, so the employee in the database
    // remains active and only the dismissal date varies between the calls.
    auto f = eSocial::fonteDaFicha(db(), s.cliente, s.empregado, s.ficha);
    ASSERT_TRUE(f);
    f->demitido = true;
    f->dataDemissao = QDate(2026, 3, 1);
    // Having nothing to build is a success, so the result alone does not tell whether an event
    // exists.
    EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), *f, 2)); // reference 10/03 after the dismissal
    EXPECT_EQ(contaEventos(), 0);
    // A dismissal on the very day of the exam still gets its event: only a reference date later
    // than the dismissal is skipped.
    f->dataDemissao = QDate(2026, 3, 10);
    EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), *f, 2));
    EXPECT_EQ(contaEventos(), 1);

    // Type 5 has no occupational counterpart, so the call succeeds and the count stays at the one
    // event built before.
    const int avaliacao = zktest::makeRecord(db(), s.empregado, { { "TIPO_EXAME", QStringLiteral("5") } });
    EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, avaliacao, 2));
    EXPECT_EQ(contaEventos(), 1);
    EXPECT_THROW(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, 987654, 2), zk::Error); // no such record
}

TEST_F(GeraS2220, BatchSkipsDismissedEmployeesAndRecordsOfType5AndReportsOnce)
{
    // Dismissed at the end of 2025, before the exam below, so the builder must skip this
    // employee's record.
    const int demitido = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("DEMITIDO") }, { "DEMITIDO", QStringLiteral("S") },
            { "DATA_DEMISSAO", QDateTime(QDate(2025, 12, 31), QTime(0, 0)) } });
    // Lies within the period and is counted in the progress, even though it yields no event.
    zktest::makeRecord(db(), demitido,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 2, 1), QTime(0, 0)) } });
    // Also within the period, but its type keeps it out of the selection, so it does not count in
    // the progress either.
    zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("5") }, { "DATA_EXAME", QDateTime(QDate(2026, 2, 1), QTime(0, 0)) } });
    // Dated before the first day of the period passed to the batch, so it is not picked up.
    zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2025, 6, 1), QTime(0, 0)) } });
    const int outra = zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("0") }, { "DATA_EXAME", QDateTime(QDate(2026, 1, 5), QTime(0, 0)) } });
    // Records each progress text and position in order, so the whole sequence can be compared at
    // once.
    zktest::ProgressoGravado g;
    // The three selected records give whole percentages rounded down: 100/3 is 33, 200/3 is 66,
    // then 100. The final empty text closes the progress.
    const eSocial::ResultadoS2220 lote
        = eSocial::LancaEventosS2220(db(), s.cliente, QDate(2026, 1, 1), 2, g.progresso());
    EXPECT_TRUE(lote.ok());
    // Three records of the period (the dismissed employee's among them), a
    // position after each.
    EXPECT_EQ(g.passos, QStringList({ QStringLiteral("Gerando eventos S-2220..."), "%33", "%66", "%100", "" }))
        << g.passos.join(u'|').toStdString();
    const auto r
        = rows(db(), QStringLiteral("SELECT ID_FICHA_MEDICA FROM ES1_EVENTOS_S_2220 ORDER BY ID_FICHA_MEDICA"));
    ASSERT_EQ(r.size(), 2u);
    // Which of the two records has the lower key depends on how the database numbered them, so the
    // smaller is expected first, to match the sorted query.
    EXPECT_EQ(r[0].value(0).toInt(), s.ficha < outra ? s.ficha : outra);
    EXPECT_EQ(r[1].value(0).toInt(), s.ficha < outra ? outra : s.ficha);
    // The skipped employee is not treated as a failure and does not alter the message.
    EXPECT_EQ(lote.mensagem(), u"Evento S-2220 gerado com sucesso.");
}

TEST_F(GeraS2220, BatchSaysWhenABuildFailed)
{
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    // Fails on the first exam row, so each build that gets as far as writing its exams breaks.
    exec(db(),
        QStringLiteral(
            "CREATE TRIGGER T_FALHA FOR ES1_EVENTOS_S_2220_EXAMES BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END"));
    // A failed build does not throw out of the batch, as it does from a single call; it is
    // collected in the result. The progress argument can be left out.
    const eSocial::ResultadoS2220 lote = eSocial::LancaEventosS2220(db(), s.cliente, QDate(2026, 1, 1), 2);
    EXPECT_FALSE(lote.ok());
    EXPECT_EQ(lote.mensagem(), u"Ocorreram erros ao gerar o evento S-2220.");
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(lote.falhas.size(), 1);
    EXPECT_EQ(lote.falhas.front().idFicha, s.ficha);
    // The cause carries the database's text, not just the general message.
    EXPECT_TRUE(lote.falhas.front().causa.contains(QStringLiteral("falha de teste")))
        << lote.falhas.front().causa.toStdString();
    EXPECT_FALSE(db().inTransaction());
}

// The record's save reaches the builder by name through the registry, so this covers the name, the
// signature and the call itself.
TEST_F(GeraS2220, TheRecordSaveReachesTheBuilderThroughTheServiceRegistry)
{
    eSocial::registraServicos();
    // The signature must match the registered function. It takes the connection, client, employee
    // and record, without the last argument that the direct calls pass.
    const auto gera
        = Servicos::servico<bool(zk::data::Connection&, int, int, int)>(QStringLiteral("Esocial.Gera_Evento_S2220"));
    // Stops here if nothing was found, as calling an empty function would throw.
    ASSERT_TRUE(gera);
    EXPECT_TRUE(gera(db(), s.cliente, s.empregado, s.ficha));
    EXPECT_EQ(contaEventos(), 1);
    // The registry is reached through static calls and does not belong to the fixture, so the
    // entry is taken out to keep it from later tests.
    Servicos::remove(eSocial::kServicoGeraS2220);
}

} // namespace
