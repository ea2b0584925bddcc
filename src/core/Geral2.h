#pragma once
// The second routine unit: holidays and working days, a few search and
// replace helpers, random names for files, the CAEPF mask, the documents
// folder and the ending of the program. Scheduling, eSocial files and the
// main window call them. Pure QtCore except the last three, which go
// through platform/os. Nothing throws.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Geral2 {

QString RetornaHoraMinutodeData(const QDateTime& dataHora); // "08:03"

QDate BuscaPascoa(int ano);
// National holidays: the fixed ones and Carnival Tuesday, Good Friday,
// Easter and Corpus Christi.
bool Feriado(const QDate& data);
bool DiaUtil(const QDate& data, bool trabalhaSabado);
QDate ProxDiaUtil(const QDate& data, bool trabalhaSabado); // from the next day on

QString FindReplaceStr(const QString& antigo, const QString& novo, const QString& texto);
int ReversePos(const QString& sub, const QString& texto); // 1-based; 0 when absent
int Ocorrencias(const QString& sub, const QString& texto); // non-overlapping
int ContarLetras(const QString& texto);
bool LocalizaArray(const QStringList& lista, const QString& texto);
QVariant IIf(const QVariant& condicao, const QVariant& a, const QVariant& b);
int Max(int a, int b);
QString geraNome(int tamanho); // digits and upper-case letters
QString FormataCAEPF(const QString& digitos); // "987.654.321/001-53"

QString Get_MeusDocumentos(); // without a trailing "/"
// With this program's name: ends this process (only this one); otherwise
// false.
bool TerminarProcesso(const QString& nome);
[[noreturn]] void EncerraAplicacao();

} // namespace Geral2
