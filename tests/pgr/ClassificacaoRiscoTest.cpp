// The risk classification over all 125 inputs against the matrix, the
// words, the deadlines and the stored colour texts, and the colour texts
// converted both ways.
#include "pgr/ClassificacaoRisco.h"
#include "pgr/CoresPGR.h"

#include <gtest/gtest.h>

namespace {

using namespace ClassificacaoRisco;

// The matrix as printed: row = severity level, column = probability.
const char* const kMatriz[5] = { "BBBTT", "BBTMM", "BTMMS", "TMMSS", "TMSSS" };

// Gives the severity band, 0 to 4, for the product of two levels from 1 to 5. The products are
// listed one by one and not as ranges, so the expectation does not share its thresholds with the
// code under test. Values such as 7, 11 or 14 are no product of two such levels and fall through
// to the failure.
int bandaEsperada(int n)
{
    switch (n) {
    case 1:
    case 2:
    case 3:
        return 0;
    case 4:
    case 5:
    case 6:
        return 1;
    case 8:
    case 9:
        return 2;
    case 10:
    case 12:
    case 15:
        return 3;
    case 16:
    case 20:
    case 25:
        return 4;
    }
    ADD_FAILURE() << "product that cannot occur: " << n;
    return -1;
}

// What a class letter implies: the impact word, the deadline and the background and font texts for
// both. The severity colours are missing because they depend on the band and not on the letter.
struct Classe {
    QString impacto, prazo;
    QString corImpacto, fonteImpacto, corPrazo, fontePrazo;
};

// The default branch stands for 'S', the one letter of the matrix without a case of its own.
Classe classeEsperada(char letra)
{
    switch (letra) {
    case 'B':
        return { QStringLiteral("Baixo"), QStringLiteral("Aceitável"), QStringLiteral("$0012CD4A"),
            QStringLiteral("clBlack"), QStringLiteral("clWhite"), QStringLiteral("clGreen") };
    case 'T':
        return { QStringLiteral("Tolerável"), QStringLiteral("< 01 (um) ano"), QStringLiteral("clYellow"),
            QStringLiteral("clBlack"), QStringLiteral("clSilver"), QStringLiteral("clBlack") };
    case 'M':
        return { QStringLiteral("Moderado"), QStringLiteral("< 06 (seis) meses"), QStringLiteral("$000080FF"),
            QStringLiteral("clBlack"), QStringLiteral("clGray"), QStringLiteral("clWhite") };
    default:
        return { QStringLiteral("Significativo"), QStringLiteral("Paralização"), QStringLiteral("$000101FE"),
            QStringLiteral("clWhite"), QStringLiteral("clBlack"), QStringLiteral("clWhite") };
    }
}

TEST(ClassificacaoRisco, EveryInputFollowsTheBandTheMatrixAndTheColourTexts)
{
    // Severity backgrounds indexed by band. They are not the impact colours of the same position:
    // band 0 is clGreen, while the impact "Baixo" uses the $0012CD4A that belongs to band 1 here.
    const QString fundos[5] = { QStringLiteral("clGreen"), QStringLiteral("$0012CD4A"), QStringLiteral("clYellow"),
        QStringLiteral("$000080FF"), QStringLiteral("$000101FE") };
    const QString letras = QStringLiteral("ABCDE");
    int casos = 0;
    for (int g = 0; g < 5; ++g)
        for (int e = 0; e < 5; ++e)
            for (int p = 0; p < 5; ++p) {
                // Counted so that the check after the loops proves that all 5 x 5 x 5 combinations
                // were visited.
                ++casos;
                const Resultado r = ClassifyRisk(g, e, p);
                // The inputs are zero-based and the bands are defined on levels from 1, hence the
                // + 1. For g 3 and e 1 the product is 4 x 2 = 8, band 2.
                const int s = bandaEsperada((g + 1) * (e + 1));
                // The band picks the row and the probability the column: band 2 with p 0 reads
                // "BTMMS" at 0 and gives 'B', with p 4 it gives 'S'.
                const char letra = kMatriz[s][p];
                const Classe k = classeEsperada(letra);
                const QString onde = QStringLiteral("g%1 e%2 p%3").arg(g).arg(e).arg(p);
                // Fatal, because the severity code and its colours follow from the band and would
                // just repeat the same failure.
                ASSERT_EQ(r.severidade, s) << onde.toStdString();
                EXPECT_EQ(r.codigoSeveridade(), QString(letras.at(s))) << onde.toStdString();
                EXPECT_EQ(r.classe, QChar::fromLatin1(letra)) << onde.toStdString();
                EXPECT_EQ(r.impacto, k.impacto) << onde.toStdString();
                EXPECT_EQ(r.prazo, k.prazo) << onde.toStdString();
                // The two ends of the scale, clGreen and $000101FE, carry white text. The three
                // bands between them carry black.
                const QString fonteSev = s == 0 || s == 4 ? QStringLiteral("clWhite") : QStringLiteral("clBlack");
                // The order is part of the contract: background then font, for severity, impact
                // and deadline in turn.
                EXPECT_EQ(r.textosCores(),
                    QStringList({ fundos[s], fonteSev, k.corImpacto, k.fonteImpacto, k.corPrazo, k.fontePrazo }))
                    << onde.toStdString();
            }
    EXPECT_EQ(casos, 125);
}

TEST(ClassificacaoRisco, TheWorkedRowsAndTheBandEdges)
{
    struct Caso {
        int g, e, p;
        int severidade;
        const char* palavra;
        char classe;
    };
    // The pairs around a band edge keep p at 0. Products 15 and 16 both end in class 'T' ("TMMSS"
    // and "TMSSS" at 0), and 3 and 4 both in 'B', so at these edges the severity and its word show
    // the step and the class does not.
    const Caso casos[] = {
        { 0, 0, 0, 0, "Negligenciável", 'B' }, { 2, 2, 2, 2, "Grave", 'M' }, { 4, 4, 4, 4, "Crítico", 'S' },
        { 3, 1, 0, 2, "Grave", 'B' }, { 1, 1, 0, 1, "Marginal", 'B' }, // n 4
        { 0, 2, 0, 0, "Negligenciável", 'B' }, // n 3
        { 1, 3, 0, 2, "Grave", 'B' }, // n 8
        { 2, 4, 0, 3, "Muito Grave", 'T' }, // n 15
        { 3, 3, 0, 4, "Crítico", 'T' }, // n 16
    };
    for (const Caso& k : casos) {
        const Resultado r = ClassifyRisk(k.g, k.e, k.p);
        EXPECT_EQ(r.severidade, k.severidade) << k.g << k.e << k.p;
        EXPECT_EQ(r.palavraSeveridade(), QString::fromUtf8(k.palavra)) << k.g << k.e << k.p;
        EXPECT_EQ(r.classe, QChar::fromLatin1(k.classe)) << k.g << k.e << k.p;
    }
    // Literal texts for one input, independent of the helper tables above: 3 x 3 = 9 is band 2,
    // and "BTMMS" at 2 is 'M'.
    EXPECT_EQ(ClassifyRisk(2, 2, 2).textosCores(),
        QStringList({ "clYellow", "clBlack", "$000080FF", "clBlack", "clGray", "clWhite" }));
}

TEST(ClassificacaoRisco, StoredCodesDecodeToTheirScaleAndOthersToNothing)
{
    // Gravity, exposure and probability are stored as the digits 1 to 5, severity as the letters A
    // to E. The code is one-based, so "3" is the third level.
    EXPECT_EQ(palavra(Escala::Gravidade, QStringLiteral("3")), QStringLiteral("Moderado"));
    EXPECT_EQ(palavra(Escala::Severidade, QStringLiteral("C")), QStringLiteral("Grave"));
    EXPECT_EQ(palavra(Escala::Exposicao, QStringLiteral("1")), QStringLiteral("Exporádica"));
    EXPECT_EQ(palavra(Escala::Probabilidade, QStringLiteral("5")), QStringLiteral("Frequente"));
    // The values just outside the scale, a letter from the severity scale, an empty text and a
    // text that merely begins with a valid digit all give an empty word, not an error.
    for (const char* fora : { "6", "0", "F", "", "A", "12" })
        EXPECT_TRUE(palavra(Escala::Gravidade, QString::fromLatin1(fora)).isEmpty()) << fora;
    EXPECT_TRUE(palavra(Escala::Severidade, QStringLiteral("F")).isEmpty());
    EXPECT_TRUE(palavra(Escala::Severidade, QStringLiteral("1")).isEmpty());
    // nivel undoes codigo for the five levels of the four scales. Levels are zero-based and codes
    // are not, so an offset changed in one of the two functions alone fails here.
    for (int n = 0; n < 5; ++n)
        for (Escala e : { Escala::Gravidade, Escala::Exposicao, Escala::Probabilidade, Escala::Severidade })
            EXPECT_EQ(nivel(e, codigo(e, n)), n);
}

TEST(CoresPGR, TextsAndColoursConvertBothWays)
{
    struct Caso {
        QColor cor;
        const char* texto;
    };
    // A colour with a name is written by that name, others as $00 followed by blue, green and red.
    // QColor(74, 205, 18) is 4A, CD, 12 in hexadecimal and is therefore stored as $0012CD4A. The
    // case (1, 2, 3) gives $00030201 and would expose swapped channels.
    const Caso casos[] = {
        { QColor(0, 128, 0), "clGreen" },
        { QColor(255, 255, 255), "clWhite" },
        { QColor(0, 0, 0), "clBlack" },
        { QColor(192, 192, 192), "clSilver" },
        { QColor(128, 128, 128), "clGray" },
        { QColor(255, 255, 0), "clYellow" },
        { QColor(255, 0, 0), "clRed" },
        { QColor(74, 205, 18), "$0012CD4A" },
        { QColor(255, 128, 0), "$000080FF" },
        { QColor(254, 1, 1), "$000101FE" },
        { QColor(1, 2, 3), "$00030201" },
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(CoresPGR::texto(k.cor), QString::fromLatin1(k.texto)) << k.texto;
        // The same table is read in the other direction, so the name and the hexadecimal form both
        // have to restore the exact colour.
        EXPECT_EQ(CoresPGR::cor(QString::fromLatin1(k.texto)), k.cor) << k.texto;
    }
    // Stored texts written in other letter cases or with blanks still read.
    EXPECT_EQ(CoresPGR::cor(QStringLiteral(" clgreen ")), QColor(0, 128, 0));
    EXPECT_EQ(CoresPGR::cor(QStringLiteral("$0012cd4a")), QColor(74, 205, 18));
    // An unknown name, a $ without digits, non-hexadecimal digits and too many digits give an
    // invalid QColor, which callers detect with isValid.
    for (const char* ruim : { "", "verde", "$", "$XYZ", "$0012CD4A00" })
        EXPECT_FALSE(CoresPGR::cor(QString::fromLatin1(ruim)).isValid()) << ruim;
    // The counterpart of reading an empty text: an invalid colour is written as nothing and not as
    // black.
    EXPECT_TRUE(CoresPGR::texto(QColor()).isEmpty());
}

} // namespace
