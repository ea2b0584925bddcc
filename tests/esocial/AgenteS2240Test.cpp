// The agent editor's rules: the save's checks in order, what a qualitative
// evaluation and an EPC not implemented store, the unit list, the
// optimistic check, and the equipment of an agent.

#include "esocial/AgenteS2240.h"

#include "CenarioESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::rows;

namespace {

// A quantitative evaluation that validaAgente accepts for 01.01.001. The tests copy it and change
// a field or two, so whatever differs in the outcome comes from that change. Intensity and limit
// are non-zero because a 0 there counts as not filled in.
eSocial::AvaliacaoAgente completa()
{
    eSocial::AvaliacaoAgente a;
    a.tipoAvaliacao = QStringLiteral("1");
    a.tecnica = QStringLiteral("NHO 01");
    a.intensidade = 87.5;
    a.limite = 85;
    a.unidade = QStringLiteral("4");
    a.epcUtiliza = QStringLiteral("2");
    a.epiUtiliza = QStringLiteral("2");
    // The yes/no answers are set through their addresses. A new one that the save requires belongs
    // in this list, or the cases below would be refused for it instead of for their own field.
    for (QString* s : { &a.epcEficaz, &a.epiEficaz, &a.medProtecao, &a.condFuncto, &a.usoInint, &a.przValid,
             &a.periodicTroca, &a.higienizacao })
        *s = QStringLiteral("S");
    return a;
}

TEST(AgenteS2240, SaveChecksInOrder)
{
    // `muda` spoils a good evaluation, `codigo` is the agent's code handed to validaAgente,
    // `campo` the field the error must name and `inicio` only the beginning of its message.
    struct Caso {
        std::function<void(eSocial::AvaliacaoAgente&)> muda;
        const char* codigo;
        const char* campo;
        const char* inicio;
    };
    // Each case spoils one field. A technique of two spaces counts as blank, and an intensity of 0
    // is reported on TECNICA_UTILIZADA, not on a field of its own. The limit cases use 02.01.014
    // and 01.18.001 because 01.01.001 accepts a limit of 0, as the end of the test shows.
    const QList<Caso> casos {
        { [](auto& a) { a.tipoAvaliacao.clear(); }, "01.01.001", "TIPO_AVALIACAO",
            "Favor informar o tipo de avaliação" },
        { [](auto& a) { a.tecnica = QStringLiteral("  "); }, "01.01.001", "TECNICA_UTILIZADA",
            "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\",\rfaz-se" },
        { [](auto& a) { a.intensidade = 0; }, "01.01.001", "TECNICA_UTILIZADA",
            "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\",\rfaz-se" },
        { [](auto& a) { a.limite = 0; }, "02.01.014", "LIMITE_TOLERANCIA",
            "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\".\rO código" },
        { [](auto& a) { a.limite = 0; }, "01.18.001", "LIMITE_TOLERANCIA",
            "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\".\rO código" },
        { [](auto& a) { a.unidade.clear(); }, "01.01.001", "UNIDADE_MEDIDA",
            "Favor preencher o campo \"Dose ou Unidade de Medida\"." },
        { [](auto& a) { a.epcUtiliza.clear(); }, "01.01.001", "EPC_UTILIZA",
            "Você deve informar se o empregador implementa" },
        { [](auto& a) { a.epcEficaz.clear(); }, "01.01.001", "EPC_EFICAZ", "Favor informar se os EPCs são eficazes." },
        { [](auto& a) { a.epiUtiliza.clear(); }, "01.01.001", "EPI_UTILIZA", "Favor informar se utiliza EPI." },
        { [](auto& a) { a.higienizacao.clear(); }, "01.01.001", "EPICOMPL_HIGIENIZACAO",
            "Favor informar se foi observada a higienização." },
    };
    for (const Caso& k : casos) {
        // A fresh copy for each case, so that one case's change can't cause the next one's
        // refusal.
        eSocial::AvaliacaoAgente a = completa();
        k.muda(a);
        try {
            eSocial::validaAgente(a, QString::fromLatin1(k.codigo));
            // Reached only when validaAgente returns without throwing. It records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << k.campo;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QString::fromLatin1(k.campo));
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(k.inicio))) << e.message().toStdString();
        }
    }
    eSocial::AvaliacaoAgente a = completa();
    a.limite = 0; // only heat and silica need the limit
    EXPECT_NO_THROW(eSocial::validaAgente(a, QStringLiteral("01.01.001")));
}

TEST(AgenteS2240, UnitEntries)
{
    // The 31 entries give the indexes 0 to 30, the bounds that the cases below probe from both
    // sides.
    EXPECT_EQ(eSocial::unidadesMedida().size(), 31);
    // Spaces around the number are ignored (" 30" gives 30). Text that is no number or lies
    // outside 0 to 30 falls back to entry 0 and raises no error: "31", "-1", "" and "AB" all give
    // 0.
    for (auto [texto, indice] :
        { std::pair { "0", 0 }, { "7", 7 }, { " 30", 30 }, { "31", 0 }, { "-1", 0 }, { "", 0 }, { "AB", 0 } })
        EXPECT_EQ(eSocial::indiceUnidade(QString::fromLatin1(texto)), indice) << texto;
}

// One group with two agents and a catalogue of two items. The second agent is there to show that
// equipment belongs to one agent and not to the whole group.
class AgenteS2240Banco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The order matters: the scenario supplies the client, sector and function that the group
        // needs, and the group's id is needed to create its agents.
        s = zktest::cenarioESocial(db());
        grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, 2026);
        agente = zktest::makeAgenteGrupo(db(), grupo, QStringLiteral("02.01.014"));
        outro = zktest::makeAgenteGrupo(db(), grupo, QStringLiteral("01.01.001"));
        // The ids are fixed because the tests name 11 and 12 directly. The catalogue's CA becomes
        // "CA11" and "CA12", unlike the "CA 123" that the equipment test passes in.
        for (auto [id, d] : { std::pair { 11, "PROTETOR AURICULAR" }, { 12, "LUVA TÉRMICA" } })
            zktest::insereLinha(db(), QStringLiteral("EPI"),
                { { QStringLiteral("ID_EPI"), id }, { QStringLiteral("DESCRICAO"), QString::fromUtf8(d) },
                    { QStringLiteral("CA_ESOCIAL"), QStringLiteral("CA%1").arg(id) } });
    }
    // Reads the agent's row straight from the table, so the checks see what was stored and not
    // what the editor's own load makes of it. front() needs the row to exist, which SetUp sees to.
    QSqlRecord linha()
    {
        return rows(db(), QStringLiteral("SELECT * FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_CODIGO = :C"),
            { { QStringLiteral("C"), agente } })
            .front();
    }
    zktest::CenarioESocial s;
    int grupo = 0, agente = 0, outro = 0;
};

TEST_F(AgenteS2240Banco, QualitativeSaveAndEpcNotImplemented)
{
    // The load returns the table code and the `carregado` snapshot. Both go back into gravaAgente,
    // which compares the snapshot with the row before it writes.
    const eSocial::AgenteCarregado c = eSocial::carregaAgente(db(), grupo, agente);
    EXPECT_EQ(c.codigoTabela24, u"02.01.014");
    EXPECT_EQ(c.setor, u"PRODUÇÃO");
    EXPECT_EQ(c.funcoes, QStringList { QStringLiteral("OPERADOR") });
    eSocial::AvaliacaoAgente a = completa();
    // The technique, 87.5, 85 and unit "4" stay filled in `a`, so the blanks found in the row are
    // the work of the save.
    a.tipoAvaliacao = QStringLiteral("2");
    a.epcUtiliza = QStringLiteral("1"); // "Não implementa" with efficacy "Sim"
    eSocial::gravaAgente(db(), grupo, agente, a, c.codigoTabela24, c.carregado);
    const QSqlRecord r = linha();
    EXPECT_EQ(eSocial::textoDe(r, "TIPO_AVALIACAO"), u"2");
    EXPECT_EQ(eSocial::textoDe(r, "TECNICA_UTILIZADA"), QString());
    EXPECT_EQ(r.value(QStringLiteral("INTENSIDADE_CONCENTRACAO")).toDouble(), 0.0);
    EXPECT_EQ(r.value(QStringLiteral("LIMITE_TOLERANCIA")).toDouble(), 0.0);
    // The unit returns to entry "0". The EPC efficacy turns from "S" to "N" because epcUtiliza is
    // "1", while the EPI's stays "S" because epiUtiliza is still "2".
    EXPECT_EQ(eSocial::textoDe(r, "UNIDADE_MEDIDA"), u"0");
    EXPECT_EQ(eSocial::textoDe(r, "EPC_EFICAZ"), u"N");
    EXPECT_EQ(eSocial::textoDe(r, "EPI_EFICAZ"), u"S");
}

TEST_F(AgenteS2240Banco, AnotherDesksChangeRefusesTheSave)
{
    const eSocial::AgenteCarregado c = eSocial::carregaAgente(db(), grupo, agente);
    // A second connection to the same database plays the other desk. Its update falls between this
    // desk's load and save, which makes the snapshot in `c` out of date.
    zk::data::Connection outra(QStringLiteral("outra_mesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    exec(outra, QStringLiteral("UPDATE ESCOPO_TABELA24_AGE_NOC SET TECNICA_UTILIZADA = 'OUTRA' WHERE ID_CODIGO = :C"),
        { { QStringLiteral("C"), agente } });
    EXPECT_THROW(
        eSocial::gravaAgente(db(), grupo, agente, completa(), c.codigoTabela24, c.carregado), zk::ConflictError);
    // The refused save must leave the row with the other desk's value and not with "NHO 01" from
    // completa().
    EXPECT_EQ(eSocial::textoDe(linha(), "TECNICA_UTILIZADA"), u"OUTRA");
}

TEST_F(AgenteS2240Banco, EquipmentOncePerAgentAndTheCatalogueSearch)
{
    eSocial::incluiEpi(db(), grupo, agente, 11, QStringLiteral("CA 123"));
    // The same item for the same agent and group is refused as a validation error, with a message
    // meant for the user.
    try {
        eSocial::incluiEpi(db(), grupo, agente, 11, QStringLiteral("CA 123"));
        ADD_FAILURE() << "lançado duas vezes";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), u"EPI Já lançado.");
    }
    eSocial::incluiEpi(db(), grupo, outro, 11, QStringLiteral("CA 123")); // another agent may have it
    const auto l = eSocial::episDoAgente(db(), grupo, agente);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].descricao, u"PROTETOR AURICULAR");
    // The CA kept is the one passed to incluiEpi and not the catalogue's "CA11". The efficacy
    // isn't passed at all and starts as "S".
    EXPECT_EQ(l[0].ca, u"CA 123");
    EXPECT_EQ(l[0].eficaz, u"S");
    eSocial::eliminaEpi(db(), grupo, agente, 11);
    EXPECT_TRUE(eSocial::episDoAgente(db(), grupo, agente).isEmpty());
    // The other agent holds the same item in the same group, so this shows that the deletion is
    // limited by agent as well.
    EXPECT_EQ(eSocial::episDoAgente(db(), grupo, outro).size(), 1);

    // An empty search returns the whole catalogue, here the two rows from SetUp.
    EXPECT_EQ(eSocial::catalogoEpi(db(), QString()).size(), 2);
    // "termica" finds "LUVA TÉRMICA", so the search ignores case and accents and matches inside
    // the description.
    const auto achados = eSocial::catalogoEpi(db(), QStringLiteral("termica"));
    ASSERT_EQ(achados.size(), 1);
    EXPECT_EQ(achados[0].id, 12);
    // The quote is searched for as ordinary text: no rows come back and no SQL error is raised.
    EXPECT_EQ(eSocial::catalogoEpi(db(), QStringLiteral("x'; DROP")).size(), 0);
}

} // namespace
