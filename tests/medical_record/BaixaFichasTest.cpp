// Closing records without entering each result, over a real database: the
// per-record rule, the batch of ticked records in one transaction and the
// automatic run committing record by record.
#include "medical_record/BaixaFichas.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// The operator's cancel, asked when the progress bar moves for the
// `vez`-th time.
struct EscNaProgressao {
    // The count lives in this object and the callbacks handed out by progresso() refer back to it,
    // so the object must outlive the run that uses them.
    explicit EscNaProgressao(int vez)
        : vez(vez)
    {
    }
    zk::Progresso progresso()
    {
        zk::Progresso p;
        p.posicao = [this](int) { ++vistas; };
        // Stays true once reached. With vez = 2 the first move leaves vistas at 1 and the run goes
        // on; the second makes it 2 and each later question is answered with a cancel.
        p.cancelado = [this] { return vistas >= vez; };
        return p;
    }
    int vez;
    int vistas = 0;
};

class BaixaFichasTest : public zktest::DbTest {
protected:
    // The base set-up comes first because db() is needed to create the client and the employee
    // shared by the tests.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        empregado = zktest::makeEmployee(db(), cliente, { { "NOME", "BRUNA" } });
    }
    // Returns the id of the new record. The situation is a QVariant rather than a string so that a
    // test can also store NULL; left out, the record is open ("X").
    int ficha(int emp, const char* tipo, const QDate& exame, const QVariant& situacao = QStringLiteral("X"))
    {
        return zktest::makeRecord(db(), emp,
            { { "TIPO_EXAME", QString::fromLatin1(tipo) }, { "DATA_EXAME", QDateTime(exame, QTime()) },
                { "SITUACAO", situacao } });
    }
    // Adds one exam row to the record. With no result and no result date given, both columns are
    // stored as NULL, which is how a pending exam looks here.
    void exame(
        int f, const char* cod, const QDate& marcacao, const QVariant& resultado = {}, const QDate& dataResultado = {})
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                           "DATA_RESULTADO) VALUES (:F, :X, :M, :R, :DR)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(cod) },
                { QStringLiteral("M"), QDateTime(marcacao, QTime()) },
                { QStringLiteral("R"), resultado.isValid() ? resultado : QVariant(QMetaType::fromType<QString>()) },
                { QStringLiteral("DR"),
                    dataResultado.isValid() ? QVariant(QDateTime(dataResultado, QTime()))
                                            : QVariant(QMetaType::fromType<QDateTime>()) } });
    }
    // "code:marking:result:result date" per row, by code and marking date.
    QStringList exames(int f)
    {
        // A NULL date turns into an invalid QDate and prints as nothing, so an exam still pending
        // reads "AUD:04/03::".
        QStringList v;
        for (const QSqlRecord& r : Sql::rows(db(),
                 QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO, DATA_RESULTADO FROM FICHA_MEDICA_EXAMES "
                                "WHERE ID_FICHA = :F ORDER BY ID_EXAME, DATA_MARCACAO"),
                 { { QStringLiteral("F"), f } }))
            v << QStringLiteral("%1:%2:%3:%4")
                     .arg(r.value(0).toString().trimmed(), r.value(1).toDate().toString(QStringLiteral("dd/MM")),
                         r.value(2).toString().trimmed(), r.value(3).toDate().toString(QStringLiteral("dd/MM")));
        return v;
    }
    // "situation conclusion next-periodic" of the record.
    QString estado(int f)
    {
        // front() needs the row to exist: the id must be that of a record already stored.
        const auto r = Sql::rows(db(),
            QStringLiteral("SELECT SITUACAO, DATA_CONCLUSAO, DATA_RETORNO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"),
                f } }).front();
        // The two separating spaces remain when a date is NULL. An untouched open record therefore
        // reads "X  ", and one concluded without a next periodic date ends in a single space.
        return QStringLiteral("%1 %2 %3")
            .arg(r.value(0).toString().trimmed(), r.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                r.value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    int cliente = 0, empregado = 0;
};

const QDate kExame(2024, 3, 1);

} // namespace

TEST_F(BaixaFichasTest, FechaPendentesNaDataDaSolicitacaoEConcluiNaMaisRecente)
{
    // The four exams below cover a NULL result, a blank one, one already given and a repeated
    // exam, all in one record.
    const int f = ficha(empregado, "1", kExame);
    exame(f, "AUD", QDate(2024, 3, 4));
    exame(f, "ECG", QDate(2024, 3, 10), QStringLiteral(" ")); // blank counts as pending
    // A result already given is left alone and does not count for the conclusion.
    exame(f, "HEM", QDate(2024, 3, 20), QStringLiteral("A"), QDate(2024, 3, 25));
    // Two pending rows of one exam: one remains and is closed.
    exame(f, "RXT", QDate(2024, 3, 2));
    exame(f, "RXT", QDate(2024, 3, 6));
    ASSERT_TRUE(BaixaFichas::baixaFicha(db(), f));
    // Each exam closed here gets "N" and its own marking date as result date. Of the two RXT rows
    // the earlier one, 02/03, remains. The conclusion is the latest marking among the closed rows,
    // 10/03 from ECG; HEM, with 20/03 and 25/03, would have given a later day had it counted.
    EXPECT_EQ(exames(f),
        (QStringList { "AUD:04/03:N:04/03", "ECG:10/03:N:10/03", "HEM:20/03:A:25/03", "RXT:02/03:N:02/03" }));
    // No PCMSO group: no next periodic date.
    EXPECT_EQ(estado(f), QStringLiteral("A 10/03/2024 "));
    // The call handles its own transaction: none is left open for the caller to end.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(BaixaFichasTest, SituacaoPorTipoDataRetornoEFichaInaptaIntocada)
{
    // The expected text has the layout of estado(). For type "0" the return date 01/03/2025 is
    // counted from the exam date 01/03/2024, not from the conclusion on 05/03/2024.
    struct Caso {
        const char* tipo;
        QVariant situacao;
        const char* esperado;
    };
    // An admission holding "AUD" takes its exam date plus twelve months;
    // non-occupational types their own closed letter; an unfit record is
    // never concluded fit.
    const Caso casos[] = {
        { "0", QStringLiteral("X"), "A 05/03/2024 01/03/2025" },
        { "A", QStringLiteral("X"), "O 05/03/2024 " },
        { "5", QStringLiteral("X"), "V 05/03/2024 " },
        { "6", QStringLiteral("X"), "C 05/03/2024 " },
        { "1", QStringLiteral("I"), "I  " },
    };
    for (const Caso& c : casos) {
        // A new employee per case keeps the records of the earlier cases out of the result.
        const int emp = zktest::makeEmployee(db(), cliente);
        const int f = ficha(emp, c.tipo, kExame, c.situacao);
        exame(f, "AUD", QDate(2024, 3, 5));
        BaixaFichas::baixaFicha(db(), f);
        EXPECT_EQ(estado(f), QString::fromLatin1(c.esperado)) << c.tipo;
        // Leaving the unfit record's situation alone is not enough: its exam has to stay pending
        // too, without result or result date.
        if (c.situacao == QStringLiteral("I")) {
            EXPECT_EQ(exames(f), QStringList { "AUD:05/03::" });
        }
    }
}

TEST_F(BaixaFichasTest, LoteFechaSoAsFichasMarcadas)
{
    const int primeira = ficha(empregado, "1", kExame);
    const int segunda = ficha(empregado, "3", QDate(2024, 5, 2));
    exame(primeira, "AUD", QDate(2024, 3, 4));
    exame(segunda, "AUD", QDate(2024, 5, 3));
    // The second employee gets one unfit, one closed and one record without situation, none of
    // which may show up in the list of open records.
    const int outro = zktest::makeEmployee(db(), cliente, { { "NOME", "ALICE" } });
    const int inapta = ficha(outro, "1", kExame, QStringLiteral("I"));
    ficha(outro, "1", kExame, QStringLiteral("A"));
    ficha(outro, "1", kExame, QVariant(QMetaType::fromType<QString>()));
    // The list: the open records only, by name.
    QStringList lista;
    // Both of BRUNA's records are open, so the name alone cannot tell them apart; the id is added
    // to the text to check which one comes first.
    for (const auto& l : BaixaFichas::fichasAbertas(db(), cliente))
        lista << QStringLiteral("%1 %2").arg(l.nome).arg(l.idFicha);
    EXPECT_EQ(
        lista, (QStringList { QStringLiteral("BRUNA %1").arg(primeira), QStringLiteral("BRUNA %1").arg(segunda) }));

    // The unfit record is ticked on purpose. It is passed over without making the batch fail, so
    // the outcome is still Concluido.
    EXPECT_EQ(BaixaFichas::baixaLote(db(), { segunda, inapta }), BaixaFichas::FimLote::Concluido);
    EXPECT_EQ(estado(segunda), QStringLiteral("A 03/05/2024 "));
    // This record is open and belongs to the same employee as the one just closed, yet it was not
    // ticked: neither its header nor its exam may change.
    EXPECT_EQ(estado(primeira), QStringLiteral("X  "));
    EXPECT_EQ(exames(primeira), QStringList { "AUD:04/03::" });
    EXPECT_EQ(estado(inapta), QStringLiteral("I  "));
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(BaixaFichasTest, EscDesfazOLoteInteiro)
{
    // Cancelling at the second move rather than the first lets the batch get under way before the
    // operator stops it.
    EscNaProgressao esc(2);
    const int a = ficha(empregado, "1", kExame);
    const int b = ficha(zktest::makeEmployee(db(), cliente), "1", kExame);
    const int c = ficha(zktest::makeEmployee(db(), cliente), "1", kExame);
    for (int f : { a, b, c })
        exame(f, "AUD", QDate(2024, 3, 4));
    // The batch reports the cancel through its return value, unlike the automatic run, which
    // throws. All three records must read as before, whatever was done ahead of the cancel.
    EXPECT_EQ(BaixaFichas::baixaLote(db(), { a, b, c }, esc.progresso()), BaixaFichas::FimLote::Cancelado);
    for (int f : { a, b, c }) {
        EXPECT_EQ(estado(f), QStringLiteral("X  "));
        EXPECT_EQ(exames(f), QStringList { "AUD:04/03::" });
    }
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(BaixaFichasTest, AutomaticaFechaOPeriodoEEscMantemOQueJaFoiGravado)
{
    // The dates sit right at the edges of the period 01/03 to 31/03: 29/02 is the day before it
    // and 01/04 the day after. The last record has a date inside the period but belongs to another
    // client.
    const int antes = ficha(empregado, "1", QDate(2024, 2, 29));
    const int inicio = ficha(empregado, "1", kExame);
    const int fim = ficha(zktest::makeEmployee(db(), cliente), "1", QDate(2024, 3, 31));
    const int depois = ficha(zktest::makeEmployee(db(), cliente), "1", QDate(2024, 4, 1));
    const int outroCliente = ficha(zktest::makeEmployee(db(), zktest::makeClient(db())), "1", kExame);
    // Esc when the first record is done: it stays closed, the run ends quietly.
    EscNaProgressao esc(1);
    // The cancel leaves the run as zk::AbortoSilencioso. The checks below rely on the record of
    // 01/03 being handled before the one of 31/03.
    EXPECT_THROW(
        Geral::BaixaAutomaticaFichas(db(), cliente, kExame, QDate(2024, 3, 31), esc.progresso()), zk::AbortoSilencioso);
    // The record has no exams, so there is no marking date to take and its conclusion falls on its
    // own exam date, 01/03.
    EXPECT_EQ(estado(inicio), QStringLiteral("A 01/03/2024 "));
    EXPECT_EQ(estado(fim), QStringLiteral("X  "));
    EXPECT_FALSE(db().inTransaction());
    // A complete run closes the period's records of the client, both ends included.
    Geral::BaixaAutomaticaFichas(db(), cliente, kExame, QDate(2024, 3, 31));
    // The second run takes up the record the cancelled one had not reached; no progress object is
    // passed this time, so nothing can stop it.
    EXPECT_EQ(estado(fim), QStringLiteral("A 31/03/2024 "));
    for (int f : { antes, depois, outroCliente })
        EXPECT_EQ(estado(f), QStringLiteral("X  "));
}

TEST_F(BaixaFichasTest, FalhaDaAutomaticaNaoDeixaFichaMeioFechada)
{
    // The second record is the one made to fail; the first shows that work committed before the
    // failure survives it.
    const int primeira = ficha(empregado, "1", kExame);
    const int segunda = ficha(zktest::makeEmployee(db(), cliente), "1", QDate(2024, 3, 2));
    exame(primeira, "AUD", QDate(2024, 3, 4));
    exame(segunda, "AUD", QDate(2024, 3, 5));
    // The record's own update fails after its exams were closed.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_BAIXA 'falha de teste'"));
    // The trigger names the exception, so that has to be created beforehand. The record id is
    // written into the text because a trigger definition takes no parameters, and the condition on
    // it lets updates of the first record through.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_BAIXA FOR FICHA_MEDICA BEFORE UPDATE AS BEGIN "
                       "IF (NEW.ID_FICHA = %1) THEN EXCEPTION E_TESTE_BAIXA; END")
            .arg(segunda));
    // The database error reaches the caller as zk::DbError, and by then the failed record's
    // transaction must already have ended.
    EXPECT_THROW(Geral::BaixaAutomaticaFichas(db(), cliente, kExame, QDate(2024, 3, 31)), zk::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(estado(primeira), QStringLiteral("A 04/03/2024 "));
    EXPECT_EQ(estado(segunda), QStringLiteral("X  "));
    // The exam was closed before the record's update failed, so a result or result date here would
    // mean that the two steps no longer share one transaction.
    EXPECT_EQ(exames(segunda), QStringList { "AUD:05/03::" });
}
