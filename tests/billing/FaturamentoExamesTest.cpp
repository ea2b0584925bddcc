// The two exam passes of the billing run against the real database: prices,
// courtesy, external and zero-priced exams, the kinds without a clinical
// line, the period's end and every selection filter.
#include "FaturamentoFixture.h"

using namespace Faturamento;

namespace {

// Each test writes clients, employees, medical records and exams through the fixture's helpers,
// then runs the billing with adjusted options and picks the lines of one record out of the result
// by its id. Parameters, installation variants and rows are stored state that later runs in the
// same test still see, so they must be set before the run they are meant for. Options are taken
// fresh from opcoes() whenever a run must not inherit earlier ticks. Table-driven tests name the
// case through SCOPED_TRACE, and size or presence is asserted before a line is read, so that a
// missing line fails instead of being indexed.
class ExamesTest : public zktest::FaturamentoTest { };

// The price of a clinical line, from every source the price rules know,
// in one run over several clients; the walk-in record is priced alike in a
// run for "Todos" and in a run for the walk-in client alone.
TEST_F(ExamesTest, ClinicalLinePricedByEachPriceSource)
{
    // This stays on for all three runs below. Only the sixth case fills the record's value, so the
    // other cases must still find their price elsewhere.
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    parametro(QStringLiteral("AVULSO_CADASTRADO"), 1);
    const int semContrato = cliente(30, QStringLiteral("SEM CONTRATO"));
    const int comContrato = cliente(31, QStringLiteral("COM CONTRATO"));
    contrato(5, comContrato);
    servico(5, "PCMSO");
    servico(5, "AVA", 65);
    // The contract has an item for the admission exam only. A record of kind "0" therefore finds
    // 50, while a record of kind "1" under the same contract finds no item and is sold at 0
    // instead of falling back to the catalogue's 80.
    item(5, "PCMSO", "ADM", 50);
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (7, 'MARIA PARTICULAR')"));
    // The id 7 must match the one-off client id that the last case puts on its record; the price
    // hangs on that client, not on the shared walk-in client that employs the person.
    sql(QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (7, 'ADM', 120)"));
    const int e1 = empregado(semContrato), e2 = empregado(comContrato), e3 = empregado(kAvulso);

    struct Caso {
        int empregado;
        const char* tipo;
        QVariant valorFicha;
        QVariant avulso;
        double venda;
        double custo;
        const char* porque;
    };
    // The cost depends on the kind of record and not on where the sale price came from: 35 for
    // "0", 30 for "1" and 20 for "5", even in the rows sold at 0. The walk-in case must stay last,
    // because fichas.back() is read as its record further down. The first two cases are also used
    // by position in the final run.
    const Caso casos[] = {
        { e1, "1", {}, {}, 80, 30, "catalogue price" },
        { e2, "0", {}, {}, 50, 35, "PCMSO contract item" },
        { e2, "1", {}, {}, 0, 30, "PCMSO contract without the item" },
        { e2, "5", {}, {}, 65, 20, "fixed value of the AVA service" },
        { e1, "5", {}, {}, 0, 20, "no AVA service" },
        { e1, "1", 61, {}, 61, 30, "the record's own value" },
        { e3, "0", {}, 7, 120, 35, "the one-off client's price table" },
    };
    // Kept parallel to casos: the record at index i belongs to the case at index i.
    std::vector<int> fichas;
    for (const Caso& c : casos)
        fichas.push_back(ficha(c.empregado, QString::fromLatin1(c.tipo), em(10),
            { { QStringLiteral("VALOR_EXAME_CLINICO"), c.valorFicha },
                { QStringLiteral("ID_CLIENTE_AVULSO"), c.avulso } }));

    // All seven records are billed in one run, so a price found for one client must not leak into
    // the next. Both e1 and e2 come up several times with different expected prices.
    const Resultado todos = roda(opcoes());
    ASSERT_EQ(todos.estado, Resultado::Estado::Faturado);
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].porque);
        const auto l = linhasDa(todos, fichas[i]);
        // Exactly one line is expected because these records have no complementary exams; the
        // assert also guards the reads of l[0].
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].VALOR, reais(casos[i].venda));
        EXPECT_EQ(l[0].VALOR_CUSTO, reais(casos[i].custo));
    }
    // A walk-in line carries the name of the one-off client with the mark "(*)" in front, not the
    // name of the shared walk-in client.
    EXPECT_EQ(linhasDa(todos, fichas.back())[0].NOME_CLIENTE, QStringLiteral("(*)MARIA PARTICULAR"));

    auto o = opcoes();
    // Restricting the run to the walk-in client must not change the price: the same record gives
    // 120 again.
    o.idCliente = kAvulso;
    const Resultado soAvulso = roda(o);
    ASSERT_EQ(linhasDa(soAvulso, fichas.back()).size(), 1u);
    EXPECT_EQ(linhasDa(soAvulso, fichas.back())[0].VALOR, reais(120));

    // Without a contract entry every exam is priced 0, cost included.
    parametro(QStringLiteral("INFO_VLR_ZERO_EXA_SEM_LCTO_CONT"), 1);
    // The parameters set at the top are still on. The first record had 80 and 30 from the
    // catalogue and now gets 0 and 0, as its client has no contract.
    const Resultado zero = roda(opcoes());
    EXPECT_EQ(linhasDa(zero, fichas[0])[0].VALOR, Moeda());
    EXPECT_EQ(linhasDa(zero, fichas[0])[0].VALOR_CUSTO, Moeda());
    // The control: a record covered by a contract item keeps its 50, so the parameter does not
    // zero the whole run.
    EXPECT_EQ(linhasDa(zero, fichas[1])[0].VALOR, reais(50));
}

// Courtesy zeroes the sale only when billing by agreement or the courtesy
// variant is on; its two filters likewise.
TEST_F(ExamesTest, CourtesyPricedZeroOnlyUnderItsConditions)
{
    const int cli = cliente(30, QStringLiteral("CLIENTE"));
    const int emp = empregado(cli);
    const int cortesia = ficha(emp, QStringLiteral("1"), em(10), { { QStringLiteral("CORTESIA"), 1 } });
    const int normal = ficha(emp, QStringLiteral("1"), em(11), { { QStringLiteral("CORTESIA"), 0 } });
    // With this exam the courtesy record can give two lines, a clinical and a complementary one,
    // which is why the checks below search by kind instead of taking the first line.
    exame(cortesia, "AUD");

    struct Caso {
        int porConvenios;
        bool variante;
        bool somente;
        bool naoMostrar;
        double vendaCortesia; // -1: no line
        bool linhaNormal;
    };
    // The two rules are alternatives: either one alone brings the sale down from 80 to 0. The
    // second row ticks a filter with both rules off and still expects both records, while the
    // fifth ticks the same filter with the variant on and loses the normal one.
    const Caso casos[] = {
        { 0, false, false, false, 80, true }, // rules off: billed at its price
        { 0, false, true, false, 80, true }, // and the filters play no part
        { 1, false, false, false, 0, true }, // by agreement
        { 0, true, false, false, 0, true }, // the variant
        { 0, true, true, false, 0, false }, // "somente com CORTESIA"
        { 0, true, false, true, -1, true }, // "Não mostrar com CORTESIA"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.porConvenios << c.variante << c.somente << c.naoMostrar);
        // Both settings are written on each pass, also when they are off, because the values of
        // the previous case would otherwise remain in force.
        parametro(QStringLiteral("FATURAMENTO_POR_CONVENIOS"), c.porConvenios);
        instalacao.define(QStringLiteral("VARIANTE_CORTESIA"), c.variante ? 1 : 0);
        auto o = opcoes();
        o.somenteCortesia = c.somente;
        o.naoMostrarCortesia = c.naoMostrar;
        const Resultado r = roda(o);
        const auto l = linhasDa(r, cortesia);
        const auto clinica = std::find_if(
            l.begin(), l.end(), [](const LinhaFatura& x) { return x.TIPO_PROC == Tipo::ExamesClinicos; });
        // A negative expected sale means that the clinical line must be absent, which is different
        // from a line sold at 0.
        if (c.vendaCortesia < 0) {
            EXPECT_EQ(clinica, l.end());
        } else {
            ASSERT_NE(clinica, l.end());
            EXPECT_EQ(clinica->VALOR, reais(c.vendaCortesia));
            // Courtesy touches the sale only. The cost stays 30 in each case that has a line,
            // whether the sale is 80 or 0.
            EXPECT_EQ(clinica->VALOR_CUSTO, reais(30));
        }
        EXPECT_EQ(!linhasDa(r, normal).empty(), c.linhaNormal);
    }
    // The complementary exam of a courtesy record follows the same rule.
    instalacao.define(QStringLiteral("VARIANTE_CORTESIA"), 1);
    // Set explicitly so that the variant alone is at work, whatever row the loop ended on.
    parametro(QStringLiteral("FATURAMENTO_POR_CONVENIOS"), 0);
    const auto l = linhasDa(roda(opcoes()), cortesia);
    const auto aud = std::find_if(l.begin(), l.end(), [](const LinhaFatura& x) { return x.ID_EXAME == u"AUD"; });
    ASSERT_NE(aud, l.end());
    EXPECT_EQ(aud->VALOR, Moeda());
    // As with the clinical line, the sale is zeroed and the exam keeps its own cost, here 10.
    EXPECT_EQ(aud->VALOR_CUSTO, reais(10));
}

// External exams are billed at 0/0 and dropped by their option; the zero
// filter drops exactly 0 and keeps 0.01; pending and refused results.
TEST_F(ExamesTest, ExternalZeroAndPendingComplementaryExams)
{
    const int cli = cliente(30, QStringLiteral("CLIENTE"));
    // A record of kind "6" gives no clinical line, so what is collected below holds complementary
    // exams only.
    const int f = ficha(empregado(cli), QStringLiteral("6"));
    exame(f, "AUD", em(10), QStringLiteral("E"));
    // A null result stands for an exam without an outcome yet. It is billed by default and leaves
    // only when pending exams are excluded.
    exame(f, "HEM", em(10), QVariant());
    exame(f, "GLI", em(10), QStringLiteral("A"));
    // The catalogue price is changed before the first run, so HEM is at 0 in all of them; the
    // first run shows that a zero price alone does not remove a line.
    sql(QStringLiteral("UPDATE TIPO_EXAME SET VALOR = 0 WHERE CODIGO = 'HEM'"));

    // The map is keyed by exam code, so keys() comes out sorted and the comparisons do not depend
    // on the order of the billed lines.
    const auto codigos = [&](const Resultado& r) {
        QMap<QString, std::pair<Moeda, Moeda>> m;
        for (const LinhaFatura& l : linhasDa(r, f))
            m.insert(l.ID_EXAME, { l.VALOR, l.VALOR_CUSTO });
        return m;
    };
    const auto todos = codigos(roda(opcoes()));
    ASSERT_TRUE(todos.contains(QStringLiteral("AUD")));
    // The pair is sale and cost: for an external exam both are 0, unlike courtesy, where the cost
    // remains.
    EXPECT_EQ(todos.value(QStringLiteral("AUD")), std::make_pair(Moeda(), Moeda()));
    EXPECT_EQ(todos.value(QStringLiteral("GLI")).first, reais(0.01));
    EXPECT_TRUE(todos.contains(QStringLiteral("HEM")));

    auto o = opcoes();
    o.excluirExternos = true;
    o.naoMostrarZerados = true;
    const auto filtrado = codigos(roda(o));
    EXPECT_EQ(filtrado.keys(), QStringList { QStringLiteral("GLI") });

    // Starting again from the defaults drops the two filters of the previous run, so that only the
    // result code decides here. GLI stays with "A", while the external and the null result go.
    o = opcoes();
    o.naoFaturarPendentes = true; // only "A" and "N"
    EXPECT_EQ(codigos(roda(o)).keys(), QStringList { QStringLiteral("GLI") });
}

// Sporadic and repeated records bill their exams only, with their kinds.
TEST_F(ExamesTest, SporadicAndRepeatedRecordsGiveNoClinicalLine)
{
    const int cli = cliente(30, QStringLiteral("CLIENTE"));
    const int emp = empregado(cli);
    // The category "1" stored here is what the line must later show as "PERIODICO".
    const int esp
        = ficha(emp, QStringLiteral("6"), em(10), { { QStringLiteral("CATEGORIA_EXPORADICO"), QStringLiteral("1") } });
    const int rep = ficha(emp, QStringLiteral("R"));
    const int per = ficha(emp, QStringLiteral("1"));
    // The same exam on all three records, so a difference in the line's kind can only come from
    // the record.
    for (int f : { esp, rep, per })
        exame(f, "AUD");

    const Resultado r = roda(opcoes());
    const auto tipos = [&](int f) {
        QStringList t;
        for (const LinhaFatura& l : linhasDa(r, f))
            t << l.TIPO_PROC;
        // Sorting makes the comparison independent of which pass added a line first. The expected
        // two-element list below has to be written in the sorted order of the kinds' texts.
        t.sort();
        return t;
    };
    // A list with a single element checks two things: the exam got the record's own kind, and no
    // clinical line came with it.
    EXPECT_EQ(tipos(esp), QStringList { Tipo::Esporadicos });
    EXPECT_EQ(tipos(rep), QStringList { Tipo::Repetidos });
    EXPECT_EQ(tipos(per), (QStringList { Tipo::ExamesClinicos, Tipo::Complementares }));
    EXPECT_EQ(linhasDa(r, esp)[0].CategoriaEsporadico, QStringLiteral("PERIODICO"));

    auto o = opcoes();
    o.exame = CaixaExame::Esporadicos;
    const Resultado so = roda(o);
    // The whole table is looked at here and not just one record's lines, so a line left over from
    // the repeated or the periodic record would be noticed.
    ASSERT_EQ(so.tabelas.mdTemp.size(), 1u);
    EXPECT_EQ(so.tabelas.mdTemp[0].ID_FICHA, esp);
}

// The period is whole days: an exam at 23:59:30 of the last day is billed,
// one at midnight after it and one before the first day are not.
TEST_F(ExamesTest, PeriodEndsAtTheEndOfItsLastDay)
{
    const int cli = cliente(30, QStringLiteral("CLIENTE"));
    const int emp = empregado(cli);
    const int tarde = ficha(emp, QStringLiteral("1"), em(31, 3, QTime(23, 59, 30)));
    const int depois = ficha(emp, QStringLiteral("1"), em(1, 4, QTime(0, 0)));
    // The record itself lies one second before the period, so its clinical line must not appear.
    // Its exams below carry dates of their own.
    const int antes = ficha(emp, QStringLiteral("1"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    const int inicio = ficha(emp, QStringLiteral("1"), em(1, 3, QTime(0, 0)));
    // A complementary exam is selected by its own date and not by that of its record: this one is
    // billed in March although the record is from February.
    exame(antes, "AUD", em(31, 3, QTime(23, 59, 30)));
    exame(antes, "HEM", em(1, 4, QTime(0, 0)));

    const Resultado r = roda(opcoes());
    EXPECT_EQ(linhasDa(r, tarde).size(), 1u);
    EXPECT_EQ(linhasDa(r, inicio).size(), 1u);
    EXPECT_TRUE(linhasDa(r, depois).empty());
    const auto a = linhasDa(r, antes);
    ASSERT_EQ(a.size(), 1u) << "only the exam scheduled at 23:59:30";
    EXPECT_EQ(a[0].ID_EXAME, QStringLiteral("AUD"));
    // The line shows the day of the exam, not the day of the record it hangs on.
    EXPECT_EQ(a[0].DATA_REALIZACAO, QDate(2024, 3, 31));
}

// Each selection filter with a record that passes and one that does not.
TEST_F(ExamesTest, EachSelectionFilterKeepsOnlyItsRecords)
{
    // Both variants stay on for the whole table of cases, not only for those that depend on one.
    instalacao.define(QStringLiteral("VARIANTE_FATURAR_GUIA"), 1);
    instalacao.define(QStringLiteral("VARIANTE_FATURAR_EXCETO"), 1);
    sql(QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (3, 'GRUPO')"));
    sql(QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL) VALUES (1, 4, 'REP')"));
    sql(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME) VALUES (8, 'DR A')"));
    sql(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME) VALUES (9, 'DR B')"));
    sql(QStringLiteral("INSERT INTO RESPONSAVEIS (ID_RESPONSAVEL, NOME) VALUES (6, 'CLINICA')"));

    // The passing and the failing record are built from the same base and differ only in the
    // columns given here. What a case leaves empty stays equal on both sides, so the filter under
    // test is the only thing that can separate them.
    struct Caso {
        const char* nome;
        zktest::Campos clienteSim, clienteNao; // client columns of each record's client
        zktest::Campos fichaSim, fichaNao; // record columns
        zktest::Campos empregadoSim; // employee columns of the passing record
        // Called after the clients exist, because the id of the passing client is only handed out
        // in the loop and the "one client" and "selection" cases need it.
        std::function<void(OpcoesFaturamento&, int cliSim)> ajusta;
        bool outroCliente = false; // the failing record belongs to another client
        bool complementar = true; // the complementary pass applies the filter too
    };
    const std::vector<Caso> casos = {
        { "eSocial: generates the XML only", { { "GERAR_EVENTOS_DO_ESOCIAL", 1 }, { "ESOCIAL_ENVIAR_AO_GOVERNO", 0 } },
            { { "GERAR_EVENTOS_DO_ESOCIAL", 1 }, { "ESOCIAL_ENVIAR_AO_GOVERNO", 1 } }, {}, {}, {},
            [](OpcoesFaturamento& o, int) { o.filtroESocial = FiltroESocial::GeraXml; }, true },
        { "representative", { { "ID_REPRESENTANTE", 4 } }, { { "ID_REPRESENTANTE", 5 } }, {}, {}, {},
            [](OpcoesFaturamento& o, int) { o.idRepresentante = 4; }, true },
        { "holding", { { "ID_HOLDING", 3 } }, {}, {}, {}, {},
            [](OpcoesFaturamento& o, int) {
                // The scope and the id go together: the holding scope without a holding is
                // refused, and a refused run has no lines to compare.
                o.escopo = Escopo::Holding;
                o.idHolding = 3;
            },
            true },
        { "one client", {}, {}, {}, {}, {}, [](OpcoesFaturamento& o, int cli) { o.idCliente = cli; }, true },
        { "selection", {}, {}, {}, {}, {},
            [](OpcoesFaturamento& o, int cli) {
                o.escopo = Escopo::Selecao;
                // The second id is one the loop never hands out, so the selection also holds an
                // entry that matches none of the records made here.
                o.selecao = { cli, 999 };
            },
            true },
        { "attendant", {}, {}, { { "ID_ATENDENTE", 2 } }, { { "ID_ATENDENTE", 3 } }, {},
            [](OpcoesFaturamento& o, int) { o.idAtendente = 2; } },
        { "professional", {}, {}, { { "ID_MEDICO_EXAMINADOR", 8 } }, { { "ID_MEDICO_EXAMINADOR", 9 } }, {},
            [](OpcoesFaturamento& o, int) { o.idMedico = 8; }, false, false },
        { "clinic", {}, {}, { { "ID_RESPONSAVEL", 6 } }, {}, {},
            [](OpcoesFaturamento& o, int) { o.idResponsavel = 6; } },
        { "cost centre", {}, {}, {}, {}, { { "ID_CODIGO_CENTRO_CUSTOS", 12 } },
            [](OpcoesFaturamento& o, int) { o.idCentroCusto = 12; } },
        { "morning", {}, {}, { { "HORA_EXAME", "12:00" } }, { { "HORA_EXAME", "12:01" } }, {},
            [](OpcoesFaturamento& o, int) { o.turno = Turno::Manha; } },
        { "afternoon", {}, {}, { { "HORA_EXAME", "12:01" } }, { { "HORA_EXAME", "08:00" } }, {},
            [](OpcoesFaturamento& o, int) { o.turno = Turno::Tarde; } },
        { "clinical exclusion list", {}, {}, { { "TIPO_EXAME", "1" } }, { { "TIPO_EXAME", "0" } }, {},
            [](OpcoesFaturamento& o, int) { o.tiposExcluidos = { QStringLiteral("0") }; }, false, false },
        { "one kind", {}, {}, { { "TIPO_EXAME", "0" } }, { { "TIPO_EXAME", "1" } }, {},
            [](OpcoesFaturamento& o, int) {
                // The box says that a single kind is wanted and tipoExame says which one; both are
                // needed.
                o.exame = CaixaExame::Tipo;
                o.tipoExame = QStringLiteral("0");
                o.mostrarComplementares = true; // its exams follow the record's kind
            } },
        { "billed, guide variant", {}, {}, { { "FATURAR", 1 } }, { { "FATURAR", 2 } }, {},
            [](OpcoesFaturamento& o, int) { o.tipoFatura = TipoFatura::Faturar; } },
        { "not billed", {}, {}, { { "FATURAR", 2 } }, { { "FATURAR", 1 } }, {},
            [](OpcoesFaturamento& o, int) { o.tipoFatura = TipoFatura::NaoFaturar; } },
        { "agreement", {}, {}, { { "ID_CONVENIO", 11 } }, { { "ID_CONVENIO", 12 } }, {},
            [](OpcoesFaturamento& o, int) { o.idConvenio = 11; } },
    };
    // The counter runs on across the cases, so each case gets new client ids and is not disturbed
    // by the records of earlier ones, which are looked up by their own ids.
    int proximo = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int cliSim = cliente(proximo++, QStringLiteral("SIM"), c.clienteSim);
        // Unless the case asks for another client, both records share one, and clienteNao is not
        // used. This keeps the client out of play when the filter is about the record or the
        // employee.
        const int cliNao = c.outroCliente ? cliente(proximo++, QStringLiteral("NAO"), c.clienteNao) : cliSim;
        zktest::Campos fichaSim { { "TIPO_EXAME", "1" }, { "DATA_EXAME", em(10) } };
        // The case's columns replace those of the base. In "one kind" the passing record's
        // TIPO_EXAME goes from "1" to "0", while the date stays.
        fichaSim.insert(c.fichaSim);
        zktest::Campos fichaNao { { "TIPO_EXAME", "1" }, { "DATA_EXAME", em(10) } };
        fichaNao.insert(c.fichaNao);
        const int sim = zktest::makeRecord(db(), empregado(cliSim, QStringLiteral("SIM"), c.empregadoSim), fichaSim);
        // The failing employee never gets the case's employee columns; in the "cost centre" case
        // this absence alone is what must keep the record out.
        const int nao = zktest::makeRecord(db(), empregado(cliNao, QStringLiteral("NAO")), fichaNao);
        for (int f : { sim, nao })
            exame(f, "AUD");
        auto o = opcoes();
        c.ajusta(o, cliSim);
        const Resultado r = roda(o);
        // A refusal stops here under the case's name, instead of showing up as a missing line and
        // looking like a filter that is too strict.
        ASSERT_EQ(r.estado, Resultado::Estado::Faturado);
        // Looks for a line of the record that is clinical, or with false for one that is not. A
        // periodic record with its AUD exam answers true to both, so each pass can be checked
        // separately.
        const auto tem = [&](int f, bool clinica) {
            const auto l = linhasDa(r, f);
            return std::any_of(l.begin(), l.end(),
                [&](const LinhaFatura& x) { return (x.TIPO_PROC == Tipo::ExamesClinicos) == clinica; });
        };
        EXPECT_TRUE(tem(sim, true));
        EXPECT_FALSE(tem(nao, true));
        EXPECT_TRUE(tem(sim, false));
        // Where the filter belongs to the clinical pass alone, as with the professional and the
        // clinical exclusion list, nothing is claimed about the failing record's exam.
        if (c.complementar) {
            EXPECT_FALSE(tem(nao, false));
        }
    }
}

// The complementary pass's own filters, each with an exam that passes and
// one that does not (both on one record).
TEST_F(ExamesTest, EachComplementaryFilterKeepsOnlyItsExams)
{
    // The two exams get different categories and different agreements, so each of those filters
    // can keep one and drop the other: category 2 leaves HEM and agreement 5 leaves AUD.
    sql(QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = 1, ID_CONVENIO = 5 WHERE CODIGO = 'AUD'"));
    sql(QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = 2, ID_CONVENIO = 6 WHERE CODIGO = 'HEM'"));
    // Kind "6" keeps clinical lines out of the collected codes. It is also why the "repeated exams
    // only" case expects an empty list: the record is not of kind "R".
    const int f = ficha(empregado(cliente(30, QStringLiteral("CLIENTE"))), QStringLiteral("6"));
    exame(f, "AUD");
    exame(f, "HEM");
    struct Caso {
        const char* nome;
        std::function<void(OpcoesFaturamento&)> ajusta;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        { "none", [](OpcoesFaturamento&) {}, { QStringLiteral("AUD"), QStringLiteral("HEM") } },
        { "complementary exam box", [](OpcoesFaturamento& o) { o.exameComplementar = QStringLiteral("HEM"); },
            { QStringLiteral("HEM") } },
        { "complementary exclusion list",
            [](OpcoesFaturamento& o) { o.complementaresExcluidos = { QStringLiteral("HEM") }; },
            { QStringLiteral("AUD") } },
        { "exam category", [](OpcoesFaturamento& o) { o.idCategoriaExame = 2; }, { QStringLiteral("HEM") } },
        { "exam agreement", [](OpcoesFaturamento& o) { o.idConvenioExame = 5; }, { QStringLiteral("AUD") } },
        { "repeated exams only", [](OpcoesFaturamento& o) { o.exame = CaixaExame::Repetido; }, {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto o = opcoes();
        c.ajusta(o);
        QStringList codigos;
        for (const LinhaFatura& l : linhasDa(roda(o), f))
            codigos << l.ID_EXAME;
        // The codes are compared in sorted order, so the expected lists must be written sorted as
        // well.
        codigos.sort();
        EXPECT_EQ(codigos, c.esperado);
    }
}

// The eSocial filter's other two choices.
TEST_F(ExamesTest, ESocialFilterChoices)
{
    const int envia = cliente(
        30, QStringLiteral("ENVIA"), { { "GERAR_EVENTOS_DO_ESOCIAL", 1 }, { "ESOCIAL_ENVIAR_AO_GOVERNO", 1 } });
    // This client shares the sending flag with the first one but is not given the event flag.
    // Sending alone must not be enough for GeraEEnvia, nor for Toxicologico, which the first
    // client fails.
    const int toxico = cliente(
        31, QStringLiteral("TOXICO"), { { "ESOCIAL_ENVIAR_TOXICOLOGICO", 1 }, { "ESOCIAL_ENVIAR_AO_GOVERNO", 1 } });
    const int nenhum = cliente(32, QStringLiteral("NENHUM"));
    const int fe = ficha(empregado(envia), QStringLiteral("1"));
    const int ft = ficha(empregado(toxico), QStringLiteral("1"));
    const int fn = ficha(empregado(nenhum), QStringLiteral("1"));
    // The three flags say whether the record of the sending, the toxicological and the unflagged
    // client is expected, in that order.
    struct Caso {
        FiltroESocial filtro;
        bool e, t, n;
    };
    for (const Caso& c : { Caso { FiltroESocial::GeraEEnvia, true, false, false },
             Caso { FiltroESocial::Toxicologico, false, true, false },
             Caso { FiltroESocial::SemFiltro, true, true, true } }) {
        SCOPED_TRACE(int(c.filtro));
        auto o = opcoes();
        o.filtroESocial = c.filtro;
        const Resultado r = roda(o);
        EXPECT_EQ(!linhasDa(r, fe).empty(), c.e);
        EXPECT_EQ(!linhasDa(r, ft).empty(), c.t);
        EXPECT_EQ(!linhasDa(r, fn).empty(), c.n);
    }
}

// The walk-in client's records drop out with "Excluir os clientes tipo ...";
// with a walk-in representative chosen, a record whose one-off client has
// another representative drops out.
TEST_F(ExamesTest, WalkInExclusionAndRepresentative)
{
    // The representative is stored on the one-off client, not on the walk-in client both records
    // share: client 7 has 4 and client 8 has 5. The filter must therefore follow the record's
    // ID_CLIENTE_AVULSO.
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, ID_REPRESENTANTE) VALUES (7, 'A', 4)"));
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, ID_REPRESENTANTE) VALUES (8, 'B', 5)"));
    const int cli = cliente(30, QStringLiteral("CLIENTE"));
    const int normal = ficha(empregado(cli), QStringLiteral("1"));
    const int avulso4 = ficha(empregado(kAvulso), QStringLiteral("1"), em(10), { { "ID_CLIENTE_AVULSO", 7 } });
    const int avulso5 = ficha(empregado(kAvulso), QStringLiteral("1"), em(10), { { "ID_CLIENTE_AVULSO", 8 } });

    auto o = opcoes();
    o.excluirAvulsos = true;
    Resultado r = roda(o);
    EXPECT_FALSE(linhasDa(r, normal).empty());
    EXPECT_TRUE(linhasDa(r, avulso4).empty());
    EXPECT_TRUE(linhasDa(r, avulso5).empty());

    // Fresh options are needed here, because with the exclusion still ticked the record of
    // representative 4 would be gone too.
    o = opcoes();
    o.idRepresentanteAvulso = 4;
    r = roda(o);
    // The record of a registered client stays: the walk-in representative narrows walk-in records
    // only.
    EXPECT_FALSE(linhasDa(r, normal).empty());
    EXPECT_FALSE(linhasDa(r, avulso4).empty());
    EXPECT_TRUE(linhasDa(r, avulso5).empty());
}

// The line's client columns, the CPF formatted by its length, the
// employee's name with the CPF cut to its width, the kind code and the
// attendance row.
TEST_F(ExamesTest, LineFieldsAndAttendanceRow)
{
    // Documents and postcode are stored as bare digits. Eleven digits must come out in the CPF
    // pattern and the fourteen of the next client in the CNPJ pattern.
    const int cpf = cliente(30, QStringLiteral("PESSOA FISICA"),
        { { "CNPJ_CPF", "12345678909" }, { "CEP", "01310100" }, { "E_MAIL", "Fin@Acme.COM" }, { "RETER_IRRF", 0 },
            { "FATURAMENTO_EXTERNO", 1 } });
    const int cnpj = cliente(31, QStringLiteral("EMPRESA"), { { "CNPJ_CPF", "11222333000181" }, { "RETER_IRRF", 1 } });
    const int setor = zktest::makeSector(db(), cpf, { { "DESCRICAO", "PRODUÇÃO" } });
    const int funcao = zktest::makeFunction(db(), cpf, { { "DESCRICAO", "SOLDADOR" } });
    // The name has 37 characters, so with a width of 40 only " CP" of the appended text remains. A
    // shorter name would not show the cut.
    const QString longo = QStringLiteral("MARIA DA CONCEIÇÃO DOS SANTOS PEREIRA");
    const int e
        = empregado(cpf, longo, { { "CPF", "98765432100" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    const int f1 = ficha(e, QStringLiteral("0"), em(10), { { "SITUACAO", "A" } });
    const int f2 = ficha(empregado(cnpj), QStringLiteral("9"), em(11), { { "SITUACAO", "I" } });

    auto o = opcoes();
    o.mostrarCpf = true;
    // A fixed amount per attendance, checked below on the attendance rows and not on the exam
    // lines.
    o.valorPorAtendimento = reais(12.5);
    const Resultado r = roda(o);
    const LinhaFatura a = linhasDa(r, f1).at(0);
    EXPECT_EQ(a.CNPJ, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(a.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(a.EMAIL, QStringLiteral("fin@acme.com"));
    // The column is the reverse of RETER_IRRF: 0 gives "SIM" here and 1 gives "NÃO" for the second
    // client.
    EXPECT_EQ(a.OPTANTE_SIMPLES, QStringLiteral("SIM"));
    EXPECT_EQ(a.FATURAMENTO_EXTERNO, QStringLiteral("SIM"));
    EXPECT_EQ(a.DESC_SETOR, QStringLiteral("PRODUÇÃO"));
    EXPECT_EQ(a.DESC_FUNCAO, QStringLiteral("SOLDADOR"));
    EXPECT_EQ(a.CPF, QStringLiteral("987.654.321-00"));
    EXPECT_EQ(a.NOME_EMP, (longo + QStringLiteral(" CPF: 987.654.321-00")).left(40));
    // The stored kind "0" is turned into the code and description of the exam, just as the
    // situation "A" becomes "APTO" and "I" becomes "INAPTO".
    EXPECT_EQ(a.ID_EXAME, QStringLiteral("ADM"));
    EXPECT_EQ(a.DESC_EXAME, QStringLiteral("ADMISSIONAL"));
    EXPECT_EQ(a.SITUACAO, QStringLiteral("APTO"));
    EXPECT_EQ(a.TIPO_PROC, Tipo::ExamesClinicos);
    const LinhaFatura b = linhasDa(r, f2).at(0);
    EXPECT_EQ(b.CNPJ, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(b.OPTANTE_SIMPLES, QStringLiteral("NÃO"));
    // Kind "9" has two codes: the invoice line shows "PCD", while the attendance row below shows
    // "PNE".
    EXPECT_EQ(b.ID_EXAME, QStringLiteral("PCD"));
    EXPECT_EQ(b.TIPO_PROC, Tipo::Pne);
    EXPECT_EQ(b.SITUACAO, QStringLiteral("INAPTO"));

    // One attendance row for each of the two records.
    ASSERT_EQ(r.tabelas.mdFaturaListaAtendimento.size(), 2u);
    for (const LinhaAtendimento& at : r.tabelas.mdFaturaListaAtendimento) {
        EXPECT_EQ(at.VlrTotal, reais(12.5));
        // The row is recognised by its client, so the test does not depend on the order of the
        // attendance table.
        EXPECT_EQ(at.TipoExame, at.IdCliente == cpf ? QStringLiteral("ADM") : QStringLiteral("PNE"));
    }
}

} // namespace
