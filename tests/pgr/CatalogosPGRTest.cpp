// The PGR catalogues' rules: the delivered rows refused, the references
// that keep an entry, the hazards' generator after rows written by other
// means, and the default criteria seeded once per kind.
#include "pgr/CatalogosPGR.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace C = CatalogosPGR;
using C::Catalogo;
namespace Sql = zk::data::Sql;

class CatalogosPGRTest : public zktest::DbTest {
protected:
    // Looks up the key of a row by its description. The table and column names go in through arg
    // because identifiers cannot be bound as parameters, while the accented description is bound
    // as UTF-8. A null value becomes 0 through toInt, which is what the ASSERT_GT checks further
    // down rely on.
    int idDe(const char* tabela, const char* chave, const char* descricao)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE DESCRICAO = :D")
                .arg(QLatin1String(chave), QLatin1String(tabela)),
            { { QStringLiteral("D"), QString::fromUtf8(descricao) } })
            .toInt();
    }
    // Takes the key from the named generator, as opposed to a literal, so the row cannot collide
    // with later keys drawn from the same generator. The caller has to pair table, key column and
    // generator correctly.
    int nova(const char* tabela, const char* chave, const char* gerador, const QString& descricao)
    {
        const int id = int(Sql::nextId(db(), QString::fromLatin1(gerador)));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:I, :D)")
                .arg(QLatin1String(tabela), QLatin1String(chave)),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), descricao } });
        return id;
    }
    // Writes one plan row in which the named column carries the value and the other reference gets
    // a filler: plano("ID_PERIGO", 12) stores action 999 and hazard 12, plano("ID_ACAO", 12)
    // stores action 12 and hazard 0. The remaining keys are fixed, so two calls differ just in
    // these two columns.
    void plano(const char* coluna, int valor)
    {
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                "ID_AGENTE, ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES, ID_PERIGO) "
                "VALUES (9, 1, '202401', 1, 1, 1, :A, 'P', '202401', '202412', :P)"),
            { { QStringLiteral("A"), QString::fromLatin1(coluna) == u"ID_ACAO" ? valor : 999 },
                { QStringLiteral("P"), QString::fromLatin1(coluna) == u"ID_PERIGO" ? valor : 0 } });
    }
};

TEST_F(CatalogosPGRTest, TheDeliveredRowsAreNeitherEditedNorDeleted)
{
    // An empty edicao or eliminacao means that the change is accepted.
    struct Caso {
        Catalogo cat;
        const char* descricao;
        const char* edicao;
        const char* eliminacao;
    };
    // Blanks around the text do not lift the protection, but the whole text has to match: "PERIGO
    // INDEFINIDO 2" is free. The protection also belongs to a catalogue, so the action's text is
    // an ordinary entry among the criteria.
    const Caso casos[] = {
        { Catalogo::Acoes, "AÇÃO INDEFINIDA", "Edição padrão do sistema. Não pode ser editada !!!",
            "Edição padrão do sistema. Não pode ser eliminada !!!" },
        { Catalogo::Acoes, "VER AÇÃO INDEFINIDA", "Edição padrão do sistema. Não pode ser editada !!!",
            "Edição padrão do sistema. Não pode ser eliminada !!!" },
        { Catalogo::Perigos, " PERIGO INDEFINIDO ",
            "Este perigo não pode ser editado pois é registro padrão do sistema.",
            "Este perigo não pode ser eliminado pois é registro padrão do sistema." },
        { Catalogo::Perigos, "PERIGO INDEFINIDO 2", "", "" },
        { Catalogo::Acoes, "TREINAMENTO", "", "" },
        { Catalogo::Criterios, "AÇÃO INDEFINIDA", "", "" },
    };
    // QString compares null and empty as equal, so a rule that answers QString() satisfies the ""
    // cases as well.
    for (const Caso& k : casos) {
        EXPECT_EQ(C::recusaAlteracao(k.cat, QString::fromUtf8(k.descricao)), QString::fromUtf8(k.edicao))
            << k.descricao;
        EXPECT_EQ(C::recusaEliminacao(k.cat, QString::fromUtf8(k.descricao)), QString::fromUtf8(k.eliminacao))
            << k.descricao;
    }
    // The seeded rows themselves.
    const int acao = idDe("PGR_TAB_ACOES", "ID_ACAO", "AÇÃO INDEFINIDA");
    // Hazards are keyed by ID_CODIGO, actions by ID_ACAO.
    const int perigo = idDe("PGR_TAB_PERIGOS", "ID_CODIGO", "PERIGO INDEFINIDO");
    // Fatal on purpose: with an id of 0 the deletions below would not be aimed at the delivered
    // rows.
    ASSERT_GT(acao, 0);
    ASSERT_GT(perigo, 0);
    // recusaEliminacao judges a description, elimina receives an id. These two calls show that the
    // deletion itself applies the rule to the stored row.
    EXPECT_THROW(C::elimina(db(), Catalogo::Acoes, acao), zk::Error);
    EXPECT_THROW(C::elimina(db(), Catalogo::Perigos, perigo), zk::Error);
    // The same id under the same description shows that the refusal left the row in place.
    EXPECT_EQ(idDe("PGR_TAB_ACOES", "ID_ACAO", "AÇÃO INDEFINIDA"), acao);
    EXPECT_EQ(idDe("PGR_TAB_PERIGOS", "ID_CODIGO", "PERIGO INDEFINIDO"), perigo);
}

TEST_F(CatalogosPGRTest, AnEntryReferredToStaysAndAFreeOneGoes)
{
    const int usada = nova("PGR_TAB_ACOES", "ID_ACAO", "CODIGO_PPRA_METAS_ATIV_RECOM", QStringLiteral("TREINAR"));
    // The control entry: nothing is made to refer to it, so it has to be deletable.
    const int livre = nova("PGR_TAB_ACOES", "ID_ACAO", "CODIGO_PPRA_METAS_ATIV_RECOM", QStringLiteral("SINALIZAR"));
    const int noPlano = nova("PGR_TAB_PERIGOS", "ID_CODIGO", "CODIGO_PGR_TAB_PERIG_FONT_RSC", QStringLiteral("RUÍDO"));
    const int noRisco = nova("PGR_TAB_PERIGOS", "ID_CODIGO", "CODIGO_PGR_TAB_PERIG_FONT_RSC", QStringLiteral("CALOR"));
    const int noAgente
        = nova("PGR_TAB_PERIGOS", "ID_CODIGO", "CODIGO_PGR_TAB_PERIG_FONT_RSC", QStringLiteral("POEIRA"));
    // The first call leaves hazard 0 in its row and the second leaves action 999, so each plan row
    // refers to one of the entries created above.
    plano("ID_ACAO", usada);
    plano("ID_PERIGO", noPlano);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                       "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (9, 1, '202401', 1, 1, 1, :P)"),
        { { QStringLiteral("P"), noRisco } });
    // An agent pointing at a hazard is a reference that does not keep it. The cases below expect
    // no refusal for noAgente, and its deletion has to succeed.
    Sql::exec(db(),
        QStringLiteral("UPDATE AGENTE SET ID_PERIGO = :P WHERE ID_AGENTE = (SELECT MIN(ID_AGENTE) FROM AGENTE)"),
        { { QStringLiteral("P"), noAgente } });
    struct Caso {
        Catalogo cat;
        int id;
        const char* recusa;
    };
    // The two hazard refusals have separate texts, so the message tells whether the plan or the
    // inventory holds the entry.
    const Caso casos[] = {
        { Catalogo::Acoes, usada,
            "Esta ação não pode ser eliminada pois existe(m) pgr(s) cadastrado(s) fazendo referencia a ela. !!!" },
        { Catalogo::Perigos, noPlano,
            "Registro não pode ser eliminado pois existem referencias a ele no Plano de Ações." },
        { Catalogo::Perigos, noRisco,
            "Registro não pode ser eliminado pois existem referencias a ele no Inventário de Riscos." },
        { Catalogo::Acoes, livre, "" },
        { Catalogo::Perigos, noAgente, "" },
    };
    for (const Caso& k : casos) {
        // referencia is asked before elimina, since a successful deletion removes the entry the
        // question is about.
        EXPECT_EQ(C::referencia(db(), k.cat, k.id), QString::fromUtf8(k.recusa)) << k.id;
        // The first character decides: an empty text means that the deletion must go through.
        if (*k.recusa)
            EXPECT_THROW(C::elimina(db(), k.cat, k.id), zk::Error) << k.id;
        else
            EXPECT_NO_THROW(C::elimina(db(), k.cat, k.id)) << k.id;
    }
    // Of the two actions created here one remains. Both ids are in the list, so a deletion that
    // touched neither would give 2 and one that took both would give 0.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_TAB_ACOES WHERE ID_ACAO IN (:A, :B)"),
                  { { QStringLiteral("A"), usada }, { QStringLiteral("B"), livre } })
                  .toInt(),
        1);
}

TEST_F(CatalogosPGRTest, TheHazardGeneratorFollowsRowsWrittenByOtherMeans)
{
    // The key 40 is written as a literal without drawing from the generator, which therefore knows
    // nothing of it until it is adjusted.
    Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (40, 'IMPORTADO')"));
    C::ajustaGeradorPerigos(db());
    // nextId consumes a number: the adjustment leaves the generator at 40, this call moves it to
    // 41.
    EXPECT_EQ(Sql::nextId(db(), QStringLiteral("CODIGO_PGR_TAB_PERIG_FONT_RSC")), 41);
    // Never backwards past a row: the highest stays the reference.
    Sql::exec(db(), QStringLiteral("DELETE FROM PGR_TAB_PERIGOS WHERE ID_CODIGO = 40"));
    C::ajustaGeradorPerigos(db());
    // Row 40 was the highest, so the maximum is now below it, and the expected maior + 1 is less
    // than the 41 already drawn. The adjustment therefore also lowers the generator when the top
    // row has gone.
    const int maior = Sql::value(db(), QStringLiteral("SELECT MAX(ID_CODIGO) FROM PGR_TAB_PERIGOS")).toInt();
    EXPECT_EQ(Sql::nextId(db(), QStringLiteral("CODIGO_PGR_TAB_PERIG_FONT_RSC")), maior + 1);
}

TEST_F(CatalogosPGRTest, TheDefaultCriteriaAreSeededOncePerKind)
{
    EXPECT_EQ(C::garanteCriteriosPadrao(db(), C::kKindMonitoracao), 6);
    // The return value is the number of rows written, so a second call for the same kind reports
    // 0.
    EXPECT_EQ(C::garanteCriteriosPadrao(db(), C::kKindMonitoracao), 0);
    // The literal 'MONITORACAO' pins the stored value behind kKindMonitoracao. Ordering by key
    // gives the order in which the keys were assigned, which has to match the list in
    // criteriosPadrao.
    const auto textos = Sql::rows(db(),
        QStringLiteral(
            "SELECT DESCRICAO FROM PGR_TAB_DEF_AC_CRIT_MONIT WHERE TIPO = 'MONITORACAO' ORDER BY ID_CODIGO"));
    QStringList l;
    for (const auto& r : textos)
        l << r.value(0).toString();
    EXPECT_EQ(l, C::criteriosPadrao());
    EXPECT_TRUE(l.contains(QStringLiteral("Anual")));
    // Another kind gets its own six although the table already holds those of the first: the check
    // is made per kind and not on the whole table.
    EXPECT_EQ(C::garanteCriteriosPadrao(db(), QStringLiteral("OUTRO")), 6);
}

} // namespace
