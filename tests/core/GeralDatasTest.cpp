// Date routines: literals and text forms, typed-date checks, month and year
// arithmetic at month ends and leap days, ages, periods, holidays and
// working days.
#include "core/Geral.h"
#include "core/Geral2.h"
#include "platform/common/Error.h"

#include <gtest/gtest.h>

namespace {

// Takes the day first, the order in which the tables below are read, while QDate wants the year
// first. An impossible date gives an invalid QDate and no error, so a typing slip in a table is
// not reported here.
QDate d(int dia, int mes, int ano)
{
    return QDate(ano, mes, dia);
}

TEST(GeralDatas, TextForms)
{
    // The month is the English abbreviation in capitals, as Firebird reads it in a date literal,
    // whatever the language of the other texts: APR, not ABR. The day has no leading zero, though
    // the time part further down is padded to two digits.
    EXPECT_EQ(Geral::StrDataIB(d(5, 1, 2024)), u"5-JAN-2024");
    EXPECT_EQ(Geral::StrDataIB(d(31, 12, 1999)), u"31-DEC-1999");
    EXPECT_EQ(Geral::StrDataIB(d(21, 4, 2025)), u"21-APR-2025");
    // A null date gives an empty text, not a literal.
    EXPECT_EQ(Geral::StrDataIB(QDate()), u"");
    EXPECT_EQ(Geral::StrDataIBTime(QDateTime(d(5, 1, 2024), QTime(8, 3, 9))), u"5-JAN-2024 08:03:09");
    EXPECT_EQ(Geral::FormataDataeSocial(d(5, 1, 2024)), u"2024-01-05");
    EXPECT_EQ(Geral::DataAnoMes(d(5, 1, 2024)), u"202401");
    EXPECT_EQ(Geral::RetornaDiaMes(d(5, 1, 2024)), u"05/01");
    EXPECT_EQ(Geral2::RetornaHoraMinutodeData(QDateTime(d(5, 1, 2024), QTime(8, 3, 9))), u"08:03");
    EXPECT_EQ(Geral::DataExtenso(d(5, 3, 2024)), u"5 de março de 2024");
    EXPECT_EQ(Geral::MesExtenso(0), u"");
    EXPECT_EQ(Geral::MesExtenso(13), u"");
    // Weekdays count from 1 for Sunday to 7 for Saturday. QDate::dayOfWeek() counts from 1 for
    // Monday, so its result cannot be passed on unchanged.
    EXPECT_EQ(Geral::DiaSemanaExtenso(1), u"domingo");
    EXPECT_EQ(Geral::DiaSemanaExtenso(7), u"sábado");
    EXPECT_EQ(Geral::DiaSemanaExtenso(8), u"");
}

TEST(GeralDatas, MonthNamesAndAbbreviations)
{
    // Each text goes through both lookups, and 0 means not recognised. Full names match in either
    // case but need the cedilla, so "MARCO" fails. Abbreviations must be in capitals and in
    // Portuguese, so "fev" and "FEB" both fail.
    const struct {
        const char16_t* texto;
        int nome, abreviacao;
    } casos[] = {
        { u"MARÇO", 3, 0 },
        { u"março", 3, 0 },
        { u"Dezembro", 12, 0 },
        { u"MARCO", 0, 0 },
        { u"FEV", 0, 2 },
        { u"DEZ", 0, 12 },
        { u"fev", 0, 0 },
        { u"FEB", 0, 0 },
        { u"", 0, 0 },
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf16(c.texto);
        EXPECT_EQ(Geral::MesInteiro(t), c.nome) << t.toStdString();
        EXPECT_EQ(Geral::RetornaMesIntAbrev(t), c.abreviacao) << t.toStdString();
    }
}

TEST(GeralDatas, DataValidaChecksTheFullYear)
{
    // Day and month need two digits each, and a hyphen serves as well as a slash. Spaces are
    // accepted after the date but not before it. A two-digit year 00 accepts 29/02, so it cannot
    // be taken as 1900, which had no leap day.
    const struct {
        const char* texto;
        bool valida;
    } casos[] = {
        { "29/02/2024", true },
        { "29/02/2023", false },
        { "29/02/00", true },
        { "29/02/2000", true },
        { "29/02/1900", false },
        { "29/02/2100", false },
        { "31/04/2024", false },
        { "30/04/2024", true },
        { "31/12/1999", true },
        { "01-02-2024", true },
        { "1/2/2024", false },
        { "  12/05/2024", false },
        { "12/05/2024  ", true },
        { "00/05/2024", false },
        { "10/13/2024", false },
        { "10/00/2024", false },
        { "ab/cd/efgh", false },
        { "", false },
        { "12/05/20245", false },
        { "01/01/0000", false },
        { "-1/05/2024", false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::DataValida(QString::fromLatin1(c.texto)), c.valida) << c.texto;
}

TEST(GeralDatas, ValidaHoraRejectsNonNumbers)
{
    // Unlike the date check, this one accepts a space on either side. The hour needs both digits,
    // so "8:30" fails, and seconds may follow the minutes.
    const struct {
        const char* texto;
        bool valida;
    } casos[] = {
        { "08:30", true },
        { " 23:59 ", true },
        { "24:00", false },
        { "12:60", false },
        { "8:30", false },
        { "ab:cd", false },
        { "-1:30", false },
        { "", false },
        { "00:00:00", true },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::ValidaHora(QString::fromLatin1(c.texto)), c.valida) << c.texto;
}

TEST(GeralDatas, LeapYearsFollowTheGregorianRule)
{
    // A century year is a leap year only when 400 divides it: 2000 and 2400 are, 1900 and 2100 are
    // not. A plain divisible-by-4 test would fail on those last two.
    const struct {
        int ano;
        bool bissexto;
        int diasFevereiro;
    } casos[] = {
        { 2024, true, 29 },
        { 2023, false, 28 },
        { 2000, true, 29 },
        { 1900, false, 28 },
        { 2100, false, 28 },
        { 2400, true, 29 },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Geral::AnoBisexto(c.ano), c.bissexto) << c.ano;
        // Any day of the month may be passed; the 10th is used so that the answer cannot simply be
        // the day given.
        EXPECT_EQ(Geral::UltDiaDoMes(d(10, 2, c.ano)), c.diasFevereiro) << c.ano;
    }
    EXPECT_EQ(Geral::UltDiaDoMes(d(1, 4, 2024)), 30);
    EXPECT_EQ(Geral::UltDiaDoMes(d(1, 12, 2024)), 31);
}

TEST(GeralDatas, AdicionaMesClampsAndKeepsTheTime)
{
    // A time other than midnight, so that a result rebuilt from the date alone would not match.
    const QTime hora(14, 25, 0);
    // Whole months move the calendar month and clamp the day to its end. The fraction becomes days
    // of a 30-day month: 1.5 from 10/01/2024 goes to 10/02 and then 15 days on, to 25/02.
    const struct {
        QDate de;
        double meses;
        QDateTime esperado;
    } casos[] = {
        { d(31, 1, 2024), 1, QDateTime(d(29, 2, 2024), hora) },
        { d(31, 1, 2023), 1, QDateTime(d(28, 2, 2023), hora) },
        { d(31, 1, 2100), 1, QDateTime(d(28, 2, 2100), hora) },
        { d(15, 1, 2024), -1, QDateTime(d(15, 12, 2023), hora) },
        { d(15, 1, 2024), -13, QDateTime(d(15, 12, 2022), hora) },
        { d(15, 1, 2024), 12, QDateTime(d(15, 1, 2025), hora) },
        { d(31, 3, 2024), -1, QDateTime(d(29, 2, 2024), hora) },
        { d(31, 5, 2024), 1, QDateTime(d(30, 6, 2024), hora) },
        { d(10, 1, 2024), 0.5, QDateTime(d(25, 1, 2024), hora) },
        { d(10, 1, 2024), 1.5, QDateTime(d(25, 2, 2024), hora) },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Geral::AdicionaMes(QDateTime(c.de, hora), c.meses), c.esperado)
            << c.de.toString(Qt::ISODate).toStdString() << " + " << c.meses;
        // Subtracting the negated count must give the same result as adding, so every row checks
        // both directions.
        EXPECT_EQ(Geral::SubtraiMes(QDateTime(c.de, hora), -c.meses), c.esperado);
    }
}

TEST(GeralDatas, DayMonthAndYearSteps)
{
    // A failure message prints the operation as its number in this list, 0 for SomaMes up to 4 for
    // SubtraiDia.
    enum Op { SomaMes, SomaAno, SubtraiAno, AdicionaDia, SubtraiDia };
    // SomaMes leaves the date alone for a count of 0 or -3, where AdicionaMes steps back on a
    // negative one. Month and year steps clamp to the end of the target month: 29/02/2096 plus 4
    // years is 28/02/2100, as 2100 is not a leap year. Counts above 12 carry into the year: 25
    // months from 15/12/2024 is 15/01/2027.
    const struct {
        Op op;
        QDate de;
        int n;
        QDate esperado;
    } casos[] = {
        { SomaMes, d(31, 1, 2024), 1, d(29, 2, 2024) },
        { SomaMes, d(31, 8, 2024), 1, d(30, 9, 2024) },
        { SomaMes, d(15, 6, 2024), 0, d(15, 6, 2024) },
        { SomaMes, d(15, 6, 2024), -3, d(15, 6, 2024) },
        { SomaMes, d(30, 11, 2024), 3, d(28, 2, 2025) },
        { SomaMes, d(31, 1, 2100), 1, d(28, 2, 2100) },
        { SomaMes, d(31, 1, 2000), 1, d(29, 2, 2000) },
        { SomaMes, d(15, 12, 2024), 25, d(15, 1, 2027) },
        { SomaAno, d(29, 2, 2024), 1, d(28, 2, 2025) },
        { SomaAno, d(29, 2, 2024), 4, d(29, 2, 2028) },
        { SomaAno, d(29, 2, 2096), 4, d(28, 2, 2100) },
        { SomaAno, d(10, 5, 2024), 0, d(10, 5, 2024) },
        { SubtraiAno, d(29, 2, 2024), 1, d(28, 2, 2023) },
        { SubtraiAno, d(29, 2, 2024), 4, d(29, 2, 2020) },
        { AdicionaDia, d(30, 12, 2023), 3, d(2, 1, 2024) },
        { SubtraiDia, d(1, 3, 2024), 1, d(29, 2, 2024) },
        { SubtraiDia, d(1, 3, 2023), 1, d(28, 2, 2023) },
    };
    for (const auto& c : casos) {
        // Starts as a null date, so an operation added to the enum without a case in the switch
        // fails its row.
        QDate r;
        switch (c.op) {
        case SomaMes:
            r = Geral::SomaMes(c.de, c.n);
            break;
        case SomaAno:
            r = Geral::SomaAno(c.de, c.n);
            break;
        case SubtraiAno:
            r = Geral::SubtraiAno(c.de, c.n);
            break;
        case AdicionaDia:
            r = Geral::AdicionaDia(c.de, c.n);
            break;
        case SubtraiDia:
            r = Geral::SubtraiDia(c.de, c.n);
            break;
        }
        EXPECT_EQ(r, c.esperado) << "op " << c.op << " " << c.de.toString(Qt::ISODate).toStdString() << " n=" << c.n;
    }
}

TEST(GeralDatas, AgeIsYearsCompletedOnTheReferenceDate)
{
    // The reference date comes first and the birth date second. Dividing the days by 365 would not
    // pass: 13/06/2020 is 10,956 days after 15/06/1990, already more than 30 such years, yet the
    // age is still 29. A missing birth date gives 0.
    const struct {
        QDate referencia, nascimento;
        int idade;
    } casos[] = {
        { d(13, 6, 2020), d(15, 6, 1990), 29 }, // two days before the birthday
        { d(14, 6, 2020), d(15, 6, 1990), 29 },
        { d(15, 6, 2020), d(15, 6, 1990), 30 },
        { d(8, 6, 2020), d(15, 6, 1990), 29 },
        { d(31, 12, 1999), d(1, 1, 1950), 49 },
        { d(28, 2, 2021), d(29, 2, 2000), 20 }, // a leap-day birthday completes on 01/03
        { d(1, 3, 2021), d(29, 2, 2000), 21 },
        { d(29, 2, 2024), d(29, 2, 2000), 24 },
        { d(10, 5, 2024), d(10, 5, 2024), 0 },
        { d(10, 5, 2024), d(11, 5, 2024), 0 }, // born after the reference
        { d(10, 5, 2024), QDate(), 0 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::CalculaIdadeAnos(c.referencia, c.nascimento), c.idade)
            << c.referencia.toString(Qt::ISODate).toStdString() << " / "
            << c.nascimento.toString(Qt::ISODate).toStdString();
}

TEST(GeralDatas, DifferencesAndPeriods)
{
    // The difference is signed and leaves out the starting day: 31 days of January plus 29 of
    // February make 60.
    EXPECT_EQ(Geral::DifDias(d(1, 1, 2024), d(1, 3, 2024)), 60);
    EXPECT_EQ(Geral::DifDias(d(1, 3, 2024), d(1, 1, 2024)), -60);
    // Only the calendar months count, not the days: from 15/11 to 02/02 is 3, although the third
    // month is not complete. With the dates reversed the result is 0, not a negative number.
    EXPECT_EQ(Geral::DifDatasEmMeses(d(15, 11, 2023), d(2, 2, 2024)), 3);
    EXPECT_EQ(Geral::DifDatasEmMeses(d(2, 2, 2024), d(15, 11, 2023)), 0);
    EXPECT_EQ(Geral::DifAnos(d(1, 1, 2000), d(1, 1, 2024)), 24);
    // Only complete years count and the order of the dates does not matter: 31/12/2000 to
    // 01/01/2024 is 23.
    EXPECT_EQ(Geral::DifAnos(d(1, 1, 2024), d(31, 12, 2000)), 23);

    // A period is written days, months, years, the reverse of its text. Parts that are zero are
    // left out and each part printed ends in a space, so { 30, 11, 0 } reads "11 mes(es) 30 dia(s)
    // " and a period of zeros gives an empty text.
    const struct {
        QDate inicio, fim;
        Geral::Periodo periodo;
        const char* extenso;
    } casos[] = {
        { d(1, 1, 2024), d(31, 12, 2024), { 30, 11, 0 }, "11 mes(es) 30 dia(s) " },
        { d(10, 3, 2023), d(20, 6, 2025), { 12, 3, 2 }, "2 ano(s) 3 mes(es) 12 dia(s) " },
        { d(1, 2, 2024), d(1, 2, 2024), { 0, 0, 0 }, "" },
    };
    for (const auto& c : casos) {
        const Geral::Periodo p = Geral::DifDataAnoMesDia(c.inicio, c.fim);
        if (c.inicio != c.fim) {
            EXPECT_EQ(p, c.periodo) << c.extenso;
        }
        // The text is made from the expected period, not from the computed one, so an error in the
        // difference does not also show up as an error in the text.
        EXPECT_EQ(Geral::AnoMesDiaExtenso(c.periodo), QString::fromLatin1(c.extenso));
    }
    EXPECT_EQ(Geral::AnoMesDiaExtenso({ 0, 11, 0 }), u"11 mes(es) ");
}

TEST(GeralDatas, EncodeDecodeAndWeekStart)
{
    EXPECT_EQ(Geral::OptEncodeDateW(2024, 2, 29), d(29, 2, 2024));
    // Impossible dates raise an error instead of coming back as an invalid QDate. Year 10000 is
    // refused too, although QDate itself can hold it.
    for (const auto& [a, m, dia] : { std::tuple(2023, 2, 29), std::tuple(1900, 2, 29), std::tuple(0, 1, 1),
             std::tuple(10000, 1, 1), std::tuple(2024, 13, 1), std::tuple(2024, 1, 0) }) {
        try {
            Geral::OptEncodeDateW(a, m, dia);
            // Records the failure without leaving the test, so the remaining dates are still
            // tried.
            ADD_FAILURE() << a << "-" << m << "-" << dia << " accepted";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), u"Data inválida");
        }
    }
    quint16 a = 0, m = 0, dia = 0;
    Geral::OptDecodeDateW(d(31, 12, 1999), a, m, dia);
    EXPECT_EQ(std::tuple(a, m, dia), std::tuple(1999, 12, 31));

    // 16/10/2024 is a Wednesday; its week opens on Sunday 13/10.
    const QDateTime quarta(d(16, 10, 2024), QTime(9, 30));
    // The date-and-time form keeps the time of day. In the date form a Sunday is its own week
    // start, and Saturday 19/10 goes back six days to 13/10.
    EXPECT_EQ(Geral::PrimeiroDiaSemana(quarta), QDateTime(d(13, 10, 2024), QTime(9, 30)));
    EXPECT_EQ(Geral::PrimeiroDiaSemana(d(13, 10, 2024)), d(13, 10, 2024));
    EXPECT_EQ(Geral::PrimeiroDiaSemana(d(19, 10, 2024)), d(13, 10, 2024));
}

TEST(GeralDatas, EasterAndMovableHolidays)
{
    // The other three dates lie at fixed distances from Easter: carnival 47 days before, Good
    // Friday 2 before, Corpus Christi 60 after. For 31/03/2024 that gives 13/02, 29/03 and 30/05.
    // A year added here must not have a fixed holiday next to one of these dates: in 2011 Holy
    // Thursday fell on 21/04, itself a holiday, and the check on neighbouring days would fail.
    const struct {
        int ano;
        QDate pascoa, carnaval, sextaSanta, corpusChristi;
    } casos[] = {
        { 2000, d(23, 4, 2000), d(7, 3, 2000), d(21, 4, 2000), d(22, 6, 2000) },
        { 2019, d(21, 4, 2019), d(5, 3, 2019), d(19, 4, 2019), d(20, 6, 2019) },
        { 2024, d(31, 3, 2024), d(13, 2, 2024), d(29, 3, 2024), d(30, 5, 2024) },
        { 2025, d(20, 4, 2025), d(4, 3, 2025), d(18, 4, 2025), d(19, 6, 2025) },
        { 2026, d(5, 4, 2026), d(17, 2, 2026), d(3, 4, 2026), d(4, 6, 2026) },
        { 2029, d(1, 4, 2029), d(13, 2, 2029), d(30, 3, 2029), d(31, 5, 2029) },
        { 2038, d(25, 4, 2038), d(9, 3, 2038), d(23, 4, 2038), d(24, 6, 2038) },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Geral2::BuscaPascoa(c.ano), c.pascoa) << c.ano;
        for (const QDate& f : { c.pascoa, c.carnaval, c.sextaSanta, c.corpusChristi })
            EXPECT_TRUE(Geral2::Feriado(f)) << f.toString(Qt::ISODate).toStdString();
        // Neighbouring days are ordinary: carnival Monday, Holy Thursday,
        // Ash Wednesday and the Friday after Corpus Christi.
        for (const QDate& f :
            { c.carnaval.addDays(-1), c.carnaval.addDays(1), c.sextaSanta.addDays(-1), c.corpusChristi.addDays(1) })
            EXPECT_FALSE(Geral2::Feriado(f)) << f.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(Geral2::BuscaPascoa(2285), d(22, 3, 2285)); // the earliest possible
}

TEST(GeralDatas, FixedHolidays)
{
    // The years stand before, at and after the start of the 20/11 holiday, while the dates in the
    // inner list hold in all three.
    for (int ano : { 1999, 2024, 2031 }) {
        for (const auto& [dia, mes] : { std::pair(1, 1), std::pair(21, 4), std::pair(1, 5), std::pair(7, 9),
                 std::pair(12, 10), std::pair(2, 11), std::pair(15, 11), std::pair(25, 12) })
            EXPECT_TRUE(Geral2::Feriado(d(dia, mes, ano))) << dia << "/" << mes << "/" << ano;
        EXPECT_EQ(Geral2::Feriado(d(20, 11, ano)), ano >= 2024) << ano; // national since 2024
        EXPECT_FALSE(Geral2::Feriado(d(24, 12, ano)));
    }
}

TEST(GeralDatas, NextWorkingDay)
{
    // The flag tells whether Saturday counts as a working day. The search starts on the day after
    // the one given, so 10/10/2024, itself a working day, gives 11/10. A holiday on a Saturday is
    // skipped even with the flag set: from 31/12/2021 it passes Saturday 01/01 and Sunday 02/01
    // and stops at 03/01.
    const struct {
        QDate de;
        bool sabado;
        QDate esperado;
    } casos[] = {
        { d(17, 4, 2025), false, d(22, 4, 2025) }, // Good Friday, weekend with Easter, Tiradentes
        { d(17, 4, 2025), true, d(19, 4, 2025) },
        { d(31, 12, 2021), false, d(3, 1, 2022) }, // New Year on a Saturday
        { d(31, 12, 2021), true, d(3, 1, 2022) },
        { d(28, 2, 2025), false, d(3, 3, 2025) }, // carnival Monday works
        { d(3, 3, 2025), false, d(5, 3, 2025) }, // carnival Tuesday does not
        { d(14, 11, 2025), true, d(17, 11, 2025) }, // 15/11 on a Saturday
        { d(10, 10, 2024), false, d(11, 10, 2024) },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral2::ProxDiaUtil(c.de, c.sabado), c.esperado)
            << c.de.toString(Qt::ISODate).toStdString() << " sabado=" << c.sabado;
    // The flag alone decides Saturday 19/04/2025, an ordinary day between Good Friday and Easter;
    // on Easter Sunday it makes no difference.
    EXPECT_FALSE(Geral2::DiaUtil(d(19, 4, 2025), false));
    EXPECT_TRUE(Geral2::DiaUtil(d(19, 4, 2025), true));
    EXPECT_FALSE(Geral2::DiaUtil(d(20, 4, 2025), true));
}

TEST(GeralDatas, ESocialStartByEmployerGroup)
{
    EXPECT_EQ(Geral::DataInicioESocial(1), d(13, 10, 2021));
    EXPECT_EQ(Geral::DataInicioESocial(2), d(10, 1, 2022));
    EXPECT_EQ(Geral::DataInicioESocial(3), d(10, 1, 2022));
    EXPECT_EQ(Geral::DataInicioESocial(4), d(11, 7, 2022));
    // Group 0 gets the date of group 1, not a null date.
    EXPECT_EQ(Geral::DataInicioESocial(0), d(13, 10, 2021));
}

} // namespace
