// The up-to-date rule of the scope exams, as one table: a periodic record of
// 10/03/2025 and the scope line "AUD" requested for periodic exams with 12
// months of periodicity, against the last attendance holding the exam.
#include "medical_record/ExamesEscopo.h"

#include <gtest/gtest.h>

using namespace ExamesEscopo;

namespace {

// The defaults form an up-to-date case, and a row states only what differs: 10/04/2024 plus 12
// months is 10/04/2025, past the record's 10/03/2025. The rows use designated initialisers, which
// must follow the declaration order, so moving a field here breaks them.
struct Caso {
    const char* nome;
    const char* tipoFicha = "1";
    QDate dataFicha = QDate(2025, 3, 10);
    const char* tipoAnterior = "1"; // "" no earlier attendance
    QDate dataAnterior = QDate(2024, 4, 10);
    const char* resultado = "N";
    // Used when the earlier record is, for instance, periodic. When it is an admission ("0"),
    // mesesAposAdmissao counts instead; the two admission rows give the fields different values to
    // tell them apart.
    int mesesPeriodicidade = 12;
    int mesesAposAdmissao = 12;
    int obrigatorio = 0;
    bool ignorarGlobal = false;
    bool marcado = false;
    bool ignorarDaFicha = false;
    int grauCnae = 0;
    bool varianteB = false;
    // One letter per kind of exam, "S" for requested. The second position is the periodic one, as
    // the "SNSSS" row shows. The text needs at least five characters, because the loop below reads
    // that many.
    const char* tipos = "SSSSS";
    Decisao esperada = Decisao::EmDia;
    // Compared only when the expected decision is EmDia; in rows with another decision the value
    // has no effect.
    bool listado = true;
};

} // namespace

TEST(ExamesEscopo, RegraDoExameEmDia)
{
    using D = Decisao;
    // Validity runs to the earlier date plus the months, that day included: 10/03/2024 plus 12
    // months is 10/03/2025 and still valid. 31/08/2024 plus 6 months would be 31 February, so it
    // clamps to 28/02/2025. In a dismissal the risk degree replaces the 12 months for AUD: degree
    // 2 gives 4 months, so 10/11/2024 just holds, and degree 3 gives 3 months, so 10/12/2024 just
    // holds.
    const Caso casos[] = {
        { .nome = "normal, 11 months before" },
        { .nome = "valid until the exam day itself", .dataAnterior = QDate(2024, 3, 10) },
        { .nome = "one day older is due", .dataAnterior = QDate(2024, 3, 9), .esperada = D::Inclui },
        { .nome = "altered result still counts", .resultado = "A" },
        { .nome = "external result counts", .resultado = "E" },
        { .nome = "not authorised counts", .resultado = "T" },
        { .nome = "pending result is due", .resultado = "", .esperada = D::Inclui },
        { .nome = "blank result is due", .resultado = " ", .esperada = D::Inclui },
        { .nome = "not done is due", .resultado = "D", .esperada = D::Inclui },
        { .nome = "unknown result is due", .resultado = "Z", .esperada = D::Inclui },
        { .nome = "no earlier attendance", .tipoAnterior = "", .esperada = D::Inclui },
        { .nome = "compulsory periodicity", .obrigatorio = 1, .esperada = D::Inclui },
        { .nome = "global ignore", .ignorarGlobal = true, .esperada = D::Inclui },
        { .nome = "opener's tick", .marcado = true, .esperada = D::Inclui },
        { .nome = "record's own ignore: up to date, unlisted", .ignorarDaFicha = true, .listado = false },
        { .nome = "admission uses months after admission",
            .tipoAnterior = "0",
            .mesesAposAdmissao = 3,
            .esperada = D::Inclui },
        { .nome = "admission within its months",
            .tipoAnterior = "0",
            .dataAnterior = QDate(2024, 12, 10),
            .mesesPeriodicidade = 1,
            .mesesAposAdmissao = 3 },
        { .nome = "a non-occupational earlier record gives no validity",
            .tipoAnterior = "5",
            .dataAnterior = QDate(2025, 3, 10) },
        { .nome = "...but only on the same day",
            .tipoAnterior = "5",
            .dataAnterior = QDate(2025, 3, 9),
            .esperada = D::Inclui },
        { .nome = "month end clamps: up to date",
            .dataFicha = QDate(2025, 2, 28),
            .dataAnterior = QDate(2024, 8, 31),
            .mesesPeriodicidade = 6 },
        { .nome = "month end clamps: due the day after",
            .dataFicha = QDate(2025, 3, 1),
            .dataAnterior = QDate(2024, 8, 31),
            .mesesPeriodicidade = 6,
            .esperada = D::Inclui },
        { .nome = "dismissal, degree 2: due",
            .tipoFicha = "4",
            .dataAnterior = QDate(2024, 11, 9),
            .grauCnae = 2,
            .esperada = D::Inclui },
        { .nome = "dismissal, degree 2: up to date",
            .tipoFicha = "4",
            .dataAnterior = QDate(2024, 11, 10),
            .grauCnae = 2 },
        { .nome = "dismissal, degree 3: due",
            .tipoFicha = "4",
            .dataAnterior = QDate(2024, 12, 9),
            .grauCnae = 3,
            .esperada = D::Inclui },
        { .nome = "dismissal, degree 3: up to date",
            .tipoFicha = "4",
            .dataAnterior = QDate(2024, 12, 10),
            .grauCnae = 3 },
        { .nome = "dismissal AUD under VARIANTE_B is added",
            .tipoFicha = "4",
            .dataAnterior = QDate(2024, 12, 10),
            .grauCnae = 3,
            .varianteB = true,
            .esperada = D::Inclui },
        { .nome = "VARIANTE_B leaves a periodic record alone", .varianteB = true },
        { .nome = "clinical evaluation takes no scope exam",
            .tipoFicha = "5",
            .tipoAnterior = "",
            .esperada = D::NaoExigido,
            .listado = false },
        { .nome = "periodic not requested by the line",
            .tipoAnterior = "",
            .tipos = "SNSSS",
            .esperada = D::NaoExigido,
            .listado = false },
    };
    for (const Caso& k : casos) {
        // The row's name is added to a failure's message; without it the assertions below would
        // not tell which row failed.
        SCOPED_TRACE(k.nome);
        // A fresh input for each row, so that the last attendance of one row cannot carry over
        // into a row that has none.
        Entrada e;
        e.tipoFicha = QString::fromLatin1(k.tipoFicha);
        e.dataExame = k.dataFicha;
        e.ignorarDaFicha = k.ignorarDaFicha;
        e.codigo = QStringLiteral("AUD");
        // Anything other than "S" counts as not requested.
        for (int i = 0; i < 5; ++i)
            e.tipos[i] = k.tipos[i] == 'S';
        e.mesesAposAdmissao = k.mesesAposAdmissao;
        e.mesesPeriodicidade = k.mesesPeriodicidade;
        e.periodicidadeObrigatorio = k.obrigatorio;
        e.ignorarGlobal = k.ignorarGlobal;
        e.marcadoNoAbridor = k.marcado;
        e.grauRiscoCnae = k.grauCnae;
        e.varianteB = k.varianteB;
        // Tests for an empty text by its first character. When it is empty, ultimo stays unset,
        // which is how the rule learns that there is no earlier attendance; the row's default date
        // and result are then ignored.
        if (*k.tipoAnterior)
            e.ultimo = UltimoAtendimento { k.dataAnterior, QString::fromLatin1(k.tipoAnterior),
                QString::fromLatin1(k.resultado) };
        const Resultado r = decide(e);
        EXPECT_EQ(r.decisao, k.esperada);
        // An up-to-date exam may still be shown in the list or left out of it, and the record's
        // own ignore mark is the case that leaves it out. That distinction is checked for this
        // decision alone.
        if (k.esperada == Decisao::EmDia) {
            EXPECT_EQ(r.listado, k.listado);
        }
    }
}

// Calls the month calculation directly, without the date comparison, so a wrong number of months
// shows up as itself and not as a wrong decision.
TEST(ExamesEscopo, DemissionalSoMudaOsMesesDaAudiometria)
{
    Entrada e;
    e.tipoFicha = QStringLiteral("4");
    e.codigo = QStringLiteral("ECG");
    e.mesesPeriodicidade = 12;
    // The earlier record is periodic, not an admission, so the 12 months of periodicity are the
    // ones that apply to the ECG.
    e.ultimo = UltimoAtendimento { QDate(2024, 1, 1), QStringLiteral("1"), QStringLiteral("N") };
    EXPECT_EQ(mesesDeValidade(e), 12);
    e.codigo = QStringLiteral("AUD");
    // Degree 0, with no risk degree given, takes the same 4 months as degree 2 in the table above,
    // not the 3 months of degree 3.
    e.grauRiscoCnae = 0;
    EXPECT_EQ(mesesDeValidade(e), 4);
}
