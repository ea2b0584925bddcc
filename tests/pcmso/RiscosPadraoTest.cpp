// The standard risk list: one row per agent whatever category, the category
// that must exist, the list and its search, the delete, and the category's
// checks (description required, not deleted while a standard agent uses it).
#include "pcmso/RiscosPadrao.h"

#include "RiscosFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

// Categories are made by SQL and standard agents by RiscosPadrao::inclui, so the rules under test
// are those of the standard list.
class RiscosPadraoTest : public zktest::DbTest {
protected:
    int categoria(const QString& d)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_CATEGORIA_RISCO_PADRAO")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO RISCOS_PADRAO_CATEGORIA (ID_CATEGORIA_RISCO_PADRAO, DESCRICAO) "
                           "VALUES (:K, :D)"),
            { { QStringLiteral("K"), id }, { QStringLiteral("D"), d } });
        return id;
    }
    int linhas() { return F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM RISCOS_PADRAO")); }
    // Tries an include and returns the refusal text, or an empty string when it went through.
    // Other exceptions are not caught, so a database error fails the test instead of passing for a
    // refusal.
    QString recusa(int agente, int cat)
    {
        try {
            RiscosPadrao::inclui(db(), agente, cat);
            return {};
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
    }
};

TEST_F(RiscosPadraoTest, OneRowPerAgentUnderACategoryThatExists)
{
    const int metais = categoria(QStringLiteral("METAIS"));
    const int outros = categoria(QStringLiteral("OUTROS"));
    const int chumbo = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("CHUMBO"));

    EXPECT_EQ(recusa(chumbo, 0), QStringLiteral("Categoria não cadastrada"));
    EXPECT_EQ(recusa(0, metais), QStringLiteral("Fator de Risco não cadastrado.")) << "a row naming no agent";
    // `outros` is the last category created, so ten numbers above it there is none.
    EXPECT_EQ(recusa(chumbo, outros + 10), QStringLiteral("Categoria não cadastrada"));
    // None of the three refusals may leave a row behind; counted before the first include that
    // succeeds.
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(recusa(chumbo, metais), QString());
    EXPECT_TRUE(RiscosPadrao::noPadrao(db(), chumbo));
    // The agent alone identifies a row: a different category does not make room for a second one.
    EXPECT_EQ(recusa(chumbo, outros), QStringLiteral("Fator de Risco já incluído nos Riscos Padrão"))
        << "an agent already listed, under another category";
    EXPECT_EQ(linhas(), 1);
}

TEST_F(RiscosPadraoTest, ListSearchAndDelete)
{
    const int cat = categoria(QStringLiteral("GERAL"));
    const int a = F::makeAgente(db(), QLatin1Char('X'), QStringLiteral("QUEDA DE ALTURA"));
    const int b = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("CALOR"));
    // The same number in a second company shows once.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                       "VALUES (2, :A, 'F', 'CALOR', 'CALOR')"),
        { { QStringLiteral("A"), b } });
    // QUEDA DE ALTURA goes in before CALOR but is expected after it, so the list follows neither
    // creation nor inclusion.
    RiscosPadrao::inclui(db(), a, cat);
    RiscosPadrao::inclui(db(), b, cat);
    const auto ids = [&](const QString& texto) {
        const auto q = RiscosPadrao::lista(texto);
        QList<int> l;
        for (const auto& r : Sql::rows(db(), q.sql, q.params))
            l << r.value(QStringLiteral("ID_AGENTE")).toInt();
        return l;
    };
    // An empty search text lists everything.
    EXPECT_EQ(ids(QString()), (QList<int> { b, a }));
    // Lower-case text finds a word in the middle of an upper-case description.
    EXPECT_EQ(ids(QStringLiteral("altura")), QList<int> { a });
    RiscosPadrao::elimina(db(), b);
    EXPECT_EQ(ids(QString()), QList<int> { a });
    // Number, letter in brackets, description: for agent 5 the text would be "Fator de Risco:
    // 5-(X)QUEDA DE ALTURA".
    EXPECT_EQ(RiscosPadrao::textoFatorRisco(a, QStringLiteral("X"), QStringLiteral("QUEDA DE ALTURA")),
        QStringLiteral("Fator de Risco: ") + QString::number(a) + QStringLiteral("-(X)QUEDA DE ALTURA"));
}

TEST_F(RiscosPadraoTest, ACategoryInUseCannotBeDeleted)
{
    const int cat = categoria(QStringLiteral("RUÍDO"));
    const int livre = categoria(QStringLiteral("LIVRE"));
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("RUÍDO"));
    RiscosPadrao::inclui(db(), a, cat);
    // The check returns the reason, or no value when the category may be deleted, which is why the
    // free ones are tested with EXPECT_FALSE.
    EXPECT_EQ(RiscosPadrao::impedimentoCategoria(db(), cat),
        QStringLiteral("Esta categoria não pode ser eliminada pois existe referencia a ela nos Riscos Padrão"));
    EXPECT_FALSE(RiscosPadrao::impedimentoCategoria(db(), livre));
    RiscosPadrao::elimina(db(), a);
    // Once its last standard agent is gone the category can be deleted, so the check has to look
    // at the present rows each time.
    EXPECT_FALSE(RiscosPadrao::impedimentoCategoria(db(), cat));
    // A description of blanks counts as missing.
    EXPECT_THROW(RiscosPadrao::validaCategoria(QStringLiteral("  ")), zk::ValidationError);
    EXPECT_NO_THROW(RiscosPadrao::validaCategoria(QStringLiteral("A")));
}

} // namespace
