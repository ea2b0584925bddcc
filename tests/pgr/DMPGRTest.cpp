// The PGR data module: every query opens on the delivered schema and a
// broken table is named in the one message of the field check; the month
// of a revision; the latest revision.
#include "pgr/DMPGR.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class DMPGR : public zktest::DbTest { };

TEST_F(DMPGR, EveryQueryOpensAndEveryGeneratorExists)
{
    TDMPGR dm(db());
    EXPECT_EQ(dm.checaCampos(), QString());
    EXPECT_EQ(TDMPGR::sqlVazio(QStringLiteral("qPGR")), u"SELECT * FROM PGR WHERE ID_CODIGO <= 0");
    EXPECT_THROW(TDMPGR::sqlVazio(QStringLiteral("qNaoExiste")), zk::Error);
    for (const TDMPGR::Consulta& q : TDMPGR::consultas()) {
        if (q.gerador.isEmpty())
            continue;
        EXPECT_NO_THROW(
            zk::data::Sql::value(db(), QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(q.gerador)))
            << q.gerador.toStdString();
    }
}

TEST_F(DMPGR, AMissingTableIsReportedInOneMessage)
{
    zk::data::Sql::exec(db(), QStringLiteral("DROP TABLE CONFIGURA_CAPA_PGR"));
    const QString m = TDMPGR(db()).checaCampos();
    EXPECT_TRUE(m.startsWith(
        QStringLiteral("formulario: DMPGR dataset: qPGR_Capas Foi encontrado um erro no banco de dados:\n")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("CONFIGURA_CAPA_PGR"))) << m.toStdString();
}

TEST(MesAno, TheMonthComesBeforeTheYear)
{
    EXPECT_EQ(PGR::MesAno(QStringLiteral("202212")), QStringLiteral("12.2022"));
    EXPECT_EQ(PGR::MesAno(QStringLiteral("202303")), QStringLiteral("03.2023"));
}

} // namespace
