#pragma once
// The clinical-exam authorisation of a saved record: the accredited clinics
// (active partner clients), the one row of its templates (mdAso4Vias) built
// from the print context and the clinic chosen by its id, the standing
// observation of the installation written only when it changed, and the
// template a filled form prints. The screen TfrmRelAutorizacaoClinico calls
// these; the queries take their values as parameters. A failed write of the
// observation throws (zk::DbError) and leaves the stored text as it was.

#include "printing/ContextoImpressao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace ImpressaoFicha {

struct Credenciado {
    int id = 0; // CLIENTE.ID_CLIENTE
    QString razaoSocial;
};
// Active clients (ATIVO "S") of the partnership type (COORDENACAO_TIPO 2), by name.
QVector<Credenciado> credenciados(zk::data::Connection& c);

// The fields of mdAso4Vias, in order.
const QStringList& camposAso4Vias();

// The one row: the employee, the accredited clinic `idCredenciado` (0 or
// unknown: its fields empty), the standing texts as stored now, the exams
// still to be done (every exam with a type whose result is not "D", five a
// column, fifteen at most), the exam dates (no consultation date when hidden,
// no next periodic date for a dismissal).
Linha ProcessaAutorizacaoClinico(
    zk::data::Connection& c, const Contexto& ctx, int idCredenciado, bool ocultarDataConsulta);

// The standing observation as stored (PARAMETROS_GERAIS.OBS_AUTORIZACAO_EXAME_CLINICO).
QString obsAutorizacaoClinico(zk::data::Connection& c);
// Writes `texto` when it differs from `carregado` (the text shown at
// opening), in one transaction; true when it wrote. Throws on failure.
bool gravaObsAutorizacaoClinico(zk::data::Connection& c, const QString& texto, const QString& carregado);

// The exam-type caption of the record ("PERIÓDICO"): the editor's, else by the record's type.
QString tipoExameFicha(const Contexto& ctx);

inline const QString kModeloAutorizacaoClinico = QStringLiteral("frAutoAso4Vias");
inline const QString kModeloAutorizacaoClinicoBranco = QStringLiteral("frRelAutorizacaoClinicoFormulario");
inline const QString kTituloAutorizacaoClinico = QStringLiteral("Autorização para Exame Clínico");
inline const QString kTituloAutorizacaoClinicoBranco = QStringLiteral("Formulário de Autorização para Exame Clínico");

// The variables of the authorisation templates that are the screen's own:
// "TituloEmpregado" ("Magistrado:" for the second type, else "Servidor:")
// and "LocaisVariante15", the client model's places (locaisVariante15).
std::optional<QVariant> variavelAutorizacaoClinico(int tipoEmpregado, const QString& nome);
const QStringList& nomesVariaveisAutorizacaoClinico();

// The client model's list of places where the exams may be done: the
// installation setting Variante15Locais, its lines separated by "|".
QString locaisVariante15();
// The client model's template by the accredited clinic's city: the one with
// the places for Goiânia and Aparecida de Goiânia (with or without the
// accent), the one with the clinic's address elsewhere.
QString modeloVariante15(const QString& cidade);
inline const QString kTituloAutorizacaoVariante15 = QStringLiteral("Autorização para Exame Clínico - Variante15");

} // namespace ImpressaoFicha
