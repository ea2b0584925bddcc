// The audiometry's rules: the tritonal mean and its classes as a table of
// cases at every bound, and the row over a real database: created once per
// record and exam day, the marks written as 1 or null and read back, a
// cleared threshold clearing its ear's stored mean, another desk's change
// refused with nothing written.
#include "medical_record/Audiometria.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace Audiometria;

namespace {

// One line of the table. An empty media means that the ear has no mean, and then both texts are
// null too. The texts hold accented letters and are read as UTF-8.
struct CasoMedia {
    std::optional<int> t500, t1000, t2000;
    std::optional<int> media;
    const char* grau; // nullptr: no classes
    const char* fala;
};

// Each class is tried on both sides of its limits: 25/26, 40/41, 55/56, 70/71 and 91/92. The mean
// is an integer division, so 25+25+26 = 76 gives 25 and stays in the first class, and 90+91+93 =
// 274 gives 91 and stays "severo". A negative value is not averaged in: -5, 30, 30 would give 18,
// but the expected result is no mean.
const CasoMedia kCasosMedia[] = {
    { 25, 25, 26, 25, "não significativo", "sem dificuldade" }, // the remainder is dropped
    { 26, 26, 26, 26, "leve", "dificuldade somente na fala fraca" },
    { 0, 0, 0, 0, "não significativo", "sem dificuldade" },
    { 40, 40, 40, 40, "leve", "dificuldade somente na fala fraca" },
    { 41, 41, 41, 41, "moderado", "frequente dificuldade com fala normal" },
    { 55, 55, 55, 55, "moderado", "frequente dificuldade com fala normal" },
    { 56, 56, 56, 56, "marcado (tradução literal)", "frequente dificuldade com fala intensa" },
    { 70, 70, 70, 70, "marcado (tradução literal)", "frequente dificuldade com fala intensa" },
    { 71, 71, 71, 71, "severo", "só entende fala gritada/amplificada" },
    { 91, 91, 91, 91, "severo", "só entende fala gritada/amplificada" }, // the last bound includes its value
    { 92, 92, 92, 92, "profundo", "não entende a fala mesmo com amplificação" },
    { 90, 91, 93, 91, "severo", "só entende fala gritada/amplificada" },
    { 120, 120, 120, 120, "profundo", "não entende a fala mesmo com amplificação" },
    { -5, 30, 30, std::nullopt, nullptr, nullptr }, // a negative threshold blocks the ear
    { 30, 30, -1, std::nullopt, nullptr, nullptr },
    { 30, std::nullopt, 30, std::nullopt, nullptr, nullptr }, // a missing one too
    { std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr, nullptr },
};

// Each case runs once per ear, with values placed around the three thresholds that would change
// the result if they were read by mistake.
TEST(AudiometriaMedia, MeanAndClassesOfEachEarFromItsOwnAirThresholds)
{
    for (const CasoMedia& k : kCasosMedia) {
        for (Orelha o : { Orelha::Direita, Orelha::Esquerda }) {
            // A missing threshold is shown as -999 in the failure message, to keep it apart from a
            // real 0 or -5.
            SCOPED_TRACE(testing::Message() << (o == Orelha::Direita ? "OD " : "OE ") << k.t500.value_or(-999) << "/"
                                            << k.t1000.value_or(-999) << "/" << k.t2000.value_or(-999));
            Exame e;
            const Orelha outra = o == Orelha::Direita ? Orelha::Esquerda : Orelha::Direita;
            // Points 1, 2 and 4 are 500, 1000 and 2000 Hz. The index is a position in the
            // frequency list, where 3 is 1500 Hz, so the three are not consecutive.
            e.ponto(o, Conducao::Aerea, 1).limiar = k.t500;
            e.ponto(o, Conducao::Aerea, 2).limiar = k.t1000;
            e.ponto(o, Conducao::Aerea, 4).limiar = k.t2000;
            // Bone thresholds and the other frequencies take no part.
            e.ponto(o, Conducao::Ossea, 1).limiar = 100;
            // Sits between two thresholds that do count. With 26, 26, 26 a mean over points 1 to 4
            // would be 178/4 = 44 and change the class from "leve" to "moderado".
            e.ponto(o, Conducao::Aerea, 3).limiar = 100;
            // The other ear receives one of its three thresholds, which is not enough for a mean;
            // the last check of the loop confirms it.
            e.ponto(outra, Conducao::Aerea, 2).limiar = 10;
            const ParecerOrelha p = parecerOrelha(e, o);
            EXPECT_EQ(p.media, k.media);
            // A null text in the table stands for an empty class. QString treats a null and an
            // empty string as equal, so either passes.
            EXPECT_EQ(p.classes.grauHandicap, k.grau ? QString::fromUtf8(k.grau) : QString());
            EXPECT_EQ(p.classes.habilidadeFala, k.fala ? QString::fromUtf8(k.fala) : QString());
            EXPECT_FALSE(parecerOrelha(e, outra).media);
        }
    }
}

// The column name is composed as ear, conduction and frequency, with a suffix for a mark. Index 0
// is 250 and index 8 is 8000, which gives nine frequencies.
TEST(AudiometriaMedia, ColumnsFollowEarConductionAndFrequency)
{
    EXPECT_EQ(coluna(Orelha::Direita, Conducao::Aerea, 0), QStringLiteral("OD_A_250"));
    EXPECT_EQ(coluna(Orelha::Esquerda, Conducao::Ossea, 8), QStringLiteral("OE_O_8000"));
    EXPECT_EQ(colunaMarca(Orelha::Direita, Conducao::Ossea, 3, Marca::Mascara), QStringLiteral("OD_O_1500_MASC"));
    EXPECT_EQ(colunaMarca(Orelha::Esquerda, Conducao::Aerea, 6, Marca::Ausencia), QStringLiteral("OE_A_4000_AUS"));
    EXPECT_EQ(colunaMedia(Orelha::Esquerda), QStringLiteral("MEDIA_TRITONAL_2"));
    // 2 ears x 2 conductions x 9 frequencies x 3 columns (the threshold and its two marks) = 108,
    // plus four columns outside that grid.
    EXPECT_EQ(colunasEditadas().size(), 108 + 4);
    // The set drops duplicates, so the same 112 here proves that no column is listed twice.
    EXPECT_EQ(QSet<QString>(colunasEditadas().cbegin(), colunasEditadas().cend()).size(), 112);
}

// Each test starts with one record examined on 1 March 2024 at 09:30 and no audiometry row. Rows
// appear when a test calls garanteLinha.
class AudiometriaBanco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        empregado = zktest::makeEmployee(db(), cliente);
        ficha = zktest::makeRecord(db(), empregado, { { "DATA_EXAME", QDateTime(QDate(2024, 3, 1), QTime(9, 30)) } });
    }
    // Counts the rows of the record over all exam days, so a second day shows up as 2.
    int linhas()
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } })
            .toInt();
    }
    // A column name cannot be bound as a parameter, so it is checked as an identifier before being
    // joined to the SQL. The query does not filter by exam day and is meant for tests that keep a
    // single row. Inside the fixture this name hides the free function coluna, which is why one
    // test writes Audiometria::coluna in full.
    QVariant coluna(const QString& c)
    {
        Sql::requireIdentifier(c);
        return Sql::value(db(),
            QStringLiteral("SELECT ") + c + QStringLiteral(" FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } });
    }
    int cliente = 0, empregado = 0, ficha = 0;
};

TEST_F(AudiometriaBanco, RowCreatedOncePerRecordAndExamDay)
{
    // The key is built from the record alone; client and employee come out of the database.
    const Chave k = chaveDaFicha(db(), ficha);
    EXPECT_EQ(k.idCliente, cliente);
    EXPECT_EQ(k.idEmpregado, empregado);
    // Looking a row up does not create it, unlike garanteLinha below.
    EXPECT_FALSE(localiza(db(), k));
    const Chave criada = garanteLinha(db(), k);
    // Called again with the original key, not with the one returned, as a second opening of the
    // same record would do. It has to find the first row instead of adding another.
    const Chave achada = garanteLinha(db(), k);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(achada.dataExame, criada.dataExame);

    // A new exam date starts a new row; the earlier one stays.
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET DATA_EXAME = :D WHERE ID_FICHA = :F"),
        { { QStringLiteral("D"), QDateTime(QDate(2024, 3, 2), QTime(8, 0)) }, { QStringLiteral("F"), ficha } });
    // The key carries the exam date, so it must be read again after the update; k would still lead
    // to the earlier row.
    const Chave nova = chaveDaFicha(db(), ficha);
    EXPECT_FALSE(localiza(db(), nova));
    garanteLinha(db(), nova);
    EXPECT_EQ(linhas(), 2);
    // The new day's row does not inherit thresholds.
    EXPECT_FALSE(carrega(db(), nova).exame.ponto(Orelha::Direita, Conducao::Aerea, 0).limiar);
}

// The exam date is part of the key, so without it no key can be made. A record that does not exist
// fails with the same error type.
TEST_F(AudiometriaBanco, RecordWithoutExamDateHasNoAudiometry)
{
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET DATA_EXAME = NULL WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), ficha } });
    EXPECT_THROW(chaveDaFicha(db(), ficha), zk::Error);
    EXPECT_THROW(chaveDaFicha(db(), ficha + 1000), zk::Error);
}

TEST_F(AudiometriaBanco, MarksAreStoredAsOneOrNullAndReadBack)
{
    const Chave k = garanteLinha(db(), chaveDaFicha(db(), ficha));
    // Carregado holds the exam to edit and, in lido, the values as they were read. grava needs
    // both to tell whether the row changed in between.
    Carregado c = carrega(db(), k);
    Exame& e = c.exame;
    // The order in the braces is threshold, absence, masking. The second point shows it: { 10,
    // false, true } must come back with MASC set and AUS null.
    e.ponto(Orelha::Direita, Conducao::Aerea, 6) = { 40, true, true };
    e.ponto(Orelha::Direita, Conducao::Ossea, 0) = { 10, false, true };
    e.ponto(Orelha::Esquerda, Conducao::Aerea, 8) = { 90, true, false };
    e.ponto(Orelha::Esquerda, Conducao::Ossea, 2) = { std::nullopt, false, false };
    e.parecer = QStringLiteral("Perda leve\nà direita");
    e.resultado = QStringLiteral("A");
    grava(db(), k, e, c.lido);

    EXPECT_EQ(coluna(QStringLiteral("OD_A_4000_AUS")).toInt(), 1);
    EXPECT_EQ(coluna(QStringLiteral("OD_A_4000_MASC")).toInt(), 1);
    EXPECT_EQ(coluna(QStringLiteral("OD_O_250_MASC")).toInt(), 1);
    // An unticked mark is stored as null and not as 0.
    EXPECT_TRUE(coluna(QStringLiteral("OD_O_250_AUS")).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("OE_A_8000_MASC")).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("OE_O_1000")).isNull());
    EXPECT_EQ(coluna(QStringLiteral("RESULTADO")).toString(), QStringLiteral("A"));

    const Carregado lido = carrega(db(), k);
    // Compares all 36 points with their marks, including those left untouched, so a value written
    // to a neighbouring column would be caught.
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda })
        for (Conducao cd : { Conducao::Aerea, Conducao::Ossea })
            for (int i = 0; i < kFrequencias; ++i)
                EXPECT_EQ(lido.exame.ponto(o, cd, i), e.ponto(o, cd, i)) << Audiometria::coluna(o, cd, i).toStdString();
    EXPECT_EQ(lido.exame.parecer, e.parecer);
    EXPECT_EQ(lido.exame.resultado, QStringLiteral("A"));

    // Unticking clears the column back to null.
    Exame e2 = lido.exame;
    e2.ponto(Orelha::Direita, Conducao::Aerea, 6).mascarado = false;
    // The baseline is the one read after the first save. c.lido describes the row as it was before
    // that save and no longer matches it.
    grava(db(), k, e2, lido.lido);
    EXPECT_TRUE(coluna(QStringLiteral("OD_A_4000_MASC")).isNull());
    // The two marks of one point are independent: clearing one leaves the other.
    EXPECT_EQ(coluna(QStringLiteral("OD_A_4000_AUS")).toInt(), 1);
}

// The test does not set the means itself. grava derives them from the thresholds, the right ear
// into MEDIA_TRITONAL_1 and the left into MEDIA_TRITONAL_2.
TEST_F(AudiometriaBanco, StoredMeanFollowsTheThresholdsAndClearsWithThem)
{
    const Chave k = garanteLinha(db(), chaveDaFicha(db(), ficha));
    Carregado c = carrega(db(), k);
    for (int i : { 1, 2, 4 }) {
        c.exame.ponto(Orelha::Direita, Conducao::Aerea, i).limiar = 30;
        c.exame.ponto(Orelha::Esquerda, Conducao::Aerea, i).limiar = 50;
    }
    grava(db(), k, c.exame, c.lido);
    EXPECT_EQ(coluna(QStringLiteral("MEDIA_TRITONAL_1")).toInt(), 30);
    EXPECT_EQ(coluna(QStringLiteral("MEDIA_TRITONAL_2")).toInt(), 50);

    // Loaded again so that the second save starts from the row the first one wrote.
    Carregado d = carrega(db(), k);
    // The two ears lose their means in different ways: the right one by a missing threshold, the
    // left one by a negative one.
    d.exame.ponto(Orelha::Direita, Conducao::Aerea, 2).limiar.reset(); // cleared
    d.exame.ponto(Orelha::Esquerda, Conducao::Aerea, 4).limiar = -5; // blocked
    grava(db(), k, d.exame, d.lido);
    EXPECT_TRUE(coluna(QStringLiteral("MEDIA_TRITONAL_1")).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("MEDIA_TRITONAL_2")).isNull());
    // The negative threshold is still stored as typed; it takes away the mean, not the value.
    EXPECT_EQ(coluna(QStringLiteral("OE_A_2000")).toInt(), -5);
}

// The other desk writes between this desk's load and its save, on a column this desk also edits.
TEST_F(AudiometriaBanco, AnotherDesksChangeIsRefusedAndNothingWritten)
{
    const Chave k = garanteLinha(db(), chaveDaFicha(db(), ficha));
    Carregado c = carrega(db(), k);
    {
        // A second connection to the same database file plays the other desk. The block closes it
        // before the save below.
        zk::data::Connection outra(QStringLiteral("audiometria-outra-mesa"));
        zk::data::ConnectionParams p;
        p.database = dbPath();
        outra.open(p);
        Sql::exec(outra, QStringLiteral("UPDATE AUDIOMETRIA SET OD_A_250 = 15 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } });
    }
    c.exame.ponto(Orelha::Direita, Conducao::Aerea, 0).limiar = 60;
    // This column was not touched by the other desk, so it could have been saved by itself. Its
    // staying null at the end proves that the save is refused as a whole.
    c.exame.ponto(Orelha::Esquerda, Conducao::Aerea, 0).limiar = 70;
    EXPECT_THROW(grava(db(), k, c.exame, c.lido), zk::ConflictError);
    EXPECT_EQ(coluna(QStringLiteral("OD_A_250")).toInt(), 15);
    EXPECT_TRUE(coluna(QStringLiteral("OE_A_250")).isNull());
}

// The summary is found by client, employee, record and day. The day is passed without a time,
// although the exam was at 09:30.
TEST_F(AudiometriaBanco, PrintoutSummaryByTheRecordsExamDay)
{
    // Before the audiometry exists the result is an empty map, not an error.
    EXPECT_TRUE(resumoDaFicha(db(), cliente, empregado, ficha, QDate(2024, 3, 1)).isEmpty());
    const Chave k = garanteLinha(db(), chaveDaFicha(db(), ficha));
    Carregado c = carrega(db(), k);
    // Only the left ear gets thresholds, so the summary must show a null mean for the right one
    // and 45 for the left.
    for (int i : { 1, 2, 4 })
        c.exame.ponto(Orelha::Esquerda, Conducao::Aerea, i).limiar = 45;
    c.exame.resultado = QStringLiteral("N");
    c.exame.parecer = QStringLiteral("Normal à direita");
    grava(db(), k, c.exame, c.lido);
    const QVariantMap r = resumoDaFicha(db(), cliente, empregado, ficha, QDate(2024, 3, 1));
    EXPECT_EQ(r.value(QStringLiteral("RESULTADO")).toString(), QStringLiteral("N"));
    EXPECT_TRUE(r.value(QStringLiteral("MEDIA_TRITONAL_1")).isNull());
    EXPECT_EQ(r.value(QStringLiteral("MEDIA_TRITONAL_2")).toInt(), 45);
    EXPECT_EQ(r.value(QStringLiteral("PARECER_AUDIOLOGICO")).toString(), QStringLiteral("Normal à direita"));
    // Another day or another record finds nothing.
    EXPECT_TRUE(resumoDaFicha(db(), cliente, empregado, ficha, QDate(2024, 3, 2)).isEmpty());
    // Client, employee and day are right here and only the record differs, which is enough to find
    // nothing.
    EXPECT_TRUE(resumoDaFicha(db(), cliente, empregado, ficha + 1, QDate(2024, 3, 1)).isEmpty());
}

} // namespace

namespace {

// Covers what the drawing takes from an exam: the line joins air points alone, while the symbols
// cover both conductions.
TEST(AudiometriaDesenho, AirJoinedInFrequencyOrderBoneNeverNegativeNotDrawn)
{
    Exame e;
    // Typed out of order; the line still follows the frequencies.
    e.ponto(Orelha::Direita, Conducao::Aerea, 6) = { 40, true, true };
    e.ponto(Orelha::Direita, Conducao::Aerea, 0) = { 10, false, false };
    // A negative threshold gets no symbol and does not break the line, which goes from the point
    // before it straight to the one after.
    e.ponto(Orelha::Direita, Conducao::Aerea, 3) = { -5, false, false };
    e.ponto(Orelha::Direita, Conducao::Aerea, 2) = { 0, false, true };
    e.ponto(Orelha::Direita, Conducao::Ossea, 1) = { 15, false, false };
    e.ponto(Orelha::Direita, Conducao::Ossea, 4) = { 20, true, false };
    e.ponto(Orelha::Direita, Conducao::Ossea, 5) = { std::nullopt, true, true }; // marks alone draw nothing
    e.ponto(Orelha::Esquerda, Conducao::Aerea, 1) = { 70, false, false };

    const Desenho d = desenho(e, Orelha::Direita);
    // The horizontal position is 10 x (index + 2): index 0 falls at 20, index 2 at 40 and index 6
    // at 80. The vertical one is the threshold itself.
    const QVector<QPair<double, double>> linha { { 20, 10 }, { 40, 0 }, { 80, 40 } };
    EXPECT_EQ(d.linhaAerea, linha);
    // Air and bone symbols are mixed in frequency order. The last two flags are masking and then
    // absence, the reverse of the order used to fill a point: { 20, true, false } above becomes
    // false, true here.
    const QVector<Simbolo> simbolos {
        { 20, 10, Conducao::Aerea, false, false },
        { 30, 15, Conducao::Ossea, false, false },
        { 40, 0, Conducao::Aerea, true, false },
        { 60, 20, Conducao::Ossea, false, true },
        { 80, 40, Conducao::Aerea, true, true },
    };
    EXPECT_EQ(d.simbolos, simbolos);
    // The left ear's lone threshold gives a line of one point, with nothing taken from the right
    // ear.
    EXPECT_EQ(desenho(e, Orelha::Esquerda).linhaAerea, (QVector<QPair<double, double>> { { 30, 70 } }));
}

} // namespace
