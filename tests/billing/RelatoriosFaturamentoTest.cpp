// The reports of a billing run: golden dumps of the prepared pages of a
// fixture run (the invoice by exam, by employee and by sector, a holding
// run, the client summary, a daily and a clinic/responsible report, the
// general sheet), the variables, the totals equal to the run's in both
// passes and across builds, the page switches of each run kind, every
// template carrying the names the code uses, and the eSocial totals of a
// multi-client invoice from a real database.
#include "billing/RelatoriosFaturamento.h"
#include "support/Referencia.h"

#include "platform/data/Sql.h"
#include "platform/report/export/Export.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace RF = RelatoriosFaturamento;
namespace R = zk::report;
namespace Sql = zk::data::Sql;
using namespace Faturamento;

namespace {

// Fixes the folder of the golden files for this suite. The inner call must stay qualified with
// zktest, because unqualified it would find this function and recurse.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/billing/screens/golden"), nome, dump);
}

// Lets the amounts be written as plain numbers in the fixture, so 15.5 is the money that prints as
// 15,50.
Moeda reais(double v)
{
    return Moeda::fromDouble(v);
}

// The print time given to the preparations in these tests. With a fixed value a dump can be
// compared with its golden file and with a second dump of the same data.
const QDateTime kAgora(QDate(2024, 4, 2), QTime(10, 30));

// Builds one invoice line. Employee function, date, phone and e-mail are the same for each line,
// so the tests tell lines apart by client, kind, exam, employee, value and sector.
LinhaFatura linha(int cli, const QString& cliente, const QString& tipo, const QString& exame, const QString& emp,
    double valor, int setor = 0, const QString& descSetor = {})
{
    LinhaFatura l;
    l.ID_CLIENTE = cli;
    l.NOME_CLIENTE = cliente;
    // Client 11 alone gets a usable CNPJ. The other number is one that the invoice prints as
    // empty, as the test of the variables shows.
    l.CNPJ = cli == 11 ? QStringLiteral("12.345.678/0001-95") : QStringLiteral("99.999.999/9999-99");
    l.TIPO_PROC = tipo;
    l.DESC_EXAME = exame;
    // The code is the first three letters of the description, so AUDIOMETRIA gives AUD and
    // PERIÓDICO gives PER, matching the codes typed into the totals tables.
    l.ID_EXAME = exame.left(3);
    l.NOME_EMP = emp;
    l.DESC_FUNCAO = QStringLiteral("SOLDADOR");
    l.DATA_REALIZACAO = QDate(2024, 3, 10);
    l.VALOR = reais(valor);
    l.ID_SETOR = setor;
    l.DESC_SETOR = descSetor;
    l.TELEFONE = QStringLiteral("(11) 5555-0000");
    l.EMAIL = QStringLiteral("contato@acme.com.br");
    return l;
}

// The run: two clients of March 2024, clinical and complementary exams, a
// service, two ASO-numbering rows, the summaries and the daily tables.
RF::Dados fixture()
{
    RF::Dados d;
    Tabelas& t = d.t;
    // The values add up to 80 + 80 + 40 + 90 = 290 in four lines. The totals, the summaries and
    // the general sheet below are typed by hand and not derived from these lines, so a change here
    // has to be carried through them too.
    t.mdTemp = {
        linha(11, QStringLiteral("ACME LTDA"), Tipo::ExamesClinicos, QStringLiteral("PERIÓDICO"), QStringLiteral("ANA"),
            80, 3, QStringLiteral("SOLDA")),
        linha(11, QStringLiteral("ACME LTDA"), Tipo::ExamesClinicos, QStringLiteral("PERIÓDICO"),
            QStringLiteral("BRUNO"), 80),
        linha(11, QStringLiteral("ACME LTDA"), Tipo::Complementares, QStringLiteral("AUDIOMETRIA"),
            QStringLiteral("ANA"), 40, 3, QStringLiteral("SOLDA")),
        linha(12, QStringLiteral("BETA SA"), Tipo::ExamesClinicos, QStringLiteral("ADMISSIONAL"),
            QStringLiteral("CARLA"), 90),
    };
    // The order of the rows matters to the tests: index 1 is PERIÓDICO, with quantity 2 and 160 in
    // total, and one test changes it by that index.
    t.mdTotaisClinicos = { { {}, QStringLiteral("ADMISSIONAL"), 1, QStringLiteral("2"), reais(90), reais(90), 12,
                               QStringLiteral("ADM") },
        { {}, QStringLiteral("PERIÓDICO"), 2, QStringLiteral("2"), reais(160), reais(80), 11, QStringLiteral("PER") } };
    t.mdTotaisCompl = { { {}, QStringLiteral("AUDIOMETRIA"), 1, QStringLiteral("3"), reais(40), reais(40), 11,
        QStringLiteral("AUD") } };
    LinhaServicoEventual s;
    s.DescTipoServicoParte = QStringLiteral("SERV.");
    s.CodigoServicoParte = QStringLiteral("7");
    s.Descricao_Servico_Parte = QStringLiteral("ASSESSORIA MENSAL");
    s.Qtd = 1;
    s.Valor = reais(150);
    s.Valor_Total = reais(150);
    s.IdCliente = 11;
    t.mdServicos_e_Eventuais = { s };
    // Exams alone: four lines worth 290. The service of 150 stays out of both figures and is added
    // when the invoice prints its total of 440,00.
    t.V_TOT_EXAMES = 4;
    t.V_VLRTOT_EXAMES = reais(290);
    LinhaResumo r1;
    r1.ID_CLIENTE = 11;
    r1.NOME_CLIENTE = QStringLiteral("ACME LTDA");
    r1.QTD_TOT_CLINICOS = 2;
    r1.QTD_TOT_COMPLEMENT = 1;
    r1.QTD_TOTAL = 3;
    r1.VLR_TOTAL_CLINICOS = reais(160);
    r1.VLR_TOTAL_COMPLEMENT = reais(40);
    r1.VLR_TOTAL = reais(200);
    LinhaResumo r2;
    r2.ID_CLIENTE = 12;
    r2.NOME_CLIENTE = QStringLiteral("BETA SA");
    r2.QTD_TOT_CLINICOS = 1;
    r2.QTD_TOTAL = 1;
    r2.VLR_TOTAL_CLINICOS = reais(90);
    r2.VLR_TOTAL = reais(90);
    // BETA goes in before ACME, against both name and id order, so the golden page records the
    // order in which the summary prints them.
    t.mdResumo = { r2, r1 };
    // The fields are filled by position, so a change in the order of the struct's fields has to be
    // repeated here. Quantities and values must agree within the row: 3 + 1 = 4 and 250 + 40 =
    // 290.
    LinhaResumoHolding h1 { 3, 1, 4, reais(250), reais(40), reais(290), 5, QStringLiteral("GRUPO ACME"),
        QStringLiteral("S"), 0, Moeda() };
    LinhaResumoHolding h2 { 1, 0, 1, reais(30), Moeda(), reais(30), 40, QStringLiteral("AVULSA"), QStringLiteral("N"),
        40, Moeda() };
    t.mdResumoHolding = { h2, h1 };
    // Two days and two doctors, with one walk-in attendance. Its client name equals clienteAvulso
    // further down, and its 95 is the amount held in totaisAvulso.
    t.mdTempDiario = { { QStringLiteral("ANA"), QStringLiteral("ACME LTDA"), QStringLiteral("PERIÓDICO"),
                           QDate(2024, 3, 10), QStringLiteral("DR. LUZ"), 0, reais(80), {}, Moeda() },
        { QStringLiteral("JOÃO"), QStringLiteral("AVULSO"), QStringLiteral("ADMISSIONAL"), QDate(2024, 3, 10),
            QStringLiteral("DR. LUZ"), 0, reais(95), QStringLiteral("S"), Moeda() },
        { QStringLiteral("CARLA"), QStringLiteral("BETA SA"), QStringLiteral("ADMISSIONAL"), QDate(2024, 3, 12),
            QStringLiteral("DRA. SOL"), 0, reais(90), {}, Moeda() } };
    // One entry per exam code, with value and quantity. The zero entry for PER checks that a code
    // without walk-ins adds nothing: the printed totals are 95,00 and 1.
    t.totaisAvulso = { { QStringLiteral("ADM"), { reais(95), 1 } }, { QStringLiteral("PER"), { Moeda(), 0 } } };
    LinhaResponsavel rp;
    rp.Empregado = QStringLiteral("ANA");
    rp.Empresa = QStringLiteral("ACME LTDA");
    rp.Exame = QStringLiteral("AUDIOMETRIA");
    rp.Data = QDate(2024, 3, 10);
    rp.Valor = reais(40);
    rp.ValorCusto = reais(10);
    rp.NomeResponsavel = QStringLiteral("LAB CENTRAL");
    rp.Desc_Setor = QStringLiteral("SOLDA");
    rp.Desc_Funcao = QStringLiteral("SOLDADOR");
    // A copy, so responsible, sector and function stay equal to ANA's. Both rows fall in the same
    // groups unless a test changes one of them.
    LinhaResponsavel rp2 = rp;
    rp2.Empregado = QStringLiteral("CARLA");
    rp2.Empresa = QStringLiteral("BETA SA");
    rp2.Exame = QStringLiteral("HEMOGRAMA");
    rp2.Data = QDate(2024, 3, 12);
    rp2.Valor = reais(25);
    rp2.ValorCusto = reais(5);
    // CARLA's row goes first although its date is later. Tests rely on front() being hers, and ANA
    // printing first shows that the report sorts the rows.
    t.mdTempResponsaveis = { rp2, rp };
    // BETA's row sits between ACME's, so the rows of a client are not next to each other in the
    // input.
    t.mdFaturaGeral = { { QStringLiteral("PER"), QStringLiteral("PERIÓDICO"), 2, reais(160), 11,
                            QStringLiteral("ACME LTDA"), QStringLiteral("EXAMES"), {} },
        { QStringLiteral("7"), QStringLiteral("ASSESSORIA MENSAL"), 1, reais(150), 11, QStringLiteral("ACME LTDA"),
            QStringLiteral("SERVIÇOS"), {} },
        { QStringLiteral("ADM"), QStringLiteral("ADMISSIONAL"), 1, reais(90), 12, QStringLiteral("BETA SA"),
            QStringLiteral("EXAMES"), {} },
        { QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 1, reais(40), 11, QStringLiteral("ACME LTDA"),
            QStringLiteral("EXAMES"), {} } };

    d.o.dataInicial = QDate(2024, 3, 1);
    // The end of the period also gives the due date: day 10 of the following month for ACME, which
    // is 10/04/2024.
    d.o.dataFinal = QDate(2024, 3, 31);
    d.o.numeracaoAso = true;
    d.r.textoCliente = QStringLiteral("ACME LTDA");
    d.s.razaoSocialEmpresa = QStringLiteral("CLÍNICA VELMORA");
    d.s.clienteAvulso = QStringLiteral("AVULSO");
    d.enderecoClinica = QStringLiteral("RUA A, 10 - CENTRO");
    d.cepCidadeEstadoClinica = QStringLiteral("SÃO PAULO-01000-000-SP");
    d.telefoneClinica = QStringLiteral("(11) 4000-0000");
    d.bancoNome = QStringLiteral("Banco: BANCO UM");
    d.bancoAgencia = QStringLiteral("Agência: 0001");
    d.bancoCC = QStringLiteral("C/C: 12345-6");
    d.bancoPix = QStringLiteral("Pix: financeiro@velmora.com.br");
    d.obsBoleto = QStringLiteral("Pagar até o vencimento.");
    RF::DadosCliente acme;
    acme.existe = true;
    acme.id = 11;
    acme.razaoSocial = QStringLiteral("ACME LTDA");
    acme.vencimento = 10;
    acme.contato = QStringLiteral("MARTA");
    acme.cepCidadeEstado = QStringLiteral("CAMPINAS-13000-100-SP");
    RF::DadosCliente beta;
    beta.existe = true;
    beta.id = 12;
    beta.razaoSocial = QStringLiteral("BETA SA");
    // The map and principal hold separate copies. Changing d.clientes[11] leaves d.principal as it
    // was, and the CNPJ set below exists in principal alone.
    d.clientes = { { 11, acme }, { 12, beta } };
    d.principal = acme;
    // Digits without punctuation. The holding's CNPJ variable is expected as 12.345.678/0001-95,
    // so the formatting is done when it is read.
    d.principal.cnpj = QStringLiteral("12345678000195");
    // First and last ASO number of each day, both ends included: 100 to 100 is 1 and 101 to 110 is
    // 10, which gives the printed total of 11.
    d.numeracao = { { QDateTime(QDate(2024, 3, 4), QTime(8, 0)), 100, 100 },
        { QDateTime(QDate(2024, 3, 5), QTime(8, 0)), 101, 110 } };
    d.servicos = { QStringLiteral("ASSESSORIA") };
    return d;
}

// eSocial on the invoice, with one sent event of the first client (ACME)
// and none of the second.
void eventoDaAcme(RF::Dados& d)
{
    // Event, client total and grand total are set by hand and must tell the same story: one event
    // of 25, so 25 in all three. The key 11 ties the event to the client of the invoice lines.
    d.r.incluirESocial = true;
    FaturamentoESocial::LinhaHistorico h;
    h.NomeCliente = QStringLiteral("ACME LTDA");
    h.NomeEmpregado = QStringLiteral("ANA");
    h.TipoEvento = QStringLiteral("S-2220");
    h.STATUS = QStringLiteral("AUTORIZADO");
    h.MENSAGERIA_NR_EVENTO = QStringLiteral("ID1234");
    h.MENSAGERIA_NR_RECIBO = QStringLiteral("1.2.3");
    h.MENSAGERIA_DATA_HORA_RECIBO = QDateTime(QDate(2024, 3, 20), QTime(15, 0));
    h.CONFIGURACAO_ENVIO = QStringLiteral("GERA E ENVIA");
    h.VlrEnviarXML = reais(25);
    d.eventos = { { 11, h } };
    d.eSocialPorCliente = { { 11, reais(25) } };
    d.eSocialTotal = reais(25);
}

// Text form of the prepared pages, with object names, positions and contents, which the tests
// compare or search.
QString dump(const RF::Dados& d, const QString& layout)
{
    return RF::prepara(d, layout, kAgora).dump();
}

// Prepares one layout per row from the fixture and compares the dump with its golden file. A
// change of position, text or order in a layout shows up here, so an intended change needs its
// golden file renewed.
TEST(RelatoriosFaturamento, ReferenciasDosRelatorios)
{
    struct Caso {
        const char* referencia;
        const char* layout;
        std::function<void(RF::Dados&)> ajusta;
    };
    const Caso casos[] = {
        { "fatura-por-exame", "frRelatorio", [](RF::Dados&) {} },
        { "fatura-por-empregado", "frRelatorioAnalitico",
            [](RF::Dados& d) {
                d.o.agrupamento = Agrupamento::Empregado;
                // In the fixture's order BRUNO stands between ANA's two lines. Sorting by employee
                // brings them together before the lines are grouped.
                ordena(d.t.mdTemp, OrdemTemp::Index2);
            } },
        { "fatura-por-setor", "frRelatorioAnalitico",
            [](RF::Dados& d) {
                d.o.agrupamento = Agrupamento::Setor;
                // By sector the fixture alternates between 3 and 0, so the lines are sorted here
                // for the same reason as in the case by employee.
                ordena(d.t.mdTemp, OrdemTemp::Index6);
            } },
        { "fatura-holding", "frRelatorio",
            [](RF::Dados& d) {
                d.o.escopo = Escopo::Holding;
                d.o.descricaoHolding = QStringLiteral("GRUPO ACME");
                // Leaves the ASO numbering page out, so this golden file holds the invoice and the
                // holding's summary.
                d.o.numeracaoAso = false;
            } },
        { "fatura-esocial", "frRelatorio",
            [](RF::Dados& d) {
                // Events of a sending client: event and receipt columns shown.
                d.t.EnviaAoeSocial = true;
                // The event must be in place before preparing, because the eSocial page takes its
                // lines from d.eventos and its total from the sums set with it.
                eventoDaAcme(d);
                d.o.numeracaoAso = false;
            } },
        { "resumo-clientes", "frResumoFat", [](RF::Dados&) {} },
        { "resumo-holding", "frREsumoFatHolding", [](RF::Dados&) {} },
        { "diario", "frRelDiario", [](RF::Dados& d) { d.r.mostrarValorDiario = true; } },
        { "responsaveis", "frRelResponsaveis",
            [](RF::Dados& d) {
                // Shows both the cost and the sale columns, so one golden file covers the two
                // together with the grouping by sector.
                d.o.tipoValorMostrar = OpcoesFaturamento::TipoValor::Todos;
                d.o.agruparClinica = OpcoesFaturamento::AgruparClinica::Setor;
            } },
        { "planilha-geral", "frxFaturaGeral", [](RF::Dados&) {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        // A new fixture for each row, because ajusta sorts and changes the data in place.
        RF::Dados d = fixture();
        c.ajusta(d);
        confereReferencia(QString::fromLatin1(c.referencia), dump(d, QString::fromLatin1(c.layout)));
    }
}

// The totals printed come from the run's tables: the same in every build,
// the summary equal to the run's sums, "Total Geral" the column's sum.
TEST(RelatoriosFaturamento, TotaisIguaisAosDaExecucaoEmDuasPreparacoes)
{
    RF::Dados d = fixture();
    // With the discount the amount to pay is 440,00 - 15,50 = 424,50, while the total above it
    // stays at 440,00.
    d.r.desconto = reais(15.5);
    d.r.descricaoDesconto = QStringLiteral("Desconto");
    const QString primeira = dump(d, QStringLiteral("frRelatorio"));
    // Preparing again from the same data must give the same text. A sum kept from one preparation
    // to the next would make the second dump differ.
    EXPECT_EQ(primeira, dump(d, QStringLiteral("frRelatorio")));
    const QString texto = RF::prepara(d, QStringLiteral("frRelatorio"), kAgora).plainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 11"))) << texto.toStdString(); // 1 + 10
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtd. Total de Exames Realizados:  4")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Total: 440,00"))); // 290 of exams + 150 of services
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Total a Pagar: 424,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Desconto: 15,50")));
    R::ReportData rd;
    EXPECT_EQ(RF::frRelatorioGetValue(d, QStringLiteral("TotalGeral"), rd)->toInt(), 11);
    // The same variable is read twice on purpose. If reading it added to a running sum, the second
    // value would be 22 and not 11.
    EXPECT_EQ(RF::frRelatorioGetValue(d, QStringLiteral("TotalGeral"), rd)->toInt(), 11);
}

// The summary's money prints with two decimals, the unit price of the
// services too ("10,01", never "10"); a total row whose lines had different
// prices (a merged row: 90,00 and 88,89) leaves its unit price empty rather
// than print 2 × 90,00 beside 178,89. Both invoice layouts, on the client's
// summary page and the holding's.
TEST(RelatoriosFaturamento, SumarioImprimeCentavosEUnitarioSoQuandoFechaComOTotal)
{
    // The texts of the objects named `nomes`, in print order.
    const auto textos = [](const QString& dump, const QString& nome) {
        QStringList r;
        // Matches a whole dump line: the name, its bracketed position and the quoted text. The
        // blank and the bracket after the name keep mServ_5 from matching a longer name. An object
        // printed with no text still gives an entry, an empty string, which the check of the unit
        // price needs.
        const QRegularExpression re(QStringLiteral("^\\s*text %1 \\[[^\\]]*\\] \"(.*)\"$").arg(nome));
        for (const QString& l : dump.split(u'\n'))
            if (const auto m = re.match(l); m.hasMatch())
                r << m.captured(1);
        return r;
    };
    RF::Dados d = fixture();
    // Quantity 2 at 90,00 would be 180,00 and not 178,89, so this row's unit price has to be left
    // empty. The ADMISSIONAL row, 1 at 90,00, still closes with its total and keeps its price.
    d.t.mdTotaisClinicos[1].VLR_TOTAL = reais(178.89); // 90,00 + 88,89, the last row's 90,00 kept
    d.t.mdTotaisClinicos[1].VLR_UNITARIO = reais(90);
    d.t.mdServicos_e_Eventuais[0].Valor = reais(10.01);
    d.t.mdServicos_e_Eventuais[0].Valor_Total = reais(10.01);
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" })
        for (const Escopo escopo : { Escopo::Cliente, Escopo::Holding }) {
            SCOPED_TRACE(std::string(layout) + (escopo == Escopo::Holding ? " holding" : " cliente"));
            d.o.escopo = escopo;
            const QString dump = RF::prepara(d, QString::fromLatin1(layout), kAgora).dump();
            // The objects of the holding's summary page carry an H in their names, so mServ_5 on
            // the client's page is mServH_5 there. The same checks then serve both pages.
            const QString h = escopo == Escopo::Holding ? QStringLiteral("H") : QString();
            EXPECT_EQ(textos(dump, QStringLiteral("mServ%1_5").arg(h)), QStringList { QStringLiteral("10,01") });
            EXPECT_EQ(textos(dump, QStringLiteral("mServ%1_6").arg(h)), QStringList { QStringLiteral("10,01") });
            EXPECT_EQ(textos(dump, QStringLiteral("mSum%1_nicos_3").arg(h)),
                (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
            // In print order: ADMISSIONAL keeps its unit price, and the merged PERIÓDICO row
            // prints an empty one. An empty captured text compares equal to QString().
            EXPECT_EQ(textos(dump, QStringLiteral("mSum%1_nicos_4").arg(h)),
                (QStringList { QStringLiteral("90,00"), QString() }));
            EXPECT_EQ(textos(dump, QStringLiteral("mSum%1_nicos_5").arg(h)),
                (QStringList { QStringLiteral("90,00"), QStringLiteral("178,89") }));
            EXPECT_EQ(textos(dump, QStringLiteral("mSum%1_Compl_4").arg(h)), QStringList { QStringLiteral("40,00") });
        }
}

// A bank name too long for its line wraps inside its own box: the lines
// under it ("Agência:", "C/C:", "Pix:") move down instead of being printed
// over, on both invoice layouts.
TEST(RelatoriosFaturamento, NomeLongoDoBancoNaoCobreAAgencia)
{
    RF::Dados d = fixture();
    d.bancoNome = QStringLiteral("Banco: BANCO COOPERATIVO SICREDI S.A. - AGÊNCIA CENTRAL DE CAMPINAS");
    d.bancoAgencia = QStringLiteral("Agência: 0101-5");
    d.bancoCC = QStringLiteral("C/C: 12345-6");
    d.bancoPix = QStringLiteral("Pix: financeiro@clinica.com.br");
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" }) {
        SCOPED_TRACE(layout);
        // The report must stay alive during the loops, since linhas keeps pointers into the items
        // of its pages.
        const R::PreparedReport rep = RF::prepara(d, QString::fromLatin1(layout), kAgora);
        int vistos = 0;
        for (const R::PreparedPage& p : rep.pages) {
            // The bank's lines of one band, in print order.
            QList<const R::PreparedItem*> linhas;
            // Takes the bank's objects of the page by the prefix of their names and keeps them in
            // print order, which lets neighbours be compared below.
            for (const R::PreparedItem& it : p.items)
                if (it.name.startsWith(u"mBanco"))
                    linhas << &it;
            // Each line's text ends before the text of the next one starts.
            for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
                const R::PreparedItem& it = *linhas[i];
                // The bottom of the text is the top of the box plus the inner gap plus one line
                // height per line. It is worked out from the lines and not from the height of the
                // box, because text that spills out of a box too low for it is just what would
                // cover the next line. The 0.01 below allows for rounding.
                const double fimDoTexto = it.rect.top() + R::kGapY + it.lines.size() * it.lineHeight;
                EXPECT_LE(fimDoTexto, linhas[i + 1]->rect.top() + R::kGapY + 0.01)
                    << it.name.toStdString() << " over " << linhas[i + 1]->name.toStdString();
                // Makes sure the name really wrapped. On a single line there would be nothing to
                // push down, and the comparison above would pass without testing the move.
                if (it.name.startsWith(u"mBancoNome")) {
                    ++vistos;
                    EXPECT_GT(it.lines.size(), 1);
                }
            }
        }
        // Without a bank name on some page the loops above would check nothing and still pass.
        EXPECT_GT(vistos, 0);
    }
}

// Reads the invoice's variables one after another on the same data. Each step keeps the changes of
// the steps before it, so moving a check can change what it should expect.
TEST(RelatoriosFaturamento, Variaveis)
{
    RF::Dados d = fixture();
    R::ReportData rd; // before any band: the first line (ACME, with its CNPJ)
    // Captures d and rd by reference, so a change to d shows in the next call. It reads the
    // optional without looking, so it must be given names that exist; the unknown name further
    // down is asked for directly.
    const auto v = [&](const char* n) { return RF::frRelatorioGetValue(d, QString::fromLatin1(n), rd)->toString(); };
    EXPECT_EQ(v("Vencimento"), QStringLiteral("Vencimento: 10/04/2024"));
    // From here on the period ends in January, so the due date is 10/02/2024. The PERIODO check
    // below still sees this date, which is why its text runs from March to January.
    d.o.dataFinal = QDate(2024, 1, 31);
    EXPECT_EQ(v("Vencimento"), QStringLiteral("Vencimento: 10/02/2024"));
    // No due day gives an empty text, not a date with day 0. Removing the client in the next step
    // must give the same result.
    d.clientes[11].vencimento = 0;
    EXPECT_EQ(v("Vencimento"), QString());
    d.clientes.remove(11);
    EXPECT_EQ(v("Vencimento"), QString());
    EXPECT_EQ(v("CNPJ_CLIENTE"), QStringLiteral("12.345.678/0001-95"));
    // With the placeholder number on the first line the client's CNPJ prints empty. Holding_CNPJ
    // below still has its value, since that one comes from d.principal.
    d.t.mdTemp.front().CNPJ = QStringLiteral("99.999.999/9999-99");
    EXPECT_EQ(v("CNPJ_CLIENTE"), QString());
    EXPECT_EQ(v("PERIODO"), QStringLiteral("PERÍODO DE 1 DE MARÇO DE 2024 A 31 DE JANEIRO DE 2024"));
    d.r.textoAtendente = QStringLiteral("LÚCIA");
    EXPECT_TRUE(v("PERIODO").endsWith(QStringLiteral("\nAtendente: LÚCIA")));
    EXPECT_EQ(v("Holding_CNPJ"), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(v("Holding_AosCuidadosTit"), QStringLiteral("A/C:"));
    EXPECT_EQ(v("Titulo_Exame_Servicos"), QStringLiteral("Exames"));
    // d.servicos holds just ASSESSORIA, while this text has blanks around it and more words after
    // it. The heading must turn to Serviços all the same, so equality of the whole text is not
    // enough.
    d.t.mdTemp.front().DESC_EXAME = QStringLiteral(" ASSESSORIA EM SEGURANÇA ");
    EXPECT_EQ(v("Titulo_Exame_Servicos"), QStringLiteral("Serviços"));
    d.r.ocultarRazaoPlanilha = true;
    // The name is covered by forty slashes, and the client's code stays readable.
    EXPECT_EQ(v("RazaoSocialPlanilha"), QStringLiteral("Cliente: 11 ") + QString(40, u'/'));
    EXPECT_EQ(v("Total"), QStringLiteral("Total de exames"));
    // The sum over the codes in totaisAvulso: 95 + 0 in money, and 1 + 0 for the quantity in the
    // next line.
    EXPECT_EQ(v("TotAvulsoTotal"), QStringLiteral("95,00"));
    EXPECT_EQ(v("QtdAvulsoTotal"), QStringLiteral("1"));
    // Blank parts leave no dangling "-".
    for (const auto& [cidade, cep, uf, esperado] :
        { std::tuple { "CAMPINAS", "13000-100", "SP", "CAMPINAS-13000-100-SP" },
            { "CAMPINAS", "13000100", "SP", "CAMPINAS-13000-100-SP" }, { "CAMPINAS", "", "SP", "CAMPINAS-SP" },
            { "", "", "SP", "SP" }, { " ", "", "", "" } })
        EXPECT_EQ(RF::cepCidadeEstado(QString::fromUtf8(cidade), QString::fromUtf8(cep), QString::fromUtf8(uf)),
            QString::fromUtf8(esperado));
    // An unknown name gives no value at all, which keeps it apart from a known variable whose text
    // is empty.
    EXPECT_FALSE(RF::frRelatorioGetValue(d, QStringLiteral("NaoExiste"), rd).has_value());
    d.porConvenios = 1;
    EXPECT_EQ(v("FiltroInformativoConvenios"), QStringLiteral("Convênio: TODOS"));
    EXPECT_EQ(v("FiltroInformativoFatura"), QStringLiteral("Faturados(S/N): TODOS"));
    for (const auto& [filtro, texto] : { std::pair { FiltroESocial::SemFiltro, QString() },
             { FiltroESocial::GeraXml, QStringLiteral("Filtro eSocial: Somente geram o XML") },
             { FiltroESocial::GeraEEnvia, QStringLiteral("Filtro eSocial: Geram o XML e enviam ao eSocial") },
             { FiltroESocial::Toxicologico,
                 QStringLiteral("Filtro eSocial: Somente os que enviam o Toxicológico.") } }) {
        // No filter prints no text, and the other three values have a sentence each.
        d.o.filtroESocial = filtro;
        EXPECT_EQ(v("FiltroeSocial"), texto);
    }
}

// Which pages of the invoice print for each run kind and option.
TEST(RelatoriosFaturamento, ChavesDePaginas)
{
    // The five flags follow the order of the pages in the template. The rows show what each page
    // is: the invoice, the ASO numbering, the client's summary, the holding's summary and the
    // eSocial events.
    struct Caso {
        const char* nome;
        std::function<void(RF::Dados&)> ajusta;
        std::array<bool, 5> paginas;
    };
    const Caso casos[] = {
        { "cliente", [](RF::Dados&) {}, { true, true, true, false, false } },
        { "sem numeração", [](RF::Dados& d) { d.o.numeracaoAso = false; }, { true, false, true, false, false } },
        { "holding", [](RF::Dados& d) { d.o.escopo = Escopo::Holding; }, { true, true, false, true, false } },
        { "ocultar sumário", [](RF::Dados& d) { d.r.ocultarSumario = true; }, { true, true, false, false, false } },
        { "somente sumário", [](RF::Dados& d) { d.r.somenteSumario = true; }, { false, false, true, false, false } },
        { "somente eSocial",
            [](RF::Dados& d) {
                // Both flags are set: the page has to be included before the run can be narrowed
                // down to it.
                d.r.incluirESocial = true;
                d.r.somenteESocial = true;
            },
            { false, false, false, false, true } },
    };
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" })
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(layout) + " " + c.nome);
            RF::Dados d = fixture();
            c.ajusta(d);
            // modelo() gives the template with its switches already set, so visibility can be
            // checked without preparing pages.
            const R::Template t = RF::modelo(d, QString::fromLatin1(layout));
            // An ASSERT, because the loop below indexes five pages.
            ASSERT_EQ(t.pages.size(), 5);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(t.pages[i].visible, c.paginas[size_t(i)]) << "página " << i + 1;
        }
    // Run by holding: the holding bands instead of the client's; "Todos":
    // no client blocks.
    RF::Dados d = fixture();
    // The two title bands exclude each other: in a holding run the holding's data shows and the
    // client's title does not.
    d.o.escopo = Escopo::Holding;
    R::Template t = RF::modelo(d, QStringLiteral("frRelatorio"));
    EXPECT_TRUE(t.band(QStringLiteral("hHoldingDados"))->visible);
    EXPECT_FALSE(t.band(QStringLiteral("TitEmpAnalitico"))->visible);
    // The holding title keeps its spacer band under it; a client run's has none.
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" }) {
        RF::Dados h = fixture();
        h.o.escopo = Escopo::Holding;
        const R::Template th = RF::modelo(h, QString::fromLatin1(layout));
        ASSERT_NE(th.band(QStringLiteral("rtTitulo")), nullptr) << layout;
        // The child link is what makes the spacer print under the title. Both ends are checked,
        // the link and the band it names, since a link to a missing band would print nothing.
        EXPECT_EQ(th.band(QStringLiteral("rtTitulo"))->child, QStringLiteral("Filha12")) << layout;
        EXPECT_NE(th.band(QStringLiteral("Filha12")), nullptr) << layout;
        EXPECT_EQ(RF::modelo(fixture(), QString::fromLatin1(layout)).band(QStringLiteral("rtTitulo"))->child, QString())
            << layout;
    }
    // Starts again from a client run, because d was turned into a holding run above.
    d = fixture();
    d.r.textoCliente = QStringLiteral("Todos");
    const QString todos = RF::prepara(d, QStringLiteral("frRelatorio"), kAgora).plainText();
    EXPECT_FALSE(todos.contains(QStringLiteral("Optante Simples")));
    // The counterpart of the check before it: a run for one client does print the client's block,
    // with its code 11.
    EXPECT_TRUE(RF::prepara(fixture(), QStringLiteral("frRelatorio"), kAgora)
                    .plainText()
                    .contains(QStringLiteral("Código: 11")));
}

// Every layout loads and carries the names the code acts on.
TEST(RelatoriosFaturamento, ModelosTemOsNomesDoCodigo)
{
    const RF::Dados d = fixture();
    for (const QString& l : RF::layouts()) {
        SCOPED_TRACE(l.toStdString());
        // Goes through the list given by layouts(), so a layout added there is covered here
        // without a change to the test.
        EXPECT_NO_THROW(RF::prepara(d, l, kAgora));
    }
    for (const char* l : { "frRelatorio", "frRelatorioAnalitico" }) {
        // Loads the bare template and not the result of modelo(), so the names are looked up
        // before any switch is applied. Objects and bands are found by name at run time, so a
        // renamed one would go unnoticed by the compiler; here it gives a null pointer and fails
        // with its name.
        const R::Template t = R::Template::load(QString::fromLatin1(l));
        for (const char* o : { "Logotipo1", "Logotipo2", "logotipo3", "lb1", "mVencimento1", "mTitFatESocial",
                 "mTotalVlrESocial", "mDesconto", "mDescontoHolding", "mTituloFatExterno", "mFatExterno",
                 "mTituloFatExterno1", "mFatExterno1", "mTituloOptante", "mOptante", "mNomeClienteSomente",
                 "mNomeTitRelPadrao", "mNomeDadosRelPadrao", "mEventoTitRel", "mDataReciboTitRel" })
            EXPECT_NE(t.object(QString::fromLatin1(o)), nullptr) << l << " " << o;
        for (const char* b : { "TitEmpAnalitico", "TitCliAnalitico", "TitCliSintetico", "ghFatVida", "gfFatVida",
                 "GroupFooterCliente", "chFatESocial", "ReportSummary1", "Sum_rioDo_Relat_rio2", "FilhaFinanceiro",
                 "rtSomenteeSocial", "ghGrupoEvento", "ghGrupoEventoPadrao" })
            EXPECT_NE(t.band(QString::fromLatin1(b)), nullptr) << l << " " << b;
    }
    // These bands are looked for in this layout alone: the ones by sector, and the holding bands
    // with names of their own.
    const R::Template a = R::Template::load(QStringLiteral("frRelatorioAnalitico"));
    for (const char* b : { "ghPorSetor", "gfPorSetor", "hHoldingDadosAnalitico", "phHoldingSumarioAnalitico" })
        EXPECT_NE(a.band(QString::fromLatin1(b)), nullptr) << b;
    EXPECT_NE(R::Template::load(QStringLiteral("frREsumoFatHolding")).object(QStringLiteral("Picture1")), nullptr);
    EXPECT_NE(R::Template::load(QStringLiteral("frRelDiario")).band(QStringLiteral("Filha1")), nullptr);
    EXPECT_NE(R::Template::load(QStringLiteral("frxFaturaGeral")).object(QStringLiteral("mTipoFat")), nullptr);
}

// The logos come from their blobs in memory; an unreadable one gives an
// empty picture, the bank's is not loaded when switched off.
TEST(RelatoriosFaturamento, LogosDaMemoria)
{
    RF::Dados d = fixture();
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray bytes;
    {
        // The buffer writes into bytes, and the block closes it before the bytes are copied into
        // the data.
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        png.save(&b, "PNG");
    }
    d.logoBanco = bytes;
    // Bytes that do not decode as an image. The handler must leave the picture empty and not fail.
    d.logoClinica = QByteArray("não é uma imagem");
    R::ReportData rd;
    R::BandDef banda;
    // Object name, whether a picture is expected, and whether the bank is switched off. The second
    // row has the same valid image as the first, so the switch is what keeps it out.
    for (const auto& [nome, esperaImagem, oculto] : { std::tuple { "lb1", true, false },
             std::tuple { "lb1", false, true }, std::tuple { "Logotipo1", false, false } }) {
        d.bancoOculto = oculto;
        // A new object for each row, so a picture loaded for one row cannot make the next one
        // pass.
        R::ObjectDef o;
        o.kind = R::ObjectKind::Picture;
        o.name = QString::fromLatin1(nome);
        // The event refers to o, so what the handler loads can be read from o afterwards.
        R::ObjectEvent e { o, banda, rd };
        RF::frRelatorioBeforePrint(d, e);
        EXPECT_EQ(!o.picture.isNull(), esperaImagem) << nome << oculto;
    }
}

// Which layouts a run shows for its options, and under which titles.
TEST(RelatoriosFaturamento, RelatoriosPedidosPelasOpcoes)
{
    // ajusta gets both the data and the reports of the run, because the choice depends on the two
    // together. The expected list is compared whole, so an extra layout or another order also
    // fails.
    struct Caso {
        const char* nome;
        std::function<void(RF::Dados&, Relatorios&)> ajusta;
        QStringList layouts;
    };
    const Caso casos[] = {
        { "fatura por exame", [](RF::Dados&, Relatorios& r) { r.agrupamento = Agrupamento::Exame; },
            { QStringLiteral("frRelatorio") } },
        { "fatura por setor", [](RF::Dados&, Relatorios& r) { r.agrupamento = Agrupamento::Setor; },
            { QStringLiteral("frRelatorioAnalitico") } },
        { "resumo por holding",
            [](RF::Dados& d, Relatorios& r) {
                r.faturamento = false;
                r.resumo = true;
                // The summary alone is not enough to get this layout; the grouping by holding in
                // the run's options picks it.
                d.o.agruparHoldings = true;
            },
            { QStringLiteral("frREsumoFatHolding") } },
        { "resumo laboratorial",
            [](RF::Dados& d, Relatorios& r) {
                r.faturamento = false;
                r.resumo = true;
                d.r.laboratorial = true;
            },
            { QStringLiteral("frResumoLab") } },
        { "diário por empresa e planilha",
            [](RF::Dados& d, Relatorios& r) {
                r.faturamento = false;
                r.diario = true;
                // The daily report's layout depends on its order. The general sheet is asked for
                // separately and comes after it in the list.
                d.o.ordemDiario = OrdemDiario::EmpresaEmpregadoData;
                d.r.planilhaGeral = true;
            },
            { QStringLiteral("frRelDiario3"), QStringLiteral("frxFaturaGeral") } },
        { "guias de convênio depois da fatura",
            [](RF::Dados& d, Relatorios&) {
                // The guides need both settings. The next row sets relInformativoGuias without the
                // agreements, and the guides layout is gone. Neither row sets a grouping, and the
                // default one picks the analytic invoice.
                d.porConvenios = 1;
                d.o.relInformativoGuias = true;
            },
            { QStringLiteral("frRelatorioAnalitico"), QStringLiteral("frRelInformativoGuias") } },
        { "guias sem faturamento por convênios", [](RF::Dados& d, Relatorios&) { d.o.relInformativoGuias = true; },
            { QStringLiteral("frRelatorioAnalitico") } },
        { "lista sintética",
            [](RF::Dados& d, Relatorios& r) {
                r.faturamento = false;
                d.r.listaAtendimento = true;
                d.r.listaSintetica = true;
            },
            { QStringLiteral("frxListaAtendimentoSintetica") } },
    };
    for (const Caso& c : casos) {
        RF::Dados d = fixture();
        Relatorios r;
        // The invoice is on unless a row turns it off, so the rows about other reports clear it
        // first.
        r.faturamento = true;
        c.ajusta(d, r);
        QStringList obtidos;
        for (const RF::Pedido& p : RF::pedidos(d, r))
            obtidos << p.layout;
        EXPECT_EQ(obtidos, c.layouts) << c.nome;
    }
}

// The agreement-guides report lists only the clinical lines, by guide,
// agreement, employee and exam, under its own title.
TEST(RelatoriosFaturamento, InformativoDasGuiasSoComExamesClinicosPorGuia)
{
    RF::Dados d = fixture();
    d.porConvenios = 1;
    d.o.relInformativoGuias = true;
    // ANA's clinical line gets 300, BRUNO 100 and CARLA 200, so by guide the order is BRUNO,
    // CARLA, ANA, unlike the input. The complementary line has the lowest number and would come
    // first if it were not left out.
    const int guias[] = { 300, 100, 50, 200 }; // the third line is complementary
    for (size_t i = 0; i < d.t.mdTemp.size(); ++i) {
        d.t.mdTemp[i].NumeroGuia = guias[i];
        d.t.mdTemp[i].Convenio = QStringLiteral("UNIMED");
    }
    // No other report is asked for, so the list must hold the guides alone.
    const std::vector<RF::Pedido> p = RF::pedidos(d, Relatorios {});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.front().layout, QStringLiteral("frRelInformativoGuias"));
    EXPECT_EQ(p.front().titulo, QStringLiteral("Relatório Informativo das Guias de convênios"));
    const QString texto = RF::prepara(d, QStringLiteral("frRelInformativoGuias"), kAgora).plainText();
    EXPECT_FALSE(texto.contains(QStringLiteral("AUDIOMETRIA"))) << texto.toStdString();
    const qsizetype bruno = texto.indexOf(QStringLiteral("BRUNO")), carla = texto.indexOf(QStringLiteral("CARLA")),
                    ana = texto.lastIndexOf(QStringLiteral("ANA"));
    ASSERT_GE(bruno, 0) << texto.toStdString();
    EXPECT_LT(bruno, carla);
    EXPECT_LT(carla, ana);
    // Four lines in the fixture less the complementary one.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de Exames: 3"))) << texto.toStdString();
}

// The value columns follow "Tipos de Valor a mostrar": the cost column, the
// sale column or both, in the laboratory summary and in the clinic /
// responsible report (there "Não mostrar" picks the layout without values).
TEST(RelatoriosFaturamento, ColunasDeValorPelaOpcao)
{
    using TV = OpcoesFaturamento::TipoValor;
    // Gives back the names from the list that occur in the dump, in the order of the list, so the
    // result can be compared directly with a slice of it. The blank before the name and the
    // bracket after it stop Memo13 from matching inside a longer name. Case counts: memo24 and
    // Memo24 are different names.
    const auto impressos = [](const QString& dump, const QStringList& nomes) {
        QStringList sim;
        for (const QString& n : nomes)
            if (dump.contains(QStringLiteral(" ") + n + QStringLiteral(" [")))
                sim << n;
        return sim;
    };
    const QStringList lab = { QStringLiteral("mCab4"), QStringLiteral("Memo13"), QStringLiteral("Memo23"),
        QStringLiteral("mCab5"), QStringLiteral("Memo14"), QStringLiteral("Memo24") };
    // The slices depend on the order above: the first three names belong to the cost column, the
    // rest to the sale column.
    const QStringList custoLab = lab.mid(0, 3), vendaLab = lab.mid(3);
    const QStringList resp = { QStringLiteral("mCab4"), QStringLiteral("mTotalGeralCusto"), QStringLiteral("mCab5"),
        QStringLiteral("memo24"), QStringLiteral("mTotalGeralValor") };
    // The same split for the clinic report, with two names for cost and three for sale.
    const QStringList custoResp = resp.mid(0, 2), vendaResp = resp.mid(2);
    const struct {
        TV tipo;
        QStringList lab, resp;
    } casos[] = {
        { TV::Custo, custoLab, custoResp },
        { TV::Venda, vendaLab, vendaResp },
        { TV::Todos, lab, resp },
        { TV::NaoMostrar, {}, resp },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        RF::Dados d = fixture();
        d.r.laboratorial = true;
        d.o.tipoValorMostrar = c.tipo;
        EXPECT_EQ(impressos(dump(d, QStringLiteral("frResumoLab")), lab), c.lab);
        for (const char* l : { "frRelResponsaveis", "frRelResponsaveisCli" })
            EXPECT_EQ(impressos(dump(d, QString::fromLatin1(l)), resp), c.resp) << l;
    }
}

// The clinic / responsible report: its layout and title by the order and
// the value option, its group bands and sort by the grouping.
TEST(RelatoriosFaturamento, RelatorioPorResponsavelPelasOpcoes)
{
    using TV = OpcoesFaturamento::TipoValor;
    using OL = OpcoesFaturamento::OrdemLab;
    using AC = OpcoesFaturamento::AgruparClinica;
    const QString com = QStringLiteral("Relatório de exames por Clínica/Responsável - Com Valores");
    const QString sem = QStringLiteral("Relatório de exames por Clínica/Responsável - Sem Valores");
    // The order decides whether the layout ends in Cli. The value option decides the 1 in its name
    // and the ending of the title.
    const struct {
        OL ordem;
        TV tipo;
        const char* layout;
        QString titulo;
    } escolhas[] = {
        { OL::Data, TV::Venda, "frRelResponsaveis", com },
        { OL::Data, TV::NaoMostrar, "frRelResponsaveis1", sem },
        { OL::Empresa, TV::Custo, "frRelResponsaveisCli", com },
        { OL::Empresa, TV::NaoMostrar, "frRelResponsaveis1Cli", sem },
    };
    for (const auto& e : escolhas) {
        RF::Dados d = fixture();
        d.o.ordemLaboratorial = e.ordem;
        d.o.tipoValorMostrar = e.tipo;
        Relatorios r;
        r.responsaveis = true;
        const std::vector<RF::Pedido> p = RF::pedidos(d, r);
        ASSERT_EQ(p.size(), 1u) << e.layout;
        EXPECT_EQ(p.front().layout, QString::fromLatin1(e.layout));
        EXPECT_EQ(p.front().titulo, e.titulo) << e.layout;
    }

    // CARLA, in another sector, was seen after ANA: by sector she comes first.
    const struct {
        AC agrupar;
        bool setor, funcao;
        const char* primeiro;
    } grupos[] = {
        { AC::Setor, true, false, "CARLA" },
        { AC::Funcao, false, true, "ANA" },
        { AC::NaoAgrupar, false, false, "ANA" },
    };
    for (const auto& g : grupos) {
        for (const char* l : { "frRelResponsaveis", "frRelResponsaveis1" }) {
            SCOPED_TRACE(std::string(l) + " " + std::to_string(int(g.agrupar)));
            RF::Dados d = fixture();
            // The front row is CARLA's. ALMOXARIFADO sorts before SOLDA, so by sector she leads.
            // By function both are SOLDADOR, so the earlier date puts ANA first, as it does
            // without grouping.
            d.t.mdTempResponsaveis.front().Desc_Setor = QStringLiteral("ALMOXARIFADO"); // CARLA's
            d.o.agruparClinica = g.agrupar;
            const QString texto = RF::prepara(d, QString::fromLatin1(l), kAgora).plainText();
            // The heading's text shows whether the group band printed. A band that stays visible
            // under another grouping would fail here.
            EXPECT_EQ(texto.contains(QStringLiteral("Setor: ")), g.setor);
            EXPECT_EQ(texto.contains(QStringLiteral("Função: ")), g.funcao);
            const qsizetype ana = texto.indexOf(QStringLiteral("ANA")), carla = texto.indexOf(QStringLiteral("CARLA"));
            ASSERT_GE(ana, 0);
            ASSERT_GE(carla, 0);
            EXPECT_EQ(ana < carla ? "ANA" : "CARLA", std::string(g.primeiro));
        }
    }
}

// The general sheet goes to xlsx through the engine's export.
TEST(RelatoriosFaturamento, PlanilhaGeralEmXlsx)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("planilha.xlsx"));
    // Checks that the export writes a package. The contents of the sheet are covered by the golden
    // file planilha-geral.
    zk::report::exportXlsx(RF::prepara(fixture(), QStringLiteral("frxFaturaGeral"), kAgora), caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK"); // an Office Open XML package
}

// An eSocial invoice of two clients, only the first with events: its
// events' page follows its invoice, and the second client's invoice goes
// straight on to the summary, with no page holding only the page header.
TEST(RelatoriosFaturamento, ClienteSemEventosNaoAbrePaginaDoESocial)
{
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" }) {
        SCOPED_TRACE(layout);
        RF::Dados d = fixture();
        eventoDaAcme(d);
        const R::PreparedReport r = RF::prepara(d, QString::fromLatin1(layout), kAgora);
        QStringList paginas;
        for (const auto& pg : r.pages) {
            QStringList nomes;
            // The date and page number belong to the page header, so they do not count as content.
            // A page with nothing else has no names left and fails as empty.
            for (const auto& i : pg.items)
                if (!i.name.startsWith(u"mDataHora") && !i.name.startsWith(u"mPagina"))
                    nomes << i.name;
            EXPECT_FALSE(nomes.isEmpty()) << "página " << paginas.size() + 1 << " vazia";
            // Labels a page as eSocial by its heading object, or else by its first item. The
            // labels joined together show the sequence of pages when the count is wrong.
            paginas << (nomes.contains(QStringLiteral("mTitChESocial")) ? QStringLiteral("eSocial")
                                                                         : nomes.value(0));
        }
        EXPECT_EQ(paginas.count(QStringLiteral("eSocial")), 1) << paginas.join(u',').toStdString();
        EXPECT_TRUE(r.plainText().contains(QStringLiteral("Empresa: ACME LTDA")));
    }
}

// For the tests in which reune() reads clients, contracts and events from a database, in place of
// the data filled in by hand in fixture().
class RelatoriosFaturamentoBanco : public zktest::DbTest { };

// A clinic whose address is not filled in yet (a new database) prints no
// lone separators in the letterhead: no "-" line, no "TELEFONE: " alone.
TEST_F(RelatoriosFaturamentoBanco, TimbreSemEnderecoNaoImprimeSeparadores)
{
    RF::Dados base = fixture();
    RF::OpcoesRelatorio r;
    r.textoCliente = QStringLiteral("Todos");
    RF::Sessao s;
    s.idEmpresa = 1;
    s.razaoSocialEmpresa = QStringLiteral("CLÍNICA");
    // The run's tables and options come from the fixture, while the clinic's address is read from
    // the database, where it is still blank.
    const RF::Dados d = RF::reune(db(), base.t, base.o, r, s);
    EXPECT_EQ(d.enderecoClinica, QString());
    EXPECT_EQ(d.cepCidadeEstadoClinica, QString());
    R::ReportData rd;
    // A variable without a value counts as empty here too, so both ways of having nothing to print
    // are accepted.
    for (const char* nome : { "Endereco", "CEP_Cidade_Estado", "Telefone" })
        EXPECT_EQ(RF::frRelatorioGetValue(d, QString::fromLatin1(nome), rd).value_or(QVariant()).toString(), QString())
            << nome;
    const QStringList linhas = RF::prepara(d, QStringLiteral("frRelatorio"), kAgora).plainText().split(u'\n');
    for (const QString& l : linhas) {
        // Blanks around a separator that stands alone would otherwise hide it from the comparison.
        const QString t = l.trimmed();
        EXPECT_FALSE(t == u"-" || t == u"---" || t == u" - " || t == u"TELEFONE:") << t.toStdString();
    }
}

// An invoice of two clients adds each client's eSocial events: the summary
// prints the sum of both, not the last client's total.
TEST_F(RelatoriosFaturamentoBanco, ESocialDeCadaClienteNaFatura)
{
    const auto exec = [&](const QString& s, const zk::data::Params& p) { Sql::exec(db(), s, p); };
    int idEvento = 0;
    RF::Dados base = fixture();
    // A copy, since its lines are about to be given the ids of the clients created below.
    Tabelas t = base.t;
    // The price for generating the XML differs between the clients, 10 and 7. The sum of 17 can
    // then be told from either client's own total.
    for (const auto& [nome, gerar] :
        { std::pair { QStringLiteral("ACME LTDA"), 10 }, { QStringLiteral("BETA SA"), 7 } }) {
        // The client is set to generate events, and the due day 10 is what the Vencimento printed
        // at the end is worked out from.
        const int cli = zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), nome }, { QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), 1 },
                { QStringLiteral("VENCIMENTO"), 10 } });
        exec(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_GERAR_XML) "
                            "VALUES (1, :K, :C, :G)"),
            { { QStringLiteral("K"), cli }, { QStringLiteral("C"), cli }, { QStringLiteral("G"), gerar } });
        const int emp = zktest::makeEmployee(db(), cli,
            { { QStringLiteral("CODIGO_FUNCAO"), zktest::makeFunction(db(), cli) },
                { QStringLiteral("CODIGO_SETOR"), zktest::makeSector(db(), cli) } });
        // One event per client, dated inside the billed period, already validated and generated
        // and marked for the invoice.
        exec(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, "
                            "ASO_DTASO, VALIDADO, GERADO, SEL_FATURA) VALUES (:K, :C, :E, 'FULANO', :D, 'S', 'S', 1)"),
            { { QStringLiteral("K"), ++idEvento }, { QStringLiteral("C"), cli }, { QStringLiteral("E"), emp },
                { QStringLiteral("D"), QDateTime(QDate(2024, 3, 15), QTime(9, 0)) } });
        // The fixture's lines carry the ids 11 and 12. They are matched by name and moved to the
        // ids the database gave, so that the lines and the events meet under the same client.
        for (LinhaFatura& l : t.mdTemp)
            if (l.NOME_CLIENTE == nome)
                l.ID_CLIENTE = cli;
    }
    RF::OpcoesRelatorio r;
    r.incluirESocial = true;
    r.textoCliente = QStringLiteral("Todos");
    RF::Sessao s;
    s.razaoSocialEmpresa = QStringLiteral("CLÍNICA");
    const RF::Dados d = RF::reune(db(), t, base.o, r, s);
    // 10 + 7. A total overwritten by each client would leave 7.
    EXPECT_EQ(d.eSocialTotal, reais(17));
    ASSERT_EQ(d.eventos.size(), 2u);
    const QString texto = RF::prepara(d, QStringLiteral("frRelatorio"), kAgora).plainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Faturamento eSocial:"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("17,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FATURAMENTO DOS EVENTOS DO ESOCIAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Vencimento: 10/04/2024")));
    // Each client's events print under its own invoice.
    EXPECT_EQ(texto.count(QStringLiteral("XML GERADO")), 2);
}

} // namespace

// However full the invoice's last page, the summary's title opens a page of
// its own and its first section follows it there.
TEST(RelatoriosFaturamento, TituloDoSumarioNuncaFicaSozinhoNoPeDaPagina)
{
    // Sixteen lengths, from 30 to 75 lines in steps of 3, leave the last invoice page filled to
    // different heights. A single length could miss the one where the title just fits at the foot
    // of the page.
    for (const char* layout : { "frRelatorio", "frRelatorioAnalitico" })
        for (int linhas = 30; linhas <= 75; linhas += 3) {
            RF::Dados d = fixture();
            // The numbering page would stand between the invoice and the summary, and the title
            // would then not follow the invoice's last page.
            d.o.numeracaoAso = false;
            // Keeps ACME's three lines, so the invoice has one client and its length depends on
            // the lines added below.
            d.t.mdTemp.erase(std::remove_if(d.t.mdTemp.begin(), d.t.mdTemp.end(),
                                 [](const LinhaFatura& l) { return l.ID_CLIENTE != 11; }),
                d.t.mdTemp.end());
            // The instalment number makes each description different, for instance 1/30 and 2/30,
            // so the lines stay apart.
            for (int i = 0; i < linhas; ++i)
                d.t.mdTemp.push_back(linha(11, QStringLiteral("ACME LTDA"), Tipo::Servicos,
                    QStringLiteral("HOMOLOGAÇÃO: Parc. %1/%2").arg(i + 1).arg(linhas), QString(), 100));
            const R::PreparedReport r = RF::prepara(d, QString::fromLatin1(layout), kAgora);
            int pagina = -1;
            // Stops at the first page that holds the title. The value stays at -1 if there is
            // none.
            for (int p = 0; p < r.pages.size() && pagina < 0; ++p)
                for (const R::PreparedItem& it : r.pages[p].items)
                    if (it.name == u"mTituloSumario")
                        pagina = p;
            // Fails both when the title was not found (-1) and when it shares the first page with
            // the invoice (0), and it keeps the index below in range.
            ASSERT_GT(pagina, 0) << layout << ' ' << linhas;
            const auto& itens = r.pages[pagina].items;
            // The title being the first item means that nothing of the invoice stands above it on
            // that page.
            EXPECT_EQ(itens.first().name, QStringLiteral("mTituloSumario")) << layout << ' ' << linhas;
            EXPECT_TRUE(std::any_of(
                itens.begin(), itens.end(), [](const R::PreparedItem& it) { return it.name == u"mSecaoClinicos"; }))
                << layout << ' ' << linhas;
        }
}
