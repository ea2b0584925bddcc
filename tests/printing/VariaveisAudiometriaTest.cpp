// The audiometry's report variables: over a context as a table (result,
// means as numbers, opinion, dates, the signer's title by installation
// variant), and over the context loaded for a saved record: a record without
// audiometry prints "Normal" and zero means, an audiometry of another day is
// not the record's.
#include "printing/VariaveisAudiometria.h"

#include "FichaImpressaoFixture.h"
#include "medical_record/Audiometria.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;
namespace Sql = zk::data::Sql;

namespace {

// Unwraps the optional answer. EXPECT_TRUE is not fatal, so a name left unanswered marks the test
// failed and the null QVariant lets the remaining checks run. That matters where the expected text
// is empty: the null would compare equal to it, and the failure recorded here is what exposes the
// missing name.
QVariant valor(const Contexto& c, const char* nome)
{
    const auto v = valorAudiometria(c, QString::fromLatin1(nome));
    EXPECT_TRUE(v) << nome;
    return v.value_or(QVariant());
}

TEST(VariaveisAudiometria, AnswersOverTheContext)
{
    Contexto vazio;
    EXPECT_EQ(valor(vazio, "ResultadoAudio").toString(), QStringLiteral("Normal"));
    EXPECT_EQ(valor(vazio, "MediaDireita"), QVariant(0.0));
    EXPECT_EQ(valor(vazio, "MediaEsquerda"), QVariant(0.0));
    EXPECT_EQ(valor(vazio, "ParecerAudiologico").toString(), QString());
    EXPECT_EQ(valor(vazio, "Data_Exame_Audiometrico").toString(), QString());
    EXPECT_EQ(valor(vazio, "DataCalibracao").toString(), QString());
    EXPECT_FALSE(valorAudiometria(vazio, QStringLiteral("resultadoaudio"))); // names are exact
    EXPECT_FALSE(valorAudiometria(vazio, QStringLiteral("Nome_Cliente")));

    Contexto c;
    // The first mean is read back as the right ear and the second as the left. The second is
    // present but null, which must still print as zero.
    c.audiometria = { { QStringLiteral("RESULTADO"), QStringLiteral("A") },
        { QStringLiteral("MEDIA_TRITONAL_1"), 25.0 }, { QStringLiteral("MEDIA_TRITONAL_2"), QVariant() },
        { QStringLiteral("PARECER_AUDIOLOGICO"), QStringLiteral("Perda leve à esquerda") } };
    // The padding around the device name is deliberate: the answer is expected trimmed.
    c.parametrosGerais = { { QStringLiteral("AUDIOMETRO_UTILIZADO"), QStringLiteral(" AD-229 ") },
        { QStringLiteral("DATA_CALIBRACAO"), QDateTime(QDate(2024, 1, 15), QTime()) } };
    c.dataExameAudiometrico = QDate(2024, 2, 28);
    EXPECT_EQ(valor(c, "ResultadoAudio").toString(), QStringLiteral("Alterado"));
    EXPECT_EQ(valor(c, "MediaDireita").toDouble(), 25.0);
    EXPECT_EQ(valor(c, "MediaEsquerda"), QVariant(0.0)); // an ear without a mean
    EXPECT_EQ(valor(c, "ParecerAudiologico").toString(), QStringLiteral("Perda leve à esquerda"));
    EXPECT_EQ(valor(c, "Data_Exame_Audiometrico").toString(), QStringLiteral("28/02/2024"));
    EXPECT_EQ(valor(c, "Audiometro").toString(), QStringLiteral("AD-229"));
    EXPECT_EQ(valor(c, "DataCalibracao").toString(), QStringLiteral("15/01/2024"));
    // insert replaces the value under the same key, so this row now says N. The second reading has
    // to follow the changed context, not an earlier answer.
    c.audiometria.insert(QStringLiteral("RESULTADO"), QStringLiteral("N"));
    EXPECT_EQ(valor(c, "ResultadoAudio").toString(), QStringLiteral("Normal"));
}

TEST(VariaveisAudiometria, TheSignersTitleFollowsTheInstallation)
{
    // An entry may carry a client number after a colon. The record below belongs to client 7, so
    // "Variante02:7" changes the title while "Variante02:8" leaves the default, as the empty list
    // does.
    const struct {
        const char* variantes;
        const char* titulo;
    } casos[] = { { "", "Fonoaudiólogo(a)" }, { "Variante32", "Médico(a)" }, { "Variante02", "Médico(a)" },
        { "Variante30", "Médico(a)" }, { "Variante31", "Fonoaudiólogo(a)" }, { "Variante02:7", "Médico(a)" },
        { "Variante02:8", "Fonoaudiólogo(a)" } };
    Contexto c;
    c.ficha = { { QStringLiteral("ID_CLIENTE"), 7 } };
    zktest::InstalacaoGuard inst;
    for (const auto& k : casos) {
        // The setting is defined again on each pass, before the value is read, so a case does not
        // inherit the previous one's variant.
        inst.define(QStringLiteral("VariantesInstalacao"), QString::fromLatin1(k.variantes));
        EXPECT_EQ(valor(c, "Fono_Medico").toString(), QString::fromUtf8(k.titulo)) << k.variantes;
    }
}

// GoogleTest requires the tests of one suite to share a fixture class. The tests above use plain
// TEST, so those that need the database get a suite name of their own.
class VariaveisAudiometriaFicha : public zktest::impressao::FichaImpressaoTest { };

TEST_F(VariaveisAudiometriaFicha, TheRecordsAudiometryOnItsExamDayOnly)
{
    const int id = ficha({ { "DATA_EXAME", QDateTime(QDate(2024, 5, 2), QTime(10, 15)) } });
    // Loaded while the test has stored no audiometry. Later checks call contexto(id) again,
    // because they must see what was written in between.
    const Contexto sem = contexto(id);
    EXPECT_EQ(valor(sem, "ResultadoAudio").toString(), QStringLiteral("Normal"));
    EXPECT_EQ(valor(sem, "MediaDireita").toDouble(), 0.0);
    EXPECT_EQ(valor(sem, "MediaEsquerda").toDouble(), 0.0);
    EXPECT_TRUE(valor(sem, "ParecerAudiologico").toString().isEmpty());

    // A row of another day is not the record's.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AUDIOMETRIA (ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, DATA_EXAME, RESULTADO, "
                       "MEDIA_TRITONAL_1) VALUES (:C, :E, :F, :D, 'A', 70)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("F"), id },
            { QStringLiteral("D"), QDateTime(QDate(2024, 5, 1), QTime(10, 15)) } });
    // The inserted row has this record's client, employee and record id, and differs in the day: 1
    // May against 2 May. A lookup by record id alone would print "Alterado" here.
    EXPECT_EQ(valor(contexto(id), "ResultadoAudio").toString(), QStringLiteral("Normal"));

    const Audiometria::Chave k = Audiometria::garanteLinha(db(), Audiometria::chaveDaFicha(db(), id));
    // The edits below go into a.exame while a.lido stays as loaded; grava takes both, with the
    // same key used for loading.
    Audiometria::Carregado a = Audiometria::carrega(db(), k);
    // These are the three points the expected means are worked from. The right ear is flat at 40,
    // while the left gets 56, 57 and 59, so a skipped point or a swapped ear would change the
    // result.
    for (int i : { 1, 2, 4 }) {
        a.exame.ponto(Audiometria::Orelha::Direita, Audiometria::Conducao::Aerea, i).limiar = 40;
        a.exame.ponto(Audiometria::Orelha::Esquerda, Audiometria::Conducao::Aerea, i).limiar = 55 + i;
    }
    a.exame.resultado = QStringLiteral("A");
    a.exame.parecer = QStringLiteral("PAIR bilateral");
    Audiometria::grava(db(), k, a.exame, a.lido);
    const Contexto com = contexto(id);
    EXPECT_EQ(valor(com, "ResultadoAudio").toString(), QStringLiteral("Alterado"));
    // The row inserted earlier holds 70 in this column, so 40 also shows that the mean comes from
    // the exam just saved.
    EXPECT_EQ(valor(com, "MediaDireita").toDouble(), 40.0);
    EXPECT_EQ(valor(com, "MediaEsquerda").toDouble(), 57.0); // (56 + 57 + 59) / 3, the remainder dropped
    EXPECT_EQ(valor(com, "ParecerAudiologico").toString(), QStringLiteral("PAIR bilateral"));
}

} // namespace
