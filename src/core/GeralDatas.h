#pragma once
// Date routines of the routine library: the database's date literal, month
// and year arithmetic with end-of-month clamping, typed-date checks, ages and
// periods, dates in Portuguese words. Every screen, report and statement
// uses them. Pure QtCore, no state; invalid input dates give invalid or
// empty results, and only OptEncodeDateW throws (zk::Error "Data inválida").

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace Geral {

// Day, month and year text forms.
QString StrDataIB(const QDate& data); // "5-JAN-2024"
QString StrDataIBTime(const QDateTime& dataHora); // "5-JAN-2024 08:03:09"
QString FormataDataeSocial(const QDate& data); // "2024-01-05"
QString DataAnoMes(const QDate& data); // "202401"
QString RetornaDiaMes(const QDate& data); // "05/01"
QString MesExtenso(int mes); // "março"; empty outside 1..12
QString DiaSemanaExtenso(int diaSemana); // 1 = "domingo"; empty outside 1..7
QString DataExtenso(const QDate& data); // "5 de março de 2024"
int MesInteiro(const QString& nomeMes); // "MARÇO" -> 3; 0 when unknown
int RetornaMesIntAbrev(const QString& abreviacao); // "FEV" -> 2; exact upper case; 0 when unknown

int Year(const QDate& data);
int RetornaAno(const QDate& data); // 0 for an invalid date
bool AnoBisexto(int ano); // Gregorian, with the century exception
int UltDiaDoMes(const QDate& data);
// The Sunday that opens the week; the time of day stays.
QDateTime PrimeiroDiaSemana(const QDateTime& dataHora);
QDate PrimeiroDiaSemana(const QDate& data);

// "dd/mm/yy" or "dd/mm/yyyy" (separators not examined); never throws.
bool DataValida(const QString& texto);
bool Data_Valida(const QDate& data);
// "hh:mm..." with hours below 24 and minutes below 60; non-digits are false.
bool ValidaHora(const QString& texto);

QDate AdicionaDia(const QDate& data, int dias);
QDate SubtraiDia(const QDate& data, int dias);
// Whole months are calendar months (the day clamped to the month's end); the
// fraction counts 30 days per month. The time of day stays.
QDateTime AdicionaMes(const QDateTime& dataHora, double meses);
QDateTime SubtraiMes(const QDateTime& dataHora, double meses);
QDate SomaMes(const QDate& data, int meses); // n < 1 gives the date unchanged
QDate SomaAno(const QDate& data, int anos); // n < 1 gives the date unchanged; 29/02 -> 28/02
QDate SubtraiAno(const QDate& data, int anos);

int DifDias(const QDate& primeira, const QDate& segunda); // segunda - primeira
int DifDatasEmMeses(const QDate& primeira, const QDate& segunda); // calendar months; 0 when not later
int DifAnos(const QDate& a, const QDate& b); // |days| / 365.25, truncated
// Years completed on the reference date (a 29/02 birthday completes on
// 01/03 in common years); 0 for a birth after the reference or invalid dates.
int CalculaIdadeAnos(const QDate& referencia, const QDate& nascimento);

// Period split in the order days, months, years.
using Periodo = std::array<int, 3>;
Periodo DifDataAnoMesDia(const QDate& inicio, const QDate& fim);
QString AnoMesDiaExtenso(const Periodo& periodo); // "2 ano(s) 3 mes(es) 12 dia(s) "

// Throws zk::Error("Data inválida") for a date outside the calendar.
QDate OptEncodeDateW(quint16 ano, quint16 mes, quint16 dia);
void OptDecodeDateW(const QDate& data, quint16& ano, quint16& mes, quint16& dia);

// Start date of the eSocial health-and-safety events for an employer group
// (1..4); the run-time state keeps it.
QDate DataInicioESocial(int grupo);

} // namespace Geral
