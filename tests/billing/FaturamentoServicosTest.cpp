// Contract instalments and separate entries in the billing run.
#include "FaturamentoFixture.h"

using namespace Faturamento;

namespace {

// Leaves one client with one "PPRA" contract but nothing to bill yet; each test adds its own
// receivables and entries.
class ServicosTest : public zktest::FaturamentoTest {
protected:
    void SetUp() override
    {
        FaturamentoTest::SetUp();
        // CNPJ and CEP are stored as bare digits because a test below expects the run to punctuate
        // them.
        cli = cliente(30, QStringLiteral("CONTRATANTE"), { { "CNPJ_CPF", "11222333000181" }, { "CEP", "01310100" } });
        // This description becomes the start of each instalment's text, as in "PROGRAMA DE RISCOS:
        // ENTRADA".
        sql(QStringLiteral("INSERT INTO SERVICOS (ID_EMPRESA, CODIGO, CENTRO_CUSTO, DESCRICAO) "
                           "VALUES (1, 'PPRA', 1, 'PROGRAMA DE RISCOS')"));
        contrato(5, cli);
        servico(5, "PPRA", 0, QStringLiteral("S"), 10); // a down payment and 10 instalments
    }
    // Keeps the table's order, so comparing with a vector checks the sequence as well as the
    // texts.
    std::vector<QString> descricoes(const Resultado& r) const
    {
        std::vector<QString> d;
        for (const LinhaServicoEventual& s : r.tabelas.mdServicos_e_Eventuais)
            d.push_back(s.Descricao_Servico_Parte);
        return d;
    }
    int cli = 0;
};

// The descriptions of cash, down-payment and ordinary instalments, the
// down payment only with its option, and nothing outside the period.
TEST_F(ServicosTest, InstalmentDescriptionsAndTheDownPayment)
{
    // With this on, an ordinary instalment shows its number and the count; the last step of the
    // test turns it off again.
    parametro(QStringLiteral("INFORMAR_QTD_PARC_FAT_SERVI"), 1);
    receber(cli, 5, "PPRA", 0, em(5), 300, QStringLiteral("S"));
    // Due half a minute before midnight on the last day: a period end compared as midnight of 31
    // March would lose it. Number 3 prints as 4 because the down payment holds 0, and 10
    // instalments plus the down payment make 11, hence "Parc. 4/11".
    receber(cli, 5, "PPRA", 3, em(31, 3, QTime(23, 59, 30)), 100);
    receber(cli, 5, "PPRA", 4, em(1, 4), 100);
    // Marked both as down payment and as cash, to show which of the two flags decides the text.
    receber(cli, 5, "PPRA", 0, em(20), 900, QStringLiteral("S"), QStringLiteral("S"));

    auto o = opcoes();
    o.faturarServicos = true;
    Resultado r = roda(o);
    // One of the four rows is left: the row of 1 April is outside the period, and the down payment
    // and the cash row, both with ENTRADA "S", wait for faturarEntradas.
    EXPECT_EQ(descricoes(r),
        std::vector<QString> { QStringLiteral("PROGRAMA DE RISCOS: Parc. 4/11 c/ vcto. em 31/03/2024") });
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, reais(100));

    // The cash row reads as cash whatever its ENTRADA.
    o.faturarEntradas = true;
    r = roda(o);
    // The cash row was inserted last but comes second, so the run sorts the rows and does not keep
    // insertion order.
    EXPECT_EQ(descricoes(r),
        (std::vector<QString> { QStringLiteral("PROGRAMA DE RISCOS: ENTRADA"),
            QStringLiteral("PROGRAMA DE RISCOS: À VISTA em: 20/03/2024"),
            QStringLiteral("PROGRAMA DE RISCOS: Parc. 4/11 c/ vcto. em 31/03/2024") }));
    // 300 down payment + 900 cash + 100 instalment.
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, reais(1300));
    // 300 occurs once among the billed values, so it identifies the down payment's line. The
    // assertion below must come before the iterator is dereferenced.
    const auto linha = std::find_if(
        r.tabelas.mdTemp.begin(), r.tabelas.mdTemp.end(), [](const LinhaFatura& l) { return l.VALOR == reais(300); });
    ASSERT_NE(linha, r.tabelas.mdTemp.end());
    EXPECT_EQ(linha->TIPO_PROC, Tipo::Servicos);
    EXPECT_EQ(linha->NOME_CLIENTE, QStringLiteral("CONTRATANTE"));
    EXPECT_EQ(linha->CNPJ, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(linha->CEP, QStringLiteral("01310-100"));
    // The due date serves as the date of the line.
    EXPECT_EQ(linha->DATA_REALIZACAO, QDate(2024, 3, 5));

    // Without the parameter an ordinary instalment still says what it is.
    parametro(QStringLiteral("INFORMAR_QTD_PARC_FAT_SERVI"), 0);
    r = roda(o);
    // back() is the ordinary instalment, which sorts last as above. It loses its number but keeps
    // the due date.
    EXPECT_EQ(descricoes(r).back(), QStringLiteral("PROGRAMA DE RISCOS: Vcto. em 31/03/2024"));
}

// Instalments are billed only when "Faturar Serviços (Contratos)" is
// ticked; separate entries only with their own option.
TEST_F(ServicosTest, EachKindBilledOnlyWithItsOption)
{
    receber(cli, 5, "PPRA", 1, em(10), 100);
    const int p = parte(cli, em(12), QStringLiteral("VISITA"));
    itemParte(p, 2, 50, QStringLiteral("VISITA TÉCNICA"));

    struct Caso {
        bool servicos, partes;
        std::vector<QString> esperado;
    };
    // All four combinations of the two options. With both on, the instalment comes before the
    // entry.
    const Caso casos[] = {
        { false, false, {} },
        { true, false, { QStringLiteral("PROGRAMA DE RISCOS: Vcto. em 10/03/2024") } },
        { false, true, { QStringLiteral("VISITA TÉCNICA") } },
        { true, true, { QStringLiteral("PROGRAMA DE RISCOS: Vcto. em 10/03/2024"), QStringLiteral("VISITA TÉCNICA") } },
    };
    for (const Caso& c : casos) {
        // The loop shares one expectation, so the trace tells which pair of flags failed.
        SCOPED_TRACE(testing::Message() << c.servicos << c.partes);
        auto o = opcoes();
        o.faturarServicos = c.servicos;
        o.incluirParte = c.partes;
        EXPECT_EQ(descricoes(roda(o)), c.esperado);
    }
    auto o = opcoes();
    o.incluirParte = true;
    const Resultado r = roda(o);
    // An ASSERT, because element 0 is read right after it.
    ASSERT_EQ(r.tabelas.mdServicos_e_Eventuais.size(), 1u);
    const LinhaServicoEventual& e = r.tabelas.mdServicos_e_Eventuais[0];
    EXPECT_EQ(e.DescTipoServicoParte, QStringLiteral("EVENT."));
    EXPECT_EQ(e.CodigoServicoParte, QString::number(p));
    EXPECT_EQ(e.Qtd, 2);
    EXPECT_EQ(e.Valor, reais(50));
    EXPECT_EQ(e.Valor_Total, reais(100));
    ASSERT_EQ(r.tabelas.mdTemp.size(), 1u);
    // The run's line joins kind and description in one text, while the services table keeps them
    // in separate columns.
    EXPECT_EQ(r.tabelas.mdTemp[0].DESC_EXAME, QStringLiteral("EVENT.-VISITA TÉCNICA"));
    ASSERT_EQ(r.tabelas.mdFaturaGeral.size(), 1u);
    // The sheet sums the item's quantity, not the lines: one line of 2 visits gives 2.
    EXPECT_EQ(r.tabelas.mdFaturaGeral[0].QtdTotal, 2);
}

// A client's second receivable of one service adds its quantity and value
// to the service's row of the general and specific sheets.
TEST_F(ServicosTest, SecondReceivableOfAServiceAddsToItsSheetRows)
{
    receber(cli, 5, "PPRA", 1, em(10), 100);
    receber(cli, 5, "PPRA", 2, em(25), 150);
    auto o = opcoes();
    o.faturarServicos = true;
    const Resultado r = roda(o);
    EXPECT_EQ(r.tabelas.mdTemp.size(), 2u);
    EXPECT_EQ(r.tabelas.mdServicos_e_Eventuais.size(), 2u);
    // The line tables above keep both receivables, while each sheet merges them into one row:
    // quantity 1 + 1 = 2, value 100 + 150 = 250.
    for (const auto* tabela : { &r.tabelas.mdFaturaGeral, &r.tabelas.mdFaturamentoEspecifico }) {
        ASSERT_EQ(tabela->size(), 1u);
        EXPECT_EQ(tabela->front().QtdTotal, 2);
        EXPECT_EQ(tabela->front().VlrTotal, reais(250));
        EXPECT_EQ(tabela->front().Tipo, QStringLiteral("SERV."));
    }
}

// Entries of other clients, without a client or outside the period are
// not billed; the run's scope decides whose are.
TEST_F(ServicosTest, EntriesFollowTheScopeAndThePeriod)
{
    const int outro = cliente(31, QStringLiteral("OUTRO"));
    // The four items differ in one respect each: last minute of the period, day after it, no
    // client, another client.
    itemParte(parte(cli, em(31, 3, QTime(23, 59, 30)), QStringLiteral("A")), 1, 10, QStringLiteral("NO ULTIMO DIA"));
    itemParte(parte(cli, em(1, 4), QStringLiteral("B")), 1, 10, QStringLiteral("DEPOIS"));
    itemParte(parte(QVariant(), em(10), QStringLiteral("C")), 1, 10, QStringLiteral("SEM CLIENTE"));
    itemParte(parte(outro, em(10), QStringLiteral("D")), 1, 10, QStringLiteral("DO OUTRO"));

    auto o = opcoes();
    o.incluirParte = true;
    // Without a chosen client both clients' entries are billed; "DEPOIS" falls out by date and
    // "SEM CLIENTE" for want of a client.
    EXPECT_EQ(
        descricoes(roda(o)), (std::vector<QString> { QStringLiteral("NO ULTIMO DIA"), QStringLiteral("DO OUTRO") }));
    o.idCliente = outro;
    EXPECT_EQ(descricoes(roda(o)), std::vector<QString> { QStringLiteral("DO OUTRO") });
    // idCliente still holds the other client here, so the result also shows that a run by
    // selection goes by `selecao` and not by that field.
    o.escopo = Escopo::Selecao;
    o.selecao = { cli };
    EXPECT_EQ(descricoes(roda(o)), std::vector<QString> { QStringLiteral("NO ULTIMO DIA") });
}

// "Imprimir somente o(s) lançamento(s) eventuais" bills the chosen entry
// alone: no other entry, no instalment, no exam.
TEST_F(ServicosTest, OnlyTheChosenSeparateEntry)
{
    receber(cli, 5, "PPRA", 1, em(10), 100);
    // A record needs no exam rows to be billable, so this one would add a clinical line to an
    // ordinary run.
    ficha(empregado(cli), QStringLiteral("1"));
    const int escolhida = parte(cli, em(12), QStringLiteral("ESCOLHIDA"));
    itemParte(escolhida, 1, 40, QStringLiteral("ITEM ESCOLHIDO"));
    itemParte(parte(cli, em(13), QStringLiteral("OUTRA")), 1, 60, QStringLiteral("OUTRO ITEM"));

    auto o = opcoes();
    // Switched on although only the entry is wanted: somenteParte has to win over it, or the
    // instalment of 100 would be billed too.
    o.faturarServicos = true;
    o.incluirParte = true;
    o.somenteParte = true;
    o.idParteEscolhida = escolhida;
    const Resultado r = roda(o);
    ASSERT_EQ(r.estado, Resultado::Estado::Faturado);
    EXPECT_EQ(descricoes(r), std::vector<QString> { QStringLiteral("ITEM ESCOLHIDO") });
    ASSERT_EQ(r.tabelas.mdTemp.size(), 1u);
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, reais(40));

    // The list to choose from still holds both entries after the run, so billing one does not take
    // it off.
    const auto lista = ProcessaItensParte(db());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Nome, QStringLiteral("ESCOLHIDA"));
    // The question breaks its lines with a bare \r and shows the entry's date without the time.
    EXPECT_EQ(perguntaParte(lista[0]),
        QStringLiteral("Será feito o faturamento a parte para:\r\rData Lançamento: 12/03/2024\rNome: ESCOLHIDA."
                       "\r\rConfirma ?"));
}

} // namespace
