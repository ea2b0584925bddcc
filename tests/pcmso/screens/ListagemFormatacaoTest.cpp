// The formatting listing's rows and quantitative section over a real
// database: the sector filter only where the grouping shows its box, every
// client for the by-exam grouping, the sort of each grouping, and totals that
// equal the lines printed (a group with two functions lists its exams once;
// dismissed employees and other sectors do not count), the exam rows of the
// two exam groupings, and an order that neither accents nor two sectors of
// one name break.
#include "pcmso/ListagemFormatacao.h"

#include "../EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace L = ListagemFormatacao;
namespace E = zktest::escopo;
namespace Sql = zk::data::Sql;

namespace {

// Works over two clients: ALFA has two active sectors and one disabled, each with a group, and
// BETA has one sector with one group. The tests' expected strings spell out these names, so a new
// group, function or exam in SetUp changes them and the totals.
class ListagemFormatacaoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
        outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
        solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
        adm = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRAÇÃO" } });
        // The disabled sector gets a group too, with the same ASSISTENTE function as ESCRITÓRIO.
        // No expected row names it, so a listing that stopped dropping disabled sectors would fail
        // by printing ASSISTENTE twice.
        const int inativo = zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
        soldador = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
        auxiliar = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
        const int assistente = zktest::makeFunction(db(), cli, { { "DESCRICAO", "ASSISTENTE" } });
        const ContextoEscopo ano = E::anoBase(db(), cli, 2025);
        gSolda = E::grupo(db(), ano, solda, QStringLiteral("SOLDA A"), { soldador, auxiliar });
        E::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO"), { assistente });
        E::grupo(db(), ano, inativo, QStringLiteral("DESATIVADO"), { assistente });
        const int setorBeta = zktest::makeSector(db(), outro, { { "DESCRICAO", "ESTOQUE" } });
        const int funcaoBeta = zktest::makeFunction(db(), outro, { { "DESCRICAO", "ESTOQUISTA" } });
        E::grupo(db(), E::anoBase(db(), outro, 2025), setorBeta, QStringLiteral("ESTOQUE A"), { funcaoBeta });
        for (const auto& [codigo, desc] : { std::pair { "Z01", "AUDIOMETRIA" }, std::pair { "Z02", "HEMOGRAMA" } })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                               "(1, 'COMPLEMENT', :K, :D, '')"),
                { { QStringLiteral("K"), QString::fromLatin1(codigo) },
                    { QStringLiteral("D"), QString::fromLatin1(desc) } });
        // Z02 is stored before Z01 on purpose of order: the totals test expects AUDIOMETRIA (Z01)
        // as the group's first exam, which insertion order alone would not give.
        E::exame(db(), gSolda, QStringLiteral("Z02"), QStringLiteral("SSNNS"), 0, 12);
        E::exame(db(), gSolda, QStringLiteral("Z01"), QStringLiteral("SNSNN"), 6, 24);
    }
    // Ids filled by SetUp. Zero is also the sector value the cases below pass for "no sector
    // filter", so an id read before SetUp would silently widen a listing.
    int cli = 0, outro = 0, solda = 0, adm = 0, soldador = 0, auxiliar = 0, gSolda = 0;
};

// Flattens each row to client/sector/group/function and keeps the row order, so one string
// comparison checks the filter and the sort together.
QStringList resumo(const QVector<L::Linha>& linhas)
{
    QStringList r;
    for (const L::Linha& l : linhas)
        r << l.razaoSocial + u'/' + l.descSetor + u'/' + l.descFormat + u'/' + l.descFuncao;
    return r;
}

TEST_F(ListagemFormatacaoTest, SectorFilterOnlyWhereItsBoxShowsAndEachGroupingsOrder)
{
    // The three sort keys agree on this data: ADMINISTRAÇÃO before SOLDA, ESCRITÓRIO before SOLDA
    // A, and ASSISTENTE, AUXILIAR, SOLDADOR. That is why a1, s1, s2 is expected for each
    // unfiltered grouping. AUXILIAR precedes SOLDADOR although the group was given them the other
    // way round.
    const QString s1 = QStringLiteral("ALFA/SOLDA/SOLDA A/AUXILIAR"),
                  s2 = QStringLiteral("ALFA/SOLDA/SOLDA A/SOLDADOR"),
                  a1 = QStringLiteral("ALFA/ADMINISTRAÇÃO/ESCRITÓRIO/ASSISTENTE"),
                  b1 = QStringLiteral("BETA/ESTOQUE/ESTOQUE A/ESTOQUISTA");
    const struct {
        L::Agrupamento agrupamento;
        int setor;
        QStringList esperado;
    } casos[] = {
        { L::SetorFormatacao, 0, { a1, s1, s2 } },
        { L::SetorFormatacao, solda, { s1, s2 } },
        { L::FormatacaoSetor, 0, { a1, s1, s2 } },
        { L::FormatacaoSetor, solda, { s1, s2 } },
        { L::FuncaoSetor, 0, { a1, s1, s2 } },
        { L::FuncaoSetor, adm, { a1 } },
        // The exam groupings hide the sector box: a sector chosen before does not filter.
        { L::ExamesPorCliente, solda, { a1, s1, s2 } },
        { L::ExamesPorExame, solda, { a1, s1, s2, b1 } },
    };
    // The request names ALFA in each case, so BETA's row in the last one shows that the by-exam
    // grouping ignores the client as well as the sector.
    for (const auto& c : casos)
        EXPECT_EQ(resumo(L::linhas(db(), { c.agrupamento, cli, 2025, c.setor })).join(u'|').toStdString(),
            c.esperado.join(u'|').toStdString())
            << c.agrupamento << " setor " << c.setor;
    // Checks the columns that resumo leaves out. Row 0 is AUXILIAR of SOLDA A, a group with exams
    // but no risks, hence "Sim" and "Não".
    const auto linhas = L::linhas(db(), { L::SetorFormatacao, cli, 2025, solda });
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].riscos, QStringLiteral("Não"));
    EXPECT_EQ(linhas[0].complementares, QStringLiteral("Sim"));
    EXPECT_EQ(linhas[0].periodicidade, QStringLiteral("Anual"));
}

TEST_F(ListagemFormatacaoTest, TotalsEqualTheLinesPrinted)
{
    // The two equal tuples are two separate employees. SOLDA A counts both and the active
    // AUXILIAR, 2 + 1 = 3, and skips the one marked "S". The last employee sits in ADMINISTRAÇÃO
    // with a function ESCRITÓRIO does not hold, so sector and function must both match and that
    // group stays at 0.
    for (const auto& [setor, funcao, demitido] :
        { std::tuple { solda, soldador, "" }, std::tuple { solda, soldador, "" }, std::tuple { solda, auxiliar, "" },
            std::tuple { solda, auxiliar, "S" }, std::tuple { adm, soldador, "" } })
        zktest::makeEmployee(db(), cli,
            { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "DEMITIDO", QString::fromLatin1(demitido) } });
    const auto linhas = L::linhas(db(), { L::SetorFormatacao, cli, 2025, 0 });
    // The totals are computed from the rows just listed, so a change of filter in linhas reaches
    // them too.
    const L::Quantitativo q = L::quantitativo(db(), linhas);
    ASSERT_EQ(q.grupos.size(), 2);
    // Groups follow the order of the rows: index 0 is ESCRITÓRIO, under ADMINISTRAÇÃO, and index 1
    // is SOLDA A. The size assertion above must stop the test first, or these indexes could run
    // past the end.
    const L::QuantitativoGrupo& g = q.grupos[1];
    EXPECT_EQ(g.idEscopo, gSolda);
    EXPECT_EQ(g.empregados, 3);
    ASSERT_EQ(g.exames.size(), 2);
    EXPECT_EQ(g.exames[0].descricao, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(q.grupos[0].empregados, 0);
    // SOLDA A fills two rows with the same two exams, and they count once: 2 + 0 = 2, not 4.
    // Functions count per row instead, one in ESCRITÓRIO and two in SOLDA A, giving 3.
    EXPECT_EQ(q.totalExames, 2);
    EXPECT_EQ(q.totalEmpregados, 3);
    EXPECT_EQ(q.totalFuncoes, 3);
}

// Same idea as resumo for exam rows. Here complementares carries the exam's description, not the
// "Sim" or "Não" it holds in a listing row.
QStringList resumoExames(const QVector<L::LinhaExame>& linhas)
{
    QStringList r;
    for (const L::LinhaExame& e : linhas)
        r << e.razaoSocial + u'/' + e.complementares + u'/' + e.descSetor + u'/' + e.descFuncao;
    return r;
}

TEST_F(ListagemFormatacaoTest, ExamRowsPerClientAndPerExam)
{
    // A second ALFA group with AUDIOMETRIA again, and BETA's group with both exams.
    const int escritorio
        = Sql::value(db(), QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE DESCRICAO = 'ESCRITÓRIO'")).toInt();
    E::exame(db(), escritorio, QStringLiteral("Z01"), QStringLiteral("SSNNN"), 0, 12);
    const int estoque
        = Sql::value(db(), QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE DESCRICAO = 'ESTOQUE A'")).toInt();
    E::exame(db(), estoque, QStringLiteral("Z02"), QStringLiteral("SSNNN"), 0, 12);
    E::exame(db(), estoque, QStringLiteral("Z01"), QStringLiteral("SSNNN"), 0, 12);

    // ALFA takes AUDIOMETRIA in three sector and function pairs and HEMOGRAMA in two, so the
    // by-client case has 3 + 2 = 5 rows. The by-exam cases keep the first pair of each client and
    // exam, and sort by exam before client. The sector grouping yields no exam rows.
    const struct {
        L::Agrupamento agrupamento;
        const char* exame;
        QStringList esperado;
    } casos[] = {
        // By client: each exam with every sector and function that takes it.
        { L::ExamesPorCliente, "",
            { QStringLiteral("ALFA/AUDIOMETRIA/ADMINISTRAÇÃO/ASSISTENTE"),
                QStringLiteral("ALFA/AUDIOMETRIA/SOLDA/AUXILIAR"), QStringLiteral("ALFA/AUDIOMETRIA/SOLDA/SOLDADOR"),
                QStringLiteral("ALFA/HEMOGRAMA/SOLDA/AUXILIAR"), QStringLiteral("ALFA/HEMOGRAMA/SOLDA/SOLDADOR") } },
        // By exam: every client, one line per client and exam.
        { L::ExamesPorExame, "",
            { QStringLiteral("ALFA/AUDIOMETRIA/ADMINISTRAÇÃO/ASSISTENTE"),
                QStringLiteral("BETA/AUDIOMETRIA/ESTOQUE/ESTOQUISTA"), QStringLiteral("ALFA/HEMOGRAMA/SOLDA/AUXILIAR"),
                QStringLiteral("BETA/HEMOGRAMA/ESTOQUE/ESTOQUISTA") } },
        { L::ExamesPorExame, "Z02",
            { QStringLiteral("ALFA/HEMOGRAMA/SOLDA/AUXILIAR"), QStringLiteral("BETA/HEMOGRAMA/ESTOQUE/ESTOQUISTA") } },
        { L::SetorFormatacao, "", {} },
    };
    for (const auto& c : casos) {
        // The exam rows are built from the rows of the same grouping. BETA can appear in them
        // because linhas already returned it for the by-exam grouping.
        const auto linhas = L::linhas(db(), { c.agrupamento, cli, 2025, 0 });
        EXPECT_EQ(
            resumoExames(L::exames(db(), linhas, c.agrupamento, QString::fromLatin1(c.exame))).join(u'|').toStdString(),
            c.esperado.join(u'|').toStdString())
            << c.agrupamento << " exame " << c.exame;
    }
}

TEST_F(ListagemFormatacaoTest, AccentsAndSectorsOfOneNameKeepEachGroupTogether)
{
    const int gama = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA" } });
    // A plain comparison of character codes would give CORTE, banho, ÁREA EXTERNA. The expected
    // order is the reverse, so the sort has to ignore both accents and case.
    const int area = zktest::makeSector(db(), gama, { { "DESCRICAO", "ÁREA EXTERNA" } });
    const int banho = zktest::makeSector(db(), gama, { { "DESCRICAO", "banho" } });
    const int corte1 = zktest::makeSector(db(), gama, { { "DESCRICAO", "CORTE" } });
    const int corte2 = zktest::makeSector(db(), gama, { { "DESCRICAO", "CORTE" } });
    const int f = zktest::makeFunction(db(), gama, { { "DESCRICAO", "OPERADOR" } });
    const ContextoEscopo ano = E::anoBase(db(), gama, 2025);
    E::grupo(db(), ano, banho, QStringLiteral("B1"), { f });
    E::grupo(db(), ano, area, QStringLiteral("A1"), { f });
    // The groups of the two CORTE sectors are interleaved by name. Sorting by sector name and then
    // group would give C1, C2, C3 and split the first sector around the second; the sector id has
    // to break the tie, giving C1, C3, C2.
    E::grupo(db(), ano, corte1, QStringLiteral("C1"), { f });
    E::grupo(db(), ano, corte2, QStringLiteral("C2"), { f });
    E::grupo(db(), ano, corte1, QStringLiteral("C3"), { f });
    QStringList setores;
    // The second CORTE is relabelled CORTE' by its id, since the names alone could not show
    // whether the two sectors were mixed.
    for (const L::Linha& l : L::linhas(db(), { L::SetorFormatacao, gama, 2025, 0 }))
        setores << QStringLiteral("%1:%2").arg(
            l.idSetor == corte2 ? QStringLiteral("CORTE'") : l.descSetor, l.descFormat);
    EXPECT_EQ(setores.join(u'|').toStdString(),
        QStringLiteral("ÁREA EXTERNA:A1|banho:B1|CORTE:C1|CORTE:C3|CORTE':C2").toStdString());
}

} // namespace
