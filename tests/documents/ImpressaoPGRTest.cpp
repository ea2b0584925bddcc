// A PGR print's checks and pages: each refusal in its order as one table,
// the visit date written into the latest revision (which then prints), the
// question for an older revision, the sector list, and the template's
// pages for several option sets.
#include "documents/ImpressaoPGR.h"

#include "pgr/RevisoesPGR.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace I = ImpressaoPGR;
namespace Sql = zk::data::Sql;

// Sets every part alike, giving the cases a known start. The 5W2H plan is a field outside the
// loop's items, so it is set by hand; with true it is ticked whatever the client's plan type, and
// ProcessaPagesPGR has to sort that out.
Assistente::Partes todas(bool marcadas)
{
    Assistente::Partes p;
    for (int i = 0; i < Assistente::QtdPartesPGR; ++i)
        p.marcaItemPGR(i, marcadas, true);
    p.plano5W2H = marcadas;
    return p;
}

// Needs no database: the pages follow from the parts, the options, the plan type and the content
// flags alone.
TEST(ImpressaoPGRPaginas, PagesPerOptionSet)
{
    // Each row changes fresh parts and options through prepara, then names the plan type, the
    // content flags and the expected pages. The lists are compared in order, so a page in the
    // wrong place fails as much as a missing one.
    const struct {
        const char* nome;
        std::function<void(Assistente::Partes&, Assistente::Opcoes&)> prepara;
        const char* tipo;
        I::Conteudo conteudo;
        QStringList paginas;
    } casos[] = {
        { "nothing ticked", [](auto& p, auto&) { p = todas(false); }, "PDCA", {}, {} },
        { "only the AEP", [](auto& p, auto& o) { p = todas(false), o.marca(QStringLiteral("cgAEP"), true); }, "PDCA",
            {}, { "pgAEP" } },
        { "all, PDCA, no generics", [](auto& p, auto&) { p = todas(true); }, "PDCA", {},
            { "Capa", "Sumario", "ContraCapa", "Dimensionamento", "introducao", "TextoPadrao", "CapaInventario",
                "Inventario", "Page18", "CapaPlanoDeAcao", "PlanodeAcaoPDCA", "PlanoAcompPDCA", "MapaRisco1",
                "CapaConclusao", "Conclusao", "CapaAnexos" } },
        { "plan as 5W2H with generics",
            [](auto& p, auto&) {
                // Clearing everything first leaves the action plan as the only ticked part. All
                // the content flags are on in this case, yet no annex page is expected, because
                // the annex part itself isn't ticked.
                p = todas(false);
                p.marcaItemPGR(Assistente::PgrPlanoAcao, true, false);
            },
            "5W2H", { true, true, true }, { "CapaPlanoDeAcao", "PlanodeAcao5W2H", "PlanoAcoesGenereicas5W2H" } },
        { "PDCA with generics, follow-up hidden",
            [](auto& p, auto& o) {
                // Compared with the full PDCA case, the option removes PlanoAcompPDCA and the
                // first content flag adds PlanoAcoesGenericas; the plan's cover and main page
                // stay.
                p = todas(false);
                p.marcaItemPGR(Assistente::PgrPlanoAcao, true, true);
                o.marca(QStringLiteral("cgOcultarAcompPDCA"), true);
            },
            "PDCA", { true, false, false }, { "CapaPlanoDeAcao", "PlanodeAcaoPDCA", "PlanoAcoesGenericas" } },
        { "cover with revisions, sizing hidden; inventory without matrix",
            [](auto& p, auto& o) {
                // Three options act on two parts: the revision control page comes in between Capa
                // and ContraCapa, Dimensionamento goes, and the inventory loses Page18 but keeps
                // its cover and its rows.
                p = todas(false);
                p.marcaItemPGR(Assistente::PgrCapa, true, true);
                p.marcaItemPGR(Assistente::PgrInventario, true, true);
                o.marca(QStringLiteral("cgControleRevisoes"), true);
                o.marca(QStringLiteral("cgOcultarDimensionamentoCIPAPGR"), true);
                o.marca(QStringLiteral("cgOcultarDefinicoesMatriz"), true);
            },
            "PDCA", {}, { "Capa", "ControleRevisoes", "ContraCapa", "CapaInventario", "Inventario" } },
        { "annexes with pre-annexes and selected annexes",
            [](auto& p, auto&) {
                // The last two content flags bring in PreAnexos and Anexos. In the full case above
                // they are off, and the same ticked part prints only CapaAnexos.
                p = todas(false);
                p.marcaItemPGR(Assistente::PgrAnexos, true, true);
            },
            "PDCA", { false, true, true }, { "CapaAnexos", "PreAnexos", "Anexos" } },
    };
    for (const auto& c : casos) {
        Assistente::Partes p;
        Assistente::Opcoes o;
        c.prepara(p, o);
        // Two steps: the parts and the plan type give the sections, then the sections, options and
        // content flags give the page names. A failure here may come from either step.
        const I::Secoes s = I::ProcessaPagesPGR(p, QString::fromLatin1(c.tipo));
        EXPECT_EQ(I::ProcessaPaginasPGR(s, o, c.conteudo), c.paginas) << c.nome;
    }
    // The plan follows the client's type, never both.
    Assistente::Partes p = todas(true);
    // todas(true) has the 5W2H plan ticked, and the type must still leave just one of the two
    // plans standing.
    EXPECT_TRUE(I::ProcessaPagesPGR(p, QStringLiteral("5W2H")).plano5W2H);
    EXPECT_FALSE(I::ProcessaPagesPGR(p, QStringLiteral("5W2H")).planoPDCA);
}

// Gives each test a client with one sector and two revisions, January 2023 and January 2024. The
// years 2022 and 2025 are therefore the nearest ones without a revision, which the refusal cases
// use.
class ImpressaoPGRDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it already use db().
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        antiga = zktest::novaRevisao(db(), cliente, QStringLiteral("202301"));
        ultima = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    }
    // Builds a request that passes the checks as it stands, so a case has to spoil only what it is
    // about.
    I::Pedido pedido()
    {
        I::Pedido p;
        p.idCliente = cliente;
        p.idPGR = ultima.idCodigo;
        // Points at the fixture's member, not at a copy: options ticked after the request is built
        // still count for it.
        p.opcoes = &opcoes;
        p.partes = todas(true);
        p.preIntroducaoSelecionada = true;
        // Only the second sector starts ticked. Its code 34 is never created in the database; it
        // exists just in the request's list.
        p.setores = { { false, setor, QStringLiteral("PRODUÇÃO") }, { true, 34, QStringLiteral("OUTRO") } };
        return p;
    }
    // Reads the column straight from the table; a null result means no visit date was written to
    // that revision.
    QVariant visita(const PGR::Revisao& r)
    {
        return Sql::value(db(), QStringLiteral("SELECT DATA_ULTIMA_VISITA FROM PGR WHERE ID_CODIGO = :R"),
            { { QStringLiteral("R"), r.idCodigo } });
    }
    int cliente = 0, setor = 0;
    PGR::Revisao antiga, ultima;
    Assistente::Opcoes opcoes;
};

TEST_F(ImpressaoPGRDb, EachCheckRefusesWithItsMessage)
{
    const struct {
        const char* nome;
        std::function<void(I::Pedido&, Assistente::Opcoes&)> muda;
        QString recusa;
    } casos[] = {
        { "visit date blank", [](auto&, auto& o) { o.marca(QStringLiteral("cgMostrarDataVisita"), true); },
            I::kDataVisita },
        { "visit date invalid",
            [](auto& p, auto& o) {
                // The text has the right shape but names a day that doesn't exist, and must get
                // the same refusal as a blank date.
                o.marca(QStringLiteral("cgMostrarDataVisita"), true);
                p.dataVisita = QStringLiteral("31/02/2024");
            },
            I::kDataVisita },
        { "registered standard text missing",
            [](auto&, auto& o) { o.marca(QStringLiteral("cgImprimirCadastradoPGR"), true); },
            I::kTextoPadraoCadastrado },
        { "no sector ticked",
            [](auto& p, auto&) {
                // The request's second sector is the only ticked one, so clearing it leaves a
                // selection with nothing in it.
                p.selecaoSetores = true;
                p.setores[1].sel = false;
            },
            QStringLiteral("Favor checar pelo menos um setor.") },
        { "no pre-introduction", [](auto& p, auto&) { p.preIntroducaoSelecionada = false; }, I::kSemPreIntroducao },
        // Both parts refused at once: the first refusal names the other one.
        { "no pre-introduction nor registered standard text",
            [](auto& p, auto& o) {
                p.preIntroducaoSelecionada = false;
                o.marca(QStringLiteral("cgImprimirCadastradoPGR"), true);
            },
            I::kSemPreIntroducao + QStringLiteral("\n\nTambém não podem ser impressas: Texto Padrão (Introdução).") },
        { "a base year without a revision", [](auto& p, auto&) { p.anoBase = 2022; }, I::kSemPGR },
        { "a base year after the latest", [](auto& p, auto&) { p.anoBase = 2025; }, I::kSemPGR },
        { "another client's revision", [](auto& p, auto&) { p.idCliente = p.idCliente + 1000; }, I::kSemPGR },
        { "registered standard text not printed",
            [](auto& p, auto& o) {
                // The same option is refused in an earlier case; here the standard text part is
                // unticked, so the missing text doesn't matter and no refusal is expected.
                o.marca(QStringLiteral("cgImprimirCadastradoPGR"), true);
                p.partes.marcaItemPGR(Assistente::PgrTextoPadrao, false, true);
            },
            QString() },
    };
    for (const auto& c : casos) {
        // The options are a member shared by all the cases, so they are reset each time; otherwise
        // an option ticked by one case would carry into the next. Assigning keeps the member's
        // address, which the request points to.
        opcoes = Assistente::Opcoes();
        I::Pedido p = pedido();
        c.muda(p, opcoes);
        // An empty message means the request was accepted; a null and an empty QString compare
        // equal.
        EXPECT_EQ(I::verifica(db(), p).recusa, c.recusa) << c.nome;
    }
    opcoes = Assistente::Opcoes();
    opcoes.marca(QStringLiteral("cgMostrarDataVisita"), true);
    I::Pedido p = pedido();
    // Besides the message, a refusal names the input field concerned.
    EXPECT_EQ(I::verifica(db(), p).campo, QStringLiteral("edtDataUltimaVisita"));
    // The database is the same one used by the whole loop, so this also shows that the blank and
    // invalid dates above wrote nothing.
    EXPECT_TRUE(visita(ultima).isNull());
}

TEST_F(ImpressaoPGRDb, VisitDateGoesIntoTheLatestRevisionWhichPrints)
{
    opcoes.marca(QStringLiteral("cgMostrarDataVisita"), true);
    I::Pedido p = pedido();
    // The request names the older revision on purpose: with a visit date given, the latest one
    // must be both updated and printed.
    p.idPGR = antiga.idCodigo;
    // Day comes first: 05/03/2024 has to be stored as 5 March, and the check below would catch a
    // swap to 3 May.
    p.dataVisita = QStringLiteral("05/03/2024");
    const I::Verificacao v = I::verifica(db(), p);
    EXPECT_TRUE(v.ok()) << v.recusa.toStdString();
    EXPECT_EQ(v.idPGR, ultima.idCodigo);
    // No question is asked although an older revision was named, because the one that will print
    // is the latest.
    EXPECT_FALSE(v.perguntaRevisao);
    EXPECT_EQ(visita(ultima).toDate(), QDate(2024, 3, 5));
    EXPECT_TRUE(visita(antiga).isNull());
}

TEST_F(ImpressaoPGRDb, AnOlderRevisionAsksAndTheChosenSectorsAreListed)
{
    I::Pedido p = pedido();
    // With the latest revision there is no question; only then is the request turned to the older
    // one.
    EXPECT_FALSE(I::verifica(db(), p).perguntaRevisao);
    p.idPGR = antiga.idCodigo;
    p.selecaoSetores = true;
    // The second sector is already ticked by pedido, so both are now chosen.
    p.setores[0].sel = true;
    const I::Verificacao v = I::verifica(db(), p);
    EXPECT_TRUE(v.ok());
    EXPECT_TRUE(v.perguntaRevisao);
    // Each code is padded with zeros to six digits and followed by an underscore, the last one
    // included: sector 7 would give 000007_000034_.
    EXPECT_EQ(v.listaSetores, QStringLiteral("%1_000034_").arg(setor, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(v.setores, (QSet<int> { setor, 34 }));

    // Ticked after verifica has run, and still seen by parametros through the request's pointer.
    opcoes.marca(QStringLiteral("cgPGRAET"), true);
    const DadosPGR::Parametros par = I::parametros(db(), p, v);
    EXPECT_EQ(par.revisao.idCodigo, antiga.idCodigo);
    EXPECT_EQ(par.revisao.anoMes, QStringLiteral("202301"));
    EXPECT_TRUE(par.aet);
    EXPECT_EQ(par.setores, v.setores);
}

// The revision printed: the base year's first revision, the one named, or
// the latest; the base-year panel's states from the same rule.
TEST_F(ImpressaoPGRDb, TheRevisionPrintedFollowsTheChosenBaseYear)
{
    // A second revision within 2024 becomes the latest, so the fixture's ultima is now only the
    // first of its year.
    const PGR::Revisao segunda2024 = zktest::novaRevisao(db(), cliente, QStringLiteral("202407"));
    using E = I::RevisaoAnoBase::Estado;
    // A zero leaves that choice open. With both at zero the latest revision prints; 2023 alone
    // gives that year's revision; 2024 with a named revision prints the named one, 202407, rather
    // than the year's first, 202401. The question is expected just where the printed revision
    // isn't the latest.
    const struct {
        int anoBase, idPGR;
        int impressa;
        bool pergunta;
    } casos[] = {
        { 0, 0, segunda2024.idCodigo, false }, { 0, antiga.idCodigo, antiga.idCodigo, true },
        { 2023, 0, antiga.idCodigo, true },
        { 2024, segunda2024.idCodigo, segunda2024.idCodigo, false }, // the year's latest row
    };
    for (const auto& k : casos) {
        I::Pedido p = pedido();
        p.anoBase = k.anoBase;
        p.idPGR = k.idPGR;
        const I::Verificacao v = I::verifica(db(), p);
        ASSERT_TRUE(v.ok()) << k.anoBase << " " << v.recusa.toStdString();
        EXPECT_EQ(v.idPGR, k.impressa) << k.anoBase;
        EXPECT_EQ(v.perguntaRevisao, k.pergunta) << k.anoBase;
    }
    EXPECT_EQ(I::revisaoDoAnoBase(db(), cliente, 2024).estado, E::Atual);
    const I::RevisaoAnoBase a = I::revisaoDoAnoBase(db(), cliente, 2023);
    EXPECT_EQ(a.estado, E::Anterior);
    EXPECT_EQ(a.idPGR, antiga.idCodigo);
    EXPECT_EQ(a.periodo, QStringLiteral("JANEIRO/2024 A JANEIRO/2025"));
    // A year without a revision gives Nulo and a zero id, whether it lies after the latest
    // revision, like 2025, or before the first, like 2022.
    EXPECT_EQ(I::revisaoDoAnoBase(db(), cliente, 2025).estado, E::Nulo);
    EXPECT_EQ(I::revisaoDoAnoBase(db(), cliente, 2025).idPGR, 0);
    EXPECT_EQ(I::revisaoDoAnoBase(db(), cliente, 2022).estado, E::Nulo);
}

// The caption is built from a year and month written as six digits: 202403 splits into 2024 and
// month 03, printed as MARÇO/2024.
TEST(ImpressaoPGR, RevisionCaption)
{
    EXPECT_EQ(I::legendaRevisao(QStringLiteral("202403"), QStringLiteral("INICIAL")),
        QStringLiteral("REVISÃO: MARÇO/2024 (INICIAL)"));
    // Covers the highest valid month and a reason with spaces around it, which are trimmed before
    // it goes into the brackets.
    EXPECT_EQ(I::legendaRevisao(QStringLiteral("202412"), QStringLiteral(" ANUAL ")),
        QStringLiteral("REVISÃO: DEZEMBRO/2024 (ANUAL)"));
    // Month 13 doesn't exist, so the whole caption is empty rather than partly filled; a missing
    // year and month gives the same.
    EXPECT_EQ(I::legendaRevisao(QStringLiteral("202413"), QStringLiteral("X")), QString());
    EXPECT_EQ(I::legendaRevisao(QString(), QStringLiteral("X")), QString());
}

} // namespace
