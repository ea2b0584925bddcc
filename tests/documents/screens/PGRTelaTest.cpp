// "Visualizar P&GR" on the document assistant offscreen: the checks'
// refusal reaches the operator and nothing is shown; a client's PGR goes
// through its data and pages to the shared preview, its delivery protocol
// after it with the programme's period.
#include "AssistenteFixture.h"
#include "documents/ImpressaoPGR.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "pgr/RevisoesPGR.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

class PGRTela : public zktest::AssistenteTelaTest {
protected:
    void SetUp() override
    {
        zktest::AssistenteTelaTest::SetUp();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            vistos << std::pair { titulo, r.dump() };
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        zktest::AssistenteTelaTest::TearDown();
    }
    static void clica(Tela& t, const char* nome) { t.findChild<QPushButton*>(QLatin1String(nome))->click(); }
    static QCheckBox* caixa(Tela& t, const char* nome) { return t.findChild<QCheckBox*>(QLatin1String(nome)); }
    QList<std::pair<QString, QString>> vistos;
};

TEST_F(PGRTela, WithoutAPgrTheRefusalIsShownAndNothingPrints)
{
    dm->cliente().seleciona(cliente(QStringLiteral("BETA")));
    zktest::DialogosGuard dialogos;
    Tela t(*dm);
    t.show();
    caixa(t, "cgOpcoesPGR_2")->setChecked(false); // no pre-introduction
    clica(t, "bbPGR");
    EXPECT_TRUE(dialogos->mostrou(ImpressaoPGR::kSemPGR)) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(PGRTela, TheClientsPgrAndItsProtocolReachThePreview)
{
    const int cli = cliente(QStringLiteral("ALFA [MATRIZ]"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    Tela t(*dm);
    t.show();
    caixa(t, "cgOpcoesPGR_2")->setChecked(false);
    if (!caixa(t, "cgImprimirProtocolo")->isChecked())
        caixa(t, "cgImprimirProtocolo")->click();
    clica(t, "bbPGR");
    ASSERT_EQ(vistos.size(), 2) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(vistos.at(0).first, QStringLiteral("PGR"));
    const QString& pgr = vistos.at(0).second;
    EXPECT_TRUE(pgr.contains(QStringLiteral("\"PGR\""))) << pgr.left(2000).toStdString();
    EXPECT_TRUE(pgr.contains(QStringLiteral("SETOR: ALMOXARIFADO")));
    EXPECT_TRUE(pgr.contains(QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS")));
    EXPECT_EQ(vistos.at(1).first, QStringLiteral("Protocolo"));
    EXPECT_TRUE(vistos.at(1).second.contains(QStringLiteral("01/03/2024 A 01/03/2025")))
        << vistos.at(1).second.toStdString();
    EXPECT_TRUE(vistos.at(1).second.contains(QStringLiteral("ALFA [MATRIZ]")));
}

} // namespace

namespace {

TEST_F(PGRTela, RuralAndErgonomicVariantsTitleTheDocument)
{
    const int cli = cliente(QStringLiteral("GAMA"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "CAMPO" } });
    zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    const struct {
        const char* opcao;
        const char* titulo;
        const char* extenso;
    } casos[] = { { "cgPGRTR", "\"PGRTR\"", "RISCOS NO TRABALHO RURAL" },
        { "cgPGRAET", "\"A.E.T.\"", "ANÁLISE ERGONÔMICA NO TRABALHO" } };
    for (const auto& c : casos) {
        vistos.clear();
        Tela t(*dm);
        t.show();
        caixa(t, "cgOpcoesPGR_2")->setChecked(false);
        if (caixa(t, "cgImprimirProtocolo")->isChecked())
            caixa(t, "cgImprimirProtocolo")->click();
        if (!caixa(t, c.opcao)->isChecked())
            caixa(t, c.opcao)->click();
        clica(t, "bbPGR");
        ASSERT_EQ(vistos.size(), 1) << c.opcao << " " << dialogos->textos().join(u'|').toStdString();
        EXPECT_TRUE(vistos.at(0).second.contains(QString::fromUtf8(c.titulo))) << c.opcao;
        EXPECT_TRUE(vistos.at(0).second.contains(QString::fromUtf8(c.extenso))) << c.opcao;
        caixa(t, c.opcao)->click(); // remembered otherwise
        t.gravaEscolhas();
    }
}

} // namespace
