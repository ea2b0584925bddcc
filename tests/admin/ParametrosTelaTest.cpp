// The parameters screen offscreen: a rejected warning period shows its
// message on its page and stores nothing; a good save closes the screen.
#include "admin/Parametros.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QSpinBox>

#include <gtest/gtest.h>

// Drives TfrmParametros on a test database by setting its spin boxes and calling the save handler
// directly. One screen goes through three saves, two refused and one accepted, and each starts
// from the values the previous one left. The number of PARAMETROS rows for operator 3 shows
// whether anything was stored: 0 after the first refusal, 1 after the good save.
class ParametrosTela : public zktest::DbTest {};

TEST_F(ParametrosTela, RejectedPeriodKeepsTheScreenAndAGoodSaveCloses)
{
    zktest::DialogosGuard d;
    TDMBase dm({tempDir() + QStringLiteral("/u"), tempDir(), {}});
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm.conectado(cfg));
    dm.IdEmpresaSel = 1;
    dm.IdUsuarioSel = 3;
    dm.IdClienteSel = 1;
    TfrmParametros frm(dm);
    auto* esocial = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.ESOCIAL_AVISAR_DIAS_ANTES")));
    auto* pgr = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.PGR_AVISAR_DIAS_ANTES")));
    auto* pcmso = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.PCMSO_AVISAR_DIAS_ANTES")));
    // A cast gives null if the field is missing or is not a QSpinBox.
    ASSERT_TRUE(esocial && pgr && pcmso);
    // QSpinBox clamps to its own range, so the box must admit 4 for the rule to have something to
    // refuse.
    esocial->setValue(4);
    pgr->setValue(10);
    pcmso->setValue(20);
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrou(QStringLiteral("A quantidade de dias deve estar entre 5 e 15.")));
    EXPECT_EQ(frm.paginaAtual(), QStringLiteral("eSocial"));
    EXPECT_NE(frm.result(), int(QDialog::Accepted));
    auto& c = dm.dbTolvane();
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 0);

    esocial->setValue(15);
    // 15 is the upper bound and passes, so the check goes on to 31, one over the limit of 30.
    pcmso->setValue(31);
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrou(QStringLiteral("A quantidade de dias deve estar entre 10 e 30.")));
    EXPECT_EQ(frm.paginaAtual(), QString::fromUtf8("Sistema (Página 6)"));

    pcmso->setValue(30);
    frm.bbGravaClick();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 1);
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 ESOCIAL_AVISAR_DIAS_ANTES FROM PARAMETROS_GERAIS "
                                                     "ORDER BY ID_CODIGO")).toInt(),
              15);
}
