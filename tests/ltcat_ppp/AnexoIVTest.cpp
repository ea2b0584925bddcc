// The Annex IV text: node texts, the line each checked node adds, the years
// read back, the item slots, and the delivered rows against the years table.
#include "ltcat_ppp/AnexoIV.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = AnexoIV;
namespace Sql = zk::data::Sql;

namespace {

const QString kSeis = QStringLiteral("      ");

TEST(AnexoIV, LinhaDeCadaTipoDeNo)
{
    const QString codigo = A::textoCodigo(QStringLiteral("1.0.1"), QStringLiteral("ARSÊNIO E SEUS COMPOSTOS"), 2);
    EXPECT_EQ(codigo, QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS      .....2"));
    EXPECT_EQ(A::numeroDoNo(codigo), 2);
    EXPECT_EQ(A::linhaDoNo(codigo), QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS") + kSeis + " ===> 25 anos.");

    const QString item = A::textoItem(QStringLiteral("EXTRAÇÃO DE ARSÊNIO"), 140);
    EXPECT_EQ(A::numeroDoNo(item), 140);
    EXPECT_EQ(A::linhaDoNo(item), QStringLiteral("       EXTRAÇÃO DE ARSÊNIO") + kSeis);

    // A group and a code whose name differs from the table carry no years.
    const QString grupo = A::textoGrupo(QStringLiteral("1.0.0"), QStringLiteral("AGENTES QUÍMICOS"), {}, 1);
    EXPECT_EQ(A::linhaDoNo(grupo), QStringLiteral("1.0.0 - AGENTES QUÍMICOS - ") + kSeis);
    const QString outro = A::textoCodigo(QStringLiteral("1.0.2"), QStringLiteral("AMIANTO"), 3);
    EXPECT_EQ(A::linhaDoNo(outro), QStringLiteral("1.0.2 - AMIANTO") + kSeis);
}

TEST(AnexoIV, AnosDoTexto)
{
    const QString l25
        = A::linhaDoNo(A::textoCodigo(QStringLiteral("1.0.1"), QStringLiteral("ARSÊNIO E SEUS COMPOSTOS"), 2));
    const QString l20 = A::linhaDoNo(A::textoCodigo(QStringLiteral("1.0.2"), QStringLiteral("ASBESTOS"), 3));
    const struct {
        QString texto;
        int anos;
    } casos[] = {
        { l25, 25 },
        { {}, 0 },
        { QStringLiteral("1.0.0 - AGENTES QUÍMICOS\r       item"), 0 },
        { l25 + u'\r' + l20 + u'\r', 20 }, // several codes: the smallest positive
        { QStringLiteral("typed ===> vinte anos."), 0 }, // by hand: no conversion error
        { QStringLiteral("typed ===> abc\r") + l25, 25 },
        { QStringLiteral("x ===>\r"), 0 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(A::anosDoTexto(c.texto), c.anos) << c.texto.toStdString();
}

TEST(AnexoIV, VagasDosCodigos)
{
    EXPECT_EQ(A::vagasDoCodigo(QStringLiteral("1.0.1")), 7);
    EXPECT_EQ(A::vagasDoCodigo(QStringLiteral("1.0.15")), 13);
    EXPECT_EQ(A::vagasDoCodigo(QStringLiteral("4.0.2")), 1);
    EXPECT_EQ(A::vagasDoCodigo(QStringLiteral("1.0.0")), 0);
    EXPECT_EQ(A::vagasDoCodigo(QStringLiteral("1.0.20")), 0);
    int codigos = 0;
    for (const A::Anos& a : A::tabelaAnos())
        codigos += A::vagasDoCodigo(a.codigo) > 0 ? 1 : 0;
    EXPECT_EQ(codigos, 27);
}

class AnexoIVDb : public zktest::DbTest { };

// The delivered rows give, code by code, the years table's item text and years
// (what the years of a checked code node rest on), with unique item numbers.
TEST_F(AnexoIVDb, LinhasEntreguesBatemComATabela)
{
    const auto linhas = Sql::rows(db(),
        QStringLiteral(
            "SELECT CODIGO, AGENTE_NOCIVO, TEMPO_EXPOSICAO, ITEM_PESQ FROM ANEXO_IV_DEC3048 ORDER BY ORDEM"));
    ASSERT_EQ(int(linhas.size()), int(A::tabelaAnos().size()));
    QSet<int> itens;
    for (int i = 0; i < int(linhas.size()); ++i) {
        const A::Anos& a = A::tabelaAnos()[i];
        EXPECT_EQ(linhas[i].value(0).toString() + " - " + linhas[i].value(1).toString(), a.item);
        EXPECT_EQ(linhas[i].value(2).toInt(), a.anos) << a.codigo.toStdString();
        itens.insert(linhas[i].value(3).toInt());
    }
    EXPECT_EQ(itens.size(), int(linhas.size()));
}

} // namespace
