// The printed outputs of the next-periodic report and of the programming,
// from a run over a real database, against golden dumps of their pages.
#include "exam_reports/ProximoPeriodicoRelatorios.h"
#include "ProximoPeriodicoFixture.h"
#include "support/Referencia.h"

#include <gtest/gtest.h>

using namespace proxteste;
namespace P = RelatoriosExames::ProxPeriodico;
namespace G = RelatoriosExames::ProgExComp;
namespace Sql = zk::data::Sql;

namespace {

const QString kPasta = QStringLiteral("tests/exam_reports/golden");

// Gives the reports a fixed clinic heading and a fixed clock. The clinic row is updated before the
// library call, so that anything the call reads from it is already the text the golden dumps
// expect.
RelatoriosExames::Impressao impressao(zk::data::Connection& c, const QList<int>& clientes)
{
    Sql::exec(c,
        QStringLiteral("UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA MODELO', ENDERECO = 'RUA 1', "
                       "BAIRRO = 'CENTRO', CEP = '74000000', TELEFONE = '6232220000' WHERE ID_EMPRESA = 1"));
    RelatoriosExames::Impressao imp = RelatoriosExames::impressao(c, 1, 0, clientes);
    // Both values are overwritten after the call. If the real clock stayed, a printed date or time
    // would differ on each run and the dumps would stop matching. The day is the same as the
    // dataAtual the tests give the selection.
    imp.hoje = QDate(2026, 6, 15);
    imp.agora = QDateTime(QDate(2026, 6, 15), QTime(9, 30));
    return imp;
}

} // namespace

class ProximoPeriodicoRelatoriosTest : public zktest::DbTest { };

// Both employees fall due before the limit of 31/12/2026: Ana by code "A", 10/01/2025 + 12 months
// = 10/01/2026, and Bia by code "B", 05/03/2024 + 24 months = 05/03/2026.
TEST_F(ProximoPeriodicoRelatoriosTest, ListaAgrupadaComConvocacaoEResumoDasEmpresas)
{
    const Cliente a = cliente(db(), QStringLiteral("ALFA LTDA"), { { "CNPJ_CPF", "11222333000181" } });
    const Cliente b = cliente(db(), QStringLiteral("BETA SA"), { { "CNPJ_CPF", "11444777000161" } });
    grupoDoAno(db(), a, 2025, QStringLiteral("A"));
    grupoDoAno(db(), b, 2025, QStringLiteral("B"));
    const int ana = empregado(db(), a, QStringLiteral("ANA SOUZA"), QDate(2020, 1, 1));
    const int f = ficha(db(), ana,
        { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10), QDate(2026, 1, 10) }, a);
    // Type "0" together with "AUD" is what the control audiometry list looks for, so Ana
    // qualifies. Bia's record is of type "1" and has no exam, so she does not.
    exameNaFicha(db(), f, QStringLiteral("AUD"), QDate(2025, 1, 10));
    const int bia = empregado(db(), b, QStringLiteral("BIA LIMA"), QDate(2020, 1, 1));
    ficha(db(), bia, { QStringLiteral("1"), QDate(2024, 3, 5), QStringLiteral("A"), QDate(2024, 3, 5) }, b);

    P::Saida s;
    s.filtro.dataLimite = QDate(2026, 12, 31);
    s.filtro.base = P::Base::Exame;
    s.filtro.audiometria = true;
    s.convocacao = true;
    // Separate from the flag of the same name in the filter. lista() receives only s.filtro, so
    // that one decides whether audiometry rows are collected, while this one reaches only the
    // report.
    s.audiometria = true;
    s.horarioExpediente = QStringLiteral("de segunda a sexta, das 7h às 17h");
    P::Contexto ctx;
    ctx.dataAtual = QDate(2026, 6, 15);
    const auto r = P::lista(db(), s.filtro, P::Tipo::Empregado, ctx);
    ASSERT_EQ(r.base.size(), 2);
    const auto imp = impressao(db(), { a.id, b.id });
    zktest::confereReferencia(kPasta, QStringLiteral("ProximoPeriodicoAgrupado"), P::relatorioLista(r, s, imp).dump());

    // The summary needs a run of its own: an Empresa run fills empresas and leaves base empty, so
    // r cannot serve both reports.
    const auto e = P::lista(db(), s.filtro, P::Tipo::Empresa, ctx);
    zktest::confereReferencia(
        kPasta, QStringLiteral("ProximoPeriodicoEmpresas"), P::relatorioEmpresas(e, s, imp).dump());

    // The other layouts build from the same run.
    for (P::Ordem o : { P::Ordem::Nome, P::Ordem::DataRetorno, P::Ordem::ClienteNome }) {
        // Only the output settings change here; the rows in r are not selected again. This happens
        // after the golden comparisons, which need the default order.
        s.filtro.ordem = o;
        EXPECT_GT(P::relatorioLista(r, s, imp).pages.size(), 0) << int(o);
    }
    // Neither group was given exams and neither client has a contract, so the two reports below
    // are built with nothing to price.
    const auto l = P::listagemComplementares(db(), 1, r.base);
    s.ocultarValores = true;
    EXPECT_GT(P::relatorioListagem(l, s, imp).pages.size(), 0);
    EXPECT_GT(P::relatorioValores(r, l, s, imp).pages.size(), 0);
}

TEST_F(ProximoPeriodicoRelatoriosTest, ProgramacaoPorEmpregadoComConvocacao)
{
    const Cliente k = cliente(db(), QStringLiteral("GAMA ME"), { { "CNPJ_CPF", "11222333000181" } });
    escopoteste::anoBase(db(), k.id, 2025);
    // Created directly instead of through grupoDoAno(), so no periodicity code is passed for this
    // group.
    const int g = escopoteste::grupo(db(), k.id, k.setor, 2025, QStringLiteral("GRUPO"), { k.funcao });
    tipoExame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 40);
    // The last argument sets GENERICO_LABORATORIAL, which stays 0 for "AUD", so the run holds one
    // exam of each kind.
    tipoExame(db(), QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 15, 1);
    exameNoGrupo(db(), g, QStringLiteral("AUD"), 6, 12);
    exameNoGrupo(db(), g, QStringLiteral("HEM"), 6, 12);
    const int emp = empregado(db(), k, QStringLiteral("CAIO REIS"), QDate(2025, 1, 10));
    const int f
        = ficha(db(), emp, { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, k);
    exameNaFicha(db(), f, QStringLiteral("AUD"), QDate(2025, 1, 10));
    exameNaFicha(db(), f, QStringLiteral("HEM"), QDate(2025, 1, 10));
    // Dora has no record at all and was admitted after the filter's limit of 31/12/2025, in
    // contrast to Caio, who has a record with both exams.
    const int novo = empregado(db(), k, QStringLiteral("DORA MELO"), QDate(2026, 6, 1));

    G::Filtro filtro;
    filtro.anoBase = 2025;
    filtro.dataLimite = QDate(2025, 12, 31);
    filtro.hoje = QDate(2026, 6, 15);
    // The loop sets the flag on every entry, replacing whatever the list came with, and selects
    // exactly the two employees inserted above.
    auto empregados = G::empregados(db(), k.id);
    for (auto& e : empregados)
        e.selecionado = e.idEmpregado == emp || e.idEmpregado == novo;
    const auto r = G::programa(db(), filtro, empregados);
    ASSERT_EQ(r.linhas.size(), 4);
    G::Saida s;
    s.convocacao = true;
    s.mostraValores = true;
    // A literal text, so the summons prints the same date and time on every run.
    s.dataHora = QStringLiteral("20/07/2025 às 08:00");
    s.idCliente = k.id;
    const auto imp = impressao(db(), { k.id });
    zktest::confereReferencia(kPasta, QStringLiteral("ProgExCompEmpregado"), G::relatorio(r, s, imp).dump());

    for (G::Agrupar a : { G::Agrupar::Exame, G::Agrupar::Setor }) {
        s.agrupar = a;
        EXPECT_GT(G::relatorio(r, s, imp).pages.size(), 0) << int(a);
    }
    // The loop leaves agrupar at Setor, so the analytic layout is tried with that grouping.
    s.analitico = true;
    EXPECT_GT(G::relatorio(r, s, imp).pages.size(), 0);
}

// The values report: under "SUBTOTAL" the employee's complementary exams,
// under "TOTAL (R$)" those with the clinical exam of the contract's "PER".
TEST_F(ProximoPeriodicoRelatoriosTest, ValoresComSubtotalDosComplementaresETotalComOClinico)
{
    tipoExame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 40);
    const Cliente k = cliente(db(), QStringLiteral("DELTA LTDA"));
    const int g = grupoDoAno(db(), k, 2025, QStringLiteral("A"));
    exameNoGrupo(db(), g, QStringLiteral("AUD"), 6, 12);
    contrato(db(), 801, k.id, QStringLiteral("PCMSO"), { { "PER", 80 } });
    // The contract's 33 differs from the catalogue's 40 on purpose of the check: a report that
    // took the catalogue price would print 40,00 and fail.
    contrato(db(), 802, k.id, QStringLiteral("COMPLEMENT"), { { "AUD", 33 } });
    const int emp = empregado(db(), k, QStringLiteral("EVA"), QDate(2020, 1, 1));
    ficha(db(), emp, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, k);

    P::Saida s;
    s.filtro.dataLimite = QDate(2030, 12, 31);
    s.filtro.base = P::Base::Exame;
    P::Contexto ctx;
    ctx.dataAtual = QDate(2026, 6, 15);
    const auto r = P::lista(db(), s.filtro, P::Tipo::Empregado, ctx);
    ASSERT_EQ(r.base.size(), 1);
    const auto l = P::listagemComplementares(db(), 1, r.base);
    const auto valores = P::relatorioValores(r, l, s, impressao(db(), { k.id }));
    QStringList subtotais, totais;
    // Texts are gathered from every page by item name, so renaming either item in the report
    // leaves its list empty and the test fails.
    for (const auto& pagina : valores.pages)
        for (const auto& item : pagina.items) {
            if (item.name == QLatin1String("mVlrSubtotal"))
                subtotais << item.text;
            else if (item.name == QLatin1String("mVlrTotal"))
                totais << item.text;
        }
    // Comparing whole lists also checks that each figure is printed exactly once. The subtotal is
    // the audiometry's 33 alone, and the total is 33 + 80 = 113, with a decimal comma.
    EXPECT_EQ(subtotais, QStringList { QStringLiteral("33,00") });
    EXPECT_EQ(totais, QStringList { QStringLiteral("113,00") });
}
