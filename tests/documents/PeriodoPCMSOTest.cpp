// The programme period of a PCMSO print from the client's month and day.

#include "documents/PeriodoPCMSO.h"
#include "pcmso/AnosBase.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Stores clients with a given programme month and start day, then checks the dates, text and
// schedule years that processaAnoPCMSO returns for a base year. The first test computes the period
// from the client's fields alone; the second stores a base year, whose own period then takes
// precedence.
class PeriodoDb : public zktest::DbTest { };

TEST_F(PeriodoDb, TheStartDayFallsInTheMonthAndThePeriodIsAYearLessADay)
{
    // The end is the start plus a year, less a day. The order shows with 29 February 2024: a year
    // later is clamped to 28 February 2025, and a day less gives the 27th. Taking the day off
    // first would give the 28th.
    const struct {
        const char* caso;
        // QVariant lets a row store a null as well as a number; a null start day and a 0 both give
        // the first of the month.
        QVariant mes, dia, elaborado;
        int ano;
        QDate inicio, vencimento;
        const char* texto;
    } casos[] = {
        { "a plain day", 7, 15, 0, 2025, QDate(2025, 7, 15), QDate(2026, 7, 14), "JULHO/2025 A JULHO/2026" },
        { "a day past February's end", 2, 31, 0, 2025, QDate(2025, 2, 28), QDate(2026, 2, 27),
            "FEVEREIRO/2025 A FEVEREIRO/2026" },
        { "29 February of a leap year", 2, 29, 0, 2024, QDate(2024, 2, 29), QDate(2025, 2, 27),
            "FEVEREIRO/2024 A FEVEREIRO/2025" },
        // Used to stop the print with a conversion error.
        { "no start day", 3, QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::Int)), 2025,
            QDate(2025, 3, 1), QDate(2026, 2, 28), "MARÇO/2025 A FEVEREIRO/2026" },
        { "start day 0", 12, 0, 0, 2025, QDate(2025, 12, 1), QDate(2026, 11, 30), "DEZEMBRO/2025 A NOVEMBRO/2026" },
        { "no programme month", 0, 10, 0, 2025, {}, {}, "" },
        { "made by the client", 3, 10, 1, 2025, {}, {}, "" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int cli = zktest::makeClient(db(),
            { { QStringLiteral("MES_PPRA"), c.mes }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), c.dia },
                { QStringLiteral("PCMSO_ELABORADO_PELO_CLIENTE"), c.elaborado } });
        const PeriodoPCMSO::Periodo p = PeriodoPCMSO::processaAnoPCMSO(db(), cli, c.ano);
        // Rows with {} dates hold invalid QDates, which here mean that no period is computed; the
        // schedule years are then expected to be 0.
        EXPECT_EQ(p.calculado, c.inicio.isValid());
        // A null QVariant converts to 0, so an unset flag counts as not made by the client.
        EXPECT_EQ(p.elaboradoPeloCliente, c.elaborado.toInt() > 0);
        EXPECT_EQ(p.dataInicial, c.inicio);
        EXPECT_EQ(p.dataVencimento, c.vencimento);
        EXPECT_EQ(p.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(p.anoIniCrono, c.inicio.isValid() ? c.inicio.year() : 0);
        EXPECT_EQ(p.anoFimCrono, c.vencimento.isValid() ? c.vencimento.year() : 0);
    }
}

// The base year's stored period is the one printed, even where the operator
// moved it off the client's month; a year without one is computed.
TEST_F(PeriodoDb, TheStoredPeriodOfTheBaseYearWins)
{
    const int cli = zktest::makeClient(
        db(), { { QStringLiteral("MES_PPRA"), 3 }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
    AnosBase::incluiPrimeiro(db(), cli, QStringLiteral("PCMSO"), QDate(2026, 6, 1));
    const AnosBase::AnoBase ano = AnosBase::anosBase(db(), cli).constFirst();
    // Stops the test on a mismatch, because the loop edits this base year and asks for 2026 by
    // number.
    ASSERT_EQ(ano.anoBase, 2026);
    const struct {
        const char* caso;
        QDate inicio, fim;
        const char* texto;
    } casos[] = {
        { "the client's month", QDate(2026, 3, 1), QDate(2027, 2, 28), "MARÇO/2026 A FEVEREIRO/2027" },
        { "moved by the operator", QDate(2026, 3, 10), QDate(2027, 3, 9), "MARÇO/2026 A MARÇO/2027" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The base year is read again in each pass, so the second change starts from the row as
        // the first one left it.
        AnosBase::alteraPeriodo(db(), AnosBase::anosBase(db(), cli).constFirst(), c.inicio, c.fim);
        const PeriodoPCMSO::Periodo p = PeriodoPCMSO::processaAnoPCMSO(db(), cli, 2026);
        EXPECT_EQ(p.dataInicial, c.inicio);
        EXPECT_EQ(p.dataVencimento, c.fim);
        EXPECT_EQ(p.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(p.anoFimCrono, 2027);
    }
    // 2027 has no stored period, so the client's day 1 of March applies again, not the 10th stored
    // for 2026. The end falls on 29 February because 2028 is a leap year.
    const PeriodoPCMSO::Periodo seguinte = PeriodoPCMSO::processaAnoPCMSO(db(), cli, 2027);
    EXPECT_EQ(seguinte.dataInicial, QDate(2027, 3, 1));
    EXPECT_EQ(seguinte.dataVencimento, QDate(2028, 2, 29));
}

} // namespace
