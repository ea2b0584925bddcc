// The audiogram printout of a saved audiometry from the rules alone: the
// installation's template, both ears drawn from the saved thresholds, the
// saved result and opinion, exported to PDF and read back.
#include "printing/MontagemImpressao.h"
#include "printing/VariaveisAudiometria.h"

#include "FichaImpressaoFixture.h"
#include "medical_record/Audiometria.h"
#include "platform/report/Render.h"
#include "support/InstalacaoGuard.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

using AudiogramasPdfTest = zktest::impressao::FichaImpressaoTest;

TEST_F(AudiogramasPdfTest, TheSavedAudiometryPrintsWithBothAudiogramsOnEachInstallationsTemplate)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    const int f = ficha();
    const Audiometria::Chave k = Audiometria::garanteLinha(db(), Audiometria::chaveDaFicha(db(), f));
    // The run's context is taken before the audiometry screen saves.
    const Contexto antes = contexto(f);
    Audiometria::Carregado a = Audiometria::carrega(db(), k);
    using Audiometria::Conducao;
    using Audiometria::Orelha;
    for (int i : { 1, 2, 4 }) {
        a.exame.ponto(Orelha::Direita, Conducao::Aerea, i).limiar = 30;
        a.exame.ponto(Orelha::Esquerda, Conducao::Aerea, i).limiar = 45;
    }
    a.exame.resultado = QStringLiteral("A");
    a.exame.parecer = QStringLiteral("Perda auditiva leve à esquerda.");
    Audiometria::grava(db(), k, a.exame, a.lido);

    zktest::InstalacaoGuard inst;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        const char* variante;
        const char* modelo;
    } casos[] = { { "VARIANTE_D", "frAvaliacaoAudiologicaGraficoVariante31" },
        { "VARIANTE_K", "frAvaliacaoAudiologicaGraficoVariante06" } };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.variante);
        inst.define(QStringLiteral("VarianteInstalacao"), QString::fromLatin1(caso.variante));
        ASSERT_TRUE(temTelaAudiometria());
        ASSERT_EQ(modeloAudiogramas(), QString::fromLatin1(caso.modelo));
        Contexto ctx = antes;
        preparaAudiogramas(db(), k, a.exame, ctx);
        const zk::report::PreparedReport r = MontagemImpressao().monta(modeloAudiogramas(), ctx);
        // Both ears drawn, each on its own picture.
        EXPECT_EQ(r.dump().count(QStringLiteral("image 800x560")), 2) << r.dump().toStdString();
        EXPECT_NE(ctx.audiogramaOD, ctx.audiogramaOE);
        const QString pdf = dir.filePath(QString::fromLatin1(caso.modelo) + QStringLiteral(".pdf"));
        zk::report::exportPdf(r, pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        for (const char* visto : { "AVALIAÇÃO AUDIOMÉTRICA OCUPACIONAL", "ORELHA DIREITA", "Resultado: Alterado",
                 "Perda auditiva leve à esquerda." })
            EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto << "\n--- in ---\n" << texto.toStdString();
    }
    // Elsewhere there is no audiometry screen and nothing to print.
    inst.define(QStringLiteral("VarianteInstalacao"), QString());
    EXPECT_FALSE(temTelaAudiometria());
}

} // namespace
