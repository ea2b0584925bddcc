// The risk map of a GHE: the five agents kept per circle size with their
// printed letters, the memo colours by letter, and the circle pictures
// checked on their pixels at known angles.
#include "documents/MapaRiscoPGR.h"

#include <QtMath>

#include <gtest/gtest.h>

namespace {

namespace R = MapaRiscoPGR;

// The pixel at `graus` (clockwise from twelve o'clock), `raio` from the centre.
QColor pixel(const QImage& img, double graus, double raio = 150)
{
    const double a = qDegreesToRadians(graus);
    return img.pixelColor(int(R::kLargura / 2.0 + raio * std::sin(a)), int(R::kAltura / 2.0 - raio * std::cos(a)));
}

TEST(MapaRiscoPGR, FiveAgentsPerSizeWithTheirPrintedLetters)
{
    R::AgentesRisco a;
    for (int i = 1; i <= 6; ++i)
        R::LancaAgente(a, QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("RUÍDO %1").arg(i));
    R::LancaAgente(a, QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("QUEDA"));
    R::LancaAgente(a, QStringLiteral(""), QStringLiteral("Q"), QStringLiteral("POEIRA"));
    EXPECT_EQ(a.campo(QStringLiteral("Peq1")), QStringLiteral("(F) -RUÍDO 1"));
    EXPECT_EQ(a.campo(QStringLiteral("Peq5")), QStringLiteral("(F) -RUÍDO 5"));
    EXPECT_EQ(a.campo(QStringLiteral("Med1")), QStringLiteral("(A) -QUEDA"));
    EXPECT_TRUE(a.campo(QStringLiteral("Med2")).isEmpty());
    for (const QString& g : a.gra)
        EXPECT_TRUE(g.isEmpty());
    EXPECT_TRUE(a.campo(QStringLiteral("Peq6")).isEmpty());

    // From the inventory rows of one GHE, in their order.
    DadosPGR::LinhaInventario l;
    l.agrupamento = QStringLiteral("X");
    l.mapaDeRisco = QStringLiteral("G");
    l.idRisco = QStringLiteral("E");
    l.descAgente = QStringLiteral("POSTURA");
    DadosPGR::LinhaInventario outro = l;
    outro.agrupamento = QStringLiteral("Y");
    const R::AgentesRisco b = R::mdAgentesRisco({ l, outro }, QStringLiteral("X"));
    EXPECT_EQ(b.gra[0], QStringLiteral("(E) -POSTURA"));
    EXPECT_TRUE(b.gra[1].isEmpty());

    // A row without its group's letter: the description alone, coloured by
    // no letter of its own text.
    R::AgentesRisco c;
    R::LancaAgente(c, QStringLiteral("P"), QString(), QStringLiteral("EQUIPAMENTOS"));
    R::LancaAgente(c, QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("POEIRA"));
    EXPECT_EQ(c.peq[0], QStringLiteral("EQUIPAMENTOS"));
    EXPECT_EQ(R::letraDoCampo(c.peq[0]), QString());
    EXPECT_EQ(R::letraDoCampo(c.peq[1]), QStringLiteral("Q"));
}

TEST(MapaRiscoPGR, MemoColoursByLetter)
{
    const struct {
        const char* letra;
        QColor fundo;
        std::optional<QColor> texto;
    } casos[] = {
        { "F", QColor(0, 128, 0), QColor(Qt::white) },
        { "Q", QColor(255, 0, 0), QColor(Qt::white) },
        { "B", QColor(128, 0, 0), QColor(Qt::white) },
        { "E", QColor(0, 0, 0), QColor(255, 255, 0) },
        { "A", QColor(0, 0, 128), QColor(Qt::white) },
        { "Z", QColor(Qt::white), std::nullopt },
    };
    for (const auto& c : casos) {
        const R::CorAgente cor = R::AjustaCorAgente(QString::fromLatin1(c.letra));
        EXPECT_EQ(cor.fundo, c.fundo) << c.letra;
        EXPECT_EQ(cor.texto, c.texto) << c.letra;
    }
}

TEST(MapaRiscoPGR, PiesHaveOneEqualSlicePerGroupInOrderFromTwelveOClock)
{
    // F and E only: green on the right half, yellow on the left.
    const QImage duas = R::GeraGraficoRisco({ 5, 0, 0, 5, 0 });
    EXPECT_EQ(duas.size(), QSize(529, 537));
    EXPECT_EQ(pixel(duas, 90), QColor(0, 128, 0));
    EXPECT_EQ(pixel(duas, 270), QColor(255, 255, 0));
    EXPECT_EQ(pixel(duas, 45, 300), QColor(Qt::white)); // outside the circle

    // All five: 72 degrees each, their middles at 36, 108, 180, 252 and 324.
    const QImage todas = R::GeraGraficoRisco({ 5, 5, 5, 5, 5 });
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(pixel(todas, 36 + 72 * g), R::corFatia(g)) << g;
    EXPECT_EQ(R::corFatia(4), QColor(0, 0, 128));

    const QImage vazia = R::GeraGraficoRisco({ 0, 0, 0, 0, 0 });
    for (const int graus : { 0, 90, 180, 270 })
        EXPECT_EQ(pixel(vazia, graus), QColor(Qt::white));
}

TEST(MapaRiscoPGR, ASizeWithoutListedAgentsGetsAnEmptyPicture)
{
    DadosPGR::LinhaInventario mapa;
    mapa.flags[0][0] = mapa.flags[0][3] = true; // pF, pE
    mapa.flags[1][1] = true; // mQ, but no medium agent listed
    R::AgentesRisco a;
    R::LancaAgente(a, QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("RUÍDO"));
    const R::Graficos g = R::graficos(mapa, a);
    EXPECT_EQ(pixel(g.pequeno, 90), QColor(0, 128, 0));
    EXPECT_EQ(pixel(g.pequeno, 270), QColor(255, 255, 0));
    for (const int graus : { 0, 90, 180, 270 }) {
        EXPECT_EQ(pixel(g.medio, graus), QColor(Qt::white));
        EXPECT_EQ(pixel(g.grande, graus), QColor(Qt::white));
    }
}

} // namespace
