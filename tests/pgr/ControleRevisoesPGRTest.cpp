// The revision control list: seeded 1, 2, 3 from the client's revisions
// once (again only after the list was emptied), the save's checks in their
// order, repeated order numbers accepted, and another desk's change refused.
#include "pgr/ControleRevisoesPGR.h"

#include "RevisoesPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace K = ControleRevisoesPGR;
namespace Sql = zk::data::Sql;

class ControleRevisoesPGRTest : public zktest::DbTest { };

TEST_F(ControleRevisoesPGRTest, SeededOnceFromTheRevisionsInTheirOrder)
{
    const int cliente = zktest::makeClient(db());
    // This client has no revisions, which separates "nothing to seed from" from "already seeded".
    const int vazio = zktest::makeClient(db());
    const char* meses[] = { "202201", "202301", "202401" };
    for (const char* m : meses) {
        // Each revision is dated 1 January of its own year, so a wrong order shows in the dates
        // too. A null QTime with a valid date counts as midnight.
        const PGR::Revisao r
            = zktest::novaRevisao(db(), cliente, m, QDateTime(QDate(QString(m).left(4).toInt(), 1, 1), QTime()));
        Sql::exec(db(), "UPDATE PGR SET REVISAO_DESCRICAO = :D WHERE ID_CODIGO = :R",
            { { "D", QStringLiteral("REVISAO ") + m }, { "R", r.idCodigo } });
    }
    // With no revisions the seeding writes nothing and reports 0.
    EXPECT_EQ(K::semeia(db(), vazio), 0);
    EXPECT_TRUE(K::lista(db(), vazio).isEmpty());

    EXPECT_EQ(K::semeia(db(), cliente), 3);
    // The list now has rows, so nothing is added, although the three revisions are still there.
    EXPECT_EQ(K::semeia(db(), cliente), 0);
    const QList<K::Linha> l = K::lista(db(), cliente);
    ASSERT_EQ(l.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.at(i).ordem, i + 1);
        EXPECT_EQ(l.at(i).descricao, QStringLiteral("REVISAO ") + meses[i]);
        EXPECT_EQ(l.at(i).data.date(), QDate(2022 + i, 1, 1));
    }
    // The loop walks the list read earlier, so the deletions do not disturb the iteration.
    for (const K::Linha& x : l)
        K::elimina(db(), cliente, x.idCodigo);
    // The presence of rows decides about seeding, not a remembered mark: an emptied list is filled
    // again from the same revisions.
    EXPECT_EQ(K::semeia(db(), cliente), 3);
}

TEST_F(ControleRevisoesPGRTest, TheSaveChecksInOrderAndRefusesAnotherDesksChange)
{
    const int cliente = zktest::makeClient(db());
    const QDateTime hoje(QDate(2024, 5, 2), QTime());
    // The checks run in the order number, reason, date. The first one missing gives the main
    // message and the later ones are appended. A reason made of blanks counts as missing.
    struct {
        K::Linha linha;
        QString mensagem;
    } casos[] = {
        // The first refusal names the other fields still missing.
        { { 0, std::nullopt, "", {} },
            K::kSemOrdem + QStringLiteral("\n\nPreencha também: Motivo da Revisão e Data da Revisão.") },
        { { 0, 1, "  ", {} }, K::kSemMotivo + QStringLiteral("\n\nPreencha também: Data da Revisão.") },
        { { 0, 1, "ANUAL", {} }, K::kSemData },
    };
    for (const auto& c : casos) {
        try {
            K::grava(db(), cliente, c.linha, {});
            // Reached just when grava accepted an incomplete row, since a refusal leaves through
            // the catch.
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    // Both rows start with 0 and come out as two entries, and both carry order 1, which is
    // allowed. The lower-case reason is expected back in capitals.
    K::grava(db(), cliente, { 0, 1, "anual", hoje }, {});
    K::grava(db(), cliente, { 0, 1, "REVISÃO DE MAIO", hoje }, {});
    QList<K::Linha> l = K::lista(db(), cliente);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).descricao, "ANUAL");

    // The row as loaded serves as the baseline of both saves below. grava receives it as the last
    // argument and can tell from it whether the stored row has changed since.
    const K::Linha carregada = l.at(0);
    auto outra = outraMesa();
    K::Linha dela = carregada;
    dela.descricao = "OUTRA MESA";
    // This save succeeds because its baseline still equals the stored row. Afterwards carregada is
    // out of date.
    K::grava(*outra, cliente, dela, carregada);
    // This desk changes the order number while the other changed the reason. The save is still
    // refused, so edits to different fields are not merged.
    K::Linha minha = carregada;
    minha.ordem = 3;
    EXPECT_THROW(K::grava(db(), cliente, minha, carregada), zk::ConflictError);
    // The refused save left the other desk's text as it was.
    EXPECT_EQ(K::lista(db(), cliente).at(0).descricao, "OUTRA MESA");
}

} // namespace
