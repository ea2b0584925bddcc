/*
 * Runs recusaPeriodo over a table of periods and compares its answer with the expected refusal
 * text, or with nullopt when the period is accepted.
 */
#include "exam_reports/FiltroRelatorio.h"

#include <gtest/gtest.h>

TEST(FiltroRelatorio, PeriodoRecusadoOuAceito)
{
    const QDate jan1(2026, 1, 1), jan31(2026, 1, 31);
    struct Caso {
        QDate inicial, final_;
        std::optional<QString> recusa;
    };
    // Either date missing gives the same text; 31/01 to 01/01 is refused as reversed, while 01/01
    // to 01/01 passes as a one-day period.
    const Caso casos[] = {
        { QDate(), jan31, QStringLiteral("Favor preencher Data Inicial e Data Final") },
        { jan1, QDate(), QStringLiteral("Favor preencher Data Inicial e Data Final") },
        { jan31, jan1, QStringLiteral("Data Inicial maior que Data Final") },
        { jan1, jan1, std::nullopt },
        { jan1, jan31, std::nullopt },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RelatoriosExames::recusaPeriodo(c.inicial, c.final_), c.recusa)
            << c.inicial.toString(Qt::ISODate).toStdString() << " " << c.final_.toString(Qt::ISODate).toStdString();
}
