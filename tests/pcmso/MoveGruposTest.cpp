// The PCMSO step of the client split against a copy of the delivered
// database: the source groups of the employee's former sector and function
// reach the destination's base year with its sector and function, once for
// two employees of one group.

#include "EscopoFixture.h"

#include "core/RegistroServicos.h"
#include "pcmso/MoveGrupos.h"
#include "registry/clients/MoveEmpregados.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

namespace M = MoveEmpregados;
namespace E = zktest::escopo;

namespace {

// The PCMSO step is registered by a call that takes neither the fixture nor its connection, so the
// fixture has to undo the registration itself.
class MoveGruposTest : public zktest::DbTest {
protected:
    // This also runs when an ASSERT has ended the test early, so a registration does not reach the
    // next test.
    void TearDown() override
    {
        Servicos::remove(QString::fromLatin1(M::kServicoPCMSO));
        zktest::DbTest::TearDown();
    }
    // Gives the single number of a COUNT query.
    int conta(const QString& s, const zk::data::Params& p = {}) { return zk::data::Sql::value(db(), s, p).toInt(); }
};

// Three splits run in turn from A to B: the first employee with no step registered, the second
// with it, then two more together. The later checks therefore depend on the group that the second
// split left in B.
TEST_F(MoveGruposTest, GrupoDeBNoAnoDeBComSetorEFuncaoDeBUmaVez)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "EMPRESA A" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "EMPRESA B" } });
    const int sA = zktest::makeSector(db(), a, { { "DESCRICAO", "SOLDA" } });
    const int fA = zktest::makeFunction(db(), a, { { "DESCRICAO", "SOLDADOR" } });
    const int outraF = zktest::makeFunction(db(), a, { { "DESCRICAO", "PINTOR" } });
    // A has the years 2024 and 2023 and B has 2025, so a group that kept a year of its source
    // would show in the year check below.
    const ContextoEscopo anoA = E::anoBase(db(), a, 2024);
    const ContextoEscopo velhoA = E::anoBase(db(), a, 2023);
    (void)velhoA;
    E::anoBase(db(), b, 2025);
    // This is the group expected in B. It is linked to the function of the employees, and its two
    // exams and one agent are the counts compared after the split.
    const int g = E::grupo(db(), anoA, sA, QStringLiteral("GRUPO SOLDA"), { fA });
    E::exame(db(), g, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 12, 12);
    E::exame(db(), g, QStringLiteral("RX"), QStringLiteral("SSNNN"), 0, 24);
    E::agente(db(), g, QStringLiteral("F"), 1, QStringLiteral("A"));
    // A group of the sector without his function is not carried.
    E::grupo(db(), anoA, sA, QStringLiteral("GRUPO PINTURA"), { outraF });
    const int e1
        = zktest::makeEmployee(db(), a, { { "NOME", "ANA" }, { "CODIGO_SETOR", sA }, { "CODIGO_FUNCAO", fA } });
    const int e2
        = zktest::makeEmployee(db(), a, { { "NOME", "BIA" }, { "CODIGO_SETOR", sA }, { "CODIGO_FUNCAO", fA } });

    // Both entries are built while both employees still belong to A, before the first split moves
    // one of them.
    const M::Selecao s { M::incluiEmpregado(db(), a, e1, QStringLiteral("EMPRESA A")),
        M::incluiEmpregado(db(), a, e2, QStringLiteral("EMPRESA A")) };
    // Without a registration the split writes no PCMSO rows.
    Servicos::remove(QString::fromLatin1(M::kServicoPCMSO));
    // The count covers the whole table, so a group written under either client would change it.
    const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO"));
    M::desmembra(db(), { a, b, QStringLiteral("PARTICULAR"), 0 }, { s.at(0) });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO")), antes);

    // From here on desmembra also runs the PCMSO step. The first employee has already moved
    // without it, so the group found below comes from the second.
    MoveGrupos::registraMoveGrupos();
    M::desmembra(db(), { a, b, QStringLiteral("PARTICULAR"), 0 }, { s.at(1) });
    // B was created by this test and had no groups, so the query needs no filter beyond the
    // client. A painting group carried over by mistake would appear as a second row.
    const auto grupos = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT ID_ESCOPO, ANO_BASE, ID_SETOR, DESCRICAO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :B"),
        { { "B", b } });
    // The size is asserted because the next lines read the first row.
    ASSERT_EQ(grupos.size(), 1u);
    const int gB = grupos[0].value(0).toInt();
    // The split gives the employee a sector and function of B, so their codes are read back from
    // the moved row. The lookup relies on the employee keeping the same CODIGO.
    const int sB = zk::data::Sql::value(db(), QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :E"),
        { { "E",
            e2 } }).toInt();
    const int fB = zk::data::Sql::value(db(), QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
        { { "E",
            e2 } }).toInt();
    EXPECT_EQ(grupos[0].value(1).toInt(), 2025);
    EXPECT_EQ(grupos[0].value(2).toInt(), sB);
    EXPECT_EQ(grupos[0].value(3).toString(), QStringLiteral("GRUPO SOLDA"));
    // Without this, the sector check above would also pass if employee and group had both kept the
    // sector of A.
    EXPECT_NE(sB, sA);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :G AND ID_FUNCAO = :F"),
                  { { "G", gB }, { "F", fB } }),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :G"), { { "G", gB } }), 2);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :G"), { { "G", gB } }), 1);

    // Two more employees of the same group in one run: still one group, each exam once.
    const int e3
        = zktest::makeEmployee(db(), a, { { "NOME", "CAIO" }, { "CODIGO_SETOR", sA }, { "CODIGO_FUNCAO", fA } });
    const int e4
        = zktest::makeEmployee(db(), a, { { "NOME", "DANI" }, { "CODIGO_SETOR", sA }, { "CODIGO_FUNCAO", fA } });
    // B already holds the group from the split before, so this run must find it again, and must do
    // so for both employees.
    M::desmembra(db(), { a, b, QStringLiteral("PARTICULAR"), 0 },
        { M::incluiEmpregado(db(), a, e3, QString()), M::incluiEmpregado(db(), a, e4, QString()) });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :B"), { { "B", b } }), 1);
    // The exams are counted under the same group id as before, so a group deleted and written anew
    // under another key would fail here.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :G"), { { "G", gB } }), 2);
    // The count has no filter on the function, so a second link to any function would show.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :G"), { { "G", gB } }), 1);
}

// The counterpart of the case above, where the year of the destination won.
TEST_F(MoveGruposTest, DestinoSemPCMSOUsaOAnoDaOrigem)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "EMPRESA A" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "EMPRESA B" } });
    const int sA = zktest::makeSector(db(), a, { { "DESCRICAO", "SOLDA" } });
    const int fA = zktest::makeFunction(db(), a, { { "DESCRICAO", "SOLDADOR" } });
    // Only A is given a base year; B has none when the split runs.
    const ContextoEscopo anoA = E::anoBase(db(), a, 2024);
    E::grupo(db(), anoA, sA, QStringLiteral("GRUPO SOLDA"), { fA });
    const int e = zktest::makeEmployee(db(), a, { { "CODIGO_SETOR", sA }, { "CODIGO_FUNCAO", fA } });
    MoveGrupos::registraMoveGrupos();
    M::desmembra(db(), { a, b, QStringLiteral("PARTICULAR"), 0 }, { M::incluiEmpregado(db(), a, e, QString()) });
    // The year is part of the condition, so a group written under another year gives 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :B AND ANO_BASE = 2024"),
                  { { "B", b } }),
        1);
}

} // namespace
