// The run of the ASO printed ahead of the exam: the employees offered, the
// checks in order, and the exam grid over a real database.
#include "printing/AsoExterno.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "printing/AsoTexto.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace AsoExterno;

namespace {

// Turns a refusal into its text so the cases below can compare strings. A request that passes
// every check gives an empty string, so a check that fails to fire shows up as a mismatch with the
// expected message. An exception that is not a ValidationError is not caught here and fails the
// test on its own.
QString mensagem(const Pedido& p)
{
    try {
        valida(p);
    } catch (const zk::ValidationError& e) {
        return e.message();
    }
    return {};
}

// Starts from one request that passes, then breaks it in a different way for each case. The first
// four cases break two rules at once, and the expected text belongs to the rule that must be
// checked first. Swapping two neighbouring checks in valida therefore fails a case, even if each
// check still works alone.
TEST(AsoExternoRegras, ChecksInTheRunsOrder)
{
    Pedido ok;
    // The last value of each row is the tick. ZECA and BIA are ticked and ANA is not, and the rows
    // are deliberately out of name order.
    ok.carregados = { { 1, 1, 1, 1, QStringLiteral("ZECA"), true }, { 2, 1, 1, 1, QStringLiteral("ANA"), false },
        { 3, 1, 1, 1, QStringLiteral("BIA"), true } };
    ok.cidade = 10;
    // A request that passes returns just the ticked employees, ordered by name: BIA comes first
    // although she was loaded after ZECA.
    const auto sel = valida(ok);
    ASSERT_EQ(sel.size(), 2);
    EXPECT_EQ(sel.at(0).nome, QStringLiteral("BIA"));

    struct Caso {
        const char* nome;
        std::function<void(Pedido&)> muda;
        const char* texto;
    };
    const Caso casos[] = {
        { "holding vazia",
            [](Pedido& p) {
                // The employee list is emptied too, which would also raise the "Arquivo vazio"
                // message. The holding check has to win.
                p.modo = Modo::Holding;
                p.holdingOuClienteVazio = true;
                p.carregados.clear();
            },
            "Holding não cadastrada ou cliente da Holding selecionada inexistente" },
        { "nenhum empregado",
            [](Pedido& p) {
                // Without employees and without a city, the empty list is reported before the
                // missing city.
                p.carregados.clear();
                p.cidade = 0;
            },
            "Arquivo vazio. Impressão impossível" },
        { "próximo periódico sem data",
            [](Pedido& p) {
                // The base request sets no exam date and still passes, so the date is required
                // just when the next periodic exam is to be calculated. The city is cleared as
                // well, to show that the date is asked for first.
                p.calcularProxPeriodico = true;
                p.cidade = 0;
            },
            "Você selecionou calcular e imprimir o próximo periódico. \nAssim sendo, é necessário preencher a Data do "
            "Exame" },
        { "sem cidade",
            [](Pedido& p) {
                // Nobody is ticked either, so this holds the city check ahead of the selection
                // check. The list itself stays filled, otherwise the empty-list message would come
                // first.
                p.cidade = 0;
                for (auto& e : p.carregados)
                    e.selecionado = false;
            },
            "Favor informar a cidade." },
        { "nada marcado",
            [](Pedido& p) {
                for (auto& e : p.carregados)
                    e.selecionado = false;
            },
            "Selecione pelo menos um empregado" },
    };
    for (const Caso& k : casos) {
        // Each case changes its own copy, so the fault of one case does not reach the next.
        Pedido p = ok;
        k.muda(p);
        EXPECT_EQ(mensagem(p), QString::fromUtf8(k.texto)) << k.nome;
    }
    // Zero, one and many have separate wordings; the zero form prints no digit.
    EXPECT_EQ(textoEncontrados(0), QStringLiteral("nenhum registro encontrado."));
    EXPECT_EQ(textoEncontrados(1), QStringLiteral("1 registro encontrado."));
    EXPECT_EQ(textoEncontrados(30), QStringLiteral("30 registros encontrados."));
}

// The printouts of a run in print order, by the choices, the ASO print type
// and the installation variants.
TEST(AsoExternoRegras, PrintoutsFollowTheChoicesInPrintOrder)
{
    using T = Impressao::Tipo;
    // Flattens a run into one string, "model|title" per printout with ";" between them, so a
    // single comparison covers the models, the titles and their order. A text-mode printout is
    // shown as "<texto>" in place of a model name. A run with nothing to print gives an empty
    // string.
    const auto modelos = [](const Escolha& e) {
        QStringList r;
        for (const Impressao& i : impressoes(e))
            r << (i.tipo == T::Texto ? QStringLiteral("<texto>") : i.modelo) + QLatin1Char('|') + i.titulo;
        return r.join(QLatin1Char(';'));
    };
    struct Caso {
        const char* nome;
        std::function<void(Escolha&)> muda;
        const char* esperado;
    };
    // Each case states just what differs from a default Escolha, which by itself prints the A4
    // ASO.
    const Caso casos[] = {
        { "A4 por padrão", [](Escolha&) {}, "frxAsoA4Padrao|Aso a4padrao" },
        { "cabeçalho", [](Escolha& e) { e.principal = Principal::Cabecalho; },
            "frRelatorioCabecalhoPadrao|Cabeçalho Padrão" },
        { "só listagens sem caixa", [](Escolha& e) { e.principal = Principal::SoListagens; }, "" },
        { "gráfico nulo", [](Escolha& e) { e.principal = Principal::Aso; }, "frRelatorioAso|Aso" },
        { "gráfico 1 variante 10",
            [](Escolha& e) {
                // The same variant applies with print type 1 here; the next case sets it together
                // with variant 30 and no print type.
                e.principal = Principal::Aso;
                e.asoTipoImpressao = QStringLiteral("1");
                e.variante10 = true;
            },
            "frxAsoVariante10|ASO - Atestado de Saúde Ocupacional" },
        { "variante 30 antes da 10",
            [](Escolha& e) {
                e.principal = Principal::Aso;
                // With both variants on, the template of variant 30 is the one printed, so its
                // test has to come before that of variant 10.
                e.variante10 = e.variante30 = true;
            },
            "frRelatorioVariante30|Aso" },
        { "específico 4",
            [](Escolha& e) {
                e.principal = Principal::Aso;
                // The print type is not the layout's number: type 8 selects the specific layout 4.
                e.asoTipoImpressao = QStringLiteral("8");
            },
            "frRelatorioAsoEspecifico4|Aso Especifico 4" },
        { "matricial",
            [](Escolha& e) {
                e.principal = Principal::Aso;
                // Type 4 leaves the graphic templates altogether and yields a text printout, which
                // is why no model name is expected.
                e.asoTipoImpressao = QStringLiteral("4");
            },
            "<texto>|Aso" },
        { "acuidade sem variante 30, audiometria 17, listagens por holding",
            [](Escolha& e) {
                // SoListagens adds no main printout, so the result shows the order of the extras
                // alone: visual acuity, audiometry, employee list, exam list. Holding mode changes
                // the exam list to its holding template and title.
                e.principal = Principal::SoListagens;
                e.acuidade = Acuidade::NaoTimbrada;
                e.audiometria = e.variante17 = true;
                e.listagemEmpregados = e.listagemExames = true;
                e.modo = Modo::Holding;
            },
            "frAcuidade|Ficha de Acuidade Visual;frAvaliacaoAudiologica2|Avaliação Audiométrica "
            "Ocupacional;frRelEmp|Listagem de empregados.;frListagemHolding|Listagem de Empregados + Exames "
            "Complementares + por Holding" },
        { "acuidade timbrada e não timbrada com variante 30, audiometria 08 antes da 17",
            [](Escolha& e) {
                e.principal = Principal::SoListagens;
                e.acuidade = Acuidade::Timbrada;
                // Variants 08 and 17 both have an audiometry template, and 08 wins when both are
                // on. Variant 30 affects the acuity sheet: with letterhead it gives frAcuidade1,
                // and without letterhead, in the next case, frAcuidade2 instead of the frAcuidade
                // seen above. The mode is left at its default, which lists by client.
                e.variante30 = e.variante08 = e.variante17 = e.audiometria = true;
                e.listagemExames = true;
            },
            "frAcuidade1|Ficha de Acuidade Visual;frAvaliacaoAudiologicaVariante08|Avaliação Audiométrica "
            "Ocupacional;frListagem|Listagem de Empregados + Exames Complementares + por Cliente" },
        { "não timbrada com variante 30",
            [](Escolha& e) {
                e.principal = Principal::SoListagens;
                e.acuidade = Acuidade::NaoTimbrada;
                e.variante30 = true;
            },
            "frAcuidade2|Ficha de Acuidade Visual" },
    };
    for (const Caso& k : casos) {
        Escolha e;
        k.muda(e);
        EXPECT_EQ(modelos(e), QString::fromUtf8(k.esperado)) << k.nome;
    }
    // Both ASO choices share one waiting text; the header and the listings have their own.
    EXPECT_EQ(textoEspera(Principal::Aso), QStringLiteral("Processando ASO(s)..."));
    EXPECT_EQ(textoEspera(Principal::AsoA4Padrao), QStringLiteral("Processando ASO(s)..."));
    EXPECT_EQ(textoEspera(Principal::Cabecalho), QStringLiteral("Processando Cabeçalho(s) da Ficha Médica..."));
    EXPECT_EQ(textoEspera(Principal::SoListagens), QStringLiteral("Processando listagens..."));
}

// The dot-matrix output follows the installation's settings: a file when
// one is named, else the queue; the code page of the accents.
TEST(AsoExternoRegras, TextModeOutputFromTheInstallationSettings)
{
    zktest::InstalacaoGuard inst;
    using zk::dotmatrix::Destino;
    // Before this test defines a setting, the output goes to a queue with an empty name, and the
    // accents use code page 850.
    EXPECT_EQ(AsoTexto::destino().tipo, Destino::Tipo::Fila);
    EXPECT_TRUE(AsoTexto::destino().nome.isEmpty());
    EXPECT_EQ(AsoTexto::opcoesEscP().paginaCodigo, zk::dotmatrix::PaginaCodigo::PC850);
    // The blanks around the name are intentional: the queue name must come back trimmed.
    inst.define(QStringLiteral("ImpressoraAsoMatricial"), QStringLiteral(" EPSON_LX300 "));
    inst.define(QStringLiteral("CodigoPaginaMatricial"), QStringLiteral("437"));
    EXPECT_EQ(AsoTexto::destino().tipo, Destino::Tipo::Fila);
    EXPECT_EQ(AsoTexto::destino().nome, QStringLiteral("EPSON_LX300"));
    EXPECT_EQ(AsoTexto::opcoesEscP().paginaCodigo, zk::dotmatrix::PaginaCodigo::PC437);
    // The queue name defined above is still in place, so this shows that a named file takes
    // precedence over it and does not merely fill a gap.
    inst.define(QStringLiteral("ArquivoAsoMatricial"), QStringLiteral("/tmp/aso.prn"));
    EXPECT_EQ(AsoTexto::destino().tipo, Destino::Tipo::Arquivo);
    EXPECT_EQ(AsoTexto::destino().nome, QStringLiteral("/tmp/aso.prn"));
}

// Gives each test a holding, 77, and nineteen exam types, X00 to X18, one more than the grid has
// columns for. The clients and employees are made by the tests through the helpers, so each test
// decides how many exams are in scope.
class AsoExternoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        Sql::exec(c, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO')"));
        // The letter runs backwards from S while the code runs forwards: X00 is "EXAME S", X05 is
        // "exame N", X17 is "exame B" and X18 is "EXAME A". Code order and description order are
        // thus opposite, and a test can tell which one was used. The expected columns of the grid
        // test depend on these exact names.
        for (int i = 0; i < 19; ++i)
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                               "'COMPLEMENT', :C, :D, '')"),
                { { QStringLiteral("C"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) },
                    // Descriptions in reverse and mixed case: the columns sort them, case ignored.
                    { QStringLiteral("D"),
                        (i % 2 ? QStringLiteral("exame ") : QStringLiteral("EXAME ")) + QChar(u'S' - i) } });
    }

    struct Cliente {
        int id, setor, funcao, grupo;
    };
    // Creates a client of holding 77 with one sector, one function and a 2024 scope group joining
    // them. The group takes the first "exames" types, X00 onwards, as periodic every 12 months.
    // SetUp creates nineteen types, so a larger count would refer to exams that do not exist.
    Cliente cliente(const char* razao, int exames)
    {
        auto& c = db();
        Cliente k;
        k.id = zktest::makeClient(c, { { "RAZAO_SOCIAL", razao }, { "ID_HOLDING", 77 } });
        k.setor = zktest::makeSector(c, k.id);
        k.funcao = zktest::makeFunction(c, k.id);
        escopoteste::anoBase(c, k.id, 2024);
        k.grupo = escopoteste::grupo(c, k.id, k.setor, 2024, QStringLiteral("G"), { k.funcao });
        for (int i = 0; i < exames; ++i)
            Sql::exec(c,
                QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) "
                               "VALUES (:E, :X, 'S', 12)"),
                { { QStringLiteral("E"), k.grupo },
                    { QStringLiteral("X"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) } });
        return k;
    }
    // Sector 0 stands for the client's own sector, the one its scope group covers. Passing another
    // sector gives an employee who belongs to the client but falls outside the scope.
    int empregado(const Cliente& k, const char* nome, int setor = 0)
    {
        return zktest::makeEmployee(db(), k.id,
            { { "NOME", nome }, { "CODIGO_SETOR", setor ? setor : k.setor }, { "CODIGO_FUNCAO", k.funcao } });
    }
};

// Covers the limit of eighteen columns together with who gets a row and which cells are marked.
// The list of employees feeds the grid, so the dismissed employee is dropped in the first step and
// the one outside the scope in the second.
TEST_F(AsoExternoTest, GridOfNineteenExamsKeepsEighteenAlphabeticalColumns)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 19);
    const int rita = empregado(a, "RITA");
    const int bia = empregado(a, "BIA");
    const int fora = empregado(a, "FORA DO ESCOPO", zktest::makeSector(c, a.id));
    // Bia's X05 is still valid: her row has no mark there.
    const int f = zktest::makeRecord(c, bia, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 3, 1) } });
    // The exam was done on 2024-03-01 and repeats every 12 months, so it is not yet due again on
    // the ASO date of 2024-06-01 used below.
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, "
                       "'X05', '2024-03-01', 'N')"),
        { { QStringLiteral("F"), f } });
    zktest::makeEmployee(c, a.id, { { "NOME", "DEMITIDO" }, { "DEMITIDO", "S" } });

    const auto lista = empregados(c, Modo::Cliente, a.id);
    QStringList nomes;
    for (const auto& e : lista)
        nomes << e.nome;
    EXPECT_EQ(nomes, QStringList({ "BIA", "FORA DO ESCOPO", "RITA" }));

    ExamesDevidos::Opcoes o;
    o.tipo = ExamesDevidos::Periodico;
    o.dataAso = QDate(2024, 6, 1);
    const Grade g = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Cliente);
    // Two employees with nineteen exams each make 38 rows. The exam left without a column and
    // Bia's exam that is still valid are both counted, so neither the column limit nor the due
    // test shortens this list.
    EXPECT_EQ(g.exames.size(), 38); // the employee outside the scope has no rows
    ASSERT_EQ(g.colunas.size(), 18);
    QStringList ordenadas = g.colunas;
    // The comparison must ignore case: a case-sensitive sort would put every "EXAME" before every
    // "exame" and no longer match the columns.
    std::sort(ordenadas.begin(), ordenadas.end(),
        [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(g.colunas, ordenadas);
    // The limit is applied before the sort. Sorting first would have kept "EXAME A" and dropped
    // "EXAME S".
    EXPECT_EQ(g.colunas.front().toUpper(), QStringLiteral("EXAME B")); // X17; X18 (EXAME A) was the 19th
    EXPECT_FALSE(g.colunas.contains(QStringLiteral("EXAME A")));
    ASSERT_EQ(g.listagem.size(), 2);
    EXPECT_EQ(g.listagem.at(0).idEmpregado, bia);
    EXPECT_EQ(g.listagem.at(1).idEmpregado, rita);
    EXPECT_NE(g.listagem.at(0).idEmpregado, fora);
    // The marks are read by column position, so the index found in colunas also serves for marcas.
    // The assertion after it stops the test before a missing column, index -1, is used as a
    // subscript.
    const qsizetype x05 = g.colunas.indexOf(QStringLiteral("exame N"));
    ASSERT_GE(x05, 0);
    EXPECT_FALSE(g.listagem.at(0).marcas[x05]);
    EXPECT_TRUE(g.listagem.at(1).marcas[x05]);
    // Rita has no earlier exams, so every one of her eighteen cells is marked.
    EXPECT_EQ(std::count(g.listagem.at(1).marcas.begin(), g.listagem.at(1).marcas.end(), true), 18);
}

// One client is inactive, and its employee must not be offered. The two remaining names are chosen
// so that ordering by name and ordering by client give opposite results.
TEST_F(AsoExternoTest, HoldingModeOffersEveryActiveClientAndListsByName)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 1);
    const Cliente b = cliente("BETA", 2);
    const Cliente inativo = cliente("GAMA", 1);
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), inativo.id } });
    empregado(a, "ZULMIRA");
    empregado(b, "ARTUR");
    empregado(inativo, "NINGUEM");
    const auto lista = empregados(c, Modo::Holding, 77);
    ASSERT_EQ(lista.size(), 2);
    ExamesDevidos::Opcoes o;
    o.dataAso = QDate(2024, 6, 1);
    const Grade porNome = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Holding);
    ASSERT_EQ(porNome.listagem.size(), 2);
    EXPECT_EQ(porNome.listagem.at(0).nome, QStringLiteral("ARTUR"));
    EXPECT_EQ(porNome.listagem.at(0).razaoSocial, QStringLiteral("BETA"));
    // The same employees in client mode: ZULMIRA of ALFA now comes before ARTUR of BETA, so the
    // mode passed to grade decides the order, not the order of the list.
    const Grade porCliente = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Cliente);
    EXPECT_EQ(porCliente.listagem.at(0).nome, QStringLiteral("ZULMIRA"));
}

// The selection copy: the registry's fields, the dates split, the scope
// group of the employee's own client, and the client's name as the screen
// shows it (the walk-in client's employees carry their own).
TEST_F(AsoExternoTest, SelectionRowsCarryTheSplitDatesAndTheScopeGroup)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 1);
    const int bia = zktest::makeEmployee(c, a.id,
        { { "NOME", "BIA" }, { "CODIGO_SETOR", a.setor }, { "CODIGO_FUNCAO", a.funcao },
            { "DATA_NASCIMENTO", QDate(1990, 7, 4) }, { "DATA_ADMISSAO", QDate(2020, 2, 3) }, { "RG", "123" },
            { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "RG_ESTADO", "SP" }, { "ESTADO_CIVIL", "6" }, { "CPF", "12345678909" },
            { "NOME_CLIENTE", "PARTICULAR DA BIA" } });
    // This employee is named ANA whatever the variable says, so she sorts ahead of BIA and is row
    // 0. Her sector is new and in no scope group, and she has a CTPS but no RG given.
    const int ze = zktest::makeEmployee(
        c, a.id, { { "NOME", "ANA" }, { "CODIGO_SETOR", zktest::makeSector(c, a.id) }, { "CTPS", "998" } });
    Sql::exec(c, QStringLiteral("UPDATE EMPREGADO SET DATA_NASCIMENTO = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), ze } });
    const auto lista = empregados(c, Modo::Cliente, a.id);
    DadosSelecao d;
    d.dataExame = QDate(2025, 1, 15);
    d.nomeCliente = QStringLiteral("ALFA");
    const auto sel = selecao(c, lista, d);
    ASSERT_EQ(sel.size(), 2);
    EXPECT_EQ(sel[0].value("IdEmpregado").toInt(), ze);
    EXPECT_EQ(sel[0].value("IdEscopo").toInt(), 0); // outside the scope
    EXPECT_EQ(sel[0].value("Documento").toString(), QStringLiteral("CTPS: 998"));
    // A missing date leaves its parts out of the map instead of storing zero or null, so readers
    // have to test for the key.
    EXPECT_FALSE(sel[0].contains("DataNascDia"));
    const QVariantMap& b = sel[1];
    EXPECT_EQ(b.value("IdEmpregado").toInt(), bia);
    EXPECT_EQ(b.value("IdEscopo").toInt(), a.grupo);
    // The document line carries the issuing body alone; the state is joined to it just in
    // ORGAO_EXPEDIDOR.
    EXPECT_EQ(b.value("Documento").toString(), QStringLiteral("RG: 123 -SSP"));
    EXPECT_EQ(b.value("ORGAO_EXPEDIDOR").toString(), QStringLiteral("SSP-SP"));
    EXPECT_EQ(b.value("EstadoCivil").toString(), QStringLiteral("União Estável"));
    EXPECT_EQ(b.value("CPF_FORMATADO").toString(), QStringLiteral("123.456.789-09"));
    // Bia has a client name of her own in the registry, yet an ordinary client's name comes from
    // the selection data.
    EXPECT_EQ(b.value("NomeCli").toString(), QStringLiteral("ALFA"));
    const std::pair<const char*, int> partes[] = { { "DataNascDia", 4 }, { "DataNascMes", 7 }, { "DataNascAno", 1990 },
        { "DataAdmDia", 3 }, { "DataAdmMes", 2 }, { "DataAdmAno", 2020 }, { "DataExameDia", 15 }, { "DataExameMes", 1 },
        { "DataExameAno", 2025 } };
    for (const auto& [campo, valor] : partes)
        EXPECT_EQ(b.value(QString::fromLatin1(campo)).toInt(), valor) << campo;
    // Containment is checked in one direction: a row may lack fields, as with absent dates, but
    // may not bring one that camposSelecao does not declare.
    for (const QString& k : b.keys())
        EXPECT_TRUE(camposSelecao().contains(k)) << k.toStdString();

    // Same employees with the walk-in flag on and no exam date: the name now comes from the
    // employee's own record, and DataExame is left out.
    d.clienteAvulso = true;
    d.dataExame = {};
    const auto avulso = selecao(c, lista, d);
    EXPECT_EQ(avulso[1].value("NomeCli").toString(), QStringLiteral("PARTICULAR DA BIA"));
    EXPECT_FALSE(avulso[1].contains("DataExame"));
}

// The wait window hears the four steps in order, each reaching its end.
TEST_F(AsoExternoTest, GridReportsItsFourStepsInOrder)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 3);
    empregado(a, "RITA");
    empregado(a, "BIA");
    QVector<std::pair<int, int>> ouvidos;
    ExamesDevidos::Opcoes o;
    o.dataAso = QDate(2024, 6, 1);
    // Just the progress calls matter here, so the returned grid is dropped.
    grade(c, 1, empregados(c, Modo::Cliente, a.id), o, ExamesDevidos::parametros(c), Modo::Cliente,
        [&](int passo, int porcento) {
            ouvidos.push_back({ passo, porcento });
        });
    ASSERT_FALSE(ouvidos.isEmpty());
    // Equal neighbours are allowed because a step may report several times; going back to an
    // earlier step is not.
    for (qsizetype i = 1; i < ouvidos.size(); ++i)
        EXPECT_LE(ouvidos[i - 1].first, ouvidos[i].first);
    for (int passo = 1; passo <= 4; ++passo) {
        // Searching from the end finds the last report of the step, which must be 100 even if
        // lower values came before it.
        const auto ultimo = std::find_if(ouvidos.rbegin(), ouvidos.rend(), [&](auto x) { return x.first == passo; });
        ASSERT_NE(ultimo, ouvidos.rend()) << passo;
        EXPECT_EQ(ultimo->second, 100) << passo;
        EXPECT_FALSE(textoPasso(passo).isEmpty());
    }
    // With two employees, the first report comes at one of two, hence 50. Changing the number of
    // employees above changes this value.
    EXPECT_EQ(ouvidos.front(), std::make_pair(1, 50));
    EXPECT_EQ(textoPasso(1), QStringLiteral("Passo 1 de 4: processando empregados..."));
}

} // namespace
