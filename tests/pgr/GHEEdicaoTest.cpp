// The exposure-group editor's rules: items refused before the GHE has a
// hazard row and refused twice, "Inclui Todos" adding only what is missing,
// the photos round-tripping as JPEG, the confirmation's checks and its
// function set, and older revisions refused.
#include "pgr/GHEEdicao.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace E = GHEEdicao;
namespace Sql = zk::data::Sql;

// The fixture gives each test one client, one sector, one January 2024 revision and one group in
// it. The group starts without a hazard row, because the item rules depend on whether it has one.
// A test that needs the row calls comPerigo() itself.
class GHEEdicaoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The order of these steps matters: the sector and the revision take the client's id, and
        // the group takes the revision and the sector.
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PINTURA" } });
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
    }
    void comPerigo() { zktest::perigoNoGHE(db(), ghe); }
    // Returns the message of the refusal, or an empty string when the call goes through. The
    // sector test below uses that empty string as its sign of success.
    static QString recusa(const std::function<void()>& f) { return zktest::recusa(f); }
    int cliente = 0, setor = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

// Follows the item lists through their whole life: refused without a hazard row, taken once,
// completed from the sector's instruments, then removed singly and all together.
TEST_F(GHEEdicaoTest, ItemsNeedAHazardRowAndAreTakenOnce)
{
    for (E::Tipo t : { E::Tipo::EPI, E::Tipo::EPC, E::Tipo::Instrumento })
        EXPECT_EQ(recusa([&] { E::incluiItem(db(), ghe, t, 3); }), E::semPerigo(t));
    // The bulk inclusion is refused with the same message as a single instrument, so it cannot be
    // used to get round the hazard rule.
    EXPECT_EQ(recusa([&] { E::incluiTodosInstrumentos(db(), ghe); }), E::semPerigo(E::Tipo::Instrumento));
    comPerigo();
    for (E::Tipo t : { E::Tipo::EPI, E::Tipo::EPC, E::Tipo::Instrumento }) {
        // The certificate number goes in with blanks around it and must be stored trimmed. The
        // second attempt carries "999", so finding "12345" afterwards also shows that a refused
        // duplicate does not overwrite the stored number.
        E::incluiItem(db(), ghe, t, 3, QStringLiteral(" 12345 "));
        EXPECT_EQ(recusa([&] { E::incluiItem(db(), ghe, t, 3, QStringLiteral("999")); }), E::jaLancado(t));
        EXPECT_EQ(E::itens(db(), ghe, t), QList<int> { 3 });
    }
    // This query has no WHERE clause and works because the group's EPI 3 is the one row in the
    // table at this point. It has to stay ahead of the next inclusion.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT CA FROM PGR_INVENTARIO_E_P_I_S")).toString(), QStringLiteral("12345"));
    // Without a certificate number the column must be NULL, not an empty text.
    E::incluiItem(db(), ghe, E::Tipo::EPI, 4);
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT CA FROM PGR_INVENTARIO_E_P_I_S WHERE ID_EPI = 4")).isNull());

    // The sector gets instruments 3, 5 and 6, while the loop above already put 3 in the group. The
    // first bulk inclusion therefore adds 2 and the second adds 0.
    for (int inst : { 3, 5, 6 })
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO CLIENTE_SETOR_INST_TRAB (ID_CLIENTE, ID_SETOR, ID_INSTRUMENTO) VALUES (:C, :S, :I)"),
            { { QStringLiteral("C"), cliente }, { QStringLiteral("S"), setor }, { QStringLiteral("I"), inst } });
    EXPECT_EQ(E::incluiTodosInstrumentos(db(), ghe), 2);
    EXPECT_EQ(E::incluiTodosInstrumentos(db(), ghe), 0);
    EXPECT_EQ(E::itens(db(), ghe, E::Tipo::Instrumento), (QList<int> { 3, 5, 6 }));
    E::eliminaItem(db(), ghe, E::Tipo::Instrumento, 5);
    EXPECT_EQ(E::itens(db(), ghe, E::Tipo::Instrumento), (QList<int> { 3, 6 }));
    E::eliminaTodosInstrumentos(db(), ghe);
    EXPECT_TRUE(E::itens(db(), ghe, E::Tipo::Instrumento).isEmpty());
}

// Checks the photo both as stored bytes and as the image read back, then the clearing of the slot.
TEST_F(GHEEdicaoTest, APhotoRoundTripsAsJpegAndAnEmptyImageClearsItsSlot)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    // Slots count from 0, so slot 2 is the column FOTO2. Slot 0 must still read as a null image
    // afterwards.
    E::gravaFoto(db(), ghe, 2, img);
    const QByteArray b = Sql::value(db(), QStringLiteral("SELECT FOTO2 FROM PGR_INVENTARIO")).toByteArray();
    // A JPEG stream begins with the bytes FF D8. The stored bytes are looked at directly because
    // reading the image back would succeed with other formats too.
    EXPECT_TRUE(b.startsWith("\xFF\xD8")) << "JPEG";
    const QImage lida = E::foto(db(), ghe, 2);
    EXPECT_EQ(lida.size(), img.size());
    // JPEG is lossy, so the blue of a central pixel may differ from 255 by up to 7 instead of
    // having to match exactly.
    EXPECT_LT(qAbs(lida.pixelColor(20, 15).blue() - 255), 8);
    EXPECT_TRUE(E::foto(db(), ghe, 0).isNull());
    E::gravaFoto(db(), ghe, 2, QImage());
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT FOTO2 FROM PGR_INVENTARIO")).isNull());
}

// Runs the refusals first and the accepted confirmations after them, all on the same group.
TEST_F(GHEEdicaoTest, TheConfirmationChecksThenRewritesTheFunctionSetAndTexts)
{
    const int f1 = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "PINTOR" } });
    const int f2 = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "AJUDANTE" } });
    E::Dados d;
    // Three blanks count as no description, and 101 characters is one over the limit. When the
    // description and the functions are both missing, one message reports the first and names the
    // second after it.
    const struct {
        QString descricao;
        QList<int> funcoes;
        QString mensagem;
    } casos[] = {
        { QStringLiteral("   "), { f1 }, QStringLiteral("Descrição do GHE não informado !!!") },
        { QString(101, QLatin1Char('X')), { f1 },
            QStringLiteral("A descrição do GHE aceita no máximo 100 caracteres.") },
        { QStringLiteral("PINTURA A"), {}, QStringLiteral("Favor selecionar pelo menos uma função !!!") },
        { QString(), {}, QStringLiteral("Descrição do GHE não informado !!!\n\nPreencha também: Funções.") },
        // A description too long is a wrong value, not a missing one: it
        // refuses by itself, in its turn.
        { QString(101, QLatin1Char('X')), {}, QStringLiteral("A descrição do GHE aceita no máximo 100 caracteres.") },
    };
    // The state captured here is what confirma() compares with the database to notice another
    // desk's change. One capture serves all the refused cases and the first accepted save, which
    // holds only as long as a refusal writes nothing.
    E::Carregado carregado;
    E::carrega(db(), ghe, &carregado);
    for (const auto& k : casos) {
        d.descricao = k.descricao;
        EXPECT_EQ(recusa([&] { E::confirma(db(), ghe, d, k.funcoes, carregado); }), k.mensagem);
    }
    // Exactly 100 characters is the longest description accepted. The titles go by photo slot: the
    // third one, index 2, must reach TITULO_FOTO2 even though the second is empty.
    d.descricao = QString(100, QLatin1Char('Y'));
    d.titulos = { QStringLiteral("FACHADA"), QString(), QStringLiteral("CABINE") };
    d.obsMapa = QStringLiteral("NOTA");
    E::confirma(db(), ghe, d, { f1, f2 }, carregado);
    // The editor reloads after its own confirmation, which is then no
    // other desk's change.
    E::carrega(db(), ghe, &carregado);
    // Confirming with f2 alone must untick f1, which the previous save had ticked: the list
    // replaces the stored set and is not merged into it.
    E::confirma(db(), ghe, d, { f2 }, carregado);
    // The list holds the client's functions whether ticked or not, ordered by description.
    // AJUDANTE therefore comes before PINTOR although it was created later.
    const QList<E::Funcao> l = E::funcoes(db(), ghe);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).descricao, QStringLiteral("AJUDANTE"));
    EXPECT_TRUE(l.at(0).marcada);
    EXPECT_FALSE(l.at(1).marcada);
    EXPECT_EQ(InventarioPGR::ghes(db(), revisao, setor).at(0).descricao, d.descricao);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT TITULO_FOTO2 FROM PGR_INVENTARIO")).toString(),
        QStringLiteral("CABINE"));
}

// The three filters differ from the stored text in different ways: "mascara" in case and accent,
// "MÁSC" by being just its beginning, "pff" in case and by starting mid-text. Each must find item
// 8 and leave out the glove.
TEST_F(GHEEdicaoTest, TheCatalogueFilterIgnoresCaseAndAccents)
{
    Sql::exec(db(), QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (8, 'MÁSCARA PFF2')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (9, 'LUVA')"));
    for (const char* filtro : { "mascara", "MÁSC", "pff" }) {
        const QList<E::Item> l = E::catalogo(db(), ghe, E::Tipo::EPI, QString::fromUtf8(filtro));
        ASSERT_EQ(l.size(), 1) << filtro;
        EXPECT_EQ(l.at(0).codigo, 8) << filtro;
    }
    EXPECT_EQ(E::catalogo(db(), ghe, E::Tipo::EPI).size(), 2);
}

// A deactivated sector and another client's sector get the same message as a code that does not
// exist, while code 0 is reported as not filled in.
TEST_F(GHEEdicaoTest, TheSectorPickerTakesOnlyASectorTheInventoryLists)
{
    const int desativado = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    const int deOutro = zktest::makeSector(db(), zktest::makeClient(db()), { { "DESCRICAO", "ALHEIO" } });
    const struct {
        int codigo;
        const char* mensagem;
    } casos[] = { { 0, "Favor informar o Setor" }, { 99999, "Setor não cadastrado" },
        { desativado, "Setor não cadastrado" }, { deOutro, "Setor não cadastrado" }, { setor, "" } };
    // The empty expected message of the last case means that the sector is accepted.
    for (const auto& c : casos)
        EXPECT_EQ(recusa([&] { E::validaSetor(db(), cliente, c.codigo); }), QString::fromUtf8(c.mensagem)) << c.codigo;
    EXPECT_EQ(E::descricaoSetor(db(), cliente, setor), QStringLiteral("PINTURA"));
}

// Tries the editor's writes on a revision that has a later one, and expects the same
// closed-revision message from each.
TEST_F(GHEEdicaoTest, EveryWriteRefusesAnOlderRevision)
{
    // With the hazard row and a function in place, and a description filled in below, no other
    // rule gives a reason to refuse. The message compared at the end can then come from the
    // revision check alone.
    comPerigo();
    const int f = zktest::makeFunction(db(), cliente);
    zktest::novaRevisao(db(), cliente, QStringLiteral("202501"));
    E::Dados d;
    d.descricao = QStringLiteral("GHE");
    // The group has no EPC 1 and no instruments, yet both deletions must still be refused: the
    // revision is checked even when there is nothing to delete.
    const std::function<void()> escritas[] = {
        [&] { E::incluiItem(db(), ghe, E::Tipo::EPI, 1); },
        [&] { E::eliminaItem(db(), ghe, E::Tipo::EPC, 1); },
        [&] { E::incluiTodosInstrumentos(db(), ghe); },
        [&] { E::eliminaTodosInstrumentos(db(), ghe); },
        [&] { E::gravaFoto(db(), ghe, 0, QImage(2, 2, QImage::Format_RGB32)); },
        [&] {
            E::Carregado carregado;
            // Loading still works on the closed revision. The state is taken just before the
            // confirmation, so the refusal cannot be mistaken for a conflict between desks.
            E::carrega(db(), ghe, &carregado);
            E::confirma(db(), ghe, d, { f }, carregado);
        },
    };
    for (const auto& w : escritas)
        EXPECT_EQ(recusa(w), PGR::kRevisaoEncerrada);
}

} // namespace
