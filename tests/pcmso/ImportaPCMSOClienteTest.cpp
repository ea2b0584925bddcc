// The import of another client's PCMSO against a copy of the delivered
// database: sectors, functions and exam types matched or created, the
// destination's workplace and other years kept, and every refusal and
// failure leaving the destination as it was.

#include "EscopoFixture.h"

#include "pcmso/ImportaPCMSOCliente.h"
#include "platform/common/Error.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace I = ImportaPCMSOCliente;
namespace E = zktest::escopo;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Fixture holding two clients in one database: an origin with base years 2023 and 2024, and a
// destination with 2024 and 2025. The tests import the origin into the destination's 2025 through
// `ano`. The expected counts in the tests are worked out from the rows seeded here, so adding a
// group, function or exam line to SetUp changes them.
class ImportaPCMSOClienteTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        origem = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ORIGEM" } });
        destino = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DESTINO" } });
        sProducao = zktest::makeSector(db(), origem,
            { { "DESCRICAO", "Produção" }, { "LOCALAMB", 2 }, { "TPINSC", 1 }, { "NRINSC", "99999999000199" } });
        sAlmox = zktest::makeSector(db(), origem,
            { { "DESCRICAO", "Almoxarifado" }, { "LOCALAMB", 2 }, { "TPINSC", 1 }, { "NRINSC", "99999999000199" } });
        // Deactivated sector with a group of its own further down. It gives the origin three
        // groups in 2024, of which an import is expected to bring two.
        sInativo = zktest::makeSector(db(), origem, { { "DESCRICAO", "Antigo" }, { "DESATIVADO", 1 } });
        fSoldador = zktest::makeFunction(
            db(), origem, { { "DESCRICAO", "Soldador" }, { "ATIVIDADES_DESENVOLVIDAS", "SOLDA PEÇAS" } });
        fAjudante = zktest::makeFunction(db(), origem, { { "DESCRICAO", "Ajudante" } });
        // An earlier origin year left without groups. The groups hang on 2024, so an import that
        // read 2023 would find nothing to bring.
        E::anoBase(db(), origem, 2023);
        const ContextoEscopo anoO = E::anoBase(db(), origem, 2024);
        // Mixed case on purpose: ExamesCasamPelaDescricao adds the same description in capitals
        // under another code and expects both to land on Z01.
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                           "(1, 'COMPLEMENT', 'Z01', 'Audiometria zk', '.')"));
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                           "(1, 'COMPLEMENT', 'Z02', 'RX ZK', '.')"));
        gProducao = E::grupo(db(), anoO, sProducao, QStringLiteral("SOLDA"), { fSoldador, fAjudante });
        // The last argument is what the tests read back as MESES_PERIODICIDADE: 12 for Z01 and 24
        // for Z02.
        E::exame(db(), gProducao, QStringLiteral("Z01"), QStringLiteral("SSNNS"), 6, 12);
        E::exame(db(), gProducao, QStringLiteral("Z02"), QStringLiteral("SNNNN"), 0, 24);
        // No Z99 is inserted into TIPO_EXAME above, so this line has no description to match by.
        // Three exam lines are seeded and two are expected after the import.
        E::exame(db(), gProducao, QStringLiteral("Z99"), QStringLiteral("SNNNN"), 0, 24);
        E::agente(db(), gProducao, QStringLiteral("F"), 1, QStringLiteral("A"));
        E::nocivoEVacina(db(), gProducao);
        exec(db(),
            QStringLiteral("INSERT INTO ESCOPO_INF_SETORES (ID_CLIENTE, ID_SETOR, INFORMACOES) VALUES (:C, :S, :I)"),
            { { QStringLiteral("C"), origem }, { QStringLiteral("S"), sProducao },
                { QStringLiteral("I"), QByteArray("INFO DA PRODUCAO") } });
        // Ajudante is in this group as well as in SOLDA. The import must create the function once
        // and link it twice, which is why funcoesCriadas is expected to be 1.
        E::grupo(db(), anoO, sAlmox, QStringLiteral("ESTOQUE"), { fAjudante });
        E::grupo(db(), anoO, sInativo, QStringLiteral("VELHO"), { fAjudante });

        // The destination: a sector of another case with its own workplace,
        // a function in upper case, a group of the year and one of an older year.
        dProducao = zktest::makeSector(db(), destino,
            { { "DESCRICAO", "PRODUÇÃO" }, { "LOCALAMB", 1 }, { "TPINSC", 1 }, { "NRINSC", "11111111000111" } });
        dSoldador = zktest::makeFunction(
            db(), destino, { { "DESCRICAO", "SOLDADOR" }, { "ATIVIDADES_DESENVOLVIDAS", "ANTIGA" } });
        anoVelho = E::anoBase(db(), destino, 2024);
        grupoVelho = E::grupo(db(), anoVelho, dProducao, QStringLiteral("VELHO"), { dSoldador });
        ano = E::anoBase(db(), destino, 2025);
        // Belongs to the year being imported into, so a successful import removes it, while
        // `grupoVelho` in 2024 must survive.
        grupoDoAno = E::grupo(db(), ano, dProducao, QStringLiteral("A SUBSTITUIR"), { dSoldador });
    }
    int conta(const QString& sql, const zk::data::Params& p = {}) { return value(db(), sql, p).toInt(); }
    // Everything of the destination that an import writes.
    QString retrato()
    {
        QStringList l;
        // The queries share the single parameter :C, bound to the destination. The LIST of ids is
        // there because a count alone would not notice a group deleted and another inserted in its
        // place: the count stays 2 but the ids differ.
        for (const char* sql : {
                 "SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C",
                 "SELECT LIST(ID_ESCOPO) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C",
                 "SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C",
                 "SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C",
                 "SELECT COUNT(*) FROM ESCOPO_FUNCOES L JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = L.ID_ESCOPO "
                 "WHERE G.ID_CLIENTE = :C",
             })
            l << value(db(), QString::fromLatin1(sql), { { QStringLiteral("C"), destino } }).toString();
        return l.join(QLatin1Char('|'));
    }
    // Ids filled by SetUp. GoogleTest builds a new fixture object and runs SetUp for each test, so
    // no id carries over from one test to the next.
    int origem = 0, destino = 0, sProducao = 0, sAlmox = 0, sInativo = 0, fSoldador = 0, fAjudante = 0;
    int gProducao = 0, dProducao = 0, dSoldador = 0, grupoVelho = 0, grupoDoAno = 0;
    ContextoEscopo ano, anoVelho;
};

TEST_F(ImportaPCMSOClienteTest, CasaOuCriaSetoresFuncoesEExamesNoAnoDoDestino)
{
    // The destination client is not passed on its own: it travels with the year inside `ano`. Of
    // the origin just the client is given, so the import itself picks the year to read.
    const I::Resultado r = I::importa(db(), origem, ano);

    EXPECT_EQ(r.grupos, 2); // the deactivated sector's group stays behind
    // Almoxarifado is the one created; Produção already has its match in PRODUÇÃO, which differs
    // in case alone.
    EXPECT_EQ(r.setoresCriados, 1);
    EXPECT_EQ(r.funcoesCriadas, 1);
    // The year's old group is replaced, not merged with the imported ones; the next check shows
    // the older year's group untouched.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_PCMSO", grupoDoAno), 0);
    EXPECT_EQ(E::todasAsLinhas(db(), grupoVelho), 2);

    // Produção found as PRODUÇÃO; it takes the origin sector's workplace.
    const auto g = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT ID_ESCOPO, ID_SETOR, ANO_BASE, DATA_INICIO, DATA_FIM, PERIODICIDADE_EXAME_CLINICO "
                       "FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND DESCRICAO = 'SOLDA'"),
        { { QStringLiteral("C"), destino } });
    // Asserted, not merely expected, because the lines below index g[0]. More than one row would
    // mean the group was imported twice.
    ASSERT_EQ(g.size(), 1u);
    const int novo = g[0].value(0).toInt();
    EXPECT_EQ(g[0].value(1).toInt(), dProducao);
    EXPECT_EQ(g[0].value(2).toInt(), 2025);
    // The dates come from the destination's 2025 context, not from the origin's 2024 one.
    EXPECT_EQ(g[0].value(3).toDate(), ano.dataInicio);
    EXPECT_EQ(g[0].value(4).toDate(), ano.dataFim);
    {
        const auto w = zk::data::Sql::rows(db(),
            QStringLiteral("SELECT LOCALAMB, TPINSC, NRINSC FROM CLIENTE_SETOR WHERE CODIGO = :S"),
            { { QStringLiteral("S"), dProducao } });
        ASSERT_EQ(w.size(), 1u);
        // The destination sector was seeded with LOCALAMB 1 and another NRINSC, so 2 here can come
        // only from the origin. TPINSC is 1 on both sides and does not tell them apart.
        EXPECT_EQ(w[0].value(0).toInt(), 2);
        EXPECT_EQ(w[0].value(1).toInt(), 1);
        EXPECT_EQ(w[0].value(2).toString(), u"99999999000199");
    }
    EXPECT_EQ(value(db(),
                  QStringLiteral("SELECT INFORMACOES FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
                  { { QStringLiteral("C"), destino }, { QStringLiteral("S"), dProducao } })
                  .toByteArray(),
        QByteArray("INFO DA PRODUCAO"));
    // Soldador found as SOLDADOR with the origin's activities; Ajudante created.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE CODIGO = :F"),
                  { { QStringLiteral("F"), dSoldador } })
                  .toString(),
        u"SOLDA PEÇAS");
    // The join on F.ID_CLIENTE matters: a link still pointing at one of the origin's functions
    // would not be counted. The two are the matched SOLDADOR and the newly created Ajudante.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES L JOIN CLIENTE_FUNCAO F ON F.CODIGO = "
                                   "L.ID_FUNCAO WHERE L.ID_ESCOPO = :E AND F.ID_CLIENTE = :C"),
                  { { QStringLiteral("E"), novo }, { QStringLiteral("C"), destino } }),
        2);
    // Exam types are shared: each line keeps its code and its own kinds and months;
    // a code without an exam type is left out.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_EXAMES", novo), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND ID_EXAME = 'Z01' AND "
                                   "DEMISSIONAL = 'S' AND MESES_PERIODICIDADE = 12"),
                  { { QStringLiteral("E"), novo } }),
        1);
    // The agent row follows its group, while the next check expects no ESCOPO_TABELA24_AGE_NOC
    // rows in the new group.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_RISCOS_AGENTES", novo), 1);
    EXPECT_EQ(E::linhas(db(), "ESCOPO_TABELA24_AGE_NOC", novo), 0);
    // Almoxarifado created in upper case, ready to print, with the origin's workplace.
    const auto s = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT PRONTO_IMPRESSAO, LOCALAMB, NRINSC FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND "
                       "DESCRICAO = 'ALMOXARIFADO'"),
        { { QStringLiteral("C"), destino } });
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].value(0).toString().trimmed(), u"S");
    EXPECT_EQ(s[0].value(1).toInt(), 2);
    EXPECT_EQ(s[0].value(2).toString(), u"99999999000199");
}

// An exam line goes to the exam type its description names: of two types
// with one description the first code takes both lines, once, with the
// values of the first line.
TEST_F(ImportaPCMSOClienteTest, ExamesCasamPelaDescricao)
{
    exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                       "(1, 'COMPLEMENT', 'Z03', 'AUDIOMETRIA ZK', '.')"));
    // Added after SetUp's lines, so Z01 comes first and its values must win: the merged line keeps
    // 12 months, not the 6 given here.
    E::exame(db(), gProducao, QStringLiteral("Z03"), QStringLiteral("NSNNN"), 3, 6);
    I::importa(db(), origem, ano);
    const int novo = value(db(),
        QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND "
                       "DESCRICAO = 'SOLDA'"),
        { { QStringLiteral("C"),
            destino } }).toInt();
    QStringList linhas;
    for (const auto& r : zk::data::Sql::rows(db(),
             QStringLiteral("SELECT ID_EXAME, ADMISSIONAL, DEMISSIONAL, MESES_PERIODICIDADE FROM ESCOPO_EXAMES "
                            "WHERE ID_ESCOPO = :E ORDER BY ID_EXAME"),
             { { QStringLiteral("E"), novo } }))
        linhas << QStringLiteral("%1 %2%3 %4")
                      .arg(r.value(0).toString().trimmed(), r.value(1).toString(), r.value(2).toString(),
                          r.value(3).toString());
    // Each entry is the code, then ADMISSIONAL and DEMISSIONAL as one pair, then the months. "Z02
    // SN 24" is thus admission yes, dismissal no, every 24 months. Comparing the whole list also
    // proves that neither Z03 nor Z99 got a line.
    EXPECT_EQ(linhas, (QStringList { QStringLiteral("Z01 SS 12"), QStringLiteral("Z02 SN 24") }));
    // Nothing new in the catalogue: every description had its type.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE DESCRICAO STARTING WITH 'AUDIOMETRIA'")), 2);
}

TEST_F(ImportaPCMSOClienteTest, RecusasNaoMudamODestino)
{
    const int semPCMSO = zktest::makeClient(db());
    const int semGrupos = zktest::makeClient(db());
    // This client has a group in 2023 but an empty 2024, added next. Expecting kSemGrupos shows
    // that the import does not fall back to an earlier year that has groups.
    E::grupo(db(), E::anoBase(db(), semGrupos, 2023), zktest::makeSector(db(), semGrupos), QStringLiteral("G"),
        { zktest::makeFunction(db(), semGrupos) });
    E::anoBase(db(), semGrupos, 2024);
    // A copy of `ano` with just the editable flag cleared, so the refusal can be due to nothing
    // else.
    ContextoEscopo fechado = ano;
    fechado.editavel = false;
    struct Caso {
        int origem;
        ContextoEscopo destino;
        QString mensagem;
    };
    const Caso casos[] = {
        { 0, ano, I::kSemOrigem },
        { destino, ano, I::kIguais },
        { semPCMSO, ano, I::kSemPCMSO },
        { semGrupos, ano, I::kSemGrupos },
        { origem, fechado, I::kAnoFechado },
    };
    const QString antes = retrato();
    // `antes` is taken once, before the loop, so a change made by any refused import also shows up
    // in the cases after it.
    for (const Caso& k : casos) {
        try {
            I::importa(db(), k.origem, k.destino);
            // Reached when the import did not refuse. It records the failure without leaving the
            // loop, so the remaining cases still run. An exception of a type other than
            // ValidationError is not caught here and ends the test.
            ADD_FAILURE() << "aceitou " << k.mensagem.toStdString();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), k.mensagem);
        }
        EXPECT_EQ(retrato(), antes) << k.mensagem.toStdString();
    }
}

TEST_F(ImportaPCMSOClienteTest, FalhaDesfazAExclusaoEAImportacao)
{
    const QString antes = retrato();
    // The origin's SOLDA group has an agent row, so the import is bound to insert into this table
    // and fail there. Without that seeded row the failure would never be triggered.
    E::falhaEm(db(), "ESCOPO_RISCOS_AGENTES", "INSERT");
    EXPECT_ANY_THROW(I::importa(db(), origem, ano));
    EXPECT_EQ(retrato(), antes);
    // Looks for the original group by its id, so the deletion must really have been undone; an
    // equivalent group under a new id would not pass.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_PCMSO", grupoDoAno), 1);
}

} // namespace
