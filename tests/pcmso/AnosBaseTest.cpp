// Base years: the first one, the period checks, the states, the start of the
// next years with their copies, and the deletion of the last year.
#include "pcmso/AnosBase.h"
#include "AnosBaseFixture.h"
#include "core/AjustesAbertura.h"
#include "core/GeralPCMSO.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Transaction.h"
#include "registry/clients/ClienteRegras.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace escopoteste;
namespace A = AnosBase;
namespace Sql = zk::data::Sql;

class AnosBaseTest : public zktest::DbTest {
protected:
    // Turns a refusal into its text so that it can be compared. Only ValidationError is caught;
    // another exception passes through and fails the test.
    QString mensagem(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        // An empty text means that the call was accepted.
        return QString();
    }
};

// A client met for the first time gets the programme year that holds today,
// not a year long past: from the start month (and day, when the month has
// it), with the year before while today is still before this year's start.
TEST(AnosBasePrimeiro, AnoQueContemHoje)
{
    // A month or day of 0 means not set. With a start in month 12, 30/11/2026 comes before
    // 01/12/2026 and so belongs to 2025, while 28/12/2026 belongs to 2026. A start on 15 March
    // changes the year exactly on that day: the 14th still gives 2025.
    struct Caso {
        int mes, dia;
        QDate hoje;
        int ano;
    } casos[] = {
        { 12, 0, QDate(2026, 12, 28), 2026 },
        { 12, 0, QDate(2026, 11, 30), 2025 },
        { 1, 0, QDate(2026, 1, 1), 2026 },
        { 3, 15, QDate(2026, 3, 14), 2025 },
        { 3, 15, QDate(2026, 3, 15), 2026 },
        { 4, 31, QDate(2026, 4, 1), 2026 }, // a day April lacks: its first
        { 0, 0, QDate(2026, 6, 1), 2026 }, // no start month: the calendar year
    };
    for (const Caso& k : casos)
        EXPECT_EQ(Geral2::PrimeiroAnoBase(k.mes, k.dia, k.hoje), k.ano) << k.mes << "/" << k.dia << " " << k.hoje.toString().toStdString();
}

TEST_F(AnosBaseTest, PrimeiroAnoBaseDoMesDeEntrega)
{
    struct Caso {
        int mes;
        QDate hoje;
        int ano;
        QDate inicio, fim;
    } casos[] = {
        { 12, QDate(2026, 12, 28), 2026, QDate(2026, 12, 1), QDate(2027, 11, 30) },
        { 12, QDate(2026, 11, 15), 2025, QDate(2025, 12, 1), QDate(2026, 11, 30) },
        { 1, QDate(2026, 12, 28), 2026, QDate(2026, 1, 1), QDate(2026, 12, 31) },
        { 3, QDate(2026, 3, 1), 2026, QDate(2026, 3, 1), QDate(2027, 2, 28) },
    };
    // The period runs twelve months from the first day of the start month: a start on 01/12/2026
    // ends on 30/11/2027, and one on 01/03/2026 ends on 28/02/2027. Each case has its own client,
    // because the first year is only created for a client without any.
    for (const Caso& k : casos) {
        const int cli = zktest::makeClient(db(), { { "MES_PPRA", k.mes } });
        Geral2::ProcessaAjustesPCMSO2017(db(), cli, k.hoje); // false: the start day is not set, the period stays
        const auto anos = A::anosBase(db(), cli);
        ASSERT_EQ(anos.size(), 1) << k.mes;
        EXPECT_EQ(anos[0].anoBase, k.ano) << k.mes;
        EXPECT_EQ(anos[0].inicio, k.inicio) << k.mes;
        EXPECT_EQ(anos[0].fim, k.fim) << k.mes;
        // Type "E" marks the first base year; the years started from an earlier one get "A".
        EXPECT_EQ(anos[0].tipo, QStringLiteral("E")) << k.mes;
    }
    // A client that has base years keeps them as they are.
    const int antigo = zktest::makeClient(db(), { { "MES_PPRA", 12 } });
    // The first call creates 2018. The second, eight years later, must neither add a year nor move
    // the one that exists.
    Geral2::ProcessaAjustesPCMSO2017(db(), antigo, QDate(2018, 12, 5));
    EXPECT_TRUE(Geral2::ProcessaAjustesPCMSO2017(db(), antigo, QDate(2026, 12, 28)));
    const auto anos = A::anosBase(db(), antigo);
    ASSERT_EQ(anos.size(), 1);
    EXPECT_EQ(anos[0].anoBase, 2018);
}

TEST_F(AnosBaseTest, IncluiSoParaClienteSemAnoBase)
{
    const int cli = zktest::makeClient(db(), { { "MES_PPRA", 12 } });
    // A description made only of blanks counts as missing.
    EXPECT_EQ(mensagem([&] { A::incluiPrimeiro(db(), cli, QStringLiteral("  ")); }),
        QStringLiteral("Favor informar a descrição"));
    const int id = A::incluiPrimeiro(db(), cli, QStringLiteral("CLIENTE DE TESTE"), QDate(2026, 12, 28));
    const auto anos = A::anosBase(db(), cli);
    ASSERT_EQ(anos.size(), 1);
    EXPECT_EQ(anos[0].idPCMSO, id);
    EXPECT_EQ(anos[0].anoBase, 2026);
    EXPECT_EQ(anos[0].tipo, QStringLiteral("E"));
    // The period stays empty here although the client has a start month. Only the year number is
    // derived from it.
    EXPECT_FALSE(anos[0].inicio.isValid());
    // The refusal depends on the client already having a year, whatever the new description is.
    EXPECT_EQ(mensagem([&] { A::incluiPrimeiro(db(), cli, QStringLiteral("OUTRO")); }), A::kJaTemAnoBase);
    EXPECT_EQ(A::anosBase(db(), cli).size(), 1);
    // Without a start month: the calendar year.
    const int semMes = zktest::makeClient(db());
    A::incluiPrimeiro(db(), semMes, QStringLiteral("SEM MÊS"), QDate(2026, 6, 1));
    // value(0) returns a default entry if the list is empty, so a missing year fails the
    // comparison instead of crashing.
    EXPECT_EQ(A::anosBase(db(), semMes).value(0).anoBase, 2026);
}

// The period and revision type the operator gives the first base year stay
// through what a restart and the client registry do afterwards: the start-up
// fix-ups, the PCMSO context every screen reads, and a save of the client
// that leaves its start month and day alone. Only a change of those
// recomputes the period.
TEST_F(AnosBaseTest, PeriodoETipoDoOperadorSobrevivemAoReinicioEAoCliente)
{
    auto& c = db();
    // The client is saved through its registry rules and not by plain SQL, because the test is
    // about what those rules do to the period in later saves.
    ClienteRegras::Entrada e;
    e.campos = { { QStringLiteral("ID_CLIENTE"), Sql::nextId(c, QStringLiteral("CODIGO_CLIENTE")) },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("529.982.247-25") },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE NOVO") }, { QStringLiteral("ATIVO"), QStringLiteral("S") },
        { QStringLiteral("COORDENACAO_TIPO"), 1 }, { QStringLiteral("TPINSC"), 2 }, { QStringLiteral("ES_PRODUCAO"), 2 },
        { QStringLiteral("MES_PPRA"), 12 }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } };
    // An activity of the delivered catalogue whose economic sector exists.
    e.cnae = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 a.CODIGO FROM CNAE a WHERE EXISTS (SELECT 1 FROM SETOR_ECONOMICO s "
                       "WHERE s.CODIGO_SETOR_ECONOMICO = SUBSTRING(a.CODIGO FROM 1 FOR 2)) ORDER BY a.CODIGO"))
                 .toString();
    // An empty catalogue would make the save below fail for a reason that has nothing to do with
    // the period, so the test stops here.
    ASSERT_FALSE(e.cnae.isEmpty());
    e.risco = 3;
    ClienteRegras::Contexto novo;
    // Marks the first save as an inclusion. The later saves pass an empty context and so are
    // alterations.
    novo.incluindo = true;
    const int cli = ClienteRegras::salva(c, e, novo).idCliente;

    // The scope screen's opening gives the client its first base year.
    Geral2::ProcessaAjustesPCMSO2017(c, cli, QDate(2026, 12, 28));
    A::AnoBase ano = A::anosBase(c, cli).value(0);
    ASSERT_EQ(ano.anoBase, 2026);
    EXPECT_EQ(ano.inicio, QDate(2026, 12, 1));
    // The operator's start, the 15th, differs from the start day 1 stored with the client. If a
    // later step recomputed the period, it would go back to 1 December and be noticed.
    A::alteraPeriodo(c, ano, QDate(2026, 12, 15), QDate(2027, 12, 14));

    // Reads the year from the database again on each call, so every step is checked on what is
    // stored. The size check also catches a step that adds a second year.
    const auto confere = [&](const char* passo, const QDate& inicio, const QDate& fim) {
        const A::AnoBase a = A::anosBase(c, cli).value(0);
        EXPECT_EQ(a.inicio, inicio) << passo;
        EXPECT_EQ(a.fim, fim) << passo;
        EXPECT_EQ(a.tipo, QStringLiteral("E")) << passo;
        EXPECT_EQ(A::anosBase(c, cli).size(), 1) << passo;
    };
    // A restart: the fix-ups of the first show, then the context the main
    // window and the screens read.
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(c, QDateTime(QDate(2026, 12, 29), QTime(8, 0))).isEmpty());
    // Reading the context must not change the period either, so it runs before the check and not
    // after it.
    Geral2::ContextoPCMSO(c, cli);
    confere("reinício", QDate(2026, 12, 15), QDate(2027, 12, 14));

    // The client saved with another trade name.
    const auto salvaCom = [&](const QString& col, const QVariant& v) {
        // Each save starts from the original input and changes one column, which keeps the trade
        // name test apart from the start day test.
        ClienteRegras::Entrada x = e;
        x.campos[col] = v;
        // The stored row is loaded right before the save, so it reflects what the earlier steps
        // wrote.
        x.carregados = zk::data::loadRow(c, QStringLiteral("CLIENTE"), { { QStringLiteral("ID_CLIENTE"), cli } });
        ClienteRegras::salva(c, x, {});
    };
    salvaCom(QStringLiteral("FANTASIA"), QStringLiteral("NOVO"));
    confere("cliente gravado", QDate(2026, 12, 15), QDate(2027, 12, 14));

    // A new start day is the operator's own change of the period.
    salvaCom(QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 10);
    // Start month 12 and the new day 10 give 10/12/2026 to 09/12/2027, which replaces the
    // operator's 15th.
    confere("dia inicial alterado", QDate(2026, 12, 10), QDate(2027, 12, 9));
}

TEST(AnosBasePeriodo, ChecagensEmOrdem)
{
    // The stored start against which the new dates are compared; the accepted cases keep it as
    // their own start.
    const QDate gravado(2024, 1, 1);
    // The length is the difference in days and both limits are inclusive: 364 and 732 pass, 363
    // and 733 do not. A full ordinary year from its first to its last day differs by 364. The date
    // 30/12/1899 counts as no date. Where two rules are broken, the earlier check gives the
    // message, as in the last case, which is also far too short.
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        const char* mensagem; // empty: accepted
        const char* campo;
    } casos[] = {
        { "364 days", gravado, gravado.addDays(364), "", "" },
        { "732 days", gravado, gravado.addDays(732), "", "" },
        { "363 days", gravado, gravado.addDays(363),
            "A diferença mínima entre as Datas Inicial e Final deve ser de 1 ano. ", "FIM" },
        { "733 days", gravado, gravado.addDays(733),
            "A diferença máxima entre as Datas Inicial e Final deve ser de 2 anos. ", "FIM" },
        { "start before the stored start", gravado.addDays(-1), gravado.addDays(400),
            "Data Inicial informada menor que Data Início do PCMSO: 01/01/2024", "INICIO" },
        { "end before the stored start", gravado.addDays(10), gravado.addDays(-1),
            "Data Final informada menor que Data Início do PCMSO: 01/01/2024", "FIM" },
        { "no start", QDate(), gravado.addDays(400), "Data Inicial Inválida ou Inexistente", "INICIO" },
        { "zero start", QDate(1899, 12, 30), gravado.addDays(400), "Data Inicial Inválida ou Inexistente", "INICIO" },
        { "no end", gravado, QDate(), "Data Final Inválida ou Inexistente", "FIM" },
        // The start check comes before the length checks.
        { "start before and too short", gravado.addDays(-1), gravado.addDays(10),
            "Data Inicial informada menor que Data Início do PCMSO: 01/01/2024", "INICIO" },
    };
    for (const Caso& k : casos) {
        // Both stay empty when nothing is thrown, which is what the accepted cases have in the
        // table.
        QString msg, campo;
        try {
            A::validaPeriodo(gravado, k.inicio, k.fim);
        } catch (const zk::ValidationError& e) {
            msg = e.message();
            // The field tells the screen which of the two dates to point at, so it is checked
            // together with the message.
            campo = e.field();
        }
        EXPECT_EQ(msg, QString::fromUtf8(k.mensagem)) << k.nome;
        EXPECT_EQ(campo, QString::fromLatin1(k.campo)) << k.nome;
    }
    // Without a stored start only the dates and the length count.
    EXPECT_NO_THROW(A::validaPeriodo(QDate(), QDate(2020, 5, 1), QDate(2021, 4, 30)));
}

TEST_F(AnosBaseTest, AlteraPeriodoRecusaMudancaDeOutraEstacao)
{
    const int cli = zktest::makeClient(db());
    anoBase(db(), cli, 2024, dia(2024, 1, 1), dia(2024, 12, 31));
    // This copy is taken before the other station writes and is out of date from then on.
    const A::AnoBase ano = A::anosBase(db(), cli).last();
    // A second connection to the same database file plays the other station.
    zk::data::Connection outra;
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    Sql::exec(outra, QStringLiteral("UPDATE PCMSO SET DATA_FIM = :F WHERE ID_PCMSO = :P"),
        { { QStringLiteral("F"), dia(2025, 1, 31) }, { QStringLiteral("P"), ano.idPCMSO } });
    // The copy says the year ends on 31/12/2024 while the row now says 31/01/2025. The change is
    // refused even though it asks for that same new end, because the comparison is with what was
    // read and not with what is wanted.
    EXPECT_THROW(A::alteraPeriodo(db(), ano, QDate(2024, 2, 1), QDate(2025, 1, 31)), zk::ConflictError);
    const A::AnoBase relido = A::anosBase(db(), cli).last();
    // With a fresh copy the same change goes through, so the refusal came from the old values
    // alone.
    A::alteraPeriodo(db(), relido, QDate(2024, 2, 1), QDate(2025, 1, 31));
    EXPECT_EQ(A::anosBase(db(), cli).last().inicio, QDate(2024, 2, 1));
}

TEST(AnosBaseSituacao, EstadosDoAnoSelecionado)
{
    // Two years of client 5, in ascending order. The last entry of the list is the current one.
    const QVector<A::AnoBase> anos = { { 10, 5, 2022, {}, {}, {}, {}, 0 }, { 11, 5, 2023, {}, {}, {}, {}, 0 } };
    // Without a selection the last year is taken. An older year is closed until it is unlocked;
    // unlocked, it becomes valid but still offers no additional information. The unlock makes no
    // difference to the last year, which is editable anyway. The panel shows the year number only
    // for a valid year, and the data line names the year only when the panel says "ENCERRADO".
    struct Caso {
        const char* nome;
        QVector<A::AnoBase> anos;
        std::optional<int> sel;
        bool liberado;
        A::Estado estado;
        bool valido, informacoes;
        const char* painel;
        const char* dados;
        int idSel;
    } casos[] = {
        { "none", {}, std::nullopt, false, A::Estado::Nulo, false, false, "NULO", "NENHUM PCMSO CADASTRADO", 0 },
        { "last by default", anos, std::nullopt, false, A::Estado::Editavel, true, true, "2023",
            "  PCMSO: <11>   Cliente: <5> ACME", 11 },
        { "older", anos, 10, false, A::Estado::Encerrado, false, false, "ENCERRADO",
            " Ano Base: 2022  PCMSO: <10>   Cliente: <5> ACME", 10 },
        { "older unlocked", anos, 10, true, A::Estado::Liberado, true, false, "2022",
            "  PCMSO: <10>   Cliente: <5> ACME", 10 },
        { "last while unlocked", anos, 11, true, A::Estado::Editavel, true, true, "2023",
            "  PCMSO: <11>   Cliente: <5> ACME", 11 },
    };
    for (const Caso& k : casos) {
        const A::Situacao s = A::situacao(k.anos, k.sel, k.liberado, QStringLiteral("ACME"));
        EXPECT_EQ(s.estado, k.estado) << k.nome;
        EXPECT_EQ(s.pcmsoValido, k.valido) << k.nome;
        EXPECT_EQ(s.informacoesAdicionais, k.informacoes) << k.nome;
        EXPECT_EQ(s.painel, QString::fromLatin1(k.painel)) << k.nome;
        EXPECT_EQ(s.dados, QString::fromLatin1(k.dados)) << k.nome;
        EXPECT_EQ(s.idPCMSOSel, k.idSel) << k.nome;
    }
}

TEST(AnosBaseNovo, Repeticoes)
{
    // From 2022 to 2025 three years are missing: 2023, 2024 and 2025. The result does not drop
    // below 1, so a client already in the current year, or ahead of it, can still start one more.
    EXPECT_EQ(A::repeticoes(2022, 2025), 3);
    EXPECT_EQ(A::repeticoes(2025, 2025), 1);
    EXPECT_EQ(A::repeticoes(2026, 2025), 1);
}

namespace {

// Returns the group's row by column name, so that two groups can be compared column by column. The
// group must exist, since the first row is read without a check.
QVariantMap linhaGrupo(zk::data::Connection& c, int idEscopo)
{
    const auto rs = Sql::rows(
        c, QStringLiteral("SELECT * FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"), { { QStringLiteral("E"), idEscopo } });
    QVariantMap r;
    for (int i = 0; i < rs.front().count(); ++i)
        r.insert(rs.front().fieldName(i), rs.front().value(i));
    return r;
}

} // namespace

// Gives the client two base years, 2021 and 2022, with one group in each. The 2022 group has two
// functions, filled columns and a row in the dependant tables, so a copy has something to lose in
// each place.
class NovoAnoBaseTest : public AnosBaseTest {
protected:
    void SetUp() override
    {
        AnosBaseTest::SetUp();
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME LTDA" } });
        setor = zktest::makeSector(db(), cli);
        f1 = zktest::makeFunction(db(), cli);
        f2 = zktest::makeFunction(db(), cli);
        // The periods begin on 1 March, so they end on the last day of February and the copies
        // have to cope with leap years.
        anoBase(db(), cli, 2021, dia(2021, 3, 1), dia(2022, 2, 28));
        anoBase(db(), cli, 2022, dia(2022, 3, 1), dia(2023, 2, 28));
        QVariantMap marcas;
        // The flags are found by name in the list of copied columns instead of being written out,
        // so a new flag of this kind is set here without a change to the test.
        for (const QString& col : A::colunasCopiadasDoGrupo())
            if (col.startsWith(QLatin1String("APTO")) || col.startsWith(QLatin1String("INAPTO"))
                || col == QLatin1String("TESTE_EQUILIBRIO"))
                marcas.insert(col, 1);
        // These columns do not match the name test above and get values of several types: a
        // number, text, binary content and a date. A column the copy forgot would differ from its
        // source.
        marcas.insert(QStringLiteral("OBS_ASO_APTO_TRAB_ALT"), 5);
        marcas.insert(QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("S"));
        marcas.insert(QStringLiteral("OBSERVACOES"), QStringLiteral("USAR PROTETOR"));
        marcas.insert(QStringLiteral("OBS_FORMATACAO_PCMSO"), QByteArray("{\\rtf1 NOTA}"));
        marcas.insert(QStringLiteral("DESC_SETOR"), QStringLiteral("GALPÃO"));
        marcas.insert(QStringLiteral("DATA_VENCIMENTO"), dia(2023, 5, 1));
        fonte = grupo(db(), cli, setor, 2022, QStringLiteral("SOLDA"), { f1, f2 }, marcas);
        dependentes(db(), fonte);
        // A group of the older year, which must not turn up in the new years.
        grupo(db(), cli, setor, 2021, QStringLiteral("ANTIGO"), { f1 });
    }

    int cli = 0, setor = 0, f1 = 0, f2 = 0, fonte = 0;
};

TEST_F(NovoAnoBaseTest, AtrasadoAteOAnoCorrenteComCopiaCompleta)
{
    QStringList falhas;
    // The last year is 2022 and the current one 2025, so three years are made in one call. The
    // function passed in receives the message of a repetition that fails.
    const QVector<int> criados = A::iniciaNovoAnoBase(db(), cli, 2022, 2025, [&](const QString& m) { falhas << m; });
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_EQ(criados, (QVector<int> { 2023, 2024, 2025 }));
    const auto anos = A::anosBase(db(), cli);
    ASSERT_EQ(anos.size(), 5);
    // Start and end each move on by one year, and the end follows the length of February: after
    // 28/02/2023 comes 29/02/2024, then 28/02/2025.
    struct Periodo {
        int ano;
        QDate inicio, fim;
    } periodos[] = {
        { 2023, QDate(2023, 3, 1), QDate(2024, 2, 29) },
        { 2024, QDate(2024, 3, 1), QDate(2025, 2, 28) },
        { 2025, QDate(2025, 3, 1), QDate(2026, 2, 28) },
    };
    const QVariantMap origem = linhaGrupo(db(), fonte);
    for (int i = 0; i < 3; ++i) {
        // The list is in year order and begins with 2021 and 2022, so the new years start at index
        // 2.
        const A::AnoBase& a = anos[i + 2];
        EXPECT_EQ(a.anoBase, periodos[i].ano);
        EXPECT_EQ(a.inicio, periodos[i].inicio) << a.anoBase;
        EXPECT_EQ(a.fim, periodos[i].fim) << a.anoBase;
        EXPECT_EQ(a.tipo, QStringLiteral("A"));
        // The description is the client's name, not the text "CLIENTE" that the builder wrote into
        // the earlier years.
        EXPECT_EQ(a.descricao, QStringLiteral("ACME LTDA"));
        // Each year has the one group of 2022 (the 2021 group is not copied).
        const auto grupos = Sql::rows(db(),
            QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND "
                           "ANO_BASE = :A"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("A"), a.anoBase } });
        ASSERT_EQ(grupos.size(), 1u) << a.anoBase;
        const int novo = grupos.front().value(0).toInt();
        const QVariantMap copia = linhaGrupo(db(), novo);
        // Each of the three years is compared with the group of 2022, so a value lost in any of
        // the steps shows up.
        for (const QString& col : A::colunasCopiadasDoGrupo())
            EXPECT_TRUE(zk::data::sameColumnValue(copia.value(col), origem.value(col)))
                << col.toStdString() << " " << a.anoBase;
        // The group's own dates are not copied: they take the period of the new year.
        EXPECT_EQ(copia.value(QStringLiteral("DATA_INICIO")).toDate(), periodos[i].inicio);
        EXPECT_EQ(copia.value(QStringLiteral("DATA_FIM")).toDate(), periodos[i].fim);
        const QVariantMap e { { QStringLiteral("E"), novo } };
        EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"), e), 2);
        EXPECT_EQ(conta(db(),
                      QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND "
                                     "MESES_PERIODICIDADE = 12 AND ID_CONVENIO = 7"),
                      e),
            1);
        EXPECT_EQ(conta(db(),
                      QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E AND "
                                     "INTENSIDADE = 'C' AND GRAU_DE_RISCO = 'G'"),
                      e),
            1);
        // All but one of these values come from the source. NRPROCJUD is '123' there and must be
        // empty in the copy.
        EXPECT_EQ(conta(db(),
                      QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :E AND "
                                     "LIMITE_TOLERANCIA = 85 AND NRPROCJUD IS NULL"),
                      e),
            1);
        // The join requires the equipment row and its agent to be in the new group. It would give
        // 0 if the copied row still pointed at the agent of the source group.
        EXPECT_EQ(conta(db(),
                      QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC_EPI p JOIN "
                                     "ESCOPO_TABELA24_AGE_NOC n ON n.ID_CODIGO = p.ID_CODIGO WHERE "
                                     "p.ID_ESCOPO = :E AND n.ID_ESCOPO = :E AND p.EPI_EFIC = 1"),
                      e),
            1);
    }
}

TEST_F(NovoAnoBaseTest, GrupoJaExistenteNoAnoNovoNaoDuplica)
{
    // The new year already has the group (same sector and description) with one of the functions.
    anoBase(db(), cli, 2023, dia(2023, 3, 1), dia(2024, 2, 29));
    // It has only f1, while the 2022 group it will be matched with has f1 and f2.
    const int existente = grupo(db(), cli, setor, 2023, QStringLiteral("SOLDA"), { f1 });
    dependentes(db(), existente);
    // Removes the year but leaves its group in place, so that the year can be created again and
    // meets an existing group.
    Sql::exec(db(), QStringLiteral("DELETE FROM PCMSO WHERE ANO_BASE = 2023"));
    EXPECT_EQ(A::criaProximoAnoBase(db(), cli, 2022), 2023);
    const QVariantMap e { { QStringLiteral("E"), existente } };
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ANO_BASE = 2023")), 1);
    // The missing function f2 is added to the existing group and f1 is not entered a second time.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"), e), 2);
    // These tables already had one row each for this group, and the copy must not add another.
    for (const char* t :
        { "ESCOPO_EXAMES", "ESCOPO_RISCOS_AGENTES", "ESCOPO_TABELA24_AGE_NOC", "ESCOPO_TABELA24_AGE_NOC_EPI" })
        EXPECT_EQ(
            conta(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ESCOPO = :E").arg(QLatin1String(t)), e), 1)
            << t;
}

TEST_F(NovoAnoBaseTest, RepeticaoQueFalhaNaoDeixaNadaEAProximaSegue)
{
    // The first insert of a base year 2023 fails once, as a database error would.
    Sql::exec(db(), QStringLiteral("CREATE SEQUENCE ZK_TESTE_FALHA"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // A sequence is not set back by a rollback in Firebird. The first insert gets 1 and fails, the
    // next gets 2 and passes, so exactly one attempt fails. The trigger sits on the function
    // links, which means the failure comes while a year's copy is already under way.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA FOR ESCOPO_FUNCOES BEFORE INSERT AS BEGIN "
                       "IF (GEN_ID(ZK_TESTE_FALHA, 1) = 1) THEN EXCEPTION ZK_TESTE_FALHA; END"));
    const int pcmsoAntes = conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO"));
    const int gruposAntes = conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO"));
    QStringList falhas;
    // There are three repetitions: the first fails, the second makes 2023 and the third 2024. The
    // failed one is not made up for, so 2025 is not reached.
    const QVector<int> criados = A::iniciaNovoAnoBase(db(), cli, 2022, 2025, [&](const QString& m) { falhas << m; });
    EXPECT_EQ(falhas.size(), 1);
    EXPECT_EQ(criados, (QVector<int> { 2023, 2024 }));
    // Two new years and two new groups show that the failed repetition left neither behind.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO")), pcmsoAntes + 2);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO")), gruposAntes + 2);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ANO_BASE = 2023")), 1);
}

TEST_F(NovoAnoBaseTest, Recusas)
{
    // The last year is 2022, so 2021 may not be the starting point.
    EXPECT_EQ(mensagem([&] { A::verificaNovoAnoBase(db(), cli, 2021); }),
        QStringLiteral("O Ano Base lançado neste PCMSO não é o último lançado"));
    const int outro = zktest::makeClient(db());
    EXPECT_EQ(mensagem([&] { A::verificaNovoAnoBase(db(), outro, 2022); }),
        QStringLiteral("Não existe PCMSO para gerar inicio de novo ano base."));
    // A year added this way has no period, and so no next period can be worked out from it.
    A::incluiPrimeiro(db(), outro, QStringLiteral("SEM PERIODO"), QDate(2018, 6, 1));
    // The refusal arrives as an exception and not through the failure function, which is empty
    // here. It comes before any year is created, as the count below confirms.
    const QString semPeriodo = mensagem([&] { A::iniciaNovoAnoBase(db(), outro, 2018, 2025, {}); });
    EXPECT_TRUE(semPeriodo.startsWith(QStringLiteral("O Ano Base atual não tem período definido.")))
        << semPeriodo.toStdString();
    EXPECT_EQ(A::anosBase(db(), outro).size(), 1);
}

TEST_F(NovoAnoBaseTest, ColunasCopiadasSaoTodasAsDoGrupo)
{
    // The column names come from Firebird's own system table, so the comparison follows the real
    // table. They are trimmed because the system table pads them with blanks.
    QStringList tabela;
    for (const QSqlRecord& r : Sql::rows(db(),
             QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                            "WHERE RDB$RELATION_NAME = 'ESCOPO_PCMSO'")))
        tabela << r.value(0).toString();
    // These four belong to the new group itself: its id, year and period. removeOne also confirms
    // that the column exists, so a renamed one is noticed here.
    for (const char* fora : { "ID_ESCOPO", "ANO_BASE", "DATA_INICIO", "DATA_FIM" })
        EXPECT_TRUE(tabela.removeOne(QString::fromLatin1(fora))) << fora;
    QStringList copiadas = A::colunasCopiadasDoGrupo();
    tabela.sort();
    copiadas.sort();
    // A column added to the table makes this fail until it is either copied or listed above as an
    // exception.
    EXPECT_EQ(copiadas, tabela);
}

TEST_F(NovoAnoBaseTest, EliminaRecusasEmOrdem)
{
    const int soUm = zktest::makeClient(db());
    const int unico = anoBase(db(), soUm, 2018);
    const auto anos = A::anosBase(db(), cli);
    // The checks run in this order: the client has no year at all, has only one, or the chosen one
    // is not its last. A client's only year is also its last, so the second case gets the message
    // about the single year.
    struct Caso {
        const char* nome;
        int cliente, idPCMSO;
        const char* mensagem;
    } casos[] = {
        { "no row", zktest::makeClient(db()), 999, "Não existe PCMSO para ser eliminado." },
        { "only one", soUm, unico, "PCMSO matriz não pode ser eliminado." },
        { "older year", cli, anos.first().idPCMSO, "O Ano Base lançado neste PCMSO não é o último lançado" },
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(mensagem([&] { A::eliminaAnoBase(db(), k.cliente, k.idPCMSO); }), QString::fromUtf8(k.mensagem))
            << k.nome;
    }
    // None of the refusals may have removed a year.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ID_CLIENTE = :C"), { { "C", cli } }), 2);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ID_CLIENTE = :C"), { { "C", soUm } }), 1);
}

TEST_F(NovoAnoBaseTest, EliminaUltimoAnoSemDeixarDependentes)
{
    // A second group in the year to be deleted, without functions, so the deletion is seen to
    // clear more than one group.
    const int segundo = grupo(db(), cli, setor, 2022, QStringLiteral("PINTURA"), {});
    dependentes(db(), segundo);
    // The query returns the id itself, not a count. It relies on there being a single group for
    // 2021.
    const int antigo = conta(db(), QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ANO_BASE = 2021"));
    // Together with its one function, the older group now has exactly one row in each dependant
    // table, which is what the check after the deletion counts.
    dependentes(db(), antigo);
    const auto anos = A::anosBase(db(), cli);
    A::eliminaAnoBase(db(), cli, anos.last().idPCMSO);
    for (const int g : { fonte, segundo }) {
        // The tables come from the same list the production code offers, so a table added there is
        // covered here too.
        for (const QString& t : A::tabelasDependentesDoGrupo())
            EXPECT_EQ(
                conta(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ESCOPO = :E").arg(t), { { "E", g } }), 0)
                << t.toStdString();
    }
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ANO_BASE = 2022")), 0);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ANO_BASE = 2022")), 0);
    // The year before keeps everything and is the last one again.
    for (const QString& t : A::tabelasDependentesDoGrupo())
        EXPECT_EQ(
            conta(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ESCOPO = :E").arg(t), { { "E", antigo } }), 1)
            << t.toStdString();
    EXPECT_EQ(A::anosBase(db(), cli).last().anoBase, 2021);
}

TEST_F(NovoAnoBaseTest, EliminacaoQueFalhaNaoApagaNada)
{
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // The delete of the year's own row is made to fail. Whatever was removed from its groups by
    // then has to come back.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA FOR PCMSO BEFORE DELETE AS BEGIN "
                       "EXCEPTION ZK_TESTE_FALHA; END"));
    const int grupos = conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO"));
    EXPECT_THROW(A::eliminaAnoBase(db(), cli, A::anosBase(db(), cli).last().idPCMSO), zk::DbError);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO")), grupos);
    // The vaccine row is a check one level further down: the groups and their dependants must both
    // still be there.
    EXPECT_EQ(
        conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_VACINAS WHERE ID_ESCOPO = :E"), { { "E", fonte } }), 1);
}

TEST(AnosBaseSenha, LiberacaoSoComOHashDaInstalacao)
{
    zktest::InstalacaoGuard inst;
    // Without a stored value no password is accepted, not even an empty one.
    EXPECT_FALSE(A::senhaLiberacaoConfere(QStringLiteral("segredo")));
    EXPECT_FALSE(A::senhaLiberacaoConfere(QString()));
    inst.define(QStringLiteral("SenhaLiberacaoAnoBase"), QStringLiteral("segredo")); // clear text is refused
    EXPECT_FALSE(A::senhaLiberacaoConfere(QStringLiteral("segredo")));
    // Only the hash of the password, as Geral::HashSenha makes it, is a valid setting. The
    // comparison respects upper and lower case, and an empty password still fails.
    inst.define(QStringLiteral("SenhaLiberacaoAnoBase"), Geral::HashSenha(QStringLiteral("segredo")));
    EXPECT_TRUE(A::senhaLiberacaoConfere(QStringLiteral("segredo")));
    EXPECT_FALSE(A::senhaLiberacaoConfere(QStringLiteral("Segredo")));
    EXPECT_FALSE(A::senhaLiberacaoConfere(QString()));
}

TEST_F(AnosBaseTest, ConfiguracaoDoPlanoCriadaUmaVezComDescricao)
{
    // The table is emptied first so that row 41 is the only one the configuration can refer to.
    Sql::exec(db(), QStringLiteral("DELETE FROM INFORMACOES_ADICIONAIS"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO) "
                       "VALUES (1, 41, 'ANEXOS')"));
    // A company id of 0 counts as not configured and is refused before anything else is prepared.
    EXPECT_EQ(mensagem([&] { A::preparaImpressao(db(), 0, QString()); }),
        QStringLiteral("Empresa não configurada. Acesse os parâmetros do sistema"));
    const A::Impressao i = A::preparaImpressao(db(), 1, QStringLiteral("CLÍNICA MODELO"));
    EXPECT_EQ(i.idInformacoes, 41);
    // The second call finds the configuration already there. The size check below would give 2 if
    // it inserted again.
    A::preparaImpressao(db(), 1, QStringLiteral("CLÍNICA MODELO"));
    const auto rs = Sql::rows(db(),
        QStringLiteral("SELECT DESCRICAO, INFORMACOES_ADICIONAIS FROM "
                       "CONFIGURACAO_PLANO_ANUAL WHERE ID_EMPRESA = 1"));
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs.front().value(0).toString(), QStringLiteral("CLÍNICA MODELO"));
    EXPECT_EQ(rs.front().value(1).toInt(), 41);
}

TEST_F(AnosBaseTest, ImpressaoSemInformacaoAdicionalRecusada)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM INFORMACOES_ADICIONAIS"));
    EXPECT_EQ(mensagem([&] { A::preparaImpressao(db(), 1, QStringLiteral("X")); }),
        QStringLiteral("Informação Adicional não cadastrada.\nAcesse o menu Cadastro -> Informações Adicionais."));
    // The refusal must come before the configuration row is written, so none is left without its
    // additional information.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO_PLANO_ANUAL")), 0);
}

// Another desk holding the client (starting its own next year) makes this
// one wait and then give up whole, instead of both creating the same year.
TEST_F(NovoAnoBaseTest, OutraEstacaoComOClienteEmUsoNaoDuplicaOAno)
{
    zk::data::Connection outra;
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    // The wait is shortened so the test does not sit through the usual one. The old value is kept
    // because the setting also affects the tests that follow.
    const int espera = zk::data::firebird::lockTimeout();
    zk::data::firebird::setLockTimeout(1);
    QStringList falhas;
    {
        // The transaction lives as long as this block, and so does its hold on the client's row.
        zk::data::Transaction t(outra);
        // Setting the name to itself changes nothing but locks the row, which is what another
        // station does while it works on the client.
        Sql::exec(outra, QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = RAZAO_SOCIAL WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli } });
        // One repetition is due, 2022 to 2023. It waits for the row, gives up and reports one
        // failure, and no year is returned.
        const QVector<int> criados
            = A::iniciaNovoAnoBase(db(), cli, 2022, 2023, [&](const QString& m) { falhas << m; });
        EXPECT_TRUE(criados.isEmpty());
    }
    zk::data::firebird::setLockTimeout(espera);
    EXPECT_EQ(falhas.size(), 1);
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM PCMSO WHERE ANO_BASE = 2023")), 0);
    // Once the other transaction has ended, the same call succeeds, so the lock was the only
    // obstacle and the failed attempt left nothing in the way.
    EXPECT_EQ(A::iniciaNovoAnoBase(db(), cli, 2022, 2023, {}), (QVector<int> { 2023 }));
}
