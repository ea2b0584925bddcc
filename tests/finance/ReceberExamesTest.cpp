// The reports over contracts: the receivables list of the contract services
// (written by their own save) with its marks and its print, and the exam
// values by each client's PCMSO formatting at the contract's prices.
#include "finance/ImpressaoRelatoriosFinanceiro.h"

#include "../contracts/ContratoFixture.h"
#include "../pcmso/EscopoFixture.h"
#include "contracts/ServicosContrato.h"
#include "core/GeralPrecos.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace S = ServicosContrato;
namespace LR = ListaReceber;
namespace V = ValorExamesCliente;
using zktest::contratos::dia;

namespace {

const QDate hoje(2026, 1, 20);

S::Itens itens(std::initializer_list<std::pair<const char*, double>> l)
{
    S::Itens r;
    for (const auto& [c, v] : l)
        r << S::Item { QString::fromLatin1(c), QString::fromLatin1(c), Moeda::fromDouble(v) };
    return r;
}

class ReceberExamesTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        S::garanteServicosPadrao(db(), 1);
        exame("H01", "HEMOGRAMA", 12.5);
        exame("G01", "GLICEMIA", 8);
        exame("A01", "AUDIOMETRIA", 30);
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" }, { "COD_SERVICOS", "A1" } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA SA" }, { "COD_SERVICOS", "B2" } });
        gama = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA INATIVA" }, { "ATIVO", "N" } });
        const int ka = zktest::contratos::novo(db(), 1, alfa);
        servico(ka, { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
            itens({ { "H01", 12 }, { "G01", 9 } }));
        servico(ka,
            { { "CODIGO_SERVICO", "AVA" }, { "VLR_TOTAL", 50 }, { "AVISTA", "S" },
                { "DATA_PGTO_AVISTA", dia(2026, 3, 1) } });
        servico(ka,
            { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 300 }, { "AVISTA", "N" }, { "ENTRADA", "S" },
                { "VLR_ENTRADA", 100 }, { "DATA_DA_ENTRADA", dia(2026, 1, 5) }, { "QTD_PARC", 2 },
                { "DATA_PRIMEIRA_PARCELA", dia(2026, 2, 10) } });
        const int kb = zktest::contratos::novo(db(), 1, beta);
        servico(kb, { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
            itens({ { "H01", 15 } }));
        servico(kb,
            { { "CODIGO_SERVICO", "AVA" }, { "VLR_TOTAL", 80 }, { "AVISTA", "S" },
                { "DATA_PGTO_AVISTA", dia(2026, 2, 1) } });

        // ALFA: an older base year, and in the latest one a ready sector, a
        // deactivated one and one not ready for printing.
        const auto antigo = zktest::escopo::anoBase(db(), alfa, 2025);
        const int producao = setor(alfa, "PRODUCAO");
        zktest::escopo::exame(db(), zktest::escopo::grupo(db(), antigo, producao, "ANTIGO", {}), "A01", "SSSSS", 0, 12);
        const auto atual = zktest::escopo::anoBase(db(), alfa, 2026);
        const int operador = zktest::makeFunction(db(), alfa, { { "DESCRICAO", "OPERADOR" } });
        const int operador2 = zktest::makeFunction(db(), alfa, { { "DESCRICAO", "OPERADOR" } });
        const int ajudante = zktest::makeFunction(db(), alfa, { { "DESCRICAO", "AJUDANTE" } });
        const int bombeiro = zktest::makeFunction(db(), alfa, { { "DESCRICAO", "bombeiro" } });
        const int g
            = zktest::escopo::grupo(db(), atual, producao, "OPERADORES", { operador, operador2, bombeiro, ajudante });
        zktest::escopo::exame(db(), g, "H01", "SSSSS", 0, 12);
        zktest::escopo::exame(db(), g, "G01", "SNNNN", 0, 12);
        const int inativo = setor(alfa, "ANTIGO SETOR", { { "DESATIVADO", 1 } });
        zktest::escopo::exame(db(), zktest::escopo::grupo(db(), atual, inativo, "X", {}), "A01", "SSSSS", 0, 12);
        const int rascunho = setor(alfa, "RASCUNHO", { { "PRONTO_IMPRESSAO", "N" } });
        zktest::escopo::exame(db(), zktest::escopo::grupo(db(), atual, rascunho, "Y", {}), "A01", "SSSSS", 0, 12);
        // BETA: one group, one exam without a contract item.
        const auto b = zktest::escopo::anoBase(db(), beta, 2026);
        const int gb = zktest::escopo::grupo(db(), b, setor(beta, "OBRA"), "PEDREIROS", {});
        zktest::escopo::exame(db(), gb, "H01", "SSSSS", 0, 12);
        zktest::escopo::exame(db(), gb, "G01", "SSSSS", 0, 12);
        // GAMA is inactive: never reported.
        const auto gg = zktest::escopo::anoBase(db(), gama, 2026);
        zktest::escopo::exame(db(), zktest::escopo::grupo(db(), gg, setor(gama, "Z"), "Z", {}), "H01", "SSSSS", 0, 12);
    }
    // An exam type as the catalogue saves it.
    void exame(const char* codigo, const char* descricao, double valor)
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, VALOR) "
            "VALUES (1, 'COMPLEMENT', :C, '.', :D, :V)",
            { { "C", codigo }, { "D", QString::fromUtf8(descricao) }, { "V", valor } });
    }
    void servico(int k, const QVariantMap& v, const S::Itens& i = {})
    {
        S::grava(db(), S::contrato(db(), 1, k), v, i, true, {}, hoje, false);
    }
    // A sector as the group save leaves it: ready for printing.
    int setor(int cliente, const char* descricao, zktest::Campos extra = {})
    {
        zktest::Campos campos { { "DESCRICAO", descricao }, { "PRONTO_IMPRESSAO", "S" } };
        campos.insert(extra);
        return zktest::makeSector(db(), cliente, campos);
    }
    int alfa = 0, beta = 0, gama = 0;
    const QDateTime agora { QDate(2026, 1, 20), QTime(8, 0, 0) };
};

// Each later mark replaces an earlier one.
TEST(CoresReceber, RegraPosteriorVence)
{
    using M = LR::Marca;
    const struct {
        bool futuro, entrada, avista;
        M esperada;
    } casos[] = { { false, false, false, M::Padrao }, { true, false, false, M::FaturamentoFuturo },
        { true, true, false, M::Entrada }, { false, true, true, M::AVista }, { true, false, true, M::AVista } };
    for (const auto& x : casos)
        EXPECT_EQ(LR::marca(x.futuro, x.entrada, x.avista), x.esperada) << x.futuro << x.entrada << x.avista;
    EXPECT_EQ(LR::cores(M::Entrada).texto, QColor(0, 0, 128));
    EXPECT_EQ(LR::cores(M::Entrada).fundo, QColor(191, 223, 255));
    EXPECT_EQ(LR::cores(M::AVista).fundo, QColor(191, 255, 207));
    EXPECT_FALSE(LR::cores(M::Padrao).fundo.isValid());
}

// The print dialog's dates: no date becomes the bound's default, a real
// date or a blank stays; inverted dates are refused on leaving either.
TEST(DatasReceber, CorrecaoERecusa)
{
    const struct {
        const char* texto;
        bool inicial;
        const char* esperado;
    } casos[] = { { "31/02/2026", true, "01/01/1900" }, { "99/99/9999", false, "31/12/2029" },
        { "15/03/2026", true, "15/03/2026" }, { "  /  /    ", false, "  /  /    " } };
    for (const auto& x : casos)
        EXPECT_EQ(LR::corrigeData(QString::fromLatin1(x.texto), x.inicial), QString::fromLatin1(x.esperado)) << x.texto;
    EXPECT_EQ(LR::recusaDatas(QDate(2026, 5, 1), QDate(2026, 4, 1), true), LR::Texto::InicialMaior);
    EXPECT_EQ(LR::recusaDatas(QDate(2026, 5, 1), QDate(2026, 4, 1), false), LR::Texto::FinalMenor);
    EXPECT_FALSE(LR::recusaDatas(QDate(2026, 4, 1), QDate(2026, 4, 1), true));
    EXPECT_FALSE(LR::recusaDatas(QDate(), QDate(2026, 4, 1), true));
}

// The company's receivables as the services' save wrote them: the single
// payments, the instalments and the down payment with their flags and
// history; the print takes every receivable by service and client.
TEST_F(ReceberExamesTest, ListaEImpressaoDoReceber)
{
    const auto l = LR::lista(db(), 1);
    ASSERT_EQ(l.size(), 5);
    int avista = 0, entrada = 0, parcelas = 0;
    for (const LR::Linha& x : l) {
        avista += x.avista;
        entrada += x.entrada;
        parcelas += x.parcela.has_value();
        EXPECT_FALSE(x.historico.isEmpty());
    }
    EXPECT_EQ(avista, 2);
    EXPECT_EQ(entrada, 1);
    EXPECT_EQ(parcelas, 2);
    EXPECT_EQ(l.first().idCliente, alfa);
    EXPECT_TRUE(LR::lista(db(), 2).isEmpty());
    zktest::confereReferencia(QStringLiteral("tests/finance/golden"), QStringLiteral("ReceberContrato"),
        ImpressaoRelatoriosFinanceiro::receber(LR::impressao(db(), 1), agora).dump());
}

// A clinic with two own companies: each lists and prints its own
// receivables only, and the exam values report counts each exam once.
TEST_F(ReceberExamesTest, CadaEmpresaSeuReceber)
{
    S::garanteServicosPadrao(db(), 2);
    const int k = zktest::contratos::novo(db(), 2, beta);
    S::grava(db(), S::contrato(db(), 2, k),
        { { "CODIGO_SERVICO", "AVA" }, { "VLR_TOTAL", 70 }, { "AVISTA", "S" },
            { "DATA_PGTO_AVISTA", dia(2026, 4, 1) } },
        {}, true, {}, hoje, false);
    const auto daSegunda = LR::impressao(db(), 2);
    ASSERT_EQ(daSegunda.size(), 1);
    EXPECT_EQ(daSegunda.first().valor, Moeda::fromDouble(70));
    // The history the save named it after is the second company's own (the
    // first already had one of that name), so its list shows it.
    const auto listaDaSegunda = LR::lista(db(), 2);
    ASSERT_EQ(listaDaSegunda.size(), 1);
    EXPECT_EQ(listaDaSegunda.first().historico, "AVA-AVALIAÇÃO CLÍNICA");
    for (const LR::Linha& l : LR::lista(db(), 1))
        EXPECT_FALSE(l.historico.isEmpty());
    const auto daPrimeira = LR::impressao(db(), 1);
    EXPECT_EQ(daPrimeira.size(), LR::lista(db(), 1).size());
    for (const LR::Impressa& x : daPrimeira)
        EXPECT_NE(x.contrato, k);

    // The second company's catalogue with the same exam codes prices each
    // exam of the first company's report once.
    const V::Relatorio antes = V::monta(db(), 1, 0);
    for (const char* codigo : { "H01", "G01" })
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, VALOR) "
            "VALUES (2, 'COMPLEMENT', :C, '.', 'OUTRA EMPRESA', 1)",
            { { "C", codigo } });
    const V::Relatorio depois = V::monta(db(), 1, 0);
    ASSERT_EQ(depois.linhas.size(), antes.linhas.size());
    for (qsizetype i = 0; i < depois.linhas.size(); ++i)
        EXPECT_EQ(depois.linhas[i].descricao, antes.linhas[i].descricao);
}

// Every active client's latest formatting, priced by its first contract's
// items and by nothing else, with the totals per group, sector and client
// and each client counted once overall.
TEST_F(ReceberExamesTest, ValorDosExamesPelaFormatacao)
{
    const V::Relatorio r = V::monta(db(), 1, 0);
    ASSERT_FALSE(r.cancelado);
    ASSERT_EQ(r.linhas.size(), 4);
    const V::Linha& a0 = r.linhas[0];
    EXPECT_EQ(a0.razaoSocial, QStringLiteral("ALFA LTDA"));
    EXPECT_EQ(a0.descricao, QStringLiteral("GLICEMIA"));
    EXPECT_EQ(a0.funcoes, QStringLiteral("AJUDANTE\nbombeiro\nOPERADOR")) << a0.funcoes.toStdString();
    EXPECT_EQ(r.cliente(alfa).total, Moeda::fromDouble(21));
    EXPECT_EQ(r.cliente(beta).total, Moeda::fromDouble(15));
    EXPECT_EQ(r.cliente(beta).quantidade, 2);
    EXPECT_EQ(r.setor(alfa, QStringLiteral("PRODUCAO")).quantidade, 2);
    EXPECT_EQ(r.grupo(a0.idEscopo).total, Moeda::fromDouble(21));
    EXPECT_EQ(r.geral.quantidade, r.cliente(alfa).quantidade + r.cliente(beta).quantidade);
    EXPECT_EQ(r.geral.total, Moeda::fromDouble(36));
    // The price rules give the same price where the contract has the item;
    // without one the line has no value (not the catalogue's).
    Geral::CalculoPreco precos(db(), { 1, {}, {} });
    for (const V::Linha& l : r.linhas) {
        if (l.valor)
            EXPECT_EQ(*l.valor, precos.complementar(0, l.idCliente, 0, l.exame)) << l.exame.toStdString();
        else
            EXPECT_TRUE(l.idCliente == beta && l.exame == u"G01");
    }

    // One client; an inactive one gives nothing.
    EXPECT_EQ(V::monta(db(), 1, beta).linhas.size(), 2);
    EXPECT_TRUE(V::monta(db(), 1, gama).linhas.isEmpty());

    const QString dump = ImpressaoRelatoriosFinanceiro::exames(r, QStringLiteral("CLINICA-RUA-CENTRO"), agora).dump();
    zktest::confereReferencia(QStringLiteral("tests/finance/golden"), QStringLiteral("ExamesCliente"), dump);
    EXPECT_TRUE(dump.contains(QStringLiteral("Total Geral: 36,00"))) << dump.toStdString();
}

// Esc in the wait window after the first client: nothing to print.
TEST_F(ReceberExamesTest, CanceladoNaoImprimeNada)
{
    int vistos = 0;
    zk::Progresso p;
    p.cancelado = [&] { return ++vistos >= 1; };
    const V::Relatorio r = V::monta(db(), 1, 0, p);
    EXPECT_TRUE(r.cancelado);
    EXPECT_TRUE(r.linhas.isEmpty());
    EXPECT_EQ(vistos, 1);
}

} // namespace
