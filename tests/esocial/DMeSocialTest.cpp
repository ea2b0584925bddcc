// The eSocial data module: every query opens on the delivered schema, and a
// broken table is named in the one message of the field check.

#include "esocial/DMeSocial.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class DMeSocial : public zktest::DbTest { };

TEST_F(DMeSocial, EveryQueryOpensOnTheSchema)
{
    TDMeSocial dm(db());
    EXPECT_EQ(dm.checaCampos(), QString());
    EXPECT_EQ(TDMeSocial::sqlVazio(QStringLiteral("qES1_Eventos_S2220")),
        u"SELECT * FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO <= 0");
    EXPECT_THROW(TDMeSocial::sqlVazio(QStringLiteral("qNaoExiste")), zk::Error);
}

TEST_F(DMeSocial, AMissingTableIsReportedInOneMessage)
{
    zk::data::Sql::exec(db(), QStringLiteral("DROP TABLE ESOCIAL_ERROS_COMUNS"));
    const QString m = TDMeSocial(db()).checaCampos();
    EXPECT_TRUE(m.startsWith(
        QStringLiteral("formulario: DMeSocial dataset: qErrosComuns Foi encontrado um erro no banco de dados:\n")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ESOCIAL_ERROS_COMUNS"))) << m.toStdString();
}

} // namespace
