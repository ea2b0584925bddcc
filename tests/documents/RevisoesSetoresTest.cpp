// The PCMSO revision log's checks and saves, and the sector choice.
#include "documents/RevisoesSetores.h"
#include "documents/Assistente.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace R = RevisoesPCMSO;
namespace S = SetoresSel;
namespace Sql = zk::data::Sql;

namespace {

// R::recusa gets the three fields as typed and returns the first refusal, with the field it
// concerns, or nothing when the revision can be saved.
TEST(RevisoesPCMSO, TheSaveChecksInTheirOrder)
{
    struct Caso {
        const char* numero;
        const char* data;
        const char* alteracoes;
        std::optional<R::Campo> campo;
        const char* mensagem;
    };
    // Each row fills in one more field, so the order is number, date, then text. A missing date
    // and an impossible one, such as 31/04/2025, get different messages. A text of one space
    // counts as empty.
    const Caso casos[] = {
        { "", "", "", R::Campo::Numero, "Favor informar o número da revisão." },
        { "2", "", "", R::Campo::Data, "Data inexistente ou inválida." },
        { "2", "  /  /    ", "x", R::Campo::Data, "Data inexistente ou inválida." }, // the empty mask
        { "2", "31/04/2025", "", R::Campo::Data, "Data inválida." },
        { "2", "01/04/2025", " ", R::Campo::Alteracoes, "Favor informar a alteração da revisão." },
        { "2", "01/04/2025", "Novo setor", std::nullopt, "" },
    };
    for (const Caso& k : casos) {
        const auto r
            = R::recusa(QString::fromUtf8(k.numero), QString::fromUtf8(k.data), QString::fromUtf8(k.alteracoes));
        // Must be a fatal check: the expected field is dereferenced below and holds a value only
        // in the cases that expect a refusal.
        ASSERT_EQ(r.has_value(), k.campo.has_value()) << k.data;
        if (r) {
            EXPECT_EQ(r->campo, *k.campo) << k.data;
            EXPECT_EQ(r->mensagem, QString::fromUtf8(k.mensagem));
        }
    }
}

class RevisoesDb : public zktest::DbTest { };

TEST_F(RevisoesDb, TheLogAfterTheFirstRowRepeatedNumbersAnotherDeskAndDeletion)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    // This call also writes: a client with an empty log gets its first row, "Emissão Inicial".
    // That is why the list below has three rows after two saves.
    ASSERT_EQ(Assistente::ultimaRevisaoPCMSO(db(), cli, QDate(2025, 1, 1)), QStringLiteral("REVISÃO: 01"));
    // A first value of 0 stores a new row, and grava returns the row's id, kept below as dup. The
    // number, 3 here, is not a key: the next save repeats it for the same client and is accepted.
    R::grava(db(), cli, R::Revisao { 0, 3, QDate(2025, 6, 1), QStringLiteral("Novos exames") });
    const int dup = R::grava(db(), cli, R::Revisao { 0, 3, QDate(2025, 7, 1), QStringLiteral("Outra") });
    R::grava(db(), outro, R::Revisao { 0, 9, QDate(2025, 7, 1), QStringLiteral("De outro cliente") });

    QVector<R::Revisao> l = R::lista(db(), cli);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].alteracoes, QStringLiteral("Emissão Inicial"));
    EXPECT_EQ(l[1].item, 3);
    EXPECT_EQ(l[2].item, 3);
    // Once the log has rows a null date is enough, and the answer is the last number padded to two
    // digits.
    EXPECT_EQ(Assistente::ultimaRevisaoPCMSO(db(), cli, QDate()), QStringLiteral("REVISÃO: 03"));

    // Another desk changed the row since it was loaded: the save refuses.
    const QVariantMap antes = R::carregada(db(), dup);
    auto mesa = outraMesa();
    R::grava(*mesa, cli, R::Revisao { dup, 4, QDate(2025, 7, 1), QStringLiteral("Da outra mesa") },
        R::carregada(*mesa, dup));
    // The row now holds number 4 and the other desk's text, so the old copy no longer matches. The
    // save throws and leaves the other desk's text in place; loading the row again lets the next
    // save through.
    EXPECT_THROW(R::grava(db(), cli, R::Revisao { dup, 5, QDate(2025, 7, 1), QStringLiteral("Minha") }, antes),
        zk::ConflictError);
    EXPECT_EQ(R::lista(db(), cli).last().alteracoes, QStringLiteral("Da outra mesa"));
    R::grava(db(), cli, R::Revisao { dup, 5, QDate(2025, 7, 1), QStringLiteral("Minha") }, R::carregada(db(), dup));
    EXPECT_EQ(R::lista(db(), cli).last().item, 5);

    R::elimina(db(), dup);
    EXPECT_EQ(R::lista(db(), cli).size(), 2);
    // The other client has just the row it saved: grava alone does not add the "Emissão Inicial"
    // row.
    EXPECT_EQ(R::lista(db(), outro).size(), 1);
}

TEST_F(RevisoesDb, OnlyActiveSectorsByDescriptionAndOneMustBeTicked)
{
    const int cli = zktest::makeClient(db());
    // PRODUÇÃO is created before ADMINISTRAÇÃO, so the expected order a, b, zero can only come
    // from sorting by description.
    const int b = zktest::makeSector(db(), cli, { { QStringLiteral("DESCRICAO"), QStringLiteral("PRODUÇÃO") } });
    const int a = zktest::makeSector(db(), cli, { { QStringLiteral("DESCRICAO"), QStringLiteral("ADMINISTRAÇÃO") } });
    zktest::makeSector(db(), cli,
        { { QStringLiteral("DESCRICAO"), QStringLiteral("ALMOXARIFADO") }, { QStringLiteral("DESATIVADO"), 1 } });
    const int zero = zktest::makeSector(
        db(), cli, { { QStringLiteral("DESCRICAO"), QStringLiteral("VENDAS") }, { QStringLiteral("DESATIVADO"), 0 } });
    const int soInativos = zktest::makeClient(db());
    // DESATIVADO with 2 hides the sector just as 1 does, while 0 or a field left unset keeps it
    // active.
    zktest::makeSector(db(), soInativos, { { QStringLiteral("DESATIVADO"), 2 } });

    QVector<S::Setor> l = S::ativos(db(), cli);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].codigo, a);
    EXPECT_EQ(l[1].codigo, b);
    EXPECT_EQ(l[2].codigo, zero);
    EXPECT_EQ(S::recusa(l), QStringLiteral("Favor checar pelo menos um setor."));
    l[0].sel = true; // the first, whatever row is current
    EXPECT_FALSE(S::recusa(l));

    const QVector<S::Setor> vazio = S::ativos(db(), soInativos);
    EXPECT_TRUE(vazio.isEmpty());
    // An empty list is refused as well, so a client whose sectors are all inactive cannot go on.
    EXPECT_TRUE(S::recusa(vazio));
}

} // namespace
