/*
 * Turns three levels into a finished risk result in memory: the levels are clamped, gravity and
 * exposure are multiplied and banded into a severity, the matrix gives a class letter from
 * severity and probability, and that letter selects the words and colours. The code and word
 * functions translate between a level index, its stored character and its display word. Everything
 * shares the index range 0 to 4, which is also the size of the word lists, the colour list and the
 * matrix.
 */
#include "pgr/ClassificacaoRisco.h"

#include "pgr/CoresPGR.h"

#include <QtGlobal>

namespace ClassificacaoRisco {

namespace {

const QColor kVerde(0, 128, 0);
const QColor kVerdeClaro(74, 205, 18);
const QColor kAmarelo(255, 255, 0);
const QColor kLaranja(255, 128, 0);
const QColor kVermelho(254, 1, 1);
const QColor kBranco(255, 255, 255);
const QColor kPreto(0, 0, 0);
const QColor kPrata(192, 192, 192);
const QColor kCinza(128, 128, 128);

// Keeps later indexes inside the five-entry tables: -2 becomes 0 and 7 becomes 4.
int limita(int n)
{
    return qBound(0, n, 4);
}

// The product comes from two factors of 1 to 5. The upper bounds are inclusive: 3x3=9 stays in
// band 2, 2x5=10 enters band 3 and 4x4=16 enters band 4.
int bandaSeveridade(int produto)
{
    if (produto <= 3)
        return 0;
    if (produto <= 6)
        return 1;
    if (produto <= 9)
        return 2;
    if (produto <= 15)
        return 3;
    return 4;
}

// Row: severity level; column: probability level.
constexpr char kMatriz[5][6] = { "BBBTT", "BBTMM", "BTMMS", "TMMSS", "TMSSS" };

// White reads only on the green and red backgrounds.
QColor fonteDe(const QColor& fundo)
{
    // Compares exact colours, so the light green background gets black text, as does a colour that
    // isn't one of the two constants.
    return fundo == kVerde || fundo == kVermelho ? kBranco : kPreto;
}

} // namespace

const QStringList& palavras(Escala e)
{
    static const QStringList gravidade { QStringLiteral("Negligenciável"), QStringLiteral("Marginal"),
        QStringLiteral("Moderado"), QStringLiteral("Grave"), QStringLiteral("Crítico") };
    static const QStringList exposicao { QStringLiteral("Exporádica"), QStringLiteral("Pouco Frequente"),
        QStringLiteral("Ocasional"), QStringLiteral("Frequente"), QStringLiteral("Contínua") };
    static const QStringList probabilidade { QStringLiteral("Improvavel"), QStringLiteral("Remoto"),
        QStringLiteral("Ocasional"), QStringLiteral("Provável"), QStringLiteral("Frequente") };
    static const QStringList severidade { QStringLiteral("Negligenciável"), QStringLiteral("Marginal"),
        QStringLiteral("Grave"), QStringLiteral("Muito Grave"), QStringLiteral("Crítico") };
    switch (e) {
    case Escala::Gravidade:
        return gravidade;
    case Escala::Exposicao:
        return exposicao;
    case Escala::Probabilidade:
        return probabilidade;
    case Escala::Severidade:
        break;
    }
    return severidade;
}

QString codigo(Escala e, int n)
{
    n = limita(n);
    return e == Escala::Severidade ? QString(QChar(u'A' + n)) : QString::number(n + 1);
}

int nivel(Escala e, const QString& cod)
{
    // The match is case-sensitive and takes one character: for the severity "C" gives 2, while "c"
    // or "CC" gives -1. On the numeric scales "1" gives 0 and "0" gives -1.
    const QString t = cod.trimmed();
    if (t.size() != 1)
        return -1;
    const int n = e == Escala::Severidade ? t.at(0).unicode() - u'A' : t.at(0).unicode() - u'1';
    return n >= 0 && n <= 4 ? n : -1;
}

QString palavra(Escala e, const QString& cod)
{
    const int n = nivel(e, cod);
    return n < 0 ? QString() : palavras(e).at(n);
}

QStringList Resultado::textosCores() const
{
    return { CoresPGR::texto(corSeveridade), CoresPGR::texto(corSeveridadeFonte), CoresPGR::texto(corImpacto),
        CoresPGR::texto(corImpactoFonte), CoresPGR::texto(corPrazo), CoresPGR::texto(corPrazoFonte) };
}

// Levels 2, 3 and 1 give 3x4=12, severity 3; row 3 of the matrix, column 1, is M, hence "Moderado"
// with an orange background and black text.
Resultado ClassifyRisk(int g, int e, int p)
{
    g = limita(g);
    e = limita(e);
    p = limita(p);
    Resultado r;
    r.severidade = bandaSeveridade((g + 1) * (e + 1));
    static const QColor fundos[5] = { kVerde, kVerdeClaro, kAmarelo, kLaranja, kVermelho };
    r.corSeveridade = fundos[r.severidade];
    r.corSeveridadeFonte = fonteDe(r.corSeveridade);
    r.classe = QChar(QLatin1Char(kMatriz[r.severidade][p]));
    struct Classe {
        char letra;
        const char* impacto;
        const char* prazo;
        QColor corImpacto, corPrazo, corPrazoFonte;
    };
    static const Classe classes[] = {
        { 'B', "Baixo", "Aceitável", kVerdeClaro, kBranco, kVerde },
        { 'T', "Tolerável", "< 01 (um) ano", kAmarelo, kPrata, kPreto },
        { 'M', "Moderado", "< 06 (seis) meses", kLaranja, kCinza, kBranco },
        { 'S', "Significativo", "Paralização", kVermelho, kPreto, kBranco },
    };
    // Each letter in the matrix needs a row in this table; without one the impact and deadline
    // would stay empty.
    for (const Classe& k : classes) {
        if (r.classe != QLatin1Char(k.letra))
            continue;
        r.impacto = QString::fromUtf8(k.impacto);
        r.prazo = QString::fromUtf8(k.prazo);
        r.corImpacto = k.corImpacto;
        r.corPrazo = k.corPrazo;
        r.corPrazoFonte = k.corPrazoFonte;
    }
    r.corImpactoFonte = fonteDe(r.corImpacto);
    return r;
}

} // namespace ClassificacaoRisco
