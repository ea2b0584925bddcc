// The filled record form's rules over a real database: the identification
// as listed (birthplace, document, age at the reference date), the
// confirmation's checks in order, the copies per employee (2 gives two
// consecutive sheets, 1.9 one) and the risk agents of each employee's own
// PCMSO group.
#include "printing/FichaPreenchida.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ProgressoGravado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace Sql = zk::data::Sql;
namespace FP = FichaPreenchida;

namespace {

// Shared ground for the database tests: one client with base year 2024, a welders' group (SOLDA)
// and a painters' group (PINTURA), each with its own agents. ZECA is a welder, ANA a painter, and
// FORA gets no function, so he belongs to neither group. The employees are created as ZECA, ANA,
// FORA, so a list that comes back as ANA, FORA, ZECA was sorted by name and not left in insertion
// order.
class FichaPreenchidaBanco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA" } });
        const int setor = zktest::makeSector(c, cliente);
        const int soldador = zktest::makeFunction(c, cliente, { { "DESCRICAO", "SOLDADOR" } });
        const int pintor = zktest::makeFunction(c, cliente, { { "DESCRICAO", "PINTOR" } });
        escopoteste::anoBase(c, cliente, 2024);
        gSoldador = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("SOLDA"), { soldador });
        gPintor = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("PINTURA"), { pintor });
        // Files an agent under risk 'F' and then ties it to a group. The first statement
        // overwrites an agent that already has this id; the second is a plain insert, so the same
        // pair must not be passed twice if the table keeps it unique.
        const auto agente = [&](int id, const char* descricao, int grupo) {
            Sql::exec(c,
                QStringLiteral("UPDATE OR INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES "
                               "(1, :A, 'F', :D) MATCHING (ID_EMPRESA, ID_AGENTE)"),
                { { "A", id }, { "D", QString::fromUtf8(descricao) } });
            Sql::exec(c,
                QStringLiteral(
                    "INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:G, 'F', :A)"),
                { { "G", grupo }, { "A", id } });
        };
        // RUÍDO has the lower id and goes in before CALOR. The sheet is later expected to show
        // CALOR first, which neither id order nor insertion order would give.
        agente(901, "RUÍDO", gSoldador);
        agente(902, "CALOR", gSoldador);
        agente(903, "SOLVENTES", gPintor);
        zktest::makeEmployee(c, cliente,
            { { "NOME", "ZECA" }, { "SEXO", "M" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", soldador },
                { "RG", "123" }, { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "RG_ESTADO", "SP" },
                { "DATA_NASCIMENTO", QDate(1980, 6, 15) } });
        // The null RG makes the listing fall back to the work card: number and state are joined
        // with nothing between them, "4455" and "MG" giving "4455MG".
        zktest::makeEmployee(c, cliente,
            { { "NOME", "ANA" }, { "SEXO", "F" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", pintor },
                { "RG", QVariant() }, { "CTPS", "4455" }, { "CTPS_ESTADO", "MG" } });
        // With a null RG and no CTPS given, the document text must come out empty, without stray
        // separators.
        zktest::makeEmployee(c, cliente, { { "NOME", "FORA" }, { "CODIGO_SETOR", setor }, { "RG", QVariant() } });
    }
    int cliente = 0, gSoldador = 0, gPintor = 0;
};

TEST_F(FichaPreenchidaBanco, IdentificationAsListedWithTheAgeAtTheReferenceDate)
{
    // The age counts completed years at the date passed in, not today: 2024 - 1980 = 44, less one
    // because 15 June has not yet come on the 14th. The same call for the 15th gives 44.
    const auto l = FP::empregados(db(), cliente, QDate(2024, 6, 14));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(0).e.nome, QStringLiteral("ANA"));
    EXPECT_EQ(l.at(0).rgCtps, QStringLiteral("4455MG"));
    EXPECT_EQ(l.at(2).e.nome, QStringLiteral("ZECA"));
    EXPECT_EQ(l.at(2).rgCtps, QStringLiteral("123-SSP/SP"));
    EXPECT_EQ(l.at(2).idade.toInt(), 43); // the day before the birthday
    EXPECT_EQ(FP::empregados(db(), cliente, QDate(2024, 6, 15)).at(2).idade.toInt(), 44);
    EXPECT_TRUE(l.at(1).rgCtps.isEmpty());
}

TEST_F(FichaPreenchidaBanco, ChecksInOrderThenCopiesAndEachEmployeesOwnAgents)
{
    // A request that passes each check; the cases below start from copies of it. The employees
    // come from the listing already ticked, since nothing here selects them and all three get
    // sheets.
    FP::Pedido ok;
    ok.carregados = FP::empregados(db(), cliente, QDate(2024, 6, 1));
    ok.copias = QStringLiteral("2");
    ok.cidade = 10;
    // Each case breaks its own check and also the ones after it, so the message proves which check
    // runs first. The second, for example, has zero copies, nobody ticked and no city, yet must
    // complain about the copies. The last one breaks the city alone.
    const struct {
        const char* mensagem;
        std::function<void(FP::Pedido&)> muda;
    } casos[] = {
        { "Arquivo vazio. Impressão impossível",
            [](FP::Pedido& p) { p.carregados.clear(), p.copias = QStringLiteral("0"), p.cidade = 0; } },
        { "Quantidade de Cópias deve ser maior que 0.",
            [](FP::Pedido& p) {
                p.copias = QStringLiteral("0");
                p.cidade = 0;
                for (auto& x : p.carregados)
                    x.e.selecionado = false;
            } },
        { "Você deve checar pelo menos um empregado",
            [](FP::Pedido& p) {
                p.cidade = 0;
                for (auto& x : p.carregados)
                    x.e.selecionado = false;
            } },
        { "Favor informar a cidade.", [](FP::Pedido& p) { p.cidade = 0; } },
    };
    for (const auto& c : casos) {
        FP::Pedido p = ok;
        c.muda(p);
        try {
            FP::valida(p);
            // Reached only when the request was accepted. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }

    // The copy count is typed text with a decimal comma, and only its whole part counts: "1,9"
    // gives one sheet per employee, 3 in all, while "2" gives 6.
    for (const auto& [copias, porEmpregado] : { std::pair { "2", 2 }, std::pair { "1,9", 1 } }) {
        FP::Pedido p = ok;
        p.copias = QString::fromLatin1(copias);
        const auto f = FP::folhas(db(), 1, cliente, FP::valida(p)).folhas;
        ASSERT_EQ(f.size(), 3 * porEmpregado) << copias;
        QStringList ordem;
        for (const auto& x : f)
            ordem << x.empregado.e.nome;
        QStringList esperado;
        // Copies of one employee stay together: for "2" the order is ANA, ANA, FORA, FORA, ZECA,
        // ZECA, not the three names run through twice.
        for (const char* n : { "ANA", "FORA", "ZECA" })
            for (int k = 0; k < porEmpregado; ++k)
                esperado << QString::fromLatin1(n);
        EXPECT_EQ(ordem, esperado) << copias;
    }
    // With two copies each, sheets 0 and 1 are ANA's, 2 and 3 FORA's, 4 and 5 ZECA's, hence the
    // indexes 0, 2 and 4 below.
    const auto f = FP::folhas(db(), 1, cliente, FP::valida(ok)).folhas;
    EXPECT_EQ(f.at(0).idEscopo, gPintor);
    EXPECT_EQ(f.at(0).agentes, QStringList { QStringLiteral("SOLVENTES") });
    // An employee outside the groups still gets his sheets, with group 0 and an empty agent list.
    EXPECT_EQ(f.at(2).idEscopo, 0);
    EXPECT_TRUE(f.at(2).agentes.isEmpty());
    EXPECT_EQ(f.at(4).idEscopo, gSoldador);
    EXPECT_EQ(f.at(4).agentes, (QStringList { QStringLiteral("CALOR"), QStringLiteral("RUÍDO") }));
}

// The sheets go by name and list the agents by description in Portuguese
// order: accented capitals among their letters, not after "Z".
TEST_F(FichaPreenchidaBanco, EmployeesAndAgentsInPortugueseOrder)
{
    auto& c = db();
    // The new agent has risk 'Q' while the others have 'F'. Coming first on the sheet therefore
    // also shows that the list is ordered by description across risks, not risk by risk.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES (1, 904, 'Q', "
                       ":D)"),
        { { "D", QStringLiteral("ÁCIDO SULFÚRICO") } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:G, 'Q', 904)"),
        { { "G", gSoldador } });
    // SetUp keeps the function and sector ids in local variables, so they are read back from
    // ZECA's row. Sharing both puts ÁLVARO in the welders' group.
    const int soldador
        = Sql::value(c, QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE NOME = 'ZECA'")).toInt();
    const int setor = Sql::value(c, QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE NOME = 'ZECA'")).toInt();
    zktest::makeEmployee(
        c, cliente, { { "NOME", QStringLiteral("ÁLVARO") }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", soldador } });
    FP::Pedido p;
    p.carregados = FP::empregados(c, cliente, QDate(2024, 6, 1));
    for (auto& x : p.carregados)
        x.e.selecionado = true;
    p.copias = QStringLiteral("1");
    p.cidade = 10;
    const auto f = FP::folhas(c, 1, cliente, FP::valida(p)).folhas;
    QStringList nomes;
    for (const auto& x : f)
        nomes << x.empregado.e.nome;
    // Á compares as A, so the second letter decides between the first two: L comes before N. By
    // character code ÁLVARO would follow ZECA.
    EXPECT_EQ(nomes, (QStringList { "ÁLVARO", "ANA", "FORA", "ZECA" }));
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(f.at(0).agentes, (QStringList { "ÁCIDO SULFÚRICO", "CALOR", "RUÍDO" }));
}

TEST_F(FichaPreenchidaBanco, EscStopsAfterTheCurrentEmployee)
{
    FP::Pedido p;
    p.carregados = FP::empregados(db(), cliente, QDate(2024, 6, 1));
    p.copias = QStringLiteral("2");
    p.cidade = 10;
    zktest::ProgressoGravado esc; // Esc while the first employee is processed
    esc.cancelaEm = 0;
    const auto r = FP::folhas(db(), 1, cliente, FP::valida(p), esc.progresso());
    // The flag tells a run cut short from a complete one; the sheets built up to then are still
    // returned.
    EXPECT_TRUE(r.cancelado);
    // Cancelling takes effect between employees, never between the copies of one: 1 employee × 2
    // copies = 2 sheets.
    ASSERT_EQ(r.folhas.size(), 2); // the first employee's two copies
    EXPECT_EQ(r.folhas.at(1).empregado.e.nome, QStringLiteral("ANA"));
}

TEST(FichaPreenchidaRegras, ExamTypePrinted)
{
    const char* esperado[] = { "", "ADMISSIONAL", "PERIÓDICO", "MUDANÇA DE RISCOS OCUPACIONAIS", "RETORNO AO TRABALHO",
        "DEMISSIONAL", "AVALIAÇÃO CLÍNICA", "ESPORÁDICOS" };
    // Ties the list on screen to the eight texts above, so the loop covers each index. It is fatal
    // because at(3) needs the entry to exist.
    ASSERT_EQ(FP::tiposExame().size(), 8);
    // The wording on screen and on paper differs for this type: index 3 is offered as a change of
    // function but printed as a change of occupational risks. Index 0 prints as empty text.
    EXPECT_EQ(FP::tiposExame().at(3), QStringLiteral("MUDANÇA DE FUNÇÃO"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(FP::tipoExameImpresso(i), QString::fromUtf8(esperado[i])) << i;
}

} // namespace
