// Anamnesis questions' rules against a copy of the delivered database: the
// next order, the save checks in their order and the stored order, and the
// answered question that cannot be deleted (nothing written, no transaction
// left open).
#include "catalogues/AnamneseRegras.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so tests share no members; what they
// have in common is the helper below.
class AnamneseRegrasTest : public zktest::DbTest {
protected:
    // Inserts a question directly, without going through AnamneseRegras, and returns its new key,
    // which the delete test needs to name the row.
    int questao(int ordem)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_ANAMNESE")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONFIGURA_ANAMNESE (ID_QUESTAO, ORDEM, TITULO) VALUES (:ID, :O, 'FUMA?')"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("O"), ordem } });
        return id;
    }
};

TEST_F(AnamneseRegrasTest, NewQuestionGoesAfterTheHighestOrder)
{
    // Emptying the table makes the expected numbers depend on the rows inserted here alone; with
    // no rows the proposal starts at 1.
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_ANAMNESE"));
    EXPECT_EQ(AnamneseRegras::proximaOrdem(db()), 1);
    // The highest order is neither first nor last: 6 is 5 + 1, while the row count plus one would
    // give 4 and the last insert plus one would give 3.
    for (int o : { 1, 5, 2 })
        questao(o);
    EXPECT_EQ(AnamneseRegras::proximaOrdem(db()), 6);
}

// The suite name differs from the fixture's because GoogleTest refuses TEST and TEST_F in one
// suite; these checks need no database.
TEST(AnamneseRegras, SaveChecksAndStoredOrder)
{
    // Fractions are cut, not rounded: 1.9 is stored as 1, from a number or from text with point or
    // comma, and 0.9 becomes 0 and is refused. The last row breaks both rules and expects the
    // title's message, which fixes the order of the checks.
    const struct {
        const char* titulo;
        QVariant ordem;
        int gravada; // 0: refused
        const char* mensagem;
    } casos[] = {
        { "FUMA?", 3, 3, "" },
        { "FUMA?", QStringLiteral("1.9"), 1, "" },
        { "FUMA?", QStringLiteral("1,9"), 1, "" },
        { "FUMA?", 1.9, 1, "" },
        { "FUMA?", 0, 0, "Favor informar a ordem." },
        { "FUMA?", 0.9, 0, "Favor informar a ordem." },
        { "FUMA?", -2, 0, "Favor informar a ordem." },
        { "FUMA?", QVariant(), 0, "Favor informar a ordem." },
        { " ", 0, 0, "Favor informar o Título." },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem.toString().toStdString());
        try {
            EXPECT_EQ(AnamneseRegras::validaQuestao(QString::fromLatin1(c.titulo), c.ordem), c.gravada);
            // Without this line a refused row would pass if validaQuestao returned 0 instead of
            // throwing.
            EXPECT_NE(c.gravada, 0) << "accepted";
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(c.gravada, 0);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(AnamneseRegrasTest, AnsweredQuestionIsNotDeleted)
{
    const int respondida = questao(1);
    const int livre = questao(2);
    Sql::exec(db(), QStringLiteral("INSERT INTO FICHA_MEDICA_ANAMNESE (ID_FICHA_MEDICA, ID_QUESTAO) VALUES (1, :Q)"),
        { { QStringLiteral("Q"), respondida } });
    try {
        AnamneseRegras::eliminaQuestao(db(), respondida);
        // ADD_FAILURE records the failure without throwing, so the checks after the catch still
        // run.
        ADD_FAILURE() << "deleted";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Este registro não pode ser eliminado pois existemfichas médicas fazendo referencia a ele"));
    }
    EXPECT_FALSE(db().inTransaction());
    const auto conta = [&](int id) {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONFIGURA_ANAMNESE WHERE ID_QUESTAO = :ID"),
            { { QStringLiteral("ID"), id } })
            .toInt();
    };
    EXPECT_EQ(conta(respondida), 1);
    // The same call on the unanswered question must delete it, which shows that the refusal above
    // came from the answer row.
    AnamneseRegras::eliminaQuestao(db(), livre);
    EXPECT_EQ(conta(livre), 0);
}

} // namespace
