#pragma once
// The pure-tone audiometry of a medical record (table AUDIOMETRIA, one row
// per record and exam date): the thresholds per ear, conduction and
// frequency with their masking and no-response marks, the tritonal mean of
// each ear with its handicap and speech classes, the opinion and the result.
//
// The means and classes are pure functions of the thresholds, so the screen,
// the save and the printouts agree: an ear whose 500, 1000 or 2000 Hz air
// threshold is missing or negative has no mean (and no classes), and the
// stored mean is cleared with it. The row is created once by the print run
// (garanteLinha) and edited by the audiometry screen (carrega, grava); the
// save checks another desk's change and writes in one transaction. Every
// function that reads or writes throws zk::Error (ConflictError included).

#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <optional>

namespace Audiometria {

enum class Orelha { Direita, Esquerda };
enum class Conducao { Aerea, Ossea };
enum class Marca { Ausencia, Mascara };

inline constexpr int kFrequencias = 9;
// 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000 Hz.
const std::array<int, kFrequencias>& frequencias();
// "250", "500", "1k", "1.5k", "2k", "3k", "4k", "6k", "8k".
const QStringList& rotulosFrequencias();

// The columns: "OD_A_250" for the right ear's air threshold at 250 Hz, with
// "_AUS" or "_MASC" for its marks. `i` is the frequency's position, 0 to 8.
QString coluna(Orelha o, Conducao c, int i);
QString colunaMarca(Orelha o, Conducao c, int i, Marca m);
// The mean's column: MEDIA_TRITONAL_1 (right), MEDIA_TRITONAL_2 (left).
QString colunaMedia(Orelha o);
// Every column the screen writes (thresholds, marks, means, opinion, result).
const QStringList& colunasEditadas();

struct Ponto {
    std::optional<int> limiar; // dB HL; none: not measured
    bool ausente = false; // no response at that level
    bool mascarado = false;
    bool operator==(const Ponto&) const = default;
};

// The edited values of one row.
struct Exame {
    // [orelha][conducao][frequência]
    std::array<std::array<std::array<Ponto, kFrequencias>, 2>, 2> pontos {};
    QString parecer; // PARECER_AUDIOLOGICO
    QString resultado; // "N" Normal, "A" Alterado, empty: not set

    Ponto& ponto(Orelha o, Conducao c, int i) { return pontos[int(o)][int(c)][i]; }
    const Ponto& ponto(Orelha o, Conducao c, int i) const { return pontos[int(o)][int(c)][i]; }
};

struct Classes {
    QString grauHandicap; // "não significativo" ... "profundo"
    QString habilidadeFala; // "sem dificuldade" ...
    bool operator==(const Classes&) const = default;
};

// The classes of a mean: below 26, 41, 56 and 71 the first four grades, up
// to 91 "severo", above it "profundo".
Classes classifica(int media);

// The tritonal mean of three thresholds, integer-divided; none when any is
// missing or negative.
std::optional<int> mediaTritonal(std::optional<int> t500, std::optional<int> t1000, std::optional<int> t2000);

// One ear's mean with its classes; both empty when the ear has no mean.
struct ParecerOrelha {
    std::optional<int> media;
    Classes classes;
    bool operator==(const ParecerOrelha&) const = default;
};
ParecerOrelha parecerOrelha(const Exame& e, Orelha o);

// A point is drawn when it has a threshold of 0 or more.
bool desenhado(const Ponto& p);

// What one ear's audiogram shows: the frequencies stand at X = 20, 30 ...
// 100 (evenly spaced), the threshold is Y (dB, drawn downwards). The air
// points are joined in frequency order; bone points are symbols only. A
// point's symbol follows its marks.
struct Simbolo {
    double x = 0, y = 0;
    Conducao conducao = Conducao::Aerea;
    bool mascarado = false;
    bool ausente = false;
    bool operator==(const Simbolo&) const = default;
};
struct Desenho {
    QVector<QPair<double, double>> linhaAerea; // (x, y) in frequency order
    QVector<Simbolo> simbolos;
};
Desenho desenho(const Exame& e, Orelha o);
inline double posicaoFrequencia(int i)
{
    return 20.0 + 10.0 * i;
}

// The row's key: the record's client, employee, id and exam date and time.
struct Chave {
    int idCliente = 0;
    int idEmpregado = 0;
    int idFicha = 0;
    QDateTime dataExame;
    QVariantMap mapa() const; // the four key columns
};

// The key of a saved record (FICHA_MEDICA). Throws zk::Error when the record
// is gone or has no exam date.
Chave chaveDaFicha(zk::data::Connection& c, int idFicha);

// The row of the record's client, employee, id and exam date (the day of
// DATA_EXAME, any time); none when there is none.
std::optional<Chave> localiza(zk::data::Connection& c, const Chave& daFicha);
// Finds the record's row or creates it with the four key columns (committed
// at once); answers the row's key.
Chave garanteLinha(zk::data::Connection& c, const Chave& daFicha);

// A row as loaded: the values and what the save compares against another
// desk's change.
struct Carregado {
    Exame exame;
    QVariantMap lido;
};
// Throws zk::Error when the row is gone.
Carregado carrega(zk::data::Connection& c, const Chave& chave);
// Writes the thresholds, the marks (ticked 1, else null), the two means as
// computed (null for an ear without a mean), the opinion and the result.
// One transaction; throws zk::ConflictError when another desk changed the
// row since `lido`, zk::Error on any failure (nothing written).
void grava(zk::data::Connection& c, const Chave& chave, const Exame& e, const QVariantMap& lido);

// The row the printouts read: RESULTADO, MEDIA_TRITONAL_1, MEDIA_TRITONAL_2,
// PARECER_AUDIOLOGICO of the record's audiometry on the record's exam day;
// empty when there is none.
QVariantMap resumoDaFicha(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha, const QDate& dataExame);

} // namespace Audiometria
