// The LTCAT report assistant's rules: the refusals in their order, only the
// ticked sector-and-function pairs printed (their report texts too, even in
// a ticked sector), the derived columns, the responsibles offered and the
// remembered one found by id, and the remembered parameters.
#include "core/TabelaParametros.h"
#include "ltcat_ppp/AssistenteLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = AssistenteLtcat;
namespace Sql = zk::data::Sql;

namespace {

// One client with one LTCAT, two sectors and two functions. Only three of the four possible pairs
// get a row: the assistant has none in the warehouse, so ticking everything gives three results,
// not four.
class AssistenteDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c);
        // Sectors and functions are created against their alphabetical order (PRODUÇÃO before
        // ALMOXARIFADO, SOLDADOR before AUXILIAR), so a listing in creation order cannot pass for
        // one sorted by name.
        producao = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        almoxarifado = zktest::makeSector(c, cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
        soldador = zktest::makeFunction(c, cliente, { { "DESCRICAO", "SOLDADOR" } });
        auxiliar = zktest::makeFunction(c, cliente, { { "DESCRICAO", "AUXILIAR" } });
        ltcat = Ltcat::incluiLtcat(c, cliente, 2024);
        // The welder works in both sectors; each pair has its own row and report text.
        for (const auto& [setor, funcao] : { std::pair { producao, soldador }, std::pair { almoxarifado, soldador },
                 std::pair { producao, auxiliar } }) {
            const Ltcat::ChaveFuncao k { cliente, ltcat, setor, funcao };
            // The row has to exist first: the save below is handed the row loaded by this same
            // key, together with the risk and annex lists as they are stored.
            Ltcat::insereFuncao(c, k);
            Ltcat::gravaFuncao(c, k,
                { { QStringLiteral("FOTO1"), QByteArray("{\\rtf1 laudo}") },
                    { QStringLiteral("ANEXO_IV"), QStringLiteral("1.0.1 - ARSÊNIO") } },
                zk::data::loadRow(c, QStringLiteral("LTCAT_FUNCOES"), k.mapa()), {}, std::nullopt,
                Ltcat::ListasGravadas { Ltcat::riscosGravados(c, k), Ltcat::anexoGravado(c, k) });
        }
    }
    int cliente = 0, producao = 0, almoxarifado = 0, soldador = 0, auxiliar = 0, ltcat = 0;
};

TEST(AssistenteLtcat, NoTickedFunctionIsRefusedBeforeNoOption)
{
    // With the pair unticked and the options at 0 both refusals apply, so the message received
    // tells which rule is checked first.
    const QList<A::Par> nenhum { { 1, 1, false } };
    const QList<A::Par> um { { 1, 1, true } };
    // Turns the refusal into its text, and acceptance into an empty string. An exception of
    // another type is not caught here and fails the test.
    const auto mensagem = [](const QList<A::Par>& p, unsigned o) {
        try {
            A::valida(p, o);
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(nenhum, 0), QStringLiteral("Não existem funções selecionadas."));
    EXPECT_EQ(mensagem(um, 0), QStringLiteral("Favor checar pelo menos uma opção de impressão."));
    EXPECT_TRUE(mensagem(um, A::Resumo).isEmpty());
}

TEST_F(AssistenteDb, OnlyTickedPairsPrintTheirPagesAndTheirReportTexts)
{
    // The welder of the warehouse and the assistant are unticked.
    const QList<A::Par> pares { { producao, soldador, true }, { almoxarifado, soldador, false },
        { producao, auxiliar, false } };
    // The ticked pair shares its sector with one unticked pair and its function with the other.
    // Filtering by sector alone or by function alone would give two rows here; only a match on
    // both gives one.
    const QList<QVariantMap> f = A::funcoes(db(), cliente, ltcat, pares);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("ID_SETOR")).toInt(), producao);
    // The key is the function's name followed directly by the sector's, with no separator.
    EXPECT_EQ(f[0].value(QStringLiteral("Chave")).toString(), QStringLiteral("SOLDADORPRODUÇÃO"));
    EXPECT_EQ(f[0].value(QStringLiteral("mAnexoIV")).toString(), QStringLiteral("1.0.1 - ARSÊNIO"));
    // The fixture never fills these two columns, and the report row carries a single dot for them.
    EXPECT_EQ(f[0].value(QStringLiteral("JORNADA_TRABALHO")).toString(), QStringLiteral("."));
    EXPECT_EQ(f[0].value(QStringLiteral("AVALIACOES")).toString(), QStringLiteral("."));

    const QList<A::Laudo> l = A::laudos(db(), cliente, ltcat, pares);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].idSetor, producao);
    EXPECT_EQ(l[0].idFuncao, soldador);

    // All ticked: by sector, then function.
    QList<A::Par> todos = pares;
    for (A::Par& p : todos)
        p.marcado = true;
    QStringList ordem;
    for (const QVariantMap& m : A::funcoes(db(), cliente, ltcat, todos))
        ordem << m.value(QStringLiteral("DESC_SETOR")).toString() + u'/'
                + m.value(QStringLiteral("DESCRICAO")).toString();
    // Sorted by sector name, then by function name: the welder comes first through the warehouse,
    // but after the assistant within PRODUÇÃO.
    EXPECT_EQ(ordem.join(u'|'), QStringLiteral("ALMOXARIFADO/SOLDADOR|PRODUÇÃO/AUXILIAR|PRODUÇÃO/SOLDADOR"));
    EXPECT_EQ(A::laudos(db(), cliente, ltcat, todos).size(), 3);
}

TEST_F(AssistenteDb, TheRememberedResponsibleIsFoundByIdAndTheParametersAreStored)
{
    auto& c = db();
    // Every professional gets the same CRM value, 1234, so the differences in the registration
    // texts below come from the type and the MTb number.
    const auto medico = [&](int id, const char* nome, const char* tipo, int inativo, const char* mtb) {
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, CRM, REG_MTB) VALUES (:I, :N, :T, "
                           ":X, '1234', :M)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromUtf8(nome) },
                { QStringLiteral("T"), QString::fromLatin1(tipo) }, { QStringLiteral("X"), inativo },
                { QStringLiteral("M"), QString::fromLatin1(mtb) } });
    };
    // Two professionals share a name: the remembered one is told by its id.
    medico(901, "ANA SOUZA", "M", 0, "77");
    medico(902, "ANA SOUZA", "E", 0, "");
    // 903 is inactive and 904 has type O; neither is offered, which leaves 901 and 902.
    medico(903, "BRUNO LIMA", "E", 1, "");
    medico(904, "CARLA DIAS", "O", 0, "");
    const QList<A::Responsavel> r = A::responsaveis(c);
    QList<int> ids;
    // Looks only at the ids inserted here, so other rows of MEDICO do not disturb the comparison.
    for (const A::Responsavel& x : r)
        if (x.id >= 901)
            ids << x.id;
    EXPECT_EQ(ids, (QList<int> { 901, 902 }));
    const int i = A::indiceGuardado(r, 902);
    // Stops the test on a negative index, which must not be used as a subscript below.
    ASSERT_GE(i, 0);
    EXPECT_EQ(r[i].id, 902);
    // The same stored number reads as CREA for type E and as CRM for type M, where the MTb
    // registration is added.
    EXPECT_EQ(r[i].registro(), QStringLiteral("CREA: 1234"));
    EXPECT_EQ(r[i].titulo(), QStringLiteral("Engº. de Segurança do Trabalho"));
    EXPECT_EQ(r[A::indiceGuardado(r, 901)].registro(), QStringLiteral("CRM: 1234 Registro MTb: 77"));
    // A remembered id that is no longer offered gives index 0, the first entry, and not a negative
    // index.
    EXPECT_EQ(A::indiceGuardado(r, 903), 0);

    // Company 1 has no parameter row for user 77 yet: saving reports an error and does not create
    // the row. The same call goes through once the row is inserted.
    EXPECT_THROW(A::gravaParametros(c, 1, 77, 902, 0), zk::Error);
    // The operator's row as the program creates it when a company opens.
    namespace P = TabelaParametros::P;
    TabelaParametros::insere(c, TabelaParametros::Linha::Usuario,
        { { P::ID_PARAMETRO, Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS")) }, { P::ID_EMPRESA, 1 },
            { P::ID_USUARIO, 77 } });
    A::gravaParametros(c, 1, 77, 902, 0);
    EXPECT_EQ(ParametrosUsuario::le(c, 1, 77).LTCAT_RESPONSAVEL(), 902);
    EXPECT_TRUE(A::gravaMostrarTextoPadrao(c, true));
    // The flag is passed as a bool and read back as the integer 1.
    EXPECT_EQ(ParametrosGerais::le(c).MOSTRAR_TEXTO_PADRAO_LTCAT(), 1);
}

} // namespace
