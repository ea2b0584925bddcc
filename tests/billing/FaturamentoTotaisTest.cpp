// The billing run's totals and summaries: exam totals and their
// consolidation, the general sheet, the client, holding and one-off
// summaries with the commission, the daily and responsible-clinic tables
// and the per-life fee.
#include "FaturamentoFixture.h"

using namespace Faturamento;

namespace {

class TotaisTest : public zktest::FaturamentoTest {
protected:
    void SetUp() override
    {
        FaturamentoTest::SetUp();
        sql(QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (3, 'GRUPO NORTE')"));
        sql(QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (4, 'GRUPO SUL')"));
        sql(QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, PORCENTO) "
                           "VALUES (1, 9, 'VENDEDOR', 5)"));
        a = cliente(30, QStringLiteral("ALFA"), { { "ID_HOLDING", 3 }, { "ID_REPRESENTANTE", 9 } });
        b = cliente(31, QStringLiteral("BETA"), { { "ID_HOLDING", 3 } });
        c = cliente(32, QStringLiteral("GAMA"));
        d = cliente(33, QStringLiteral("DELTA"), { { "ID_HOLDING", 4 } });
    }
    int a = 0, b = 0, c = 0, d = 0;
};

// Exam totals by client, summed by exam in every run but one client's;
// the consolidated row keeps the first row's client and the last unit price.
TEST_F(TotaisTest, ExamTotalsAndTheirConsolidationAcrossClients)
{
    contrato(5, b);
    servico(5, "PCMSO");
    item(5, "PCMSO", "PER", 60);
    for (int cli : { a, a, b })
        exame(ficha(empregado(cli), QStringLiteral("1")), "AUD");

    const Resultado todos = roda(opcoes());
    ASSERT_EQ(todos.tabelas.mdTotaisClinicos.size(), 1u);
    const TotalExame& per = todos.tabelas.mdTotaisClinicos[0];
    EXPECT_EQ(per.DESC_EXAME, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(per.TOTAL, 3);
    EXPECT_EQ(per.VLR_TOTAL, reais(80 + 80 + 60));
    EXPECT_EQ(per.ID_CLIENTE, a); // ALFA sorts first
    EXPECT_EQ(per.VLR_UNITARIO, reais(60)); // BETA's, the last row's
    EXPECT_TRUE(per.NOME_CLIENTE.isEmpty());
    EXPECT_EQ(per.TIPO, QStringLiteral("2"));
    ASSERT_EQ(todos.tabelas.mdTotaisCompl.size(), 1u);
    EXPECT_EQ(todos.tabelas.mdTotaisCompl[0].TOTAL, 3);
    EXPECT_EQ(todos.tabelas.mdTotaisCompl[0].VLR_TOTAL, reais(120));
    EXPECT_EQ(todos.tabelas.V_TOT_EXAMES, 6);
    EXPECT_EQ(todos.tabelas.V_VLRTOT_EXAMES, reais(340));
    EXPECT_EQ(todos.tabelas.TotCli, 3);
    EXPECT_EQ(todos.tabelas.VlrTotCli, reais(220));
    EXPECT_EQ(todos.tabelas.TotComp, 3);
    // The general sheet keeps one row per client and exam.
    EXPECT_EQ(todos.tabelas.mdFaturaGeral.size(), 4u);
    const auto geral = std::find_if(todos.tabelas.mdFaturaGeral.begin(), todos.tabelas.mdFaturaGeral.end(),
        [&](const LinhaFaturaGeral& g) { return g.IdCliente == a && g.Codigo == u"PER"; });
    ASSERT_NE(geral, todos.tabelas.mdFaturaGeral.end());
    EXPECT_EQ(geral->QtdTotal, 2);
    EXPECT_EQ(geral->Tipo, QStringLiteral("EXAMES CLINICOS"));

    auto o = opcoes();
    o.idCliente = a;
    const Resultado um = roda(o);
    ASSERT_EQ(um.tabelas.mdTotaisClinicos.size(), 1u);
    EXPECT_EQ(um.tabelas.mdTotaisClinicos[0].NOME_CLIENTE, QStringLiteral("ALFA"));
    EXPECT_EQ(um.tabelas.mdTotaisClinicos[0].TOTAL, 2);

    o = opcoes();
    o.escopo = Escopo::Holding;
    o.idHolding = 3;
    const Resultado holding = roda(o);
    ASSERT_EQ(holding.tabelas.mdTotaisClinicos.size(), 1u);
    EXPECT_EQ(holding.tabelas.mdTotaisClinicos[0].TOTAL, 3);
    EXPECT_TRUE(holding.tabelas.mdFaturaGeral.empty()); // a run by holding has no sheet rows
}

// The client summary with the representative's commission, and the
// holding summary: a client without holding is its own "N" row, two
// holdings never mix.
TEST_F(TotaisTest, ClientAndHoldingSummariesWithCommission)
{
    // ALFA bills 1000.00 in all: 10 complementary exams at 100.
    catalogo("COMPLEMENT", "RX", 100, 40, "RAIO X");
    const int fa = ficha(empregado(a), QStringLiteral("6"));
    for (const char* cod : { "RX" })
        exame(fa, cod);
    for (int i = 0; i < 9; ++i)
        exame(ficha(empregado(a), QStringLiteral("6")), "RX");
    ficha(empregado(b), QStringLiteral("1"));
    ficha(empregado(c), QStringLiteral("1"));
    ficha(empregado(d), QStringLiteral("1"));
    ficha(empregado(d), QStringLiteral("1"));

    auto o = opcoes();
    o.imprimirResumo = true;
    const Resultado r = roda(o);
    ASSERT_EQ(r.tabelas.mdResumo.size(), 4u);
    const LinhaResumo& alfa = r.tabelas.mdResumo[0]; // the most exams first
    EXPECT_EQ(alfa.ID_CLIENTE, a);
    EXPECT_EQ(alfa.QTD_TOT_COMPLEMENT, 10);
    EXPECT_EQ(alfa.VLR_TOTAL, reais(1000));
    EXPECT_EQ(alfa.VLR_TOTAL_CUSTO, reais(400));
    EXPECT_EQ(alfa.ID_HOLDING, 3);
    EXPECT_EQ(alfa.NOME_REPRESENTANTE, QStringLiteral("VENDEDOR"));
    EXPECT_EQ(alfa.VALOR_TOTAL_REP, reais(50));
    EXPECT_EQ(r.tabelas.mdResumo[1].ID_CLIENTE, d);
    EXPECT_EQ(r.tabelas.mdResumo[1].ID_REPRESENTANTE, 0);

    o.agruparHoldings = true;
    const Resultado h = roda(o);
    EXPECT_TRUE(h.tabelas.mdResumo.empty());
    ASSERT_EQ(h.tabelas.mdResumoHolding.size(), 3u);
    const auto& hs = h.tabelas.mdResumoHolding; // by name
    EXPECT_EQ(hs[0].NOME_HOLDING, QStringLiteral("GAMA"));
    EXPECT_EQ(hs[0].Holding, QStringLiteral("N"));
    EXPECT_EQ(hs[0].IdHolding, c);
    EXPECT_EQ(hs[0].IdCliente, c);
    EXPECT_EQ(hs[1].NOME_HOLDING, QStringLiteral("GRUPO NORTE"));
    EXPECT_EQ(hs[1].Holding, QStringLiteral("S"));
    EXPECT_EQ(hs[1].QTD_TOTAL, 11);
    EXPECT_EQ(hs[1].VLR_TOTAL, reais(1080));
    EXPECT_EQ(hs[2].NOME_HOLDING, QStringLiteral("GRUPO SUL"));
    EXPECT_EQ(hs[2].QTD_TOTAL, 2);
    // A second run starts the holding totals again.
    EXPECT_EQ(roda(o).tabelas.mdResumoHolding[1].QTD_TOTAL, 11);
}

// The one-off summary: one row per one-off client, with that client's own
// representative and no holding; a walk-in service line counts in neither
// total. The daily table names the person behind "(*)".
TEST_F(TotaisTest, OneOffSummaryAndDailyTable)
{
    parametro(QStringLiteral("AVULSO_CADASTRADO"), 1);
    sql(QStringLiteral("UPDATE CLIENTE SET ID_HOLDING = 4, ID_REPRESENTANTE = 9 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), kAvulso } });
    sql(QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, PORCENTO) "
                       "VALUES (1, 10, 'INDICADOR', 10)"));
    sql(QStringLiteral(
        "INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, ID_REPRESENTANTE) VALUES (7, 'ANA', 10)"));
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (8, 'BRUNO')"));
    const int fAna = ficha(empregado(kAvulso), QStringLiteral("0"), em(10), { { "ID_CLIENTE_AVULSO", 7 } });
    exame(fAna, "AUD");
    ficha(empregado(kAvulso), QStringLiteral("1"), em(11), { { "ID_CLIENTE_AVULSO", 8 } });
    ficha(empregado(a), QStringLiteral("1"), em(12)); // the last client read: ALFA, holding 3, representative 9
    itemParte(parte(kAvulso, em(12), QStringLiteral("AVULSO")), 1, 30, QStringLiteral("TAXA"));

    auto o = opcoes();
    o.resumoAvulsos = true;
    o.imprimirResumo = true;
    o.incluirParte = true;
    const Resultado r = roda(o);
    const auto& av = r.tabelas.mdResumoAvulsoParticular;
    ASSERT_EQ(av.size(), 3u); // the entry line has no one-off client: a group of its own
    const auto ana = std::find_if(av.begin(), av.end(), [](const LinhaResumo& l) { return l.ID_CLIENTE == 7; });
    ASSERT_NE(ana, av.end());
    EXPECT_EQ(ana->NOME_CLIENTE, QStringLiteral("(*)ANA"));
    EXPECT_EQ(ana->QTD_TOT_CLINICOS, 1);
    EXPECT_EQ(ana->QTD_TOT_COMPLEMENT, 1);
    EXPECT_EQ(ana->VLR_TOTAL, reais(130));
    EXPECT_EQ(ana->ID_HOLDING, 0);
    EXPECT_EQ(ana->NOME_REPRESENTANTE, QStringLiteral("INDICADOR"));
    EXPECT_EQ(ana->VALOR_TOTAL_REP, reais(13));
    const auto taxa = std::find_if(av.begin(), av.end(), [](const LinhaResumo& l) { return l.ID_CLIENTE == 0; });
    ASSERT_NE(taxa, av.end());
    EXPECT_EQ(taxa->QTD_TOTAL, 0);
    EXPECT_EQ(taxa->ID_REPRESENTANTE, 0);
    // In the client summary the walk-in client's lines carry its own name.
    const auto cliAvulso = std::find_if(r.tabelas.mdResumo.begin(), r.tabelas.mdResumo.end(),
        [](const LinhaResumo& l) { return l.ID_CLIENTE == kAvulso; });
    ASSERT_NE(cliAvulso, r.tabelas.mdResumo.end());
    EXPECT_EQ(cliAvulso->QTD_TOT_COMPLEMENT, 2); // the exam and the entry

    // The daily table: clinical lines and the entry, walk-in rows named.
    QStringList empresas;
    for (const LinhaDiario& l : r.tabelas.mdTempDiario)
        if (l.Avulso == u"S")
            empresas << l.Empresa;
    empresas.sort();
    EXPECT_EQ(empresas, (QStringList { QStringLiteral("(*)"), QStringLiteral("(*)ANA"), QStringLiteral("(*)BRUNO") }));
    const auto adm = r.tabelas.totaisAvulso[0];
    EXPECT_EQ(adm.first, QStringLiteral("ADM"));
    EXPECT_EQ(adm.second.quantidade, 1);
    EXPECT_EQ(adm.second.valor, reais(90));
    EXPECT_EQ(r.tabelas._QtdAvulsoTotal, 3);
}

// The responsible-clinic table: one row per date, employee, record and
// exam; the complementary rows carry their sector and function too.
TEST_F(TotaisTest, ResponsibleClinicRowsCarrySectorAndFunction)
{
    const int setor = zktest::makeSector(db(), a, { { "DESCRICAO", "EXPEDIÇÃO" } });
    const int funcao = zktest::makeFunction(db(), a, { { "DESCRICAO", "CONFERENTE" } });
    const int e = empregado(a, QStringLiteral("JOAO"), { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    const int f = ficha(e, QStringLiteral("1"));
    exame(f, "AUD", em(12));
    exame(f, "HEM", em(1, 4)); // scheduled after the period: not billed

    auto o = opcoes();
    o.imprimirResponsaveis = true;
    const Resultado r = roda(o);
    ASSERT_EQ(r.tabelas.mdTempResponsaveis.size(), 2u);
    for (const LinhaResponsavel& l : r.tabelas.mdTempResponsaveis) {
        SCOPED_TRACE(l.Exame.toStdString());
        EXPECT_EQ(l.Desc_Setor, QStringLiteral("EXPEDIÇÃO"));
        EXPECT_EQ(l.Desc_Funcao, QStringLiteral("CONFERENTE"));
        EXPECT_EQ(l.IdFicha, f);
    }
    EXPECT_EQ(r.tabelas.mdTempResponsaveis[0].Data, QDate(2024, 3, 10));
    EXPECT_EQ(r.tabelas.mdTempResponsaveis[1].Data, QDate(2024, 3, 12));
}

// An empty period for a client billed per life gives the per-life line and
// no message; without it the message and empty tables.
TEST_F(TotaisTest, PerLifeFeeAndTheEmptyRun)
{
    sql(QStringLiteral("UPDATE CLIENTE SET FATURAMENTO_POR_QTD_VIDA = 1, VLR_VIDA = 2.5 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), c } });
    empregado(c, QStringLiteral("ZECA"));
    empregado(c, QStringLiteral("ANA"));
    empregado(c, QStringLiteral("SAIU"), { { "DEMITIDO", "S" } });

    auto o = opcoes();
    o.idCliente = c;
    o.nomeCliente = QStringLiteral("GAMA");
    o.fatPorQtdVida = true;
    o.labelValorVida = QStringLiteral("2,50");
    o.agrupamento = Agrupamento::Empregado;
    const Resultado r = roda(o);
    EXPECT_FALSE(r.nenhumRegistro);
    EXPECT_EQ(r.tabelas._QtdVidas, 2);
    EXPECT_EQ(r.tabelas._VlrTotalVidas, reais(5));
    ASSERT_EQ(r.tabelas.mdFatVida.size(), 2u);
    EXPECT_EQ(r.tabelas.mdFatVida[0].Nome, QStringLiteral("ANA"));
    ASSERT_EQ(r.tabelas.mdTemp.size(), 1u);
    EXPECT_EQ(r.tabelas.mdTemp[0].DESC_EXAME, QStringLiteral("FATURAMENTO POR VIDA (2 vidas. Vlr.Unit.R$ 2,50)"));
    EXPECT_EQ(r.tabelas.mdTemp[0].VALOR, reais(5));
    EXPECT_EQ(r.tabelas.mdTemp[0].DATA_REALIZACAO, QDate(2024, 3, 31));

    o.fatPorQtdVida = false;
    const Resultado vazio = roda(o);
    EXPECT_TRUE(vazio.nenhumRegistro);
    EXPECT_EQ(vazio.mensagem, Texto::NenhumRegistro);
    EXPECT_TRUE(vazio.tabelas.mdTemp.empty());
    EXPECT_TRUE(vazio.tabelas.mdTotaisClinicos.empty());
}

} // namespace
