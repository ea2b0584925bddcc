#pragma once
// The employee's occupational vaccines and the doses and boosters he took
// (VACINACAO_REFORCOS, key from the generator CODIGO_VACINACAO_REFORCO):
// the vaccine list with each status (Geral::ChecaSituacao), the vaccine's
// scheme as the configuration memo's lines, the dates newest first, and
// the save and delete of one date, each in one transaction. The employee
// screen's vaccination tab calls these.
//
// An invalid date throws zk::ValidationError("Data do reforço inválida");
// database failures throw zk::DbError with nothing written.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace VacinacaoEmpregado {

using zk::data::Connection;

inline const QString kDataInvalida = QStringLiteral("Data do reforço inválida");
inline const QString kConfirmaEliminacao = QStringLiteral("Confirma a eliminação da dose / reforço atual?");

struct Vacina {
    int idVacina = 0;
    QString descricao;
    int situacao = 0; // Geral::ChecaSituacao
    QString textoSituacao;
};
// The employee's vaccines of occupational medicine (MEDICINA_DO_TRABALHO
// = 1) with their status on `hoje`, by description.
QVector<Vacina> vacinas(Connection& c, int idCliente, int idEmpregado, const QDate& hoje);
// The status of one vaccine and its text.
Vacina situacao(Connection& c, int idCliente, int idEmpregado, int idVacina, const QDate& hoje);

// The scheme columns the configuration memo shows.
struct Esquema {
    int idadeMinima = 0; // MED_TRAB_IDADE_MINIMA
    int qtdDoses = 0; // QTD_DOSES: 0 a single dose, n: n + 1 doses
    int intervalos[4] = { 0, 0, 0, 0 }; // INTERVALO_DOSE02 .. 05, days
    int reforcos = 0; // DTD_REFORCOS: 0 none, 1 every 10 years, else yearly
};
std::optional<Esquema> esquema(Connection& c, int idVacina);
// The memo's lines, in order.
QStringList configuracao(const Esquema& e);

// White on red for every status but "E.D. (Em dia)", white on green for
// it: Windows 0x00BBGGRR background values; 0 for no status.
unsigned corSituacao(int situacao);

struct Dose {
    int idReforco = 0;
    QDate data;
};
// The vaccine's dates for the employee, newest first.
QVector<Dose> doses(Connection& c, int idCliente, int idEmpregado, int idVacina);
// Writes one date: a new row (idReforco 0, key from the generator) or the
// row given. Returns the row's key.
int gravaDose(Connection& c, int idCliente, int idEmpregado, int idVacina, int idReforco, const QDate& data);
void eliminaDose(Connection& c, int idReforco);

} // namespace VacinacaoEmpregado
