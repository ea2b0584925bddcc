// The billing run as a whole: its refusals, its steps and a cancel through the progress,
// the invoice remarks and two runs giving the same tables.
#include "FaturamentoFixture.h"
#include "billing/ExecucaoFaturamento.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Transaction.h"
#include "support/ProgressoGravado.h"

#include <numeric>
#include <random>

using namespace Faturamento;

namespace {

class ExecucaoTest : public zktest::FaturamentoTest {
protected:
    void SetUp() override
    {
        FaturamentoTest::SetUp();
        cli = cliente(30, QStringLiteral("CLIENTE"));
        const int f = ficha(empregado(cli), QStringLiteral("1"));
        exame(f, "AUD");
        contrato(5, cli);
        servico(5, "PCMSO");
        item(5, "PCMSO", "PER", 60);
        receber(cli, 5, "PCMSO", 1, em(10), 100);
    }
    int cli = 0;
};

// A text dump of what the reports read, to compare two runs.
QString descreve(const Tabelas& t)
{
    QStringList s;
    for (const LinhaFatura& l : t.mdTemp)
        s << QStringLiteral("L %1|%2|%3|%4|%5|%6")
                 .arg(
                     l.NOME_CLIENTE, l.TIPO_PROC, l.DESC_EXAME, l.NOME_EMP, l.VALOR.toTexto(), l.VALOR_CUSTO.toTexto());
    for (const auto* tab : { &t.mdTotaisClinicos, &t.mdTotaisCompl })
        for (const TotalExame& e : *tab)
            s << QStringLiteral("T %1|%2|%3|%4")
                     .arg(e.DESC_EXAME)
                     .arg(e.TOTAL)
                     .arg(e.VLR_TOTAL.toTexto(), e.VLR_UNITARIO.toTexto());
    for (const LinhaFaturaGeral& g : t.mdFaturaGeral)
        s << QStringLiteral("G %1|%2|%3|%4").arg(g.RazaoSocial, g.Descricao).arg(g.QtdTotal).arg(g.VlrTotal.toTexto());
    for (const LinhaResumo& r : t.mdResumo)
        s << QStringLiteral("R %1|%2|%3").arg(r.NOME_CLIENTE).arg(r.QTD_TOTAL).arg(r.VLR_TOTAL.toTexto());
    for (const LinhaServicoEventual& e : t.mdServicos_e_Eventuais)
        s << QStringLiteral("S %1|%2").arg(e.Descricao_Servico_Parte, e.Valor_Total.toTexto());
    s << QStringLiteral("V %1|%2|%3")
             .arg(t.V_TOT_EXAMES)
             .arg(t.V_VLRTOT_EXAMES.toTexto(), t.VlrTotServicosEventuais.toTexto());
    return s.join(u'\n');
}

// Steps 2 to 10 refuse with their texts and bill nothing.
TEST_F(ExecucaoTest, RefusalsBillNothing)
{
    struct Caso {
        std::function<void(OpcoesFaturamento&)> ajusta;
        QString texto;
        CampoRecusa campo;
    };
    const std::vector<Caso> casos = {
        { [](OpcoesFaturamento& o) { o.dataInicial = QDate(); }, Texto::DatasInvalidas, CampoRecusa::DataInicial },
        { [](OpcoesFaturamento& o) { o.dataFinal = QDate(); }, Texto::DatasInvalidas, CampoRecusa::DataFinal },
        { [](OpcoesFaturamento& o) { o.dataFinal = QDate(2024, 2, 29); }, Texto::DataInicialMaior,
            CampoRecusa::DataInicial },
        { [](OpcoesFaturamento& o) { o.escopo = Escopo::Selecao; }, Texto::SelecaoVazia, CampoRecusa::Nenhum },
        { [](OpcoesFaturamento& o) { o.exame = CaixaExame::Separador; }, Texto::TipoExame, CampoRecusa::Exame },
        { [](OpcoesFaturamento& o) { o.escopo = Escopo::Holding; }, Texto::HoldingInexistente, CampoRecusa::Holding },
        { [](OpcoesFaturamento& o) {
             o.incluirParte = true;
             o.somenteParte = true;
         },
            Texto::SemParte, CampoRecusa::Parte },
        // A negative discount would raise the total; an amount beyond the
        // column would be kept rounded.
        { [](OpcoesFaturamento& o) { o.valorDesconto = Moeda::fromCentavos(-10000); }, Moeda::textoNegativo(),
            CampoRecusa::Desconto },
        { [](OpcoesFaturamento& o) { o.valorPorAtendimento = Moeda::maximo() + Moeda::fromCentavos(1); },
            QStringLiteral("Valor por Atendimento: o valor máximo é 9.999.999.999.999,99."),
            CampoRecusa::ValorAtendimento },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        auto o = opcoes();
        o.faturarServicos = true;
        o.observacoesFatura = QStringLiteral("NÃO GRAVAR");
        c.ajusta(o);
        const Resultado r = roda(o);
        EXPECT_EQ(r.estado, Resultado::Estado::Recusado);
        EXPECT_EQ(r.mensagem, c.texto);
        EXPECT_EQ(r.campo, c.campo);
        EXPECT_TRUE(r.tabelas.mdTemp.empty());
        EXPECT_TRUE(r.tabelas.mdServicos_e_Eventuais.empty());
        EXPECT_TRUE(r.tabelas.mdFaturaGeral.empty());
    }
    EXPECT_NE(zk::data::Sql::value(db(), QStringLiteral("SELECT INSTRUCOES_FATURA FROM PARAMETROS_GERAIS")).toString(),
        QStringLiteral("NÃO GRAVAR"));
    EXPECT_EQ(Texto::SemParte,
        QStringLiteral("Você selecionou a opção\r\"imprimir somente o(s) lançamento(s) a parte\"\r"
                       "No entanto não existe nenhum lançamento\rfeito à parte"));
}

// A cancel asked from the progress stops the run at the next exam row and
// returns nothing; the display still ends.
TEST_F(ExecucaoTest, CancelledRunReturnsNothing)
{
    zktest::ProgressoGravado g;
    g.cancelaEm = 0;
    auto o = opcoes();
    o.faturarServicos = true;
    o.imprimirResumo = true;
    const Resultado r = Faturamento::fatura(db(), contexto(), o, g.progresso());
    EXPECT_EQ(r.estado, Resultado::Estado::Cancelado);
    EXPECT_EQ(r.mensagem, Texto::Cancelado);
    EXPECT_TRUE(r.tabelas.mdTemp.empty());
    EXPECT_TRUE(r.tabelas.mdServicos_e_Eventuais.empty());
    EXPECT_TRUE(r.tabelas.mdResumo.empty());
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, Moeda());
    EXPECT_EQ(g.passos,
        QStringList({ QStringLiteral("Processando Serviços e Lançamentos a parte ..."), QStringLiteral("%0"),
            QStringLiteral("Processando... PASSO: 1 de 4"), QString() }));
}

// The steps of a run reach the caller's progress in order, with the exam
// passes' positions, and the display ends.
TEST_F(ExecucaoTest, StepsThroughTheProgress)
{
    const QString servicos = QStringLiteral("Processando Serviços e Lançamentos a parte ...");
    const QString passo1 = QStringLiteral("Processando... PASSO: 1 de 4");
    const QString passo2 = QStringLiteral("Processando... PASSO: 2 de 4");
    const QString passo3 = QStringLiteral("Processando... PASSO: 3 de 4");
    const QString passo4 = QStringLiteral("Processando... PASSO: 4 de 4");
    const QString resumo = QStringLiteral("Processando resumo do faturamento...");
    const QString avulsos = QStringLiteral("Processando resumo do faturamento Avulso/Particular...");
    const struct {
        const char* nome;
        CaixaExame exame;
        bool servicos;
        QStringList passos;
    } casos[] = {
        { "todos os exames", CaixaExame::Todos, true,
            { servicos, "%0", passo1, "%0", passo2, "%0", passo3, passo4, resumo, avulsos, "" } },
        { "só os clínicos", CaixaExame::Clinicos, true,
            { servicos, "%0", passo1, "%0", passo3, passo4, resumo, avulsos, "" } },
        { "só os complementares, sem serviços", CaixaExame::Complementares, false,
            { passo2, "%0", passo3, passo4, resumo, avulsos, "" } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        auto o = opcoes();
        o.faturarServicos = k.servicos;
        o.imprimirResumo = true;
        o.exame = k.exame;
        zktest::ProgressoGravado g;
        const Resultado r = Faturamento::fatura(db(), contexto(), o, g.progresso());
        EXPECT_EQ(r.estado, Resultado::Estado::Faturado);
        EXPECT_FALSE(r.tabelas.mdTemp.empty());
        EXPECT_EQ(g.passos, k.passos);
    }
}

// Two runs in a row give the same tables; the remarks are stored; the
// lines are left in the order of the invoice's grouping.
TEST_F(ExecucaoTest, TwoRunsGiveTheSameTables)
{
    const int outro = cliente(31, QStringLiteral("ANTES"));
    exame(ficha(empregado(outro, QStringLiteral("ZÉ")), QStringLiteral("0")), "HEM");
    auto o = opcoes();
    o.faturarServicos = true;
    o.imprimirResumo = true;
    o.observacoesFatura = QStringLiteral("Pagamento em 10 dias.");
    const Resultado a = roda(o);
    const Resultado b = roda(o);
    ASSERT_EQ(a.estado, Resultado::Estado::Faturado);
    EXPECT_TRUE(a.observacoesGravadas);
    EXPECT_FALSE(a.tabelas.mdTemp.empty());
    EXPECT_EQ(descreve(a.tabelas), descreve(b.tabelas));
    EXPECT_EQ(zk::data::Sql::value(db(), QStringLiteral("SELECT INSTRUCOES_FATURA FROM PARAMETROS_GERAIS")).toString(),
        QStringLiteral("Pagamento em 10 dias."));
    EXPECT_EQ(a.tabelas.ordemTemp, OrdemTemp::Index2);
    EXPECT_EQ(a.tabelas.mdTemp.front().NOME_CLIENTE, QStringLiteral("ANTES"));
    EXPECT_FALSE(db().inTransaction());
}

// Another desk holding the parameter row: the remarks are not stored, the
// failure is reported, and the run still bills.
TEST_F(ExecucaoTest, RemarksThatFailToBeStoredAreReported)
{
    // A write gives up at once on a row another desk holds.
    const int espera = zk::data::firebird::lockTimeout();
    zk::data::firebird::setLockTimeout(0);
    struct Volta {
        int s;
        ~Volta() { zk::data::firebird::setLockTimeout(s); }
    } volta { espera };
    zk::data::Connection outra(QStringLiteral("outraMesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    zk::data::Transaction t(outra);
    zk::data::Sql::exec(outra, QStringLiteral("UPDATE PARAMETROS_GERAIS SET INSTRUCOES_FATURA = 'OUTRA'"));
    auto o = opcoes();
    o.observacoesFatura = QStringLiteral("MINHA");
    const Resultado r = roda(o);
    t.rollback();
    EXPECT_FALSE(r.observacoesGravadas);
    EXPECT_EQ(r.estado, Resultado::Estado::Faturado);
    EXPECT_FALSE(r.tabelas.mdTemp.empty());
}

// With the receivables report and the clinic report both ticked the invoice
// is not printed and the instalments are billed, whatever the contracts'
// option says; the ASO numbering rows of the period come with their option.
TEST_F(ExecucaoTest, ReceivablesReportAndAsoNumbering)
{
    for (const QDateTime& d : { em(1, 3, QTime(0, 0)), em(31, 3, QTime(23, 59, 30)), em(1, 4, QTime(0, 0)) })
        sql(QStringLiteral("INSERT INTO ASO_NUMERO_CONTROLE (ID_ASOCONTROLE, DATA, NUMERO_INICIAL, NUMERO_FINAL) "
                           "VALUES ((SELECT COALESCE(MAX(ID_ASOCONTROLE), 0) + 1 FROM ASO_NUMERO_CONTROLE), :D, 1, 2)"),
            { { QStringLiteral("D"), d } });
    auto o = opcoes();
    o.faturarServicos = false;
    o.contasReceber = true;
    o.imprimirResponsaveis = true;
    o.numeracaoAso = true;
    const Resultado r = roda(o);
    EXPECT_FALSE(r.relatorios.faturamento);
    ASSERT_EQ(r.tabelas.mdServicos_e_Eventuais.size(), 1u);
    EXPECT_EQ(r.tabelas.mdServicos_e_Eventuais[0].Valor_Total, reais(100));
    ASSERT_EQ(r.tabelas.numeracaoAso.size(), 2u);
    EXPECT_EQ(r.tabelas.numeracaoAso[1].DATA, em(31, 3, QTime(23, 59, 30)));
    o.numeracaoAso = false;
    EXPECT_TRUE(roda(o).tabelas.numeracaoAso.empty());
}

// Money read from a row: every double a NUMERIC column of centavos can come
// as, and doubles that are not whole centavos, give what Moeda::fromDouble
// gives (a null, nothing).
TEST(ValoresLidosFaturamento, MoneyReadAsFromDouble)
{
    std::vector<double> valores;
    for (qint64 c = -300000; c <= 300000; ++c)
        valores.push_back(double(c) / 100.0);
    for (qint64 c : { qint64(99999999999), qint64(123456789012), qint64(999999999999), qint64(1000000000000),
             qint64(9999999999999), qint64(99999999999999), qint64(999999999999999) }) {
        valores.push_back(double(c) / 100.0);
        valores.push_back(double(-c) / 100.0);
    }
    for (double d : { 1.005, 2.675, 0.125, -0.125, 0.115, 1.0049999, 1.0050001, 0.1 + 0.2, 1e-9, -1e-9, 12.3456789,
             99.995, 1234.5678, 1e14 + 0.5, 0.0049999999 })
        valores.push_back(d);
    for (double d : valores)
        ASSERT_EQ(detail::moedaDe(QVariant(d)).centavos(), Moeda::fromDouble(d).centavos())
            << qPrintable(QString::number(d, 'g', 17));
    EXPECT_EQ(detail::moedaDe(QVariant()).centavos(), 0);
    EXPECT_EQ(detail::moedaDe(QVariant(QStringLiteral("12,34"))), Moeda::fromTexto(QStringLiteral("12,34")).value());
}

// The run's collation: case and accents ignored, ties by the exact text.
TEST(ColacaoFaturamento, CaseAndAccentsIgnoredTiesByText)
{
    EXPECT_EQ(comparaTexto(QStringLiteral("É"), QStringLiteral("e")) < 0, QStringLiteral("É") < QStringLiteral("e"));
    EXPECT_LT(comparaTexto(QStringLiteral("ÉDSON"), QStringLiteral("EDUARDO")), 0);
    EXPECT_LT(comparaTexto(QStringLiteral("ana"), QStringLiteral("BRUNO")), 0);
    EXPECT_EQ(comparaTexto(QStringLiteral("JOÃO"), QStringLiteral("JOÃO")), 0);
    std::vector<LinhaFatura> l(4);
    l[0].NOME_CLIENTE = QStringLiteral("beta");
    l[1].NOME_CLIENTE = QStringLiteral("Álvaro");
    l[2].NOME_CLIENTE = QStringLiteral("ALVARO");
    l[3].NOME_CLIENTE = QStringLiteral("Alvaro");
    l[0].NOME_EMP = QStringLiteral("1");
    ordena(l, OrdemTemp::Index1);
    QStringList nomes;
    for (const LinhaFatura& x : l)
        nomes << x.NOME_CLIENTE;
    EXPECT_EQ(nomes,
        (QStringList {
            QStringLiteral("ALVARO"), QStringLiteral("Alvaro"), QStringLiteral("Álvaro"), QStringLiteral("beta") }));
}

// A whole month sorted by client: equal collation keys fall back to the exact
// text field by field, and rows equal in every field keep their order.
TEST(ColacaoFaturamento, SortByClientKeepsTiesAndAccentOrder)
{
    const struct {
        const char* cliente;
        const char* empregado;
    } casos[] = {
        { "José Ltda", "b" }, // 0
        { "JOSE LTDA", "a" }, // 1
        { "jose ltda", "a" }, // 2
        { "JOSÉ LTDA", "a" }, // 3
        { "JOSE LTDA", "a" }, // 4: the same as 1, after it
        { "Zeca", "" }, // 5
        { "ÁGUA", "x" }, // 6
        { "agua", "x" }, // 7
        { "Ágata", "ç" }, // 8
        { "Ágata", "c" }, // 9
        { "Çarlos", "" }, // 10
        { "carlos", "" }, // 11
        { "", "z" }, // 12
    };
    std::vector<LinhaFatura> l;
    for (const auto& c : casos) {
        LinhaFatura x;
        x.NOME_CLIENTE = QString::fromUtf8(c.cliente);
        x.NOME_EMP = QString::fromUtf8(c.empregado);
        x.NumeroGuia = int(l.size());
        l.push_back(x);
    }
    ordena(l, OrdemTemp::Index1);
    std::vector<int> ordem;
    for (const LinhaFatura& x : l)
        ordem.push_back(x.NumeroGuia);
    EXPECT_EQ(ordem, (std::vector<int> { 12, 9, 8, 7, 6, 11, 10, 1, 4, 3, 0, 2, 5 }));
}

// Every table's sort, on keys ranked once: the order of a sort comparing
// the keys themselves (number, collation key, exact text, key by key),
// ascending and descending, ties in their first order, for texts that
// differ only in case and accents, dates with an empty one, repeated
// numbers, and a column mixing texts and numbers.
TEST(ColacaoFaturamento, RankedKeysSortAsTheKeysCompare)
{
    const char* const textos[] = { "JOSÉ", "José", "jose", "JOSE", "Ágata", "agata", "AGATA", "Çarlos", "carlos", "",
        "ZECA", "Zeça", "ana", "ANA", "Ana Maria", "ANA  MARIA", "ÁGUA", "agua" };
    const QDate datas[] = { QDate(), QDate(2024, 3, 1), QDate(2024, 2, 29), QDate(2023, 12, 31) };
    std::mt19937 gerador(20240301);
    const auto sorteia = [&](size_t n) { return size_t(gerador() % n); };
    for (const bool misto : { false, true }) {
        std::vector<detail::ChaveOrdem> chaves;
        const size_t linhas = 400, porLinha = 4;
        for (size_t i = 0; i < linhas; ++i) {
            chaves.push_back(detail::ChaveOrdem::de(QString::fromUtf8(textos[sorteia(std::size(textos))])));
            chaves.push_back(detail::ChaveOrdem::de(datas[sorteia(std::size(datas))]));
            chaves.push_back(detail::ChaveOrdem::de(qint64(sorteia(3))));
            chaves.push_back(misto && sorteia(2) ? detail::ChaveOrdem::de(qint64(sorteia(3)) - 1)
                                                 : detail::ChaveOrdem::de(QString::fromUtf8(textos[sorteia(4)])));
        }
        const auto compara = [&](size_t a, size_t b) {
            for (size_t k = 0; k < porLinha; ++k) {
                const detail::ChaveOrdem& x = chaves[a * porLinha + k];
                const detail::ChaveOrdem& y = chaves[b * porLinha + k];
                int r = x.numero < y.numero ? -1 : (x.numero > y.numero ? 1 : 0);
                if (r == 0)
                    r = chaveColacao(x.texto).compare(chaveColacao(y.texto));
                if (r == 0)
                    r = x.texto.compare(y.texto);
                if (r != 0)
                    return r;
            }
            return 0;
        };
        for (const bool descendente : { false, true }) {
            std::vector<size_t> esperada(linhas);
            std::iota(esperada.begin(), esperada.end(), size_t(0));
            std::stable_sort(esperada.begin(), esperada.end(), [&](size_t a, size_t b) {
                const int r = compara(a, b);
                return descendente ? r > 0 : r < 0;
            });
            EXPECT_EQ(detail::ordemPorChaves(chaves, linhas, porLinha, descendente), esperada)
                << "misto " << misto << " descendente " << descendente;
        }
    }
}

} // namespace
