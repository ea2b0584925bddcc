// The next periodic date in its three variants, as one table of cases.
#include "medical_record/ProximoPeriodico.h"

#include <gtest/gtest.h>

using namespace ProximoPeriodico;

namespace {

// Takes the day first, so the table reads like the dates in its case names, while QDate wants the
// year first.
QDate d(int dia, int mes, int ano)
{
    return QDate(ano, mes, dia);
}

// An employee born on `nascimento`, a PERIÓDICO exam on `exame`, in a group
// of periodicity `grupo`.
Entrada entrada(const QDate& exame, std::optional<QString> grupo, const QDate& nascimento = d(12, 4, 1985))
{
    // base and dataExame start out equal, so a plain case cannot tell which of them a rule counts
    // from; cases that need to know move base afterwards. Fields not set here keep the defaults of
    // Entrada.
    Entrada e;
    e.base = exame;
    e.dataExame = exame;
    e.nascimento = nascimento;
    e.tipoExame = QStringLiteral("1");
    e.periodicidadeGrupo = std::move(grupo);
    return e;
}

// Stands for no text at all, which is not the same as an optional holding an empty string: the
// comparison at the end of the table test would tell them apart.
const std::optional<QString> kSemTexto = std::nullopt;

} // namespace

TEST(ProximoPeriodico, TabelaDasTresVariantes)
{
    const auto D = Variante::Dialogo;
    const auto E = Variante::Editor;
    const auto L = Variante::Lote;
    const QString S = QStringLiteral("S"), A = QStringLiteral("A"), T = QStringLiteral("T"), P = QStringLiteral("P");
    const QDate exame = d(10, 3, 2024);
    // Ages 17, 18, 45 and 46 on the exam date.
    const QDate nasc17 = d(11, 3, 2006), nasc18 = d(10, 3, 2006), nasc45 = d(11, 3, 1978), nasc46 = d(10, 3, 1978);

    // One call of calcula and the three parts of its result. textoVisivel defaults to true, so a
    // row names it only where the text must be hidden, as for the walk-in client in the dialog and
    // the editor.
    struct Caso {
        const char* nome;
        Variante v;
        Entrada e;
        QDate esperada; // invalid: no date
        std::optional<QString> texto;
        bool textoVisivel = true;
    };
    // Takes the input by value and returns the changed copy, so a row can set fields that
    // entrada() has no parameter for without touching another row.
    auto com = [](Entrada e, auto&& muda) {
        muda(e);
        return e;
    };
    // A month too short for the day takes its last day: 31/08/2022 plus six months would be
    // 31/02/2023 and becomes 28/02/2023, and 30/11/2023 plus three months becomes 29/02/2024.
    // Batch rows expect no text even when they expect a date, because that variant yields only the
    // date.
    const Caso casos[] = {
        // The end-of-month rule, in every variant.
        { "S from 31/08 into a common year", D, entrada(d(31, 8, 2022), S), d(28, 2, 2023),
            QStringLiteral("SEMESTRAL") },
        { "S from 31/08 into a leap year", D, entrada(d(31, 8, 2023), S), d(29, 2, 2024), QStringLiteral("SEMESTRAL") },
        { "S from 31/08, editor", E, entrada(d(31, 8, 2023), S), d(29, 2, 2024), QStringLiteral("SEMESTRAL") },
        { "S from 31/08, batch adds six months too", L, entrada(d(31, 8, 2022), S), d(28, 2, 2023), kSemTexto },
        { "S closed in batch on 10/03", L, entrada(exame, S), d(10, 9, 2024), kSemTexto },
        { "A from 29/02", D, entrada(d(29, 2, 2024), A), d(28, 2, 2025), QStringLiteral("ANUAL") },
        { "A from 29/02, batch", L, entrada(d(29, 2, 2024), A), d(28, 2, 2025), kSemTexto },
        { "T from 30/11", D, entrada(d(30, 11, 2023), T), d(29, 2, 2024), QStringLiteral("TRIMESTRAL") },
        { "B", E, entrada(exame, QStringLiteral("B")), d(10, 3, 2026), QStringLiteral("BIANUAL") },
        // By age, taken on the exam date.
        { "P at 17", D, entrada(exame, P, nasc17), d(10, 3, 2025),
            QStringLiteral("POR FAIXA ETÁRIA: 17 anos = ANUAL") },
        { "P at 18", D, entrada(exame, P, nasc18), d(10, 3, 2026),
            QStringLiteral("POR FAIXA ETÁRIA: 18 anos = BIANUAL") },
        { "P at 45", E, entrada(exame, P, nasc45), d(10, 3, 2026),
            QStringLiteral("POR FAIXA ETÁRIA: 45 anos = BIANUAL") },
        { "P at 46", E, entrada(exame, P, nasc46), d(10, 3, 2025),
            QStringLiteral("POR FAIXA ETÁRIA: 46 anos = ANUAL") },
        { "P at 46, batch", L, entrada(exame, P, nasc46), d(10, 3, 2025), kSemTexto },
        { "age on the exam date, not the base date", E,
            com(entrada(exame, P, nasc18), [](Entrada& e) { e.base = d(10, 3, 2030); }), d(10, 3, 2032),
            QStringLiteral("POR FAIXA ETÁRIA: 18 anos = BIANUAL") },
        // An empty group code counts as "P" everywhere.
        { "empty group code, dialog", D, entrada(exame, QString(), nasc17), d(10, 3, 2025),
            QStringLiteral("POR FAIXA ETÁRIA: 17 anos = ANUAL") },
        { "empty group code, editor", E, entrada(exame, QString(), nasc18), d(10, 3, 2026),
            QStringLiteral("POR FAIXA ETÁRIA: 18 anos = BIANUAL") },
        { "empty group code, batch", L, entrada(exame, QString(), nasc17), d(10, 3, 2025), kSemTexto },
        // No group.
        { "no group, dialog: one year, text kept", D, entrada(exame, std::nullopt), d(10, 3, 2025), kSemTexto },
        { "no group, editor: default null is A", E, entrada(exame, std::nullopt), d(10, 3, 2025),
            QStringLiteral("ANUAL") },
        { "no group, editor: default S", E,
            com(entrada(exame, std::nullopt), [](Entrada& e) { e.periodicidadePadrao = QStringLiteral("S"); }),
            d(10, 9, 2024), QStringLiteral("SEMESTRAL") },
        { "no group, editor: default Q gives none", E,
            com(entrada(exame, std::nullopt), [](Entrada& e) { e.periodicidadePadrao = QStringLiteral("Q"); }), QDate(),
            kSemTexto },
        { "no group, batch: none", L, entrada(exame, std::nullopt), QDate(), kSemTexto },
        // DEMISSIONAL.
        { "DEMISSIONAL, dialog", D, com(entrada(exame, A), [](Entrada& e) { e.tipoExame = QStringLiteral("4"); }),
            QDate(), kSemTexto },
        { "DEMISSIONAL, editor", E, com(entrada(exame, A), [](Entrada& e) { e.tipoExame = QStringLiteral("4"); }),
            QDate(), kSemTexto },
        { "DEMISSIONAL, batch gives a date", L,
            com(entrada(exame, A), [](Entrada& e) { e.tipoExame = QStringLiteral("4"); }), d(10, 3, 2025), kSemTexto },
        // The client without contract.
        { "walk-in client, dialog", D, com(entrada(exame, S), [](Entrada& e) { e.clienteSemContrato = true; }),
            d(10, 3, 2025), kSemTexto, false },
        { "walk-in client, editor", E, com(entrada(exame, S), [](Entrada& e) { e.clienteSemContrato = true; }),
            d(10, 3, 2025), kSemTexto, false },
        { "walk-in client, batch not distinguished", L,
            com(entrada(exame, S), [](Entrada& e) { e.clienteSemContrato = true; }), d(10, 9, 2024), kSemTexto },
        // Admission with audiometry: twelve months from the exam date.
        { "admission with audiometry, editor", E,
            com(entrada(exame, S),
                [](Entrada& e) {
                    // Moving the base to 20/03 separates the possible answers. Twelve months from
                    // the exam date give 10/03/2025; counting from the base would give 20/03/2025,
                    // and the group's six months would give 20/09/2024.
                    e.base = d(20, 3, 2024);
                    e.admissaoComAudiometria = true;
                }),
            d(10, 3, 2025), QStringLiteral("ANUAL") },
        { "admission with audiometry kept by the PCMSO, editor", E,
            com(entrada(exame, S),
                [](Entrada& e) {
                    // Same input as the row above plus the keep flag, which switches the
                    // twelve-month rule off: the group's S applies again and counts from the base,
                    // 20/03/2024 plus six months.
                    e.base = d(20, 3, 2024);
                    e.admissaoComAudiometria = true;
                    e.manterPeriodicidadePCMSO = true;
                }),
            d(20, 9, 2024), QStringLiteral("SEMESTRAL") },
        { "admission with audiometry, batch, even without a group", L,
            com(entrada(exame, std::nullopt),
                [](Entrada& e) {
                    // Without a group the batch normally gives no date, so a date here shows that
                    // the admission rule is applied before the missing group ends the calculation.
                    e.base = d(20, 3, 2024);
                    e.admissaoComAudiometria = true;
                }),
            d(10, 3, 2025), kSemTexto },
        { "admission with audiometry, dialog: not applied", D,
            com(entrada(exame, S), [](Entrada& e) { e.admissaoComAudiometria = true; }), d(10, 9, 2024),
            QStringLiteral("SEMESTRAL") },
        // Exam 003 under VARIANTE_H.
        { "exam 003, editor", E,
            com(entrada(exame, S),
                [](Entrada& e) {
                    // Both flags are needed for the twelve months from the exam date. The later
                    // row that sets only temExame003 falls back to the group's S, and the dialog
                    // ignores the pair altogether.
                    e.base = d(20, 3, 2024);
                    e.varianteH = e.temExame003 = true;
                }),
            d(10, 3, 2025), QStringLiteral("ANUAL") },
        { "exam 003, batch", L,
            com(entrada(exame, S),
                [](Entrada& e) {
                    // The base differs from the exam date here too, so the expected 10/03/2025 can
                    // only come from the exam date.
                    e.base = d(20, 3, 2024);
                    e.varianteH = e.temExame003 = true;
                }),
            d(10, 3, 2025), kSemTexto },
        { "exam 003 without VARIANTE_H", E, com(entrada(exame, S), [](Entrada& e) { e.temExame003 = true; }),
            d(10, 9, 2024), QStringLiteral("SEMESTRAL") },
        { "exam 003, dialog: not applied", D,
            com(entrada(exame, S), [](Entrada& e) { e.varianteH = e.temExame003 = true; }), d(10, 9, 2024),
            QStringLiteral("SEMESTRAL") },
        { "no base date", D, com(entrada(exame, A), [](Entrada& e) { e.base = QDate(); }), QDate(), kSemTexto },
    };
    for (const Caso& k : casos) {
        // The checks below do not stop the test, so one run reports every failing row; each
        // message carries the case name because the rows share the same lines.
        const Resultado r = calcula(k.v, k.e);
        EXPECT_EQ(r.data, k.esperada) << k.nome << ": " << qPrintable(r.data.toString(Qt::ISODate));
        // The placeholder keeps a missing text distinguishable from an empty one in the failure
        // message.
        EXPECT_EQ(r.texto, k.texto) << k.nome << ": " << qPrintable(r.texto.value_or(QStringLiteral("(none)")));
        EXPECT_EQ(r.textoVisivel, k.textoVisivel) << k.nome;
    }
}

TEST(ProximoPeriodico, EditorSoRecalculaQuandoPreciso)
{
    // Two different dates, so that the return date equals the conclusion only in the row that
    // repeats retorno on purpose.
    const QDate retorno(2025, 3, 10), conclusao(2024, 3, 12);
    // The states are filled by position: return date, conclusion date, new record, admissional,
    // VARIANTE_B. Flags left out at the end are off. A filled return date is kept unless one of
    // the listed reasons applies, and VARIANTE_B is a reason only together with a valid conclusion
    // date.
    struct Caso {
        const char* nome;
        EstadoEditor e;
        bool recalcula;
    } casos[] = {
        { "filled, not admissional, conclusion differs: left alone", { retorno, conclusao }, false },
        { "filled, no conclusion: left alone", { retorno, QDate() }, false },
        { "empty", { QDate(), conclusao }, true },
        { "new record", { retorno, conclusao, true }, true },
        { "equal to the conclusion", { retorno, retorno }, true },
        { "admissional", { retorno, conclusao, false, true }, true },
        { "VARIANTE_B with a conclusion", { retorno, conclusao, false, false, true }, true },
        { "VARIANTE_B without a conclusion", { retorno, QDate(), false, false, true }, false },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(editorRecalcula(k.e), k.recalcula) << k.nome;

    const QDate exame(2024, 3, 1), hoje(2024, 3, 20);
    // With the first argument true the base is the conclusion date, or today when that date is
    // invalid. With false it is the exam date, even though a valid conclusion is passed. Today
    // comes in as an argument, so the result does not depend on the clock.
    EXPECT_EQ(editorBase(true, conclusao, exame, hoje), conclusao);
    EXPECT_EQ(editorBase(true, QDate(), exame, hoje), hoje);
    EXPECT_EQ(editorBase(false, conclusao, exame, hoje), exame);
}

TEST(ProximoPeriodico, DicaFalaDosDozeMesesQueARegraSoma)
{
    // Joining the lines lets one search cover the whole tip, but a phrase broken over two lines
    // would not be found. The second search matches part of a number as well, so a text with "36
    // meses" would also fail it.
    const QString texto = textoDica().join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("retorno de 12 meses")));
    EXPECT_FALSE(texto.contains(QStringLiteral("6 meses")));
}
