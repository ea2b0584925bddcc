#pragma once
// The delivered exams of a client: the period presets (the week from Sunday
// to Thursday, the first fortnight, the month), the checks of a typed
// period and the client's records whose exam date falls in it, by employee
// name. The dates go to the query as parameters. The screen
// TfrmAsoExamesEntregues shows and prints.

#include "platform/data/Connection.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>

namespace ImpressaoFicha {

enum class PeriodoEntregues { Semanal = 0, Quinzenal = 1, Mensal = 2 };
// Start and end of the preset for the day `hoje`.
QPair<QDate, QDate> periodoEntregues(PeriodoEntregues p, const QDate& hoje);

// The period typed as "dd/mm/yyyy" texts (blanks and slashes of an empty
// mask count as empty). Throws zk::ValidationError naming "edtDataIni":
// "Favor informar data Inicial e Final", "Data Inicial inválida", "Data Final
// inválida", "Data Inicial maior que Data Final".
QPair<QDate, QDate> validaPeriodoEntregues(const QString& inicio, const QString& fim);

struct FichaEntregue {
    int idEmpregado = 0;
    QString nome;
    QDate dataExame;
    QString tipoExame; // FICHA_MEDICA.TIPO_EXAME
};
// Every record of the client with DATA_EXAME from `inicio` to `fim`, both
// included, by employee name (then exam date and record).
QVector<FichaEntregue> fichasEntregues(zk::data::Connection& c, int idCliente, const QDate& inicio, const QDate& fim);

inline const QString kModeloEntregues = QStringLiteral("frRelAsoExamesEntregues");
inline const QString kTituloEntregues = QStringLiteral("Relatório de Asos Entregues");
inline const QString kMensagemSemRegistro = QStringLiteral("Nenhum registro encontrado !!!");

} // namespace ImpressaoFicha
