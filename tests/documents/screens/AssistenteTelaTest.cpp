// The document assistant offscreen: opened on a client with a PCMSO and a
// PGR and on one without, its choices found back at the next opening (INI
// parts and remembered ticks), and the option boxes ruled alike whether
// clicked or set from code.
#include "AssistenteFixture.h"
#include "core/screens/Estilo.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/GrupoOpcoes.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/Sql.h"
#include "platform/os/IniFile.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

class AssistenteTela : public zktest::AssistenteTelaTest {
protected:
    // Widgets are found by object name and exact type. A name without a match gives null, so
    // renaming a widget on the screen means renaming it in these tests too.
    static QString texto(Tela& t, const char* nome) { return t.findChild<QLabel*>(QLatin1String(nome))->text(); }
    static QCheckBox* caixa(Tela& t, const char* nome) { return t.findChild<QCheckBox*>(QLatin1String(nome)); }
};

TEST_F(AssistenteTela, OpensOnAClientWithAPgrAndOneWithout)
{
    // The second argument goes to TIPO_PGR: 1 is read back below as "PDCA", while the default 0 of
    // the other client is read as "5W2H".
    const int com = cliente(QStringLiteral("ALFA"), 1);
    // This one revision feeds two checks: its start on 1 March 2024 gives the last PGR base year
    // 2024 and the elaboration date 01/03/2024.
    zktest::novaRevisao(db(), com, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    const int sem = cliente(QStringLiteral("BETA"));

    dm->cliente().seleciona(com);
    {
        Tela t(*dm);
        t.show();
        EXPECT_EQ(texto(t, "pCliente"), QStringLiteral("Cliente: ALFA"));
        EXPECT_EQ(t._UltimoAnoBasePGR, 2024);
        EXPECT_EQ(t.TipoPGR, QStringLiteral("PDCA"));
        EXPECT_GE(t._UltimoAnoBasePCMSO, 2017);
        auto* anos = t.findChild<QComboBox*>(QStringLiteral("cbAnoBase"));
        ASSERT_GE(anos->count(), 1);
        EXPECT_EQ(anos->itemText(0), QStringLiteral("2017"));
        EXPECT_EQ(anos->currentText(), QString::number(t._UltimoAnoBasePCMSO));
        EXPECT_EQ(t.UltimaRevisaoPCMSO, QStringLiteral("REVISÃO: 01"));
        // Fresh installation: NR1 only, every part but the bibliography.
        EXPECT_TRUE(caixa(t, "cgMostrarNormasPGR_NR1")->isChecked());
        EXPECT_TRUE(caixa(t, "cgOpcoesPCMSO_0")->isChecked());
        EXPECT_FALSE(caixa(t, "cgOpcoesPCMSO_11")->isChecked());
        EXPECT_TRUE(caixa(t, "cgOpcoesPGR_5")->isChecked());
        // Entering the PGR tab fills the elaboration date from the start.
        auto* tabs = t.findChild<QTabWidget*>(QStringLiteral("pcAssistente"));
        tabs->setCurrentIndex(4);
        EXPECT_EQ(t.TipoImpressao, QStringLiteral("PGRNR1"));
        EXPECT_EQ(
            t.findChild<QLineEdit*>(QStringLiteral("edtDataElaboracaoPGR"))->text(), QStringLiteral("01/03/2024"));
    }

    dm->cliente().seleciona(sem);
    Tela t(*dm);
    t.show();
    // Without a revision the last PGR year is 0, and the elaboration date stays empty both at
    // opening and after the PGR tab is entered.
    EXPECT_EQ(t._UltimoAnoBasePGR, 0);
    EXPECT_EQ(t.TipoPGR, QStringLiteral("5W2H"));
    EXPECT_TRUE(t.findChild<QLineEdit*>(QStringLiteral("edtDataElaboracaoPGR"))->text().isEmpty());
    t.findChild<QTabWidget*>(QStringLiteral("pcAssistente"))->setCurrentIndex(4);
    EXPECT_TRUE(t.findChild<QLineEdit*>(QStringLiteral("edtDataElaboracaoPGR"))->text().isEmpty());
}

TEST_F(AssistenteTela, ChoicesComeBackAfterAPrintAndClicksRuleLikeCode)
{
    dm->cliente().seleciona(cliente(QStringLiteral("ALFA")));
    {
        // The inner block destroys this window before the second one is built, so what the second
        // shows has to come from storage.
        Tela t(*dm);
        t.show();
        QStringList vistos;
        // Records each change as key=state in order of arrival, whether it came from a click or
        // from a rule that changed another box.
        QObject::connect(
            &t.grupos(), &GrupoOpcoes::mudou, [&](const QString& k, bool m, bool) { vistos << k + (m ? "=1" : "=0"); });
        caixa(t, "cgMostrarDataCronograma")->click();
        // One click causes two changes: cgMostrarXCronograma=1 is reported first, then
        // cgMostrarDataCronograma=0 for the box it unticks.
        caixa(t, "cgMostrarXCronograma")->click(); // unticks the dates
        EXPECT_FALSE(caixa(t, "cgMostrarDataCronograma")->isChecked());
        // Set from code to a known state, so that the click on the same box below is certain to
        // untick it.
        t.grupos().marca(QStringLiteral("cgImprimirProtocolo"), true);
        caixa(t, "cg2em1")->click();
        caixa(t, "cgImprimirProtocolo")->click(); // hides and unticks "2 em 1"
        EXPECT_FALSE(caixa(t, "cg2em1")->isChecked());
        // isHidden tells whether the box itself was hidden. A test on isVisible would also be
        // false merely because the box sits on a tab that is not in front.
        EXPECT_TRUE(caixa(t, "cg2em1")->isHidden());
        // Only the first three entries are compared, since the receipt boxes have added their own
        // changes to the list by now.
        EXPECT_EQ(vistos.mid(0, 3),
            (QStringList { "cgMostrarDataCronograma=1", "cgMostrarXCronograma=1", "cgMostrarDataCronograma=0" }));

        caixa(t, "cgMostrarTermoMedicos")->click();
        caixa(t, "cgOcultarAcompPDCA")->click();
        // A click toggles, so this line and the next rely on the parts starting ticked, as they do
        // in a fresh installation.
        caixa(t, "cgOpcoesPCMSO_4")->click(); // NR7 off
        caixa(t, "cgOpcoesPGR_5")->click(); // the plan off (5W2H client)
        // Stores the choices directly, so the test needs no print.
        t.gravaEscolhas();
    }
    Tela t(*dm);
    t.show();
    EXPECT_TRUE(caixa(t, "cgMostrarTermoMedicos")->isChecked());
    EXPECT_TRUE(caixa(t, "cgOcultarAcompPDCA")->isChecked());
    EXPECT_TRUE(caixa(t, "cgMostrarXCronograma")->isChecked());
    EXPECT_FALSE(caixa(t, "cgMostrarDataCronograma")->isChecked());
    EXPECT_FALSE(caixa(t, "cgOpcoesPCMSO_4")->isChecked());
    // The neighbouring part was not touched and must still be ticked, which shows that the parts
    // are stored one by one.
    EXPECT_TRUE(caixa(t, "cgOpcoesPCMSO_3")->isChecked());
    // The PDCA key was left "1": the plan item still reads ticked.
    EXPECT_TRUE(caixa(t, "cgOpcoesPGR_5")->isChecked());
    // The box above cannot show that its unticking was stored, so the key is read straight from
    // the user's INI file. The client has type 0, and the "0" is therefore under the 5W2H key.
    EXPECT_EQ(zk::os::readIniValue(
                  Geral::ArquivoIniUsuario(m_pasta.path()), QStringLiteral("PGR"), QStringLiteral("PlanodeAcao5W2H")),
        QStringLiteral("0"));
}

} // namespace
