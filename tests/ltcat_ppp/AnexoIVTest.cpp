// The Annex IV text: node texts, the line each checked node adds, the years
// read back, the item slots, and the delivered rows against the years table.
#include "ltcat_ppp/AnexoIV.h"
#include "ltcat_ppp/Ltcat.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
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

// The tree keeps each code's item slots: further rows of a code are not shown.
TEST_F(AnexoIVDb, ArvoreComAsVagasDosItens)
{
    int item = 900;
    const auto extra = [&](const char* codigo, const char* descricao, int ordem) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO ANEXO_IV_DEC3048 (CODIGO, ORDEM, AGENTE_NOCIVO, TEMPO_EXPOSICAO, DESCRICAO, "
                           "ITEM_PESQ) VALUES (:C, :O, 'X', 25, :D, :I)"),
            { { QStringLiteral("C"), QString::fromLatin1(codigo) }, { QStringLiteral("O"), ordem },
                { QStringLiteral("D"), QString::fromUtf8(descricao) }, { QStringLiteral("I"), ++item } });
    };
    extra("1.0.5", "segundo bromo", 61); // 1.0.5 has one slot
    extra("1.0.2", "segundo asbesto", 31);
    extra("9.9.9", "fora da lista", 32);
    const auto nos = A::arvore(db());
    int grupos = 0, codigos = 0, itens = 0;
    for (const A::No& n : nos)
        (n.tipo == A::No::Tipo::Grupo ? grupos : n.tipo == A::No::Tipo::Codigo ? codigos : itens) += 1;
    EXPECT_EQ(grupos, 4);
    EXPECT_EQ(codigos, 27);
    EXPECT_EQ(itens, 28); // one per code, and the second of 1.0.2
    for (int i = 0; i < nos.size(); ++i) {
        EXPECT_FALSE(nos[i].texto.contains(QStringLiteral("segundo bromo")));
        EXPECT_FALSE(nos[i].texto.contains(QStringLiteral("fora da lista")));
        if (nos[i].pai >= 0) {
            EXPECT_LT(nos[i].pai, i); // a child follows its parent
        }
    }
    EXPECT_EQ(nos[1].texto, QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS      .....2"));
    EXPECT_EQ(nos[1].pai, 0);
}

// Checked nodes give the text and the items stored with the function; read
// back, they check the code node and its first item, and give the years.
TEST_F(AnexoIVDb, SelecaoGravadaELidaDeVolta)
{
    const int cliente = zktest::makeClient(db());
    const Ltcat::ChaveFuncao k { cliente, Ltcat::incluiLtcat(db(), cliente, 2026), zktest::makeSector(db(), cliente),
        zktest::makeFunction(db(), cliente) };
    Ltcat::insereFuncao(db(), k);
    const auto nos = A::arvore(db());
    QList<bool> marca(nos.size(), false);
    marca[0] = true; // group 1.0.0
    marca[1] = true; // code 1.0.1
    const A::Composicao comp = A::compoe(nos, marca);
    EXPECT_EQ(comp.texto,
        QStringLiteral("1.0.0 - AGENTES QUÍMICOS - ") + kSeis + u'\r'
            + QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS") + kSeis + QStringLiteral(" ===> 25 anos.\r"));
    EXPECT_EQ(comp.itens, (QList<int> { 1, 2 }));

    Ltcat::gravaFuncao(db(), k, { { QStringLiteral("ANEXO_IV"), comp.texto } },
        zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa()), {}, comp.itens,
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
    EXPECT_EQ(zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa())
                  .value(QStringLiteral("GRAU_APOSENTADORIA_ESP_ANOS"))
                  .toInt(),
        25);
    const QList<bool> lidos = A::marcados(nos, Ltcat::selecaoAnexo(db(), k));
    EXPECT_TRUE(lidos[0] && lidos[1] && lidos[2]); // the code's first item shares its number
    EXPECT_EQ(std::count(lidos.begin(), lidos.end(), true), 3);
}

} // namespace
