// The hearing-loss declaration's checks as a table: the date, the ear of a
// ticked loss, the normal finding alone; a refused confirm hands nothing
// over, an accepted one hands the ticked findings in order; a new print run
// forgets the last declaration. Also the blank sheet's copy count.
#include "medical_record/PerdaAuditiva.h"
#include "medical_record/FichaAudiometria.h"

#include "platform/common/Error.h"

#include <gtest/gtest.h>

using namespace PerdaAuditiva;

namespace {

// One ticked finding of a case. The id counts from 1, so the loop in the confirm test writes it to
// index id - 1 of the list that achados() returns; od and oe become the right and left ear flags.
struct Marcado {
    int id;
    bool od, oe;
};

// The expected message is held by pointer, so nullptr can mean accepted without being confused
// with an empty text. On a refused row entregues is not compared, because the loop goes on to the
// next case first.
struct CasoDeclaracao {
    const char* nome;
    QDate data;
    std::vector<Marcado> marcados;
    const QString* erro; // nullptr: accepted
    std::vector<int> entregues;
};

const QDate kData(2024, 3, 1);

TEST(PerdaAuditiva, TheTwentyFiveFindingsInOrderUnticked)
{
    const auto l = achados();
    ASSERT_EQ(l.size(), 25);
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].id, i + 1);
        EXPECT_FALSE(l[i].selecionado || l[i].ouvidoDireito || l[i].ouvidoEsquerdo);
        // Only the first finding, id 1, counts as normal; the cases below rely on this when they
        // tick id 1 without an ear and expect it to pass.
        EXPECT_EQ(normal(l[i]), i == 0) << i;
    }
    EXPECT_EQ(l[11].descricao, QStringLiteral("Perda Mista de grau leve no"));
    EXPECT_EQ(l[24].descricao, QStringLiteral("Perda Auditiva em 250khz"));
}

TEST(PerdaAuditiva, ConfirmChecksInOrderAndHandsOverOnlyWhenAccepted)
{
    // The third row ticks 9, 2 and 17 but expects 2, 9, 17: the order handed over is that of the
    // list, not of the ticking. The last two rows break two rules at once and so fix which check
    // answers first.
    const CasoDeclaracao casos[] = {
        { "nothing ticked", kData, {}, nullptr, {} },
        { "normal alone without ear", kData, { { 1, false, false } }, nullptr, { 1 } },
        { "losses with ears, in id order", kData, { { 9, false, true }, { 2, true, false }, { 17, true, true } },
            nullptr, { 2, 9, 17 } },
        { "no date", QDate(), { { 2, true, false } }, &kMensagemData, {} },
        { "a loss without ear", kData, { { 2, true, false }, { 7, false, false } }, &kMensagemOuvido, {} },
        { "normal with a loss", kData, { { 1, false, false }, { 3, false, true } }, &kMensagemDesconformidade, {} },
        { "ear check comes before the conformity check", kData, { { 1, false, false }, { 3, false, false } },
            &kMensagemOuvido, {} },
        { "date check comes first", QDate(), { { 3, false, false } }, &kMensagemData, {} },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // The declaration handed over outlives a case, so a refused case after an accepted one
        // would still find the old one without this new run. The date differs from kData, which
        // shows that dataExame comes from the date given to confirma.
        iniciaSessao(QDate(2024, 2, 1));
        QVector<Achado> l = achados();
        for (const Marcado& m : k.marcados) {
            l[m.id - 1].selecionado = true;
            l[m.id - 1].ouvidoDireito = m.od;
            l[m.id - 1].ouvidoEsquerdo = m.oe;
        }
        QString erro;
        try {
            // A throwing confirma leaves before entrega is called, so nothing is stored.
            entrega(confirma(k.data, l));
        } catch (const zk::ValidationError& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, k.erro ? *k.erro : QString());
        if (k.erro) {
            EXPECT_FALSE(entregue());
            continue;
        }
        const std::optional<Declaracao> e = entregue();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->dataExame, k.data);
        std::vector<int> ids;
        for (const Achado& a : e->achados) {
            ids.push_back(a.id);
            // The lookup goes through the id because the list handed over is shorter: with 2, 9,
            // 17 the second entry is compared with l[8], not l[1].
            EXPECT_EQ(a, l[a.id - 1]);
        }
        EXPECT_EQ(ids, k.entregues);
    }
}

TEST(PerdaAuditiva, ANewRunForgetsTheLastDeclaration)
{
    iniciaSessao(kData);
    QVector<Achado> l = achados();
    // Index 4 is id 5, a loss, so it needs an ear or confirma would throw.
    l[4].selecionado = l[4].ouvidoDireito = true;
    entrega(confirma(kData, l));
    // This stops the test if nothing was stored; otherwise the check after the new run would pass
    // without proving anything.
    ASSERT_TRUE(entregue());
    iniciaSessao(QDate(2024, 5, 6));
    EXPECT_FALSE(entregue());
    EXPECT_EQ(dataExameFicha(), QDate(2024, 5, 6));
}

TEST(FichaAudiometria, CopiesAreTheWholePartOfACountAboveZero)
{
    // Comma and point both work as decimal separator, and the fraction is cut, not rounded: "2,7"
    // gives 2. "0,5" is cut to 0 and so gives no count.
    const struct {
        const char* texto;
        std::optional<int> copias;
    } casos[] = { { "3", 3 }, { "2,7", 2 }, { "2.7", 2 }, { "1", 1 }, { " 4 ", 4 }, { "0", std::nullopt },
        { "", std::nullopt }, { "-2", std::nullopt }, { "0,5", std::nullopt }, { "abc", std::nullopt },
        { "1e9", std::nullopt } };
    for (const auto& k : casos)
        EXPECT_EQ(FichaAudiometria::copias(QString::fromLatin1(k.texto)), k.copias) << k.texto;
}

} // namespace
