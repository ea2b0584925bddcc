// Requests of complementary exams over a real database: the refusal of an
// exam the record holds on any date, the default responsible, the deletions
// and the inclusion's checks as a table.
#include "medical_record/SolicitacaoExames.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace S = SolicitacaoExames;

namespace {

// Given to the calls as today's date, so the past-date check does not depend on the clock.
const QDate kHoje(2024, 3, 10);

// Three exam types cover the cases: AUD is already on the record, ECG has a default responsible,
// and HEM has neither.
class SolicitacaoExamesTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        ficha = zktest::makeRecord(db(), zktest::makeEmployee(db(), cliente));
        // A 0 in the pair means no responsible and is bound as a typed null, so the column of AUD
        // and HEM is really empty and not 0.
        for (const auto& [cod, resp] : { std::pair { "AUD", 0 }, std::pair { "ECG", 9 }, std::pair { "HEM", 0 } })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                               "ID_RESPONSAVEL) VALUES (1, 'COMPLEMENT', :C, :C, '', :R)"),
                { { QStringLiteral("C"), QString::fromLatin1(cod) },
                    { QStringLiteral("R"), resp ? QVariant(resp) : QVariant(QMetaType::fromType<int>()) } });
        // The record holds AUD with a result.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO, RESULTADO) "
                           "VALUES (:F, 'AUD', :M, 'S', 'N')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 2, 1), QTime()) } });
    }
    // Counts the exam over all its dates, so a second request on another day would be noticed.
    int conta(const char* exame)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = :X"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(exame) } })
            .toInt();
    }
    int cliente = 0;
    int ficha = 0;
};

} // namespace

TEST_F(SolicitacaoExamesTest, ExameJaSolicitadoEmOutraDataNaoEIncluido)
{
    // The record holds AUD for 01/02 and the request is for 05/03, so a check on the same date
    // alone would let it in. The refusal comes back as a value, not as an exception.
    EXPECT_EQ(S::inclui(db(), ficha, 1, QStringLiteral("AUD"), QDate(2024, 3, 5), 4), S::Inclusao::JaSolicitado);
    EXPECT_EQ(conta("AUD"), 1);
    EXPECT_EQ(S::inclui(db(), ficha, 1, QStringLiteral("HEM"), QDate(2024, 3, 5), 4), S::Inclusao::Incluido);
    // Repeating the request that was just accepted gives the same answer, and the count below
    // stays at 1.
    EXPECT_EQ(S::inclui(db(), ficha, 1, QStringLiteral("HEM"), QDate(2024, 3, 5), 4), S::Inclusao::JaSolicitado);
    EXPECT_EQ(conta("HEM"), 1);
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT DATA_MARCACAO, PADRAO, RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F "
                       "AND ID_EXAME = 'HEM'"),
        { { QStringLiteral("F"), ficha } });
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(0).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime()));
    // The fixture's AUD row has 'S' here; a request added through inclui gets 'N'.
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("N"));
    EXPECT_TRUE(r[0].value(2).isNull()) << "a new request is pending";
}

TEST_F(SolicitacaoExamesTest, ResponsavelDigitadoOuODoTipoDeExame)
{
    struct Caso {
        const char* exame;
        int digitado, esperado;
    };
    // A typed responsible wins over the one of the exam type: ECG gives 9 when 0 is typed and 4
    // when 4 is typed. HEM has no default, so it ends with 0.
    for (const Caso& c : { Caso { "ECG", 0, 9 }, Caso { "ECG", 4, 4 }, Caso { "HEM", 0, 0 } }) {
        SCOPED_TRACE(c.exame);
        // ECG comes up twice and would be refused the second time if the first request stayed.
        // Removing the AUD row as well leaves a single row for the query below, which does not
        // filter by exam.
        S::eliminaTodos(db(), ficha);
        ASSERT_EQ(S::inclui(db(), ficha, 1, QString::fromLatin1(c.exame), kHoje, c.digitado), S::Inclusao::Incluido);
        const QVariant v
            = Sql::value(db(), QStringLiteral("SELECT ID_RESPONSAVEL FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
                { { QStringLiteral("F"), ficha } });
        // toInt() turns null into 0, so without this check the HEM case could not tell a stored 0
        // from an empty column.
        EXPECT_FALSE(v.isNull());
        EXPECT_EQ(v.toInt(), c.esperado);
    }
}

TEST_F(SolicitacaoExamesTest, EliminaLevaTodasAsDatasDoExame)
{
    // The second AUD date goes in by plain SQL because inclui refuses an exam the record already
    // holds.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                       "VALUES (:F, 'AUD', :M, 'N')"),
        { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 2, 9), QTime()) } });
    S::inclui(db(), ficha, 1, QStringLiteral("ECG"), kHoje, 0);
    // The return value is the number of rows removed, here those of 01/02 and 09/02. ECG stays,
    // and is the one row that eliminaTodos then counts.
    EXPECT_EQ(S::elimina(db(), ficha, QStringLiteral("AUD")), 2);
    EXPECT_EQ(conta("AUD"), 0);
    EXPECT_EQ(conta("ECG"), 1);
    EXPECT_EQ(S::eliminaTodos(db(), ficha), 1);
    EXPECT_EQ(conta("ECG"), 0);
}

TEST_F(SolicitacaoExamesTest, VerificacoesDaInclusao)
{
    const QDate ontem = kHoje.addDays(-1);
    const QString contrato = QStringLiteral("Exame não pode ser lançado. Inexistente nos contratos!!!");
    const QString passado = QStringLiteral("Data da Solicitação menor que a Data do Dia");
    struct Caso {
        bool varianteJ, supervisor;
        const char* tipo;
        QDate data;
        QString esperado; // empty: accepted
    };
    // The client is created without a contract, so ECG fails the contract check wherever that
    // check runs. Without varianteJ it does not run, and yesterday's date passes too. The third
    // row breaks both rules and gets the date message, so the date is checked before the contract.
    const Caso casos[] = {
        { false, false, "1", {}, QStringLiteral("Data da Solicitação em branco") },
        { false, false, "1", ontem, {} },
        { true, false, "1", ontem, passado },
        // The supervisor and non-occupational types may go back in time; the
        // contract still applies.
        { true, true, "1", ontem, contrato },
        { true, false, "5", ontem, contrato },
        { true, false, "1", kHoje, contrato },
    };
    for (const Caso& c : casos) {
        S::Contexto ctx { c.varianteJ, c.supervisor, QString::fromLatin1(c.tipo), cliente, 1, kHoje };
        // An accepted request returns an empty optional, which value_or turns into the empty text
        // of the table.
        const auto r = S::valida(db(), QStringLiteral("ECG"), c.data, ctx);
        EXPECT_EQ(r.value_or(QString()), c.esperado) << c.varianteJ << c.supervisor << c.tipo;
    }
}
