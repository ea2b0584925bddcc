// The employee's group and the lists of the scope, over a real database.
#include "pcmso/EscopoPCMSO.h"
#include "AnosBaseFixture.h"
#include "core/GeralPCMSO.h"
#include "registry/employees/Empregados.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace escopoteste;
namespace E = EscopoPCMSO;
namespace Sql = zk::data::Sql;

// Runs the scope functions on a test database and compares their results with rows the test has
// just built. The database tests create their own clients, sectors and functions with the zktest
// builders, add base years and groups with the escopoteste helpers, then call EscopoPCMSO, Geral,
// Geral2 or Empregados on the same connection. The expected values are the ids returned while
// building, so the rows must be made before the tables of cases that name them. The conversions
// from stored codes to texts need no database and are checked by a plain TEST outside this
// fixture.
class EscopoPCMSOTest : public zktest::DbTest { };

// Client A: years 2023 and 2024, and a stray group marked 2026 (a year the
// client has no PCMSO row for); client B's last year is 2026.
TEST_F(EscopoPCMSOTest, GrupoDoEmpregadoEstaNoUltimoAnoBaseDoProprioCliente)
{
    // Two clients are needed because the last year is looked up by client: a ends in 2024 and b in
    // 2026, so a maximum over all clients would give 2026 for a.
    const int a = zktest::makeClient(db());
    const int b = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), a);
    const int outroSetor = zktest::makeSector(db(), a);
    const int f1 = zktest::makeFunction(db(), a);
    const int f2 = zktest::makeFunction(db(), a);
    const int f3 = zktest::makeFunction(db(), a);
    anoBase(db(), a, 2023);
    anoBase(db(), a, 2024);
    anoBase(db(), b, 2026);
    // f2 belongs to the 2023 group and to none in 2024, so a search that fell back to older years
    // would find this group and break the second case.
    grupo(db(), a, setor, 2023, QStringLiteral("VELHO"), { f1, f2 });
    // This id is the one match expected below, both for the function look-up and for the employee
    // look-up.
    const int atual = grupo(db(), a, setor, 2024, QStringLiteral("ATUAL"), { f1 });
    grupo(db(), a, outroSetor, 2024, QStringLiteral("OUTRO SETOR"), { f3 });
    // Same sector and both functions, but in a year with no base year row for a. If the last year
    // were taken from the groups themselves, this one would win over ATUAL.
    grupo(db(), a, setor, 2026, QStringLiteral("SEM PCMSO"), { f1, f2 });

    struct Caso {
        const char* nome;
        int setor, funcao;
        int esperado; // 0: none
    } casos[] = {
        { "function in the last year's group", setor, f1, atual },
        { "function only in an older year", setor, f2, 0 },
        { "function of another sector's group", setor, f3, 0 },
        { "sector without a group of the function", outroSetor, f1, 0 },
    };
    for (const Caso& k : casos) {
        const auto g = Geral2::GrupoPCMSOEmpregado(db(), a, k.setor, k.funcao);
        // An empty result is folded to 0 so that one comparison covers both the found and the not
        // found cases.
        EXPECT_EQ(g ? g->idEscopo : 0, k.esperado) << k.nome;
        // The year can be read only when a group came back. The cases that expect 0 stop at the
        // comparison above.
        if (g) {
            EXPECT_EQ(g->anoBase, 2024) << k.nome;
        }
    }
    // The employee registry and the summary use the same rule.
    EXPECT_EQ(Empregados::ultimoAnoBase(db(), a), 2024);
    const auto resumo = Geral::FormatacaoPCMSOInformativo(db(), a, setor, f1);
    // A fatal assertion, because the next line dereferences the optional.
    ASSERT_TRUE(resumo.has_value());
    EXPECT_EQ(resumo->descricao, QStringLiteral("ATUAL"));
    // f2 has a group in 2023 and in the stray 2026, and still gets no summary.
    EXPECT_FALSE(Geral::FormatacaoPCMSOInformativo(db(), a, setor, f2).has_value());

    // By employee: its own client, sector and function.
    const int emp = zktest::makeEmployee(db(), a, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", f1 } });
    // Same client and sector as emp. Only the function differs, so the missing group is due to f2
    // alone.
    const int semGrupo = zktest::makeEmployee(db(), a, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", f2 } });
    ASSERT_TRUE(E::grupoDoEmpregado(db(), emp).has_value());
    EXPECT_EQ(E::grupoDoEmpregado(db(), emp)->idEscopo, atual);
    EXPECT_FALSE(E::grupoDoEmpregado(db(), semGrupo).has_value());
    // An employee code that was not created gives an empty result, not an exception.
    EXPECT_FALSE(E::grupoDoEmpregado(db(), 999999).has_value());
}

// The group row for 2024 exists and holds the function, but the client has no base year, so there
// is no last year to search in and the result is empty.
TEST_F(EscopoPCMSOTest, ClienteSemAnoBaseNaoTemGrupo)
{
    const int a = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), a);
    const int f = zktest::makeFunction(db(), a);
    grupo(db(), a, setor, 2024, QStringLiteral("SEM ANO"), { f });
    EXPECT_FALSE(Geral2::GrupoPCMSOEmpregado(db(), a, setor, f).has_value());
}

// Checks the pure conversions in both directions, with unknown, blank and null input next to the
// valid codes. No connection is opened.
TEST(EscopoPCMSOCodigos, TabelasDeCodigosETextos)
{
    // The leading space belongs to the expected text. The row "A " carries a trailing blank, as a
    // fixed-width CHAR column returns it, and must read the same as "A". An unknown or empty code
    // gives the undefined text and 0 months.
    struct P {
        const char* codigo;
        const char* escopo;
        int meses;
    } ps[] = {
        { "P", " POR FAIXA ETÁRIA", 0 },
        { "A", " ANUAL", 12 },
        { "S", " SEMESTRAL", 6 },
        { "T", " TRIMESTRAL", 3 },
        { "B", " BIANUAL", 24 },
        { "X", " (NÃO DEFINIDO)", 0 },
        { "", " (NÃO DEFINIDO)", 0 },
        { "A ", " ANUAL", 12 },
    };
    for (const P& p : ps) {
        // The expected texts hold accents, so the literals are read as UTF-8; Latin-1 would turn
        // each accented letter into two characters.
        const auto v = E::periodicidade(QString::fromUtf8(p.codigo));
        EXPECT_EQ(E::textoEscopo(v), QString::fromUtf8(p.escopo)) << p.codigo;
        EXPECT_EQ(E::meses(v), p.meses) << p.codigo;
    }
    // The editor has its own wording: the same value reads " POR FAIXA ETÁRIA" in the scope and
    // "Por faixa etária" here.
    EXPECT_EQ(E::textoEditor(E::Periodicidade::PorFaixaEtaria), QStringLiteral("Por faixa etária"));

    // The value is a QVariant so that a null column can stand beside the numbers. 1, 4, 5 and 6
    // have a text; 0, 2, 3 and null share the undefined one.
    struct A {
        QVariant valor;
        const char* texto;
    } as[] = {
        { 1, "Não mostrar Mensagem" },
        { 4, "Apto para trabalhar em Altura" },
        { 5, "Apto para trabalhar em Altura e Espaço Confinado" },
        { 6, "Apto para trabalhar em Espaço Confinado" },
        { 0, "(NÃO DEFINIDO)" },
        { 2, "(NÃO DEFINIDO)" },
        { 3, "(NÃO DEFINIDO)" },
        { QVariant(), "(NÃO DEFINIDO)" },
    };
    // toInt() of the null variant prints 0, so a failure there shows the same number as the row
    // with a real 0.
    for (const A& a : as)
        EXPECT_EQ(E::texto(E::mensagemAltura(a.valor)), QString::fromUtf8(a.texto)) << a.valor.toInt();

    EXPECT_EQ(E::texto(E::ocorrencia(QStringLiteral("I"))), QStringLiteral("Intermitente"));
    // A letter outside the set maps to the undefined member and does not throw.
    EXPECT_EQ(E::ocorrencia(QStringLiteral("Z")), E::Ocorrencia::NaoDefinida);
    EXPECT_EQ(E::texto(E::grau(QStringLiteral("M"))), QStringLiteral("Médio"));
    // A round trip: the letter becomes a value and the value gives the same letter back.
    EXPECT_EQ(E::codigo(E::grau(QStringLiteral("G"))), QStringLiteral("G"));

    // Of the codes tried, only "A" reads as an update. Empty, blank and unknown ones all read as
    // the first elaboration.
    for (const char* t : { "", "E", "X", " " })
        EXPECT_EQ(E::textoTipoRevisao(QString::fromLatin1(t)), QStringLiteral("ELABORAÇÃO")) << t;
    EXPECT_EQ(E::textoTipoRevisao(QStringLiteral("A")), QStringLiteral("ATUALIZAÇÃO"));
    // The test is for exactly 1, not for non-zero: 2 gives NÃO, as do 0 and null.
    EXPECT_EQ(E::simNao(1), QStringLiteral("SIM"));
    for (const QVariant& v : { QVariant(0), QVariant(2), QVariant() })
        EXPECT_EQ(E::simNao(v), QStringLiteral("NÃO"));
}

// The initial letters of the descriptions differ from the order of creation, so the result also
// proves the sort: "A DURANTE" is made third and comes first.
TEST_F(EscopoPCMSOTest, SetoresDoAnoBaseComDesativadosNoPeriodo)
{
    const int a = zktest::makeClient(db());
    const int ativo = zktest::makeSector(db(), a, { { "DESCRICAO", "B ATIVO" }, { "PRONTO_IMPRESSAO", "S" } });
    // Deactivated on 31/12/2023, one day before the period starts on 01/01/2024, so it must be
    // left out.
    const int antes = zktest::makeSector(
        db(), a, { { "DESCRICAO", "C ANTES" }, { "DESATIVADO", 1 }, { "DATA_DESATIVACAO", dia(2023, 12, 31) } });
    // Deactivated on 01/03/2024, inside the period, so it is listed but flagged.
    const int durante = zktest::makeSector(
        db(), a, { { "DESCRICAO", "A DURANTE" }, { "DESATIVADO", 1 }, { "DATA_DESATIVACAO", dia(2024, 3, 1) } });
    // Deactivated with no date: nothing places it inside the period, and it is left out.
    const int semData = zktest::makeSector(db(), a, { { "DESCRICAO", "D SEM DATA" }, { "DESATIVADO", 1 } });
    const int semGrupo = zktest::makeSector(db(), a, { { "DESCRICAO", "E SEM GRUPO" } });
    // All four get a group of 2024, so antes and semData can be missing only because of their
    // deactivation.
    for (int s : { ativo, antes, durante, semData })
        grupo(db(), a, s, 2024, QStringLiteral("G"));
    // A second group in the same sector and year must not list the sector twice.
    grupo(db(), a, ativo, 2024, QStringLiteral("G2"));
    grupo(db(), a, semGrupo, 2023, QStringLiteral("OUTRO ANO"));

    const auto setores = E::setoresDoAnoBase(db(), a, 2024, QDate(2024, 1, 1));
    // Fatal, so that the indexes below are valid.
    ASSERT_EQ(setores.size(), 2);
    EXPECT_EQ(setores[0].codigo, durante);
    EXPECT_TRUE(setores[0].desativadoNoPeriodo);
    EXPECT_EQ(setores[1].codigo, ativo);
    EXPECT_FALSE(setores[1].desativadoNoPeriodo);
    EXPECT_EQ(setores[1].prontoImpressao, QStringLiteral("S"));
}

TEST_F(EscopoPCMSOTest, ConfiguracaoAsoDoGrupo)
{
    const int a = zktest::makeClient(db());
    // The blanks around the name check that the configuration returns it trimmed.
    const int s = zktest::makeSector(db(), a, { { "DESCRICAO", "  USINAGEM  " } });
    // The extra pairs set columns of the group. One mark holds 2, a value that is neither 0 nor 1.
    const int g = grupo(db(), a, s, 2024, QStringLiteral("G"), {},
        { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("S") },
            { QStringLiteral("OBS_ASO_APTO_TRAB_ALT"), 5 }, { QStringLiteral("TESTE_EQUILIBRIO"), 1 },
            { QStringLiteral("APTO_TRAB_IND_ALIM"), 2 }, { QStringLiteral("APTO_OPE_PLATAFORMA_TRAF_AEREO"), 1 } });
    const auto cfg = E::configuracaoAso(db(), g);
    ASSERT_TRUE(cfg.has_value());
    EXPECT_EQ(cfg->periodicidade, QStringLiteral(" SEMESTRAL"));
    EXPECT_EQ(cfg->altura, QStringLiteral("Apto para trabalhar em Altura e Espaço Confinado"));
    // Two mark columns hold 1 and give the two SIM. The one with 2 reads NÃO, like the columns
    // that were not set.
    const QStringList esperado = { "SIM", "NÃO", "NÃO", "NÃO", "NÃO", "NÃO", "NÃO", "NÃO", "SIM" };
    EXPECT_EQ(cfg->marcas, esperado);
    // Marks and labels are separate lists, so their lengths must agree for a mark to be shown
    // beside its label.
    EXPECT_EQ(cfg->marcas.size(), E::rotulosMarcasAso().size());
    EXPECT_EQ(cfg->setor, QStringLiteral("USINAGEM"));
    EXPECT_FALSE(E::configuracaoAso(db(), g + 1000).has_value());
}

TEST_F(EscopoPCMSOTest, InformacoesDoSetorCriadasUmaVezSo)
{
    const int a = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), a);
    // True means that the row was missing and has just been created.
    EXPECT_TRUE(E::garanteInformacoesSetor(db(), a, s));
    // Text is written between the two calls so that a second call that replaced or cleared the row
    // would be noticed.
    Sql::exec(db(), QStringLiteral("UPDATE ESCOPO_INF_SETORES SET INFORMACOES = 'TEXTO' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), a } });
    EXPECT_FALSE(E::garanteInformacoesSetor(db(), a, s));
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), a } }),
        1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT INFORMACOES FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), a } })
                  .toByteArray(),
        QByteArray("TEXTO"));
}

TEST_F(EscopoPCMSOTest, ProntoParaImpressaoAlterna)
{
    const int a = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), a);
    // The call returns the new state. The sector was built without the flag, so the first call
    // gives S and the second turns it back to N.
    EXPECT_EQ(E::alternaProntoImpressao(db(), a, s), QStringLiteral("S"));
    EXPECT_EQ(E::alternaProntoImpressao(db(), a, s), QStringLiteral("N"));
}

TEST_F(EscopoPCMSOTest, ProcuraDeAgentesPorLetraDaPagina)
{
    // The description is also bound to the ordering column, so the results sort by the same text
    // that is searched.
    const auto agente = [&](int id, const char* risco, const char* desc, const QVariant& esocial) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL) VALUES (1, :I, :R, :D, :D, :E)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("R"), QString::fromLatin1(risco) },
                { QStringLiteral("D"), QString::fromUtf8(desc) }, { QStringLiteral("E"), esocial } });
    };
    // A null that keeps the string type, so it is bound to the text column as a null and not as an
    // empty string.
    const QVariant semCodigo(QMetaType::fromType<QString>());
    agente(501, "S", "TRABALHO PENOSO", semCodigo);
    agente(502, "S", "JORNADA EXTENUANTE", QStringLiteral("05.01.001"));
    agente(503, "R", "ELETRICIDADE", semCodigo);
    agente(504, "F", "RUÍDO CONTÍNUO", QStringLiteral("02.01.001"));

    EXPECT_EQ(E::letraDaPagina(6), QStringLiteral("S"));
    EXPECT_EQ(E::letraDaPagina(5), QStringLiteral("R"));
    EXPECT_EQ(E::letraDaPagina(7), QStringLiteral("T"));
    // A page without a risk letter gives an empty string.
    EXPECT_TRUE(E::letraDaPagina(10).isEmpty());

    // Reduces the result to ids but keeps its order, which the comparisons below check too. The
    // company 1 matches the one in the insert.
    const auto ids = [&](const QString& letra, E::ProcuraAgente modo, const QString& texto, bool so) {
        QList<int> r;
        for (const auto& a : E::procuraAgentes(db(), 1, letra, modo, texto, so))
            r << a.idAgente;
        return r;
    };
    using M = E::ProcuraAgente;
    // No text means no filter. JORNADA sorts before TRABALHO, hence 502 before 501.
    EXPECT_EQ(ids(QStringLiteral("S"), M::Descricao, QString(), false), (QList<int> { 502, 501 }));
    EXPECT_EQ(ids(QStringLiteral("S"), M::Descricao, QStringLiteral("penoso"), false), (QList<int> { 501 }));
    // The last argument keeps only agents with an eSocial code, which drops 501.
    EXPECT_EQ(ids(QStringLiteral("S"), M::Descricao, QString(), true), (QList<int> { 502 }));
    // Only the digits of a code search count: "x501" searches for 501. With "abc" below no digit
    // is left, so nothing is filtered and both agents return.
    EXPECT_EQ(ids(QStringLiteral("S"), M::Codigo, QStringLiteral("x501"), false), (QList<int> { 501 }));
    EXPECT_EQ(ids(QStringLiteral("S"), M::Codigo, QStringLiteral("abc"), false), (QList<int> { 502, 501 }));
    EXPECT_EQ(ids(QStringLiteral("S"), M::CodigoESocial, QStringLiteral("05.01"), false), (QList<int> { 502 }));
    // Unaccented lower case finds "RUÍDO CONTÍNUO", so the search ignores both accents and case.
    EXPECT_EQ(ids(QStringLiteral("F"), M::Descricao, QStringLiteral("ruido continuo"), false), (QList<int> { 504 }));
    // A quote in the text is a value, not SQL.
    EXPECT_TRUE(ids(QStringLiteral("S"), M::Descricao, QStringLiteral("' OR 1=1 --"), false).isEmpty());
}
