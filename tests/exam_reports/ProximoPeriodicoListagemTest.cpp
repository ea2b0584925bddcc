// The complementary listing of the next-periodic report over a real
// database: each row's own client's groups and contracts.
#include "exam_reports/ProximoPeriodicoListagem.h"
#include "ProximoPeriodicoFixture.h"

#include <gtest/gtest.h>

using namespace proxteste;
namespace P = RelatoriosExames::ProxPeriodico;

class ProximoPeriodicoListagemTest : public zktest::DbTest { };

// Over every client: A (base year 2025) has a PCMSO contract with "PER" and
// prices AUD; B (base year 2024) has no contract at all and comes after A,
// so it must not keep A's clinical price; each row lists its own client's
// exams.
TEST_F(ProximoPeriodicoListagemTest, CadaLinhaComOsGruposEContratosDoProprioCliente)
{
    tipoExame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 40);
    tipoExame(db(), QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 15);
    tipoExame(db(), QStringLiteral("RXT"), QStringLiteral("RX TORAX"), 60);
    const Cliente a = cliente(db(), QStringLiteral("A CLIENTE"));
    const Cliente b = cliente(db(), QStringLiteral("B CLIENTE"));
    const int ga = grupoDoAno(db(), a, 2025, QStringLiteral("A"));
    exameNoGrupo(db(), ga, QStringLiteral("AUD"), 6, 12);
    exameNoGrupo(db(), ga, QStringLiteral("HEM"), 6, 12);
    const int gb = grupoDoAno(db(), b, 2024, QStringLiteral("A"));
    exameNoGrupo(db(), gb, QStringLiteral("RXT"), 6, 12);
    exameNoGrupo(db(), gb, QStringLiteral("AUD"), 6, 12);
    contrato(db(), 701, a.id, QStringLiteral("PCMSO"), { { "PER", 80 } });
    // Of two contracts with the service, the lowest id prices, as the price
    // rules decide; the other is stored first.
    contrato(db(), 705, a.id, QStringLiteral("COMPLEMENT"), { { "AUD", 50 } });
    contrato(db(), 702, a.id, QStringLiteral("COMPLEMENT"), { { "AUD", 33 } });
    const int ea = empregado(db(), a, QStringLiteral("ANA"), QDate(2020, 1, 1));
    const int eb = empregado(db(), b, QStringLiteral("BIA"), QDate(2020, 1, 1));
    for (auto [e, k] : { std::pair { ea, a }, std::pair { eb, b } })
        ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, k);

    P::Filtro f;
    f.dataLimite = QDate(2030, 12, 31);
    f.base = P::Base::Exame;
    P::Contexto ctx;
    ctx.dataAtual = QDate(2026, 6, 15);
    const auto sel = P::lista(db(), f, P::Tipo::Empregado, ctx);
    ASSERT_EQ(sel.base.size(), 2);

    const auto l = P::listagemComplementares(db(), 1, sel.base);
    EXPECT_EQ(l.colunas,
        (QStringList { QStringLiteral("AUDIOMETRIA"), QStringLiteral("HEMOGRAMA"), QStringLiteral("RX TORAX") }));
    ASSERT_EQ(l.linhas.size(), 2);
    const P::LinhaListagem& la = l.linhas[0];
    const P::LinhaListagem& lb = l.linhas[1];
    ASSERT_EQ(la.codigoEmpregado, ea);
    EXPECT_EQ(la.valores[0], Moeda::fromDouble(33));
    EXPECT_FALSE(la.valores[1].has_value()); // no contract item: empty, not the catalogue price
    EXPECT_EQ(la.valorTotal, Moeda::fromDouble(33));
    EXPECT_EQ(la.valorClinico, Moeda::fromDouble(80));
    EXPECT_EQ(la.totalExames(), Moeda::fromDouble(113));
    ASSERT_EQ(lb.codigoEmpregado, eb);
    for (const auto& v : lb.valores)
        EXPECT_FALSE(v.has_value());
    EXPECT_EQ(lb.valorTotal, Moeda());
    EXPECT_EQ(lb.valorClinico, Moeda());
    EXPECT_EQ(lb.dataVencimento, QDate(2026, 1, 10));

    // The same employee twice in the list gives one row.
    auto dobrado = sel.base;
    dobrado << sel.base.front();
    EXPECT_EQ(P::listagemComplementares(db(), 1, dobrado).linhas.size(), 2);
}
