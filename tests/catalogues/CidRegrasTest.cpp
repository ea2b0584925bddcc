// The ICD-10 tree over the delivered rows: each chapter once with its range
// and title, blocks, categories and subcategories nested, the rows of
// chapter keys beyond "T21" left out, and the code a node stands for.
#include "catalogues/CidRegras.h"

#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class CidRegrasTest : public zktest::DbTest { };

void junta(const CidRegras::No& no, QStringList& textos)
{
    textos << no.texto;
    for (const auto& f : no.filhos)
        junta(f, textos);
}

TEST_F(CidRegrasTest, TreeHasEachChapterOnceNestedAndWithoutLaterChapters)
{
    int chamadas = 0, ultimoFeito = 0, ultimoTotal = 0;
    const auto raiz = CidRegras::arvore(db(), [&](int feitos, int total) {
        ++chamadas;
        ultimoFeito = feitos;
        ultimoTotal = total;
    });
    const int linhas = zk::data::Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CID10")).toInt();
    EXPECT_EQ(chamadas, linhas);
    EXPECT_EQ(ultimoFeito, ultimoTotal);

    ASSERT_EQ(raiz.size(), 21);
    QSet<QString> capitulos;
    for (const auto& c : raiz)
        capitulos.insert(c.texto);
    EXPECT_EQ(capitulos.size(), 21);
    EXPECT_EQ(raiz.first().texto, QStringLiteral("(A00-B99)   Algumas doenças infecciosas e parasitárias"));

    // Chapter, block, category, subcategory.
    const auto& bloco = raiz.first().filhos.first();
    EXPECT_TRUE(bloco.texto.startsWith(QStringLiteral("A00-A09  "))) << bloco.texto.toStdString();
    const auto& categoria = bloco.filhos.first();
    EXPECT_TRUE(categoria.texto.startsWith(QStringLiteral("A00-Cólera"))) << categoria.texto.toStdString();
    ASSERT_FALSE(categoria.filhos.isEmpty());
    EXPECT_TRUE(categoria.filhos.first().texto.startsWith(QStringLiteral("A00.0-")));

    QStringList textos;
    for (const auto& c : raiz)
        junta(c, textos);
    // "U04" belongs to chapter key T22; the injury code "T22" to chapter T19.
    EXPECT_FALSE(std::any_of(
        textos.cbegin(), textos.cend(), [](const QString& t) { return t.startsWith(QStringLiteral("U04")); }));
    EXPECT_TRUE(std::any_of(
        textos.cbegin(), textos.cend(), [](const QString& t) { return t.startsWith(QStringLiteral("T22-")); }));
}

TEST(CidRegras, CodeOfANode)
{
    const struct {
        const char* texto;
        const char* codigo;
    } casos[] = { { "A00.1-Cólera devida a Vibrio", "A00.1" }, { "A00-Cólera", "A00" }, { "A00-A09  Doenças", "A00" },
        { "", "" } };
    for (const auto& c : casos)
        EXPECT_EQ(CidRegras::codigoDoNo(QString::fromUtf8(c.texto)), QString::fromUtf8(c.codigo)) << c.texto;
}

} // namespace
