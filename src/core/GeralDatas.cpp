/*
 * Formats, checks and calculates with dates, mostly in small functions that keep no state. Text
 * output rests on the month tables and on StrZero, and the checks of typed or numeric dates share
 * one leap-year rule and one table of month lengths. Invalid dates mostly give an empty text, 0 or
 * an invalid date back; OptEncodeDateW is the function that throws. Several pairs look alike but
 * differ in rounding or in how they treat negative amounts, so check the rule at each before
 * swapping one for another.
 */
#include "core/GeralDatas.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"

#include <cmath>

namespace Geral {

namespace {

// Both tables are indexed by month minus 1. The English one feeds StrDataIB and does not depend on
// the system's language; the Portuguese one serves RetornaMesIntAbrev.
const char* const kMesesIB[12] = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
const char* const kMesesAbrev[12]
    = { "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ" };

QString doisDigitos(int n)
{
    return StrZero(n, 2);
}

// Two characters at a 0-based position, both ASCII digits; -1 otherwise.
int doisDigitosEm(const QString& t, qsizetype pos)
{
    // The bounds test must come first, since at() may not be called past the end. "07/" at 0 gives
    // 7, and " 7" gives -1.
    if (pos + 2 > t.size())
        return -1;
    const QChar a = t.at(pos), b = t.at(pos + 1);
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

// A month out of range has 0 days, so a caller testing the day against this result rejects a bad
// month without a separate check.
int diasNoMes(int mes, bool bissexto)
{
    static const int tabela[13] = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (mes < 1 || mes > 12)
        return 0;
    return tabela[mes] + (mes == 2 && bissexto ? 1 : 0);
}

const QDate& diaZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}

} // namespace

QString StrDataIB(const QDate& data)
{
    if (!data.isValid())
        return {};
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    // Such years do not fit the four digits of the fixed buffer below, so they take the general
    // route.
    if (ano < 0 || ano > 9999)
        return QString::number(dia) + u'-' + QLatin1String(kMesesIB[mes - 1]) + u'-' + QString::number(ano);
    // Built in place: statements and reports format many dates.
    char16_t buf[11];
    // The longest result is 2 + 1 + 3 + 1 + 4 = 11 characters. The day gets no leading zero but
    // the year is padded: 5 March 2024 gives "5-MAR-2024", with n ending at 10.
    int n = 0;
    if (dia >= 10)
        buf[n++] = static_cast<char16_t>(u'0' + dia / 10);
    buf[n++] = static_cast<char16_t>(u'0' + dia % 10);
    buf[n++] = u'-';
    for (int i = 0; i < 3; ++i)
        buf[n++] = static_cast<char16_t>(kMesesIB[mes - 1][i]);
    buf[n++] = u'-';
    buf[n++] = static_cast<char16_t>(u'0' + ano / 1000);
    buf[n++] = static_cast<char16_t>(u'0' + ano / 100 % 10);
    buf[n++] = static_cast<char16_t>(u'0' + ano / 10 % 10);
    buf[n++] = static_cast<char16_t>(u'0' + ano % 10);
    return QString(reinterpret_cast<const QChar*>(buf), n);
}

QString StrDataIBTime(const QDateTime& dataHora)
{
    if (!dataHora.isValid())
        return {};
    const QTime t = dataHora.time();
    return StrDataIB(dataHora.date()) + u' ' + doisDigitos(t.hour()) + u':' + doisDigitos(t.minute()) + u':'
        + doisDigitos(t.second());
}

QString FormataDataeSocial(const QDate& data)
{
    if (!data.isValid())
        return {};
    return StrZero(data.year(), 4) + u'-' + doisDigitos(data.month()) + u'-' + doisDigitos(data.day());
}

QString DataAnoMes(const QDate& data)
{
    if (!data.isValid())
        return {};
    return StrZero(data.year(), 4) + doisDigitos(data.month());
}

QString RetornaDiaMes(const QDate& data)
{
    if (!data.isValid())
        return {};
    return doisDigitos(data.day()) + u'/' + doisDigitos(data.month());
}

QString MesExtenso(int mes)
{
    static const QString nomes[12] = {
        QStringLiteral("janeiro"),
        QStringLiteral("fevereiro"),
        QStringLiteral("março"),
        QStringLiteral("abril"),
        QStringLiteral("maio"),
        QStringLiteral("junho"),
        QStringLiteral("julho"),
        QStringLiteral("agosto"),
        QStringLiteral("setembro"),
        QStringLiteral("outubro"),
        QStringLiteral("novembro"),
        QStringLiteral("dezembro"),
    };
    return mes >= 1 && mes <= 12 ? nomes[mes - 1] : QString();
}

// Here 1 is Sunday and 7 is Saturday, whereas QDate::dayOfWeek() counts from Monday as 1. A caller
// holding a QDate needs dayOfWeek() % 7 + 1.
QString DiaSemanaExtenso(int diaSemana)
{
    static const QString nomes[7] = {
        QStringLiteral("domingo"),
        QStringLiteral("segunda-feira"),
        QStringLiteral("terça-feira"),
        QStringLiteral("quarta-feira"),
        QStringLiteral("quinta-feira"),
        QStringLiteral("sexta-feira"),
        QStringLiteral("sábado"),
    };
    return diaSemana >= 1 && diaSemana <= 7 ? nomes[diaSemana - 1] : QString();
}

QString DataExtenso(const QDate& data)
{
    if (!data.isValid())
        return {};
    return QString::number(data.day()) + QStringLiteral(" de ") + MesExtenso(data.month()) + QStringLiteral(" de ")
        + StrZero(data.year(), 4);
}

// Case is ignored but accents and blanks count: "MARÇO" gives 3, "marco" gives 0.
int MesInteiro(const QString& nomeMes)
{
    const QString m = nomeMes.toUpper();
    for (int i = 1; i <= 12; ++i) {
        if (m == MesExtenso(i).toUpper())
            return i;
    }
    return 0;
}

// The match is exact: "FEV" gives 2, "fev" gives 0.
int RetornaMesIntAbrev(const QString& abreviacao)
{
    for (int i = 0; i < 12; ++i) {
        if (abreviacao == QLatin1String(kMesesAbrev[i]))
            return i + 1;
    }
    return 0;
}

int Year(const QDate& data)
{
    return data.year();
}

int RetornaAno(const QDate& data)
{
    return data.isValid() ? data.year() : 0;
}

bool AnoBisexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int UltDiaDoMes(const QDate& data)
{
    return data.isValid() ? data.daysInMonth() : 0;
}

QDateTime PrimeiroDiaSemana(const QDateTime& dataHora)
{
    if (!dataHora.isValid())
        return {};
    // Weeks start on Sunday. dayOfWeek() is 7 on a Sunday, so the remainder is 0 and the day
    // stays; Wednesday 6 March 2024 goes back 3 days to 3 March. The time of day is kept.
    return dataHora.addDays(-(dataHora.date().dayOfWeek() % 7));
}

QDate PrimeiroDiaSemana(const QDate& data)
{
    if (!data.isValid())
        return {};
    return data.addDays(-(data.dayOfWeek() % 7));
}

bool DataValida(const QString& texto)
{
    // The length picks the form, 8 for dd/mm/yy and 10 for dd/mm/yyyy. The separators themselves
    // are not examined, so "05-03-2024" passes like "05/03/2024".
    const qsizetype tamanho = texto.trimmed().size();
    if (tamanho != 8 && tamanho != 10)
        return false;
    // Parts are read by position from the text as given, so leading blanks
    // misalign them and the text fails.
    const int dia = doisDigitosEm(texto, 0);
    const int mes = doisDigitosEm(texto, 3);
    if (dia < 0 || mes < 0)
        return false;
    bool bissexto = false;
    if (tamanho == 8) {
        const int aa = doisDigitosEm(texto, 6);
        if (aa < 0)
            return false;
        bissexto = aa % 4 == 0; // "00" is 2000
    } else {
        // The four-digit year is read as two pairs, 20 and 24 for 2024; year 0000 is refused.
        const int seculo = doisDigitosEm(texto, 6);
        const int aa = doisDigitosEm(texto, 8);
        if (seculo < 0 || aa < 0 || seculo * 100 + aa == 0)
            return false;
        bissexto = AnoBisexto(seculo * 100 + aa);
    }
    // "29/02/2024" passes with 29 days in the month; "29/02/2023" fails against 28.
    return dia >= 1 && dia <= diasNoMes(mes, bissexto);
}

bool Data_Valida(const QDate& data)
{
    return data.isValid();
}

bool ValidaHora(const QString& texto)
{
    const QString t = texto.trimmed();
    // At least the five characters of "hh:mm" are needed. Whatever follows the minutes is not
    // read.
    if (t.size() <= 4)
        return false;
    const int hora = doisDigitosEm(t, 0);
    const int minuto = doisDigitosEm(t, 3);
    return hora >= 0 && minuto >= 0 && hora < 24 && minuto < 60;
}

QDate AdicionaDia(const QDate& data, int dias)
{
    return data.addDays(dias);
}

QDate SubtraiDia(const QDate& data, int dias)
{
    // Widened before the sign changes, because the lowest int has no positive counterpart.
    return data.addDays(-static_cast<qint64>(dias));
}

QDateTime AdicionaMes(const QDateTime& dataHora, double meses)
{
    if (!dataHora.isValid() || !std::isfinite(meses))
        return {};
    double inteiros = 0;
    // Both parts carry the sign of meses, so -1.5 splits into -1 and -0.5. Whole months follow the
    // calendar and the fraction counts as part of a 30-day month: 31 January 2024 plus 1.5 goes to
    // 29 February, then 15 days on to 15 March.
    const double fracao = std::modf(meses, &inteiros);
    // QDate::addMonths clamps the day to the target month's last day.
    QDateTime r = dataHora;
    r.setDate(dataHora.date().addMonths(static_cast<int>(inteiros)));
    if (fracao != 0)
        r = r.addSecs(static_cast<qint64>(std::llround(fracao * 30.0 * 86400.0)));
    return r;
}

QDateTime SubtraiMes(const QDateTime& dataHora, double meses)
{
    // This does not always undo AdicionaMes, because the day may be clamped: 31 March 2024 less
    // one month is 29 February, and one month more is 29 March.
    return AdicionaMes(dataHora, -meses);
}

QDate SomaMes(const QDate& data, int meses)
{
    // Zero or negative amounts return the date unchanged, so this never moves back; SomaAno
    // follows the same rule.
    if (meses < 1)
        return data;
    return data.addMonths(meses);
}

QDate SomaAno(const QDate& data, int anos)
{
    if (anos < 1)
        return data;
    return data.addYears(anos);
}

QDate SubtraiAno(const QDate& data, int anos)
{
    // There is no such guard here: a negative count moves the date forward. 29 February becomes 28
    // February in a common year.
    return data.addYears(-anos);
}

int DifDias(const QDate& primeira, const QDate& segunda)
{
    if (!primeira.isValid() || !segunda.isValid())
        return 0;
    // The sign is kept: negative when segunda is the earlier date.
    return static_cast<int>(primeira.daysTo(segunda));
}

int DifDatasEmMeses(const QDate& primeira, const QDate& segunda)
{
    if (!primeira.isValid() || !segunda.isValid())
        return 0;
    // Only month and year count, not the day: 31 January to 1 February is 1, and 1 to 31 January
    // is 0. A segunda in an earlier month gives 0.
    const int d = (segunda.year() * 12 + segunda.month()) - (primeira.year() * 12 + primeira.month());
    return d > 0 ? d : 0;
}

int DifAnos(const QDate& a, const QDate& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    // The order of the dates does not matter. Years are average ones of 365.25 days, so 365 days
    // give 0 and 366 give 1; CalculaIdadeAnos compares calendar days instead.
    const qint64 dias = std::llabs(a.daysTo(b));
    return static_cast<int>(static_cast<double>(dias) / 365.25);
}

int CalculaIdadeAnos(const QDate& referencia, const QDate& nascimento)
{
    if (!referencia.isValid() || !nascimento.isValid() || nascimento > referencia)
        return 0;
    int ar = 0, mr = 0, dr = 0, an = 0, mn = 0, dn = 0;
    referencia.getDate(&ar, &mr, &dr);
    nascimento.getDate(&an, &mn, &dn);
    // A birthday on 29/02 is completed on 01/03 of a common year.
    const bool naoFezAniversario = mr < mn || (mr == mn && dr < dn);
    // Born on 10 May 1990, a person is 33 on 9 May 2024 and 34 the day after.
    return ar - an - (naoFezAniversario ? 1 : 0);
}

// The result holds days, months and years in that order, which AnoMesDiaExtenso relies on.
Periodo DifDataAnoMesDia(const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return { 0, 0, 0 };
    // The inclusive day count read as a date from the day-0 origin.
    const QDate d = diaZero().addDays(inicio.daysTo(fim) + 1);
    int anos = d.year() % 100;
    if (anos < 0)
        anos += 100;
    return { d.day() - 1, d.month() - 1, anos };
}

QString AnoMesDiaExtenso(const Periodo& periodo)
{
    // Parts of 0 are left out and each written part ends in a blank: {5, 2, 1} gives "1 ano(s) 2
    // mes(es) 5 dia(s) ", and all zeros give an empty text.
    QString r;
    if (periodo[2] > 0)
        r += QString::number(periodo[2]) + QStringLiteral(" ano(s) ");
    if (periodo[1] > 0)
        r += QString::number(periodo[1]) + QStringLiteral(" mes(es) ");
    if (periodo[0] > 0)
        r += QString::number(periodo[0]) + QStringLiteral(" dia(s) ");
    return r;
}

QDate OptEncodeDateW(quint16 ano, quint16 mes, quint16 dia)
{
    if (ano == 0 || ano >= 10000 || mes == 0 || mes > 12 || dia == 0 || dia > diasNoMes(mes, AnoBisexto(ano)))
        throw zk::Error(QStringLiteral("Data inválida"));
    return QDate(ano, mes, dia);
}

void OptDecodeDateW(const QDate& data, quint16& ano, quint16& mes, quint16& dia)
{
    // Years outside 1 to 9999 come back as three zeros, which OptEncodeDateW refuses, so test for
    // 0 before encoding again.
    if (!data.isValid() || data.year() < 1 || data.year() > 9999) {
        ano = mes = dia = 0;
        return;
    }
    ano = static_cast<quint16>(data.year());
    mes = static_cast<quint16>(data.month());
    dia = static_cast<quint16>(data.day());
}

QDate DataInicioESocial(int grupo)
{
    switch (grupo) {
    case 2:
    case 3:
        return QDate(2022, 1, 10);
    case 4:
        return QDate(2022, 7, 11);
    // Group 1 and any number outside 2 to 4 get this date.
    default:
        return QDate(2021, 10, 13);
    }
}

} // namespace Geral
