// The contract listings: which of the own company's contracts are due by a
// date (the limit day included, none for an empty date; another company's
// stay out of the list and its total), which clients have no contract (a
// contract of another company counts), and their printed pages.
#include "contracts/RelatoriosContratos.h"
#include "contracts/Contratos.h"
#include "contracts/DescritivoContratos.h"
#include "contracts/ServicosContrato.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include "ContratoFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace R = RelatoriosContratos;

namespace {

// A fixed print time, so the pages compared with the reference files come out the same on every
// run.
const QDateTime kAgora(QDate(2026, 7, 1), QTime(9, 30));

class RelatoriosContratosTest : public zktest::DbTest {
protected:
    // Saves a contract starting on 01/01/2026 and then sets its total directly. The end is stored
    // with the time 23:00, so a contract ending on the limit day is listed only if the limit
    // covers that whole day.
    void contrato(int empresa, int cliente, QDate fim, double total)
    {
        const int k = Contratos::grava(db(), empresa,
            { { "CODIGO_CLIENTE", cliente }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
                { "DATA_FIM", QDateTime(fim, QTime(23, 0)) }, { "DIA_VENCIMENTO", 10 } },
            true, 0, {})
                          .value("ID_CONTRATO")
                          .toInt();
        // The total the services screen writes.
        zk::data::Sql::exec(
            db(), "UPDATE CONTRATO SET VLR_TOTAL = :V WHERE ID_CONTRATO = :K", { { "V", total }, { "K", k } });
    }
};

} // namespace

TEST_F(RelatoriosContratosTest, VencidosAteADataESemContratoEmNenhumaEmpresa)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA SA" } });
    const int c = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA ME" } });
    const int semNada = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DELTA EPP" } });
    const int inativo = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "EPSILON" }, { "ATIVO", "N" } });
    // ALFA ends on the limit day and GAMA one day after it. BETA has a contract in each company,
    // so a mix-up between companies would show in either list.
    contrato(1, a, QDate(2026, 6, 30), 1200);
    contrato(2, b, QDate(2026, 3, 31), 300.5);
    contrato(1, c, QDate(2026, 7, 1), 99);
    contrato(1, b, QDate(2026, 5, 31), 10); // company 1's own contract of the same client

    // Joins client and end date in the order returned, so the order is checked as well.
    const auto vencidos = [&](int empresa) {
        QStringList l;
        for (const auto& v : R::vencidos(db(), empresa, QDate(2026, 6, 30)))
            l << v.cliente + u' ' + v.fim.toString(Qt::ISODate);
        return l.join(u'|');
    };
    // Ordered by end date: by name, ALFA would come first. GAMA's 01/07 is past the limit.
    EXPECT_EQ(vencidos(1), "BETA SA 2026-05-31|ALFA LTDA 2026-06-30");
    EXPECT_EQ(vencidos(2), "BETA SA 2026-03-31");
    EXPECT_TRUE(R::vencidos(db(), 1, QDate()).isEmpty());

    // Keeps only the clients created in this test, so others in the database cannot disturb the
    // result.
    const auto nomes = [&](R::Situacao s) {
        QStringList n;
        for (const auto& k : R::semContrato(db(), s))
            if (k.id == a || k.id == b || k.id == c || k.id == semNada || k.id == inativo)
                n << k.razaoSocial;
        return n.join(u'|');
    };
    // ALFA, BETA and GAMA each have a contract somewhere, which leaves DELTA among the active
    // clients and EPSILON among the inactive.
    EXPECT_EQ(nomes(R::Situacao::Ativos), "DELTA EPP");
    EXPECT_EQ(nomes(R::Situacao::Inativos), "EPSILON");
    EXPECT_EQ(nomes(R::Situacao::Todos), "DELTA EPP|EPSILON");

    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("ContratosVencidos"),
        R::relatorioVencidos(R::vencidos(db(), 1, QDate(2026, 6, 30)), kAgora).dump());
    // The rows are given by hand rather than read with semContrato, so the page holds just these
    // two clients.
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("ClientesSemContrato"),
        R::relatorioSemContrato({ { semNada, "DELTA EPP" }, { inativo, "EPSILON" } }, R::Situacao::Todos, kAgora)
            .dump());
    // An empty limit: the headings and the totals of an empty list.
    EXPECT_TRUE(R::relatorioVencidos({}, kAgora).dump().contains("Valor Total: 0,00    Total Registros: 0"));
}

TEST_F(RelatoriosContratosTest, DescritivoPorClienteEscolhidoPeloCodigo)
{
    namespace D = DescritivoContratos;
    namespace S = ServicosContrato;
    // Only H01 and G01 get an exam type; the ZZZ item saved below has none.
    for (auto [codigo, descricao] : { std::pair { "H01", "HEMOGRAMA" }, { "G01", "GLICEMIA" } })
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', :C, "
            "'.', :D)",
            { { "C", codigo }, { "D", descricao } });
    // Two clients of one name: the report goes by the id picked.
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int a2 = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    zktest::makeEmployee(db(), a);
    S::garanteServicosPadrao(db(), 1);
    const auto novo = [&](int cliente) { return zktest::contratos::novo(db(), 1, cliente); };
    const int k = novo(a);
    const int k2 = novo(a2);
    const QDate hoje(2026, 6, 1);
    // Saved with a service total of 0 although the items have prices, which tells the two apart in
    // the total checked below. ZZZ, with neither exam type nor value, gives no line in the report.
    S::grava(db(), S::contrato(db(), 1, k),
        { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
        { { "H01", "", Moeda::fromDouble(12) }, { "G01", "", Moeda::fromDouble(8) }, { "ZZZ", "", Moeda() } }, true, {},
        hoje, false);
    S::grava(db(), S::contrato(db(), 1, k),
        { { "CODIGO_SERVICO", "PCMSO" }, { "VLR_TOTAL", 300 }, { "AVISTA", "N" }, { "ENTRADA", "N" }, { "QTD_PARC", 3 },
            { "DATA_PRIMEIRA_PARCELA", QDateTime(QDate(2026, 2, 10), QTime()) } },
        { { "ADM", "", Moeda::fromDouble(50) } }, true, {}, hoje, false);
    S::grava(db(), S::contrato(db(), 1, k), { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 10 }, { "AVISTA", "S" } }, {},
        true, {}, hoje, false); // no items: not listed
    // The namesake's exam costs 15, so a report chosen by name would show a second H01 line.
    S::grava(db(), S::contrato(db(), 1, k2),
        { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
        { { "H01", "", Moeda::fromDouble(15) } }, true, {}, hoje, false);

    const auto l = D::linhas(db(), 1, a);
    QStringList s;
    for (const auto& x : l)
        s << QStringList { x.item, x.servico, x.forma, x.entrada, x.codExame, x.valorItem }.join(u' ');
    // The number counts services, not lines: both exams of COMPLEMENT carry 01 and PCMSO gets 02.
    // Exams are sorted by code within the service, and the gap after COMPLEMENT is its blank
    // payment form and down payment.
    EXPECT_EQ(s.join(u'|'), "01 COMPLEMENT   G01 8,00|01 COMPLEMENT   H01 12,00|02 PCMSO Parcelado Não ADM 50,00");
    // Adds the service totals, not the item prices: 0 + 300 + 10. HOM counts here although it has
    // no line in the list.
    EXPECT_EQ(D::total(db(), 1, a), 310);
    // Client 0 stands for all clients: three lines of the first and one of the second.
    EXPECT_EQ(D::linhas(db(), 1, 0).size(), 4); // both clients; the service numbers restart
    EXPECT_EQ(D::linhas(db(), 1, a2).front().item, "01");
    EXPECT_TRUE(D::existemContratos(db(), 1));
    // Has to come before the contract created for company 2 just below.
    EXPECT_FALSE(D::existemContratos(db(), 2));
    // A client whose contract is another company's is not offered: its report would be empty.
    zktest::contratos::novo(db(), 2, zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA SA" } }));
    QStringList oferecidos;
    for (const auto& x : D::clientes(db(), 1))
        oferecidos << x.razaoSocial;
    // The name appears twice because each client is offered by its own id, and BETA is missing.
    EXPECT_EQ(oferecidos.join(u'|'), "ALFA LTDA|ALFA LTDA");
    // Printed for client 0, so the reference page covers both namesakes.
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("DescritivoContratos"),
        D::relatorio(D::linhas(db(), 1, 0), D::total(db(), 1, 0), kAgora).dump());
}
