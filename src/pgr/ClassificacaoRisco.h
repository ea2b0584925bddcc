#pragma once
// The classification of a PGR risk row: from the levels (0 to 4) of
// gravity, exposure and probability, the severity (the band of
// (g+1)(e+1)), the risk class of the 5x5 matrix, its impact word and its
// deadline, and the background and font colours of the severity, impact and
// deadline cells. No database: the risk editor, the PCMSO import and the
// hazard list call it; the stored codes decode back to the scale's words.

#include <QColor>
#include <QString>
#include <QStringList>

namespace ClassificacaoRisco {

enum class Escala { Gravidade, Exposicao, Probabilidade, Severidade };

// The five words of a scale, level 0 first, as the choices show them.
const QStringList& palavras(Escala e);
// The stored code of a level: "1".."5", and "A".."E" for the severity.
QString codigo(Escala e, int nivel);
// The level of a stored code; -1 when it is outside its scale.
int nivel(Escala e, const QString& codigo);
// The word of a stored code; empty when it is outside its scale.
QString palavra(Escala e, const QString& codigo);

struct Resultado {
    int severidade = 0; // 0..4
    QChar classe; // B, T, M or S
    QString impacto; // AVALIA_RESULT_RISCO
    QString prazo; // AVALIA_RESULT_PRAZO
    QColor corSeveridade, corSeveridadeFonte;
    QColor corImpacto, corImpactoFonte;
    QColor corPrazo, corPrazoFonte;

    QString codigoSeveridade() const { return codigo(Escala::Severidade, severidade); }
    QString palavraSeveridade() const { return palavras(Escala::Severidade).value(severidade); }
    // COR_SEVERIDADE, COR_SEVERIDADE_FONTE, COR_IMPACTO, COR_IMPACTO_FONTE,
    // COR_PRAZO and COR_PRAZO_FONTE, as stored (CoresPGR::texto).
    QStringList textosCores() const;
};

// Levels outside 0..4 are taken as the nearest level.
Resultado ClassifyRisk(int gravidade, int exposicao, int probabilidade);

} // namespace ClassificacaoRisco
