// The measurements of a GHE as the document prints them: two places saved
// through the measurement editor, one with noise, heat and vibration, the
// other with illuminance (natural and supplementary) and dust; the kinds
// with a date only, by place, the words of the occurrences and the light
// kinds, "." for a blank observation, the hidden occurrences, and nothing
// for another GHE.
#include "documents/MedicoesPGR.h"

#include "pgr/AvaliacoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

namespace M = MedicoesPGR;
namespace Sql = zk::data::Sql;

// One client and one sector carry two GHEs of the same revision. SetUp stores two evaluations
// under ghe and none under outro, so a test can tell what the grouping finds from what it must
// leave out.
class MedicoesPGRDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already work on db().
        zktest::DbTest::SetUp();
        const int cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "USINAGEM" } });
        const PGR::Revisao rev = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), rev, setor);
        // outro shares revision and sector with ghe, so an empty result for it shows that
        // measurements are picked by GHE and not by sector alone.
        outro = InventarioPGR::incluiGHE(db(), rev, setor);
        zktest::perigoNoGHE(db(), ghe);
        zktest::perigoNoGHE(db(), outro);
        const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));
        // Place B is saved before place A, while the test expects A first: the order printed comes
        // from the place, not from the order of saving. This evaluation gives two rows in
        // avaliacoes (noise, heat) and one in vibracao.
        mede("B - TORNO",
            { { "RUIDO_DATA_MEDICAO", dia }, { "RUIDO_MEDIDO", "88,5" }, { "RUIDO_OCORRENCIA", 1 },
                { "RUIDO_OBS", "MEDIDO NA JORNADA" }, { "TEMP_DATA_MEDICAO", dia }, { "TEMP_IBUTG_LOCAL", "26,1" },
                { "TEMP_OCORRENCIA", 7 }, { "VIBRACAO_DATA_MEDICAO", dia }, { "VIBRACAO_RESULTADO_MG", "1,1" },
                { "VIBRACAO_FONTE_GERADORA", "LIXADEIRA" },
                // Measured values for a kind without a date are not printed.
                { "ILU_VLR_MEDIDO", "999" } });
        // No ILU_OBS is given, which is the blank observation expected as ".". The two light kinds
        // are flags joined with |, leaving the artificial one unset.
        mede("A - PRENSA",
            { { "ILU_DATA_MEDICAO", dia }, { "ILU_VLR_MEDIDO", "350" }, { "ILU_VLR_EXIGIDO", "500" },
                { "ILU_TIPO", AvaliacoesPGR::Natural | AvaliacoesPGR::Suplementar }, { "ILU_OCORRENCIA", 0 },
                { "POE_DATA_MEDICAO", dia }, { "SILICA_LIVRE_TWA", "0,05" } });
    }
    // Saves one evaluation the way the editor does: create the row, open it by its id, set the
    // place and the given fields, then store. Fields absent from valores keep what the editor put
    // there, such as the noise instrument.
    void mede(const char* local, const QVariantMap& valores)
    {
        const int id = AvaliacoesPGR::inclui(db(), ghe);
        zk::data::DataSet ds(db());
        AvaliacoesPGR::abre(ds, ghe, id);
        ds.setValue(QStringLiteral("LOCAL_AVALIADO"), QString::fromUtf8(local));
        for (auto it = valores.begin(); it != valores.end(); ++it)
            ds.setValue(it.key(), it.value());
        AvaliacoesPGR::grava(db(), ds, ghe);
    }
    int setor = 0;
    PGR::GHE ghe, outro;
};

TEST_F(MedicoesPGRDb, KindsWithADateGoIntoTheirTablesByPlace)
{
    const M::Medicoes m = M::processa(db(), ghe, false);
    // Illuminance at A plus noise and heat at B make three; dust and vibration go to their own
    // lists. ASSERT stops here on a wrong count, since indices 0 to 2 are read next.
    ASSERT_EQ(m.avaliacoes.size(), 3);
    const M::Avaliacao& ilu = m.avaliacoes[0];
    EXPECT_EQ(ilu.localAvaliado, QStringLiteral("A - PRENSA"));
    EXPECT_EQ(ilu.tipoMedicao, QStringLiteral("ILUMINÂNCIA"));
    EXPECT_EQ(ilu.valorMedido, QStringLiteral("350"));
    EXPECT_EQ(ilu.exigido, QStringLiteral("500"));
    EXPECT_EQ(ilu.valorExigidoUnidade, QStringLiteral("lux"));
    // Natural, artificial and supplementary joined in that order, so one comparison covers the
    // three columns.
    EXPECT_EQ(ilu.luzNatural + ilu.luzArtificial + ilu.luzSuplementar, QStringLiteral("SimNãoSim"));
    EXPECT_EQ(ilu.ocorrencia, QStringLiteral("Contínuo"));
    EXPECT_EQ(ilu.obs, QStringLiteral("."));
    EXPECT_EQ(ilu.descricaoSetor, QStringLiteral("USINAGEM"));
    EXPECT_EQ(ilu.dataMedicao, QDate(2024, 3, 5));

    const M::Avaliacao& ruido = m.avaliacoes[1];
    EXPECT_EQ(ruido.tipoMedicao, QStringLiteral("RUÍDO"));
    EXPECT_EQ(ruido.valorMedido + ruido.valorMedidoUnidade, QStringLiteral("88,5dB(A)"));
    EXPECT_EQ(ruido.ocorrencia, QStringLiteral("Intermitente"));
    EXPECT_EQ(ruido.obs, QStringLiteral("MEDIDO NA JORNADA"));
    EXPECT_EQ(ruido.instrumentoUtilizado, QStringLiteral("DECIBELÍMETRO")); // the editor's default
    // A kind other than light leaves the light columns empty instead of printing "Não".
    EXPECT_TRUE(ruido.luzNatural.isEmpty());
    const M::Avaliacao& calor = m.avaliacoes[2];
    EXPECT_EQ(calor.tipoMedicao, QStringLiteral("TEMPERATURA"));
    EXPECT_EQ(calor.ibutgLocal, QStringLiteral("26,1"));
    // Heat reports its reading in ibutgLocal, so the general value column stays empty.
    EXPECT_TRUE(calor.valorMedido.isEmpty());
    // The three stored codes and their words: 0 gives "Contínuo", 1 "Intermitente" and 7
    // "Eventual".
    EXPECT_EQ(calor.ocorrencia, QStringLiteral("Eventual"));

    ASSERT_EQ(m.poeira.size(), 1);
    EXPECT_EQ(m.poeira[0].campos.value(QStringLiteral("TIPO_MEDICAO")).toString(), QStringLiteral("NÍVEIS DE POEIRA"));
    EXPECT_EQ(m.poeira[0].campos.value(QStringLiteral("SILICA_LIVRE_TWA")).toString(), QStringLiteral("0,05"));
    // mede never set the particle size; the first entry of the list is the default expected here.
    EXPECT_EQ(m.poeira[0].campos.value(QStringLiteral("POEIRA_TAMANHO_PARTICULA")).toString(),
        AvaliacoesPGR::tamanhosParticulas().constFirst());
    EXPECT_TRUE(m.gases.isEmpty());
    ASSERT_EQ(m.vibracao.size(), 1);
    EXPECT_EQ(m.vibracao[0].localAvaliado, QStringLiteral("B - TORNO"));
    // The printed field names differ from the stored ones: VIBRACAO_RESULTADO_MG comes out as
    // Resultado_MG.
    EXPECT_EQ(m.vibracao[0].campos.value(QStringLiteral("Resultado_MG")).toString(), QStringLiteral("1,1"));
    EXPECT_EQ(m.vibracao[0].campos.value(QStringLiteral("FonteGeradora")).toString(), QStringLiteral("LIXADEIRA"));
}

TEST_F(MedicoesPGRDb, HiddenOccurrencesAndOtherGHEs)
{
    for (const M::Avaliacao& a : M::processa(db(), ghe, true).avaliacoes)
        EXPECT_TRUE(a.ocorrencia.isEmpty()) << a.tipoMedicao.toStdString();
    const M::Medicoes vazio = M::processa(db(), outro, false);
    EXPECT_TRUE(vazio.avaliacoes.isEmpty() && vazio.poeira.isEmpty() && vazio.vibracao.isEmpty());
    // A copy of ghe that keeps its other keys and loses only the sector: without a sector nothing
    // is returned, although the GHE has measurements.
    PGR::GHE semSetor = ghe;
    semSetor.idSetor = 0;
    EXPECT_TRUE(M::processa(db(), semSetor, false).avaliacoes.isEmpty());
}

} // namespace
