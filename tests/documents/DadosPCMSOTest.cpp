// The PCMSO document's tables against the real database: the planning rows
// (chosen sectors, ready and active sectors only, the two orders, never
// another client's), each group's functions, exams and risks, the matrix as
// read from the groups (page groups, shared and missing columns, one row per
// sector and agent), Quadro III without toxicological rows, the lists, the
// schedule period with a start day the month lacks, the protocol choice, and
// the wait window's text while the vaccination calendar is read.

#include "pcmso/EscopoFixture.h"

#include "catalogues/CalendarioVacinacao.h"
#include "documents/DadosPCMSO.h"
#include "exam_reports/ProximoPeriodicoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ProgressoGravado.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace D = DadosPCMSO;
namespace E = zktest::escopo;
namespace Sql = zk::data::Sql;
using zk::report::MemoryTable;

// Reads one column top to bottom as text, so comparing the result with a list checks the row count
// and the row order together. Null values come out as empty strings, and booleans as "true" or
// "false".
QStringList coluna(const MemoryTable& t, const char* campo)
{
    QStringList r;
    for (int i = 0; i < t.rowCount(); ++i)
        r << t.value(i, QLatin1String(campo)).toString();
    return r;
}

// Holds the catalogue insert and the request builder used by the database tests. The options live
// here because a request carries just their address; googletest builds a new fixture object per
// test, so marks set in one test do not reach the next.
class DadosPCMSODb : public zktest::DbTest {
protected:
    // Adds an agent under company 1. The uppercase copy of the description is the key by which the
    // matrix test finds its rows. The code's last part is the id's remainder by 1000, padded to
    // three digits: 900001 gives 01.01.001, which the risks test expects back.
    void agenteCatalogo(int id, const char* risco, const QString& desc, const QString& efeitos = {})
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL, EFEITOS_NO_ORGANISMO) VALUES (1, :A, :R, :D, :O, :S, :F)"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), QLatin1String(risco) }, { QStringLiteral("D"), desc },
                { QStringLiteral("O"), desc.toUpper() },
                { QStringLiteral("S"), QStringLiteral("01.01.%1").arg(id % 1000, 3, 10, QLatin1Char('0')) },
                { QStringLiteral("F"), efeitos } });
    }
    // Builds a request with each PCMSO part switched on; tests then switch off what they do not
    // want. The request points at the fixture's own options, so a mark set after this call is
    // still seen by a later prepara.
    D::Pedido pedido(int cli, int ano = 2024) const
    {
        D::Pedido p;
        p.idCliente = cli;
        p.anoBase = ano;
        p.opcoes = &opcoes;
        p.partes.pcmso.fill(true);
        return p;
    }
    // Marks accumulate within a test: once an option is set, later requests from pedido carry it
    // too. A case that needs its own marks must point the request at a separate object that
    // outlives the call.
    Assistente::Opcoes opcoes;
};

// Two sectors ready for print, one deactivated, one not ready, and another
// client with a sector of the same name in the same year.
class PlanejamentoDb : public DadosPCMSODb {
protected:
    void SetUp() override
    {
        DadosPCMSODb::SetUp();
        // Month 2 with start day 31 is deliberate: the schedule test relies on a day that February
        // does not have.
        cli = zktest::makeClient(db(), { { "MES_PPRA", 2 }, { "DIA_INICIO_PCMSO_PPRA", 31 } });
        // Defaults describe a sector that prints. The extra fields go in after them, so a caller
        // can replace a default, as RASCUNHO does when it turns the ready flag "S" into null.
        const auto setor = [&](int c, const char* desc, const zktest::Campos& extra = {}) {
            zktest::Campos k { { "DESCRICAO", QString::fromUtf8(desc) }, { "PRONTO_IMPRESSAO", "S" },
                { "TURNO_TRABALHO_1", "DIURNO" } };
            for (auto it = extra.begin(); it != extra.end(); ++it)
                k.insert(it.key(), it.value());
            return zktest::makeSector(db(), c, k);
        };
        solda = setor(cli, "SOLDA");
        adm = setor(cli, "ADM");
        // Keeps the ready flag "S", so that being deactivated is the one thing that can keep its
        // group out of the rows.
        const int inativo = setor(cli, "INATIVO", { { "DESATIVADO", 1 } });
        // Active but without the ready flag, the mirror case of INATIVO; together they show that
        // both conditions are applied.
        const int rascunho = setor(cli, "RASCUNHO", { { "PRONTO_IMPRESSAO", QVariant() } });
        soldador = zktest::makeFunction(
            db(), cli, { { "DESCRICAO", "SOLDADOR" }, { "ATIVIDADES_DESENVOLVIDAS", "Solda peças" } });
        auxiliar = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
        const int escriturario = zktest::makeFunction(db(), cli, { { "DESCRICAO", "ESCRITURARIO" } });
        const ContextoEscopo ano = E::anoBase(db(), cli, 2024);
        // A group yields one planning row per function, so this one gives two. With SOLDA B and
        // ESCRITÓRIO that makes the four rows the tests count. SOLDADOR is passed first so that
        // insertion order differs from the expected alphabetical order.
        grupoA = E::grupo(db(), ano, solda, QStringLiteral("SOLDA A"), { soldador, auxiliar });
        // Repeats AUXILIAR in a second group of the same sector. Without this the two print
        // orders, by group and by function, would give the same list.
        E::grupo(db(), ano, solda, QStringLiteral("SOLDA B"), { auxiliar });
        E::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO"), { escriturario });
        E::grupo(db(), ano, inativo, QStringLiteral("VELHO"), { auxiliar });
        E::grupo(db(), ano, rascunho, QStringLiteral("NOVO"), { auxiliar });
        // Another year of the same client prints nothing here.
        E::grupo(db(), E::anoBase(db(), cli, 2023), solda, QStringLiteral("SOLDA 2023"), { soldador });

        outro = zktest::makeClient(db());
        // Sector, group and function repeat the first client's names, so a query that matched by
        // description instead of by client would bring in an extra row.
        outroSetor = setor(outro, "SOLDA");
        E::grupo(db(), E::anoBase(db(), outro, 2024), outroSetor, QStringLiteral("SOLDA A"),
            { zktest::makeFunction(db(), outro, { { "DESCRICAO", "SOLDADOR" } }) });
    }
    // Ids filled in by SetUp; the tests use them to build selections and further records.
    int cli = 0, outro = 0, solda = 0, adm = 0, outroSetor = 0, soldador = 0, auxiliar = 0, grupoA = 0;
};

TEST_F(PlanejamentoDb, ThePlanningRowsKeepTheChosenReadyActiveSectorsOfThisClientInTheirOrder)
{
    D::Dados d = D::prepara(db(), pedido(cli));
    // A reference into a table that d holds. It is read only until d is assigned again further
    // down, after which the table is looked up afresh.
    const MemoryTable& rel = *d.tabela(QStringLiteral("mdRelatorio"));
    ASSERT_EQ(rel.rowCount(), 4);
    EXPECT_EQ(coluna(rel, "DESC_SETOR"),
        (QStringList {
            QStringLiteral("ADM"), QStringLiteral("SOLDA"), QStringLiteral("SOLDA"), QStringLiteral("SOLDA") }));
    EXPECT_EQ(coluna(rel, "DESCFORMATACAO"),
        (QStringList { QStringLiteral("ESCRITÓRIO"), QStringLiteral("SOLDA A"), QStringLiteral("SOLDA A"),
            QStringLiteral("SOLDA B") }));
    // The default order is sector, then group, then function: inside SOLDA A, AUXILIAR comes
    // before SOLDADOR, and SOLDA B follows with its own AUXILIAR.
    EXPECT_EQ(coluna(rel, "DESC_FUNCAO"),
        (QStringList { QStringLiteral("ESCRITURARIO"), QStringLiteral("AUXILIAR"), QStringLiteral("SOLDADOR"),
            QStringLiteral("AUXILIAR") }));
    // The two descriptions are joined with no separator, SOLDA plus SOLDADOR. This is the text
    // that the one-page-per-function order sorts on.
    EXPECT_EQ(rel.value(2, QStringLiteral("DESC_SETOR_DESC_FUNCAO")), QStringLiteral("SOLDASOLDADOR"));
    EXPECT_EQ(rel.value(2, QStringLiteral("TURNO_TRABALHO_1")), QStringLiteral("DIURNO"));
    EXPECT_EQ(rel.value(2, QStringLiteral("ANO_BASE")).toInt(), 2024);
    for (const QString& c : coluna(rel, "ID_CLIENTE"))
        EXPECT_EQ(c.toInt(), cli);
    // The report reads the planning table, not the one-row table.
    EXPECT_FALSE(d.somenteNR7);
    // Compares addresses, not contents: the first data set handed to the report must be the very
    // table checked above.
    EXPECT_EQ(D::conjuntos(d).front().second.get(), &rel);

    // One page per function: by sector, then sector and function.
    opcoes.marca(QStringLiteral("cgSaltarFuncaoPCMSO"), true);
    // Now the joined text decides the order inside SOLDA: SOLDAAUXILIAR twice, from groups A and
    // B, then SOLDASOLDADOR. SOLDADOR therefore moves from index 2 to index 3.
    d = D::prepara(db(), pedido(cli));
    EXPECT_EQ(coluna(*d.tabela(QStringLiteral("mdRelatorio")), "DESC_FUNCAO"),
        (QStringList { QStringLiteral("ESCRITURARIO"), QStringLiteral("AUXILIAR"), QStringLiteral("AUXILIAR"),
            QStringLiteral("SOLDADOR") }));

    // "Seleção": only the chosen sectors; another client's code chooses nothing.
    const struct {
        const char* caso;
        QVector<int> setores;
        int linhas;
    } casos[] = {
        { "ADM chosen", { adm }, 1 },
        { "both chosen", { adm, solda }, 4 },
        { "none chosen", {}, 0 },
        { "another client's sector", { outroSetor }, 0 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        D::Pedido p = pedido(cli);
        // With this flag off the list alone decides, so an empty list means no sector rather than
        // all of them. ADM brings one row and SOLDA three, hence 1 and 4 in the cases.
        p.todosSetores = false;
        p.setores = c.setores;
        EXPECT_EQ(D::prepara(db(), p).tabela(QStringLiteral("mdRelatorio"))->rowCount(), c.linhas);
    }
}

TEST_F(PlanejamentoDb, EachGroupHandsOverItsFunctionsExamsAndRisks)
{
    proxteste::tipoExame(db(), QStringLiteral("Z01"), QStringLiteral("HEMOGRAMA"), 10);
    proxteste::tipoExame(db(), QStringLiteral("Z02"), QStringLiteral("AUDIOMETRIA"), 10);
    // The two letter strings differ on purpose. MUDANCA is expected as N for this exam and S for
    // the next, which agrees with the third letter and with no other position.
    E::exame(db(), grupoA, QStringLiteral("Z01"), QStringLiteral("SSNNS"), 0, 12);
    E::exame(db(), grupoA, QStringLiteral("Z02"), QStringLiteral("SNSNN"), 6, 24);
    agenteCatalogo(900001, "F", QStringLiteral("RUÍDO"), QStringLiteral("perda auditiva"));
    // No effects text here, so the damages table must still give this agent a row, with an empty
    // value.
    agenteCatalogo(900002, "Q", QStringLiteral("FUMOS METÁLICOS"));
    E::agente(db(), grupoA, QStringLiteral("F"), 900001, QStringLiteral("C"));
    // X is not a known occurrence code; the expected text is empty, while C on the other agent
    // becomes Contínuo.
    E::agente(db(), grupoA, QStringLiteral("Q"), 900002, QStringLiteral("X"));

    D::Dados d = D::prepara(db(), pedido(cli));
    const MemoryTable& rel = *d.tabela(QStringLiteral("mdRelatorio"));
    // The default order puts ESCRITÓRIO at 0 and the two SOLDA A rows at 1 and 2. The assertion on
    // the group id stops the test if that order ever changes, before the details are compared
    // against the wrong group.
    const int linha = 2; // SOLDA A, SOLDADOR
    ASSERT_EQ(rel.value(linha, QStringLiteral("ID_ESCOPO")).toInt(), grupoA);
    // Moves the detail tables to the group of the given planning row and returns its periodicity
    // text. The functions, exams, risks and damages below are valid for this row until the next
    // call.
    EXPECT_EQ(D::posicionaGrupo(d, linha), QStringLiteral("ANUAL"));

    const MemoryTable& funcoes = *d.tabela(QStringLiteral("mdFuncao"));
    // Both functions of the group are listed although the row itself is SOLDADOR's. With one page
    // per function, checked at the end of this test, the list shrinks to the row's own function.
    EXPECT_EQ(coluna(funcoes, "DESCRICAO"), (QStringList { QStringLiteral("AUXILIAR"), QStringLiteral("SOLDADOR") }));
    // The activities text arrives with a carriage return and a blank after it; the comparison is
    // exact, so trimming it would fail here.
    EXPECT_EQ(funcoes.value(1, QStringLiteral("DESCRICAO_ATIVIDADES")), QStringLiteral("Solda peças\r "));
    const MemoryTable& exames = *d.tabela(QStringLiteral("qExames"));
    // Sorted by exam name, not by code: Z02 is AUDIOMETRIA and comes before Z01, HEMOGRAMA.
    EXPECT_EQ(
        coluna(exames, "NomeExame"), (QStringList { QStringLiteral("AUDIOMETRIA"), QStringLiteral("HEMOGRAMA") }));
    EXPECT_EQ(coluna(exames, "MUDANCA"), (QStringList { QStringLiteral("S"), QStringLiteral("N") }));
    EXPECT_EQ(exames.value(0, QStringLiteral("MESES_PERIODICIDADE")).toInt(), 24);
    const MemoryTable& riscos = *d.tabela(QStringLiteral("mdRiscos"));
    ASSERT_EQ(riscos.rowCount(), 2);
    EXPECT_EQ(coluna(riscos, "NomeRisco"), (QStringList { QStringLiteral("FÍSICO"), QStringLiteral("QUÍMICO") }));
    EXPECT_EQ(
        coluna(riscos, "DescAgente"), (QStringList { QStringLiteral("RUÍDO"), QStringLiteral("FUMOS METÁLICOS") }));
    EXPECT_EQ(coluna(riscos, "Ocorrencia"), (QStringList { QStringLiteral("Contínuo"), QString() }));
    EXPECT_EQ(coluna(riscos, "GrauRisco"), (QStringList { QStringLiteral("Pequeno"), QStringLiteral("Pequeno") }));
    EXPECT_EQ(riscos.value(0, QStringLiteral("CodeSocial")), QStringLiteral("01.01.001"));
    const MemoryTable& danos = *d.tabela(QStringLiteral("mdPossiveisDanosSetor"));
    EXPECT_EQ(coluna(danos, "Danos"), (QStringList { QStringLiteral("perda auditiva"), QString() }));

    // Another group empties what the first left; hidden occurrence and grade.
    EXPECT_EQ(D::posicionaGrupo(d, 3), QStringLiteral("ANUAL"));
    EXPECT_EQ(riscos.rowCount(), 0);
    EXPECT_EQ(exames.rowCount(), 0);
    EXPECT_EQ(coluna(funcoes, "DESCRICAO"), QStringList { QStringLiteral("AUXILIAR") });
    opcoes.marca(QStringLiteral("cgOcultarIntensidade"), true);
    opcoes.marca(QStringLiteral("cgOcultarGraudeRisco"), true);
    opcoes.marca(QStringLiteral("cgSaltarFuncaoPCMSO"), true);
    // Assigning d replaces the tables, so from here on each one is fetched again by name and the
    // earlier references are left alone.
    d = D::prepara(db(), pedido(cli));
    const int soldadorA = 3; // SOLDA, SOLDASOLDADOR last
    ASSERT_EQ(d.tabela(QStringLiteral("mdRelatorio"))->value(soldadorA, QStringLiteral("DESC_FUNCAO")),
        QStringLiteral("SOLDADOR"));
    D::posicionaGrupo(d, soldadorA);
    EXPECT_EQ(coluna(*d.tabela(QStringLiteral("mdFuncao")), "DESCRICAO"), QStringList { QStringLiteral("SOLDADOR") });
    // Hiding blanks the text but keeps the rows: two agents still give two empty entries, for the
    // occurrence and for the grade alike.
    EXPECT_EQ(coluna(*d.tabela(QStringLiteral("mdRiscos")), "Ocorrencia"), (QStringList { QString(), QString() }));
    EXPECT_EQ(coluna(*d.tabela(QStringLiteral("mdRiscos")), "GrauRisco"), (QStringList { QString(), QString() }));
}

TEST(DadosPCMSOTextos, PeriodicityOccurrenceGradeAndToxicological)
{
    const QString faixa = QStringLiteral("POR FX.ETÁRIA:\r  ANUAL (Menor que 18 anos)\r  ANUAL (Maior que 45 anos)\r  "
                                         "BIANUAL (Entre 18 e 45 anos)");
    // An empty code gives the same age-band text as P, while an unknown code such as X gives an
    // empty string.
    const std::pair<const char*, QString> periodos[]
        = { { "P", faixa }, { "", faixa }, { "A", QStringLiteral("ANUAL") }, { "S", QStringLiteral("SEMESTRAL") },
              { "T", QStringLiteral("TRIMESTRAL") }, { "B", QStringLiteral("BIANUAL") }, { "X", QString() } };
    for (const auto& [codigo, texto] : periodos)
        EXPECT_EQ(D::periodicidade(QLatin1String(codigo)), texto) << codigo;
    EXPECT_EQ(D::ocorrencia(QStringLiteral("I")), QStringLiteral("Intermitente"));
    EXPECT_EQ(D::ocorrencia(QStringLiteral("E")), QStringLiteral("Eventual"));
    EXPECT_EQ(D::grauRisco(QStringLiteral("M")), QStringLiteral("Médio"));
    EXPECT_EQ(D::grauRisco(QStringLiteral("G")), QStringLiteral("Grande"));
    // The match ignores case, accents and surrounding blanks but needs the whole name, so a name
    // with a suffix, such as the CNH one below, does not count as toxicological.
    for (const char* t : { "TOXICOLÓGICO", "Toxicológico", "toxicologico", " TOXICOLOGICO " })
        EXPECT_TRUE(D::toxicologico(QString::fromUtf8(t))) << t;
    for (const char* t : { "TOXICOLÓGICO (CNH)", "HEMOGRAMA", "" })
        EXPECT_FALSE(D::toxicologico(QString::fromUtf8(t))) << t;
}

TEST_F(DadosPCMSODb, TheMatrixIsReadFromEveryGroupOfTheYear)
{
    const int cli = zktest::makeClient(db());
    const ContextoEscopo ano = E::anoBase(db(), cli, 2024);
    agenteCatalogo(900001, "F", QStringLiteral("ruído contínuo"), QStringLiteral("perda auditiva"));
    agenteCatalogo(900002, "Q", QStringLiteral("BENZENO"));
    agenteCatalogo(900003, "B", QStringLiteral("VÍRUS"));
    agenteCatalogo(900004, "E", QStringLiteral("POSTURA"));
    // Creates a sector, a group with one new function, and the agent's link to it. The risk letter
    // is picked by position, so 900003 gives index 2, B, the same risk as in the catalogue. This
    // works for ids 900001 to 900004; an id outside them would need a longer string.
    const auto grupo = [&](const QString& desc, const zktest::Campos& setor, int agente) {
        const int s = zktest::makeSector(db(), cli, setor);
        const int g = E::grupo(db(), ano, s, desc, { zktest::makeFunction(db(), cli) });
        E::agente(db(), g, QStringLiteral("FQBE").mid(agente - 900001, 1), agente, QStringLiteral("C"));
        return std::make_pair(s, g);
    };
    // Eleven sectors with the noise; the first one's group twice.
    std::pair<int, int> primeiro;
    // Eleven is one more than the ten columns of a page group, which forces a second one. Numbers
    // are padded to two digits so that alphabetical and numeric order agree; unpadded, SETOR 11
    // would sort before SETOR 2.
    for (int i = 1; i <= 11; ++i) {
        const auto sg = grupo(QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')),
            { { "DESCRICAO", QStringLiteral("SETOR %1").arg(i, 2, 10, QLatin1Char('0')) } }, 900001);
        if (i == 1)
            primeiro = sg;
    }
    // Same sector and same agent in a second group, with no functions: it must add neither a
    // column nor a row to the list behind the matrix.
    const int repetido = E::grupo(db(), ano, primeiro.first, QStringLiteral("G01 BIS"), {});
    E::agente(db(), repetido, QStringLiteral("F"), 900001, QStringLiteral("C"));
    grupo(QStringLiteral("G12"), { { "DESCRICAO", "   " } }, 900002); // blank: no column, no mark
    // Shares SETOR 01's column while page group 1 is being filled.
    grupo(QStringLiteral("G01 TER"), { { "DESCRICAO", "SETOR 01" } }, 900003);
    grupo(QStringLiteral("G14"), { { "DESCRICAO", "SETOR 99" }, { "DESATIVADO", 1 } }, 900004); // nothing

    D::Pedido p = pedido(cli);
    const D::Dados d = D::prepara(db(), p);
    EXPECT_EQ(d.paginasDanos, 2);
    const MemoryTable& colunas = *d.tabela(QStringLiteral("mdColunaSetores"));
    // Fourteen sectors were created, but the blank one, the deactivated one and the second SETOR
    // 01 bring no column of their own, which leaves eleven.
    ASSERT_EQ(colunas.rowCount(), 11);
    for (int i = 0; i < colunas.rowCount(); ++i) {
        // The expected position comes from the number in the name. SETOR 10 sits on page 1, column
        // 10; SETOR 11 on page 2, column 1. ITEM does not restart with the page, so it stays 11.
        const int n = colunas.value(i, QStringLiteral("DESC")).toString().right(2).toInt();
        EXPECT_EQ(colunas.value(i, QStringLiteral("PAGINA")).toInt(), n <= 10 ? 1 : 2);
        EXPECT_EQ(colunas.value(i, QStringLiteral("COLUNA")).toInt(), n <= 10 ? n : 1);
        EXPECT_EQ(colunas.value(i, QStringLiteral("ITEM")).toInt(), n);
    }

    const MemoryTable& m = *d.tabela(QStringLiteral("mdDanos"));
    // Finds a matrix row by the uppercase description and the page group, since an agent has a row
    // on each group. Returns -1 when there is none, which callers must check before using it as an
    // index.
    const auto linha = [&](const char* agente, int pagina) {
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.value(i, QStringLiteral("DescAgenteOrdenada")) == QString::fromUtf8(agente)
                && m.value(i, QStringLiteral("PAGINA_GRUPO")).toInt() == pagina)
                return i;
        return -1;
    };
    // Collects the headings of the marked columns in a row, going through ST_01_ to ST_10_.
    // Columns that have a heading but no mark are left out.
    const auto marcas = [&](int i) {
        QStringList r;
        for (int j = 1; j <= 10; ++j) {
            const QString st = QStringLiteral("ST_%1_").arg(j, 2, 10, QLatin1Char('0'));
            if (m.value(i, st + QStringLiteral("CHECK")).toBool())
                r << m.value(i, st + QStringLiteral("DESC")).toString();
        }
        return r;
    };
    ASSERT_EQ(m.rowCount(), 6); // three agents on two page groups; the deactivated one's none
    const int ruido1 = linha("RUÍDO CONTÍNUO", 1), ruido2 = linha("RUÍDO CONTÍNUO", 2);
    ASSERT_GE(ruido1, 0);
    ASSERT_GE(ruido2, 0);
    EXPECT_EQ(marcas(ruido1).size(), 10);
    EXPECT_EQ(marcas(ruido2), QStringList { QStringLiteral("SETOR 11") });
    // The matrix shows agent and damages with capitalised words, although the catalogue holds them
    // in lower case. The list further down keeps the catalogue's own spelling.
    EXPECT_EQ(m.value(ruido1, QStringLiteral("DescAgente")), QStringLiteral("Ruído Contínuo"));
    EXPECT_EQ(m.value(ruido1, QStringLiteral("Danos")), QStringLiteral("Perda Auditiva"));
    EXPECT_EQ(m.value(ruido1, QStringLiteral("NomeRisco")), QStringLiteral("FÍSICO"));
    EXPECT_EQ(m.value(ruido2, QStringLiteral("ST_01_DESC")), QStringLiteral("SETOR 11"));
    // Page 2 uses one of its ten columns. The others must hold no value at all, which is stricter
    // than an empty heading.
    EXPECT_FALSE(m.value(ruido2, QStringLiteral("ST_02_DESC")).isValid());
    // The mark comes from the second sector named SETOR 01 and lands in the column that the first
    // one opened.
    EXPECT_EQ(marcas(linha("VÍRUS", 1)), QStringList { QStringLiteral("SETOR 01") });
    EXPECT_TRUE(marcas(linha("BENZENO", 1)).isEmpty());
    EXPECT_EQ(linha("POSTURA", 1), -1);

    // The list behind it: one row per sector and agent, the second group of
    // the first sector adding none; the deactivated sector none.
    const MemoryTable& lista = *d.tabela(QStringLiteral("mdPossiveisDanos"));
    // Eleven rows for the noise, one for BENZENO in the blank sector and one for VÍRUS in the
    // second SETOR 01. A sector without a name loses its column but not its row here.
    EXPECT_EQ(lista.rowCount(), 13);
    EXPECT_EQ(coluna(lista, "DescAgente").count(QStringLiteral("ruído contínuo")), 11);
}

TEST_F(DadosPCMSODb, QuadroThreeNeverReceivesToxicologicalRows)
{
    const proxteste::Cliente k = proxteste::cliente(db(), QStringLiteral("GAMA"));
    const int grupo = proxteste::grupoDoAno(db(), k, 2024, QStringLiteral("1"));
    proxteste::tipoExame(db(), QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 10);
    proxteste::tipoExame(db(), QStringLiteral("TOX"), QStringLiteral("Toxicológico"), 10);
    proxteste::exameNoGrupo(db(), grupo, QStringLiteral("HEM"), 6, 12);
    proxteste::exameNoGrupo(db(), grupo, QStringLiteral("TOX"), 6, 12);
    const int emp = proxteste::empregado(db(), k, QStringLiteral("JOSE"), QDate(2020, 1, 1));
    const int ficha = proxteste::ficha(db(), emp, proxteste::Ficha { "1", QDate(2024, 5, 1), "A", {}, {} }, k);
    // Both results get the same record, date and outcome, so the exam type is what separates the
    // one that is counted from the one that is not.
    for (const char* exame : { "HEM", "TOX" })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                           "RESULTADO) VALUES (:F, :E, :D, :D, 'N')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("E"), QLatin1String(exame) },
                { QStringLiteral("D"), proxteste::dt(QDate(2024, 5, 1)) } });

    D::Pedido p = pedido(k.id);
    // The annual report counts within this period; the exams dated 1 May 2024 fall inside it.
    p.relatorioAnual.inicio = QDate(2024, 1, 1);
    p.relatorioAnual.fim = QDate(2024, 12, 31);
    D::Dados d = D::prepara(db(), p);
    EXPECT_EQ(
        coluna(*d.tabela(QStringLiteral("mdTemp1")), "DESC_TIPO_EXAME"), QStringList { QStringLiteral("HEMOGRAMA") });
    EXPECT_EQ(d.tabela(QStringLiteral("mdTemp"))->rowCount(), 1);
    EXPECT_EQ(d.tabela(QStringLiteral("mdTemp"))->value(0, QStringLiteral("TOTAL_APTOS")).toInt(), 1);
    EXPECT_TRUE(d.paginas.quadroClinicos && d.paginas.quadroComplementares);

    // Without the part nothing is counted.
    p.partes.pcmso[Assistente::PcmsoRelatorioAnual] = false;
    d = D::prepara(db(), p);
    EXPECT_EQ(d.tabela(QStringLiteral("mdTemp"))->rowCount() + d.tabela(QStringLiteral("mdTemp1"))->rowCount(), 0);
    EXPECT_FALSE(d.paginas.relatorioAnual);
}

// With the vaccination calendar asked for, the wait window names it while
// it is read and then shows the document's text again; without it, the
// calendar is never named.
TEST_F(PlanejamentoDb, TheWaitWindowNamesTheCalendarWhileItIsRead)
{
    for (const bool calendario : { true, false }) {
        SCOPED_TRACE(calendario);
        D::Pedido p = pedido(cli);
        p.partes.pcmso[Assistente::PcmsoCalendarioVacinacao] = calendario;
        zktest::ProgressoGravado g;
        D::prepara(db(), p, g.progresso());
        QStringList textos;
        // The recorder mixes texts with percentage steps, which start with a percent sign. Those
        // are skipped so that the test depends on the texts and their order, not on how often
        // progress is reported.
        for (const QString& passo : g.passos)
            if (!passo.startsWith(u'%'))
                textos << passo;
        const QStringList esperados = calendario
            ? QStringList { QStringLiteral("Processando calendário..."), QStringLiteral("Processando PCMSO...") }
            : QStringList();
        EXPECT_EQ(textos, esperados);
    }
}

TEST_F(PlanejamentoDb, TheListsTheSchedulePeriodAndTheProtocol)
{
    // Employees: dismissed and another client's left out, by name.
    const auto empregado = [&](int c, int setor, int funcao, const char* nome, const QVariant& demitido) {
        zktest::makeEmployee(db(), c,
            { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "DEMITIDO", demitido } });
    };
    empregado(cli, solda, soldador, "ZECA", QVariant());
    empregado(cli, adm, auxiliar, "ANA", QVariant());
    empregado(cli, solda, soldador, "DEMITIDO", QStringLiteral("S"));
    empregado(outro, outroSetor, soldador, "ALHEIO", QVariant());
    // The calendar as its screen stores it: one function marked, one left out.
    CalendarioVacinacao::preparaCalendario(db(), cli);
    CalendarioVacinacao::Linha marcada;
    marcada.idFuncao = soldador;
    // Marks the second and the last of eight vaccines; the two columns checked below must come out
    // true for SOLDADOR and false for the function nobody marked.
    marcada.marcas = { 0, 1, 0, 0, 0, 0, 0, 1 };
    CalendarioVacinacao::Linha ignorada;
    ignorada.idFuncao = auxiliar;
    ignorada.ignorar = true;
    CalendarioVacinacao::gravaCalendario(db(), cli, { marcada, ignorada });

    D::Dados d = D::prepara(db(), pedido(cli));
    const MemoryTable& emp = *d.tabela(QStringLiteral("qEmpregado"));
    EXPECT_EQ(coluna(emp, "NOME"), (QStringList { QStringLiteral("ANA"), QStringLiteral("ZECA") }));
    EXPECT_EQ(emp.value(1, QStringLiteral("DESCRICAO_1")), QStringLiteral("SOLDA"));
    EXPECT_EQ(emp.value(1, QStringLiteral("DESCRICAO")), QStringLiteral("SOLDADOR"));
    const MemoryTable& cal = *d.tabela(QStringLiteral("mdCalendarioVacinacao"));
    // AUXILIAR is gone because it was saved as ignored. ESCRITURARIO was not among the saved rows
    // and still prints, with its marks off.
    EXPECT_EQ(coluna(cal, "Funcao"), (QStringList { QStringLiteral("ESCRITURARIO"), QStringLiteral("SOLDADOR") }));
    EXPECT_EQ(coluna(cal, "HepatiteB"), (QStringList { QStringLiteral("false"), QStringLiteral("true") }));
    EXPECT_EQ(coluna(cal, "TripliceBacteriana"), (QStringList { QStringLiteral("false"), QStringLiteral("true") }));
    EXPECT_EQ(d.tabela(QStringLiteral("mdSubContratada"))->rowCount(), 1);
    // The table has a row but the page stays closed, so the row count cannot be used to decide
    // whether this page prints.
    EXPECT_FALSE(d.paginas.subContratada);

    // February has no 31st: the schedule starts on the 1st; the PCMSO row
    // (from 01/03/2024) ends the day before a year later: 13 months.
    EXPECT_EQ(d.dataIniCrono, QDate(2024, 2, 1));
    EXPECT_EQ(d.dataFimCrono, QDate(2025, 2, 28));
    // Both end months count: February to December 2024 are eleven, January and February 2025 two
    // more. A period that began on 1 March would have given twelve and no thirteenth column.
    EXPECT_EQ(d.qtdMesesOcorridos, 13);
    EXPECT_TRUE(d.mostraMes13());

    // The chosen annexes in print order open the annex pages.
    EXPECT_FALSE(d.paginas.anexos);
    D::Pedido comAnexo = pedido(cli);
    comAnexo.anexos = { AnexosSel::Selecionado { QStringLiteral("LAUDO"), 7, {}, 1 } };
    d = D::prepara(db(), comAnexo);
    EXPECT_TRUE(d.paginas.anexos);
    EXPECT_EQ(coluna(*d.tabela(QStringLiteral("mdInfAdicSelecionadoPCMSO")), "IdAnexo"), QStringList { "7" });

    // Only NR-7: the planning data set is the one-row table.
    D::Pedido p = pedido(cli);
    p.partes.pcmso.fill(false);
    p.partes.pcmso[Assistente::PcmsoNR7] = true;
    d = D::prepara(db(), p);
    EXPECT_TRUE(d.somenteNR7);
    const D::Tabela escopo = D::conjuntos(d).front().second;
    // Again an identity check: the report must receive the one-row table itself, which gives it a
    // single record to print from when no planning rows are wanted.
    EXPECT_EQ(escopo, d.tabela(QStringLiteral("mdVirtual")));
    ASSERT_EQ(escopo->rowCount(), 1);
    EXPECT_EQ(escopo->value(0, QStringLiteral("virtual")).toInt(), 1);

    const struct {
        bool imprimir, doisEmUm, resumido;
        D::Protocolo esperado;
    } protocolos[] = {
        { false, true, true, D::Protocolo::Nenhum },
        { true, false, false, D::Protocolo::Completo },
        { true, false, true, D::Protocolo::Resumido },
        { true, true, true, D::Protocolo::Combinado },
    };
    for (const auto& c : protocolos) {
        // A separate options object per case keeps these marks out of the fixture's own. It has to
        // live until prepara returns, because the request holds its address.
        Assistente::Opcoes o;
        o.marca(QStringLiteral("cgImprimirProtocolo"), c.imprimir);
        o.marca(QStringLiteral("cg2em1"), c.doisEmUm);
        D::Pedido q = pedido(cli);
        q.opcoes = &o;
        q.protocoloResumido = c.resumido;
        EXPECT_EQ(D::prepara(db(), q).protocolo, c.esperado) << c.imprimir << c.doisEmUm << c.resumido;
    }

    // The protocol's logo: the operator's "Mostrar LOGOTIPO nos OUTROS
    // RELATÓRIOS" with a stored logo; otherwise none.
    QImage logo(4, 3, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG bytes go through the buffer into the byte array, which is then bound as the stored
    // logo. QImage opens the closed buffer for writing by itself.
    logo.save(&buffer, "PNG");
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MOSTRAR_LOGOTIPO_OUTROS_REL, "
                       "LOGOTIPO_EMPRESA) VALUES (99077, 1, 77, 1, :L)"),
        { { QStringLiteral("L"), png } });
    Assistente::Opcoes comProtocolo;
    comProtocolo.marca(QStringLiteral("cgImprimirProtocolo"), true);
    D::Pedido q = pedido(cli);
    q.opcoes = &comProtocolo;
    // Must equal the ID_USUARIO of the inserted parameter row, since the logo setting belongs to
    // the operator.
    q.idUsuario = 77;
    EXPECT_EQ(D::prepara(db(), q).logoProtocolo.size(), QSize(4, 3));
    // The stored logo stays in place and just the flag is cleared, which shows that having an
    // image is not enough to print it.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_LOGOTIPO_OUTROS_REL = 0 WHERE ID_PARAMETRO = 99077"));
    EXPECT_TRUE(D::prepara(db(), q).logoProtocolo.isNull());
}

} // namespace
