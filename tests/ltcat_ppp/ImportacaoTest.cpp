// The import into the LTCAT from the latest PCMSO scope and the removal of
// the functions that left it, with scope groups built by the PCMSO's own
// routines; and the bounded reading of a PGR CA number.
#include "ltcat_ppp/Importacao.h"
#include "AgentesLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "pcmso/AnosBase.h"
#include "pcmso/GeracaoEscopo.h"
#include "pcmso/RiscosGrupo.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include "../pgr/RevisoesPGR.h"

namespace I = ImportacaoLtcat;
namespace Sql = zk::data::Sql;

namespace {

// Company under which the tests import and, by default, register agents. One test also uses
// company 2 to get a second agent of the same name.
constexpr int kEmpresa = 1;

TEST(ImportacaoLtcat, NumeroCA)
{
    // The digits are joined across dots, dashes and letters, so "CA 12.345-6" gives 123456. A text
    // without digits gives no value, not 0. The limit is the largest 32-bit integer, 2147483647,
    // and the 21-digit case would not fit 64 bits either.
    const struct {
        const char* texto;
        std::optional<int> numero;
    } casos[] = {
        { "CA 12.345-6", 123456 },
        { "sem número", std::nullopt },
        { "", std::nullopt },
        { "2147483647", 2147483647 },
        { "2147483648", std::nullopt }, // does not fit the column
        { "CA 123456789012345678901", std::nullopt },
    };
    for (const auto& c : casos)
        EXPECT_EQ(I::numeroCA(QString::fromUtf8(c.texto)), c.numero) << c.texto;
}

TEST(ImportacaoLtcat, JornadaCortadaETextoSimples)
{
    // The RTF paragraph mark becomes a carriage return and line feed, and the formatting is
    // dropped.
    EXPECT_EQ(I::jornada(QByteArray("{\\rtf1\\ansi 08:00 as 12:00\\par 13:00 as 17:00}")),
        QStringLiteral("08:00 as 12:00\r\n13:00 as 17:00"));
    // Input that is not RTF is accepted too, and the result is cut at 250 characters.
    EXPECT_EQ(I::jornada(QByteArray(300, 'x')).size(), 250);
}

// A test sets cliente first, then adds sectors, functions and employees, and only then calls
// escopo(), because the scope groups come from the sectors of the employees. grupo() finds
// something only after that.
class ImportacaoDb : public zktest::DbTest {
protected:
    int agente(const char* letra, const char* descricao, int empresa = kEmpresa)
    {
        return zktest::agenteLtcat(db(), empresa, letra, descricao);
    }
    // The client's first base year and a scope group per sector of its employees.
    void escopo()
    {
        // The PCMSO base year is created before the scope is generated.
        AnosBase::incluiPrimeiro(db(), cliente, QStringLiteral("PCMSO"));
        GeracaoEscopo::gera(db(), cliente, false, QStringLiteral("A"));
    }
    int grupo(int setor)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
            { { QStringLiteral("C"), cliente }, { QStringLiteral("S"), setor } })
            .toInt();
    }
    // Ties a sector to a function through an employee; this is how a pair gets into the scope.
    void empregado(int setor, int funcao)
    {
        zktest::makeEmployee(
            db(), cliente, { { QStringLiteral("CODIGO_SETOR"), setor }, { QStringLiteral("CODIGO_FUNCAO"), funcao } });
    }
    int cliente = 0;
};

TEST_F(ImportacaoDb, EscopoImportadoUmaVezNoLtcatSelecionado)
{
    // 300 characters, over the limit of 250 for the working hours, so the imported value also
    // shows the cut.
    cliente = zktest::makeClient(db(), { { QStringLiteral("JORNADA_DE_TRABALHO"), QByteArray(300, 'h') } });
    const int setor
        = zktest::makeSector(db(), cliente, { { QStringLiteral("DESCRICAO_DETALHADA"), QStringLiteral("Galpão 2") } });
    const int f1 = zktest::makeFunction(db(), cliente);
    const int f2 = zktest::makeFunction(db(), cliente);
    empregado(setor, f1);
    empregado(setor, f2);
    escopo();
    const int ruido = agente("F", "RUÍDO");
    // Same letter and description but its own id, so a comparison by agent id would not see the
    // repetition.
    const int mesmoOutraEmpresa = agente("F", "RUÍDO", 2);
    // The fourth value is the exposure: C arrives in the grid as continuous and E as eventual. The
    // namesake of company 2 has I, so an intermittent mark on the noise would show that the wrong
    // one was taken.
    RiscosGrupo::incluiAgente(db(), kEmpresa, { grupo(setor), u'F', ruido, QStringLiteral("C"), QStringLiteral("P") });
    RiscosGrupo::incluiAgente(
        db(), kEmpresa, { grupo(setor), u'F', mesmoOutraEmpresa, QStringLiteral("I"), QStringLiteral("P") });
    RiscosGrupo::incluiAgente(
        db(), kEmpresa, { grupo(setor), u'Q', agente("Q", "TOLUENO"), QStringLiteral("E"), QStringLiteral("P") });

    // Without a selected LTCAT, id 0, the import is refused with a validation error.
    EXPECT_THROW(I::importa(db(), kEmpresa, cliente, 0), zk::ValidationError);
    // The older of the two LTCATs is the one imported into, so code that picks the latest by
    // itself would fail.
    const int antigo = Ltcat::incluiLtcat(db(), cliente, 2025);
    Ltcat::incluiLtcat(db(), cliente, 2026);

    I::Resultado r = I::importa(db(), kEmpresa, cliente, antigo);
    EXPECT_FALSE(r.falhou);
    EXPECT_EQ(r.mensagem, QStringLiteral("Importação de funções/risocs/epis realizada com sucesso."));
    EXPECT_EQ(r.funcoes, 2);
    // The group has three agents but two distinct descriptions, RUÍDO and TOLUENO; two functions
    // times two gives 4.
    EXPECT_EQ(r.agentes, 4); // the same description of another company only once per function
    const Ltcat::ChaveFuncao k { cliente, antigo, setor, f1 };
    auto grade = Ltcat::riscosDaFuncao(db(), kEmpresa, k, false);
    ASSERT_EQ(grade.size(), 2);
    EXPECT_TRUE(grade[0].continuo);
    EXPECT_FALSE(grade[0].intermitente || grade[0].eventual);
    EXPECT_TRUE(grade[1].eventual);

    // Edits are overwritten by the next import, which adds nothing.
    Sql::exec(db(),
        QStringLiteral("UPDATE LTCAT_FUNCOES SET JORNADA_TRABALHO = 'editada', IDENTIFICACAO_LOCAL_TRABALHO = 'x'"));
    r = I::importa(db(), kEmpresa, cliente, antigo);
    // The function row is refreshed, but risks already there are not inserted again, so the count
    // of new agents is 0.
    EXPECT_EQ(r.agentes, 0);
    const auto linha = zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa());
    EXPECT_EQ(linha.value(QStringLiteral("JORNADA_TRABALHO")).toString(), QString(250, u'h'));
    EXPECT_EQ(linha.value(QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO")).toString(), QStringLiteral("Galpão 2"));
    // Counts rows of any other LTCAT, which shows that the one of 2026 stayed empty.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM LTCAT_FUNCOES WHERE ID_LTCAT <> :L"),
                  { { QStringLiteral("L"), antigo } })
                  .toInt(),
        0);
}

TEST_F(ImportacaoDb, FuncoesForaDoUltimoPcmsoSaemComSuasLinhas)
{
    cliente = zktest::makeClient(db());
    const int s1 = zktest::makeSector(db(), cliente);
    const int s2 = zktest::makeSector(db(), cliente);
    const int f1 = zktest::makeFunction(db(), cliente);
    const int f2 = zktest::makeFunction(db(), cliente);
    empregado(s1, f1);
    empregado(s2, f2);
    escopo();
    const int id = Ltcat::incluiLtcat(db(), cliente, 2026);
    // Brings in the two pairs of the scope, s1 with f1 and s2 with f2.
    I::importa(db(), kEmpresa, cliente, id);
    // f2 under s1 is listed by the scope only under s2.
    const Ltcat::ChaveFuncao fora { cliente, id, s1, f2 };
    Ltcat::insereFuncao(db(), fora);
    // Gives the function a dependent row, to show that it leaves together with the function.
    Ltcat::incluiEquipamento(db(), fora, Ltcat::Equipamento::Epi, 5);

    // Returns the number of functions removed: three rows before, one outside the scope, two left.
    EXPECT_EQ(I::eliminaFuncoesAusentes(db(), cliente, id), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM LTCAT_FUNCOES WHERE ID_LTCAT = :L"),
                  { { QStringLiteral("L"), id } })
                  .toInt(),
        2);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM LTCAT_EPI")).toInt(), 0);
}

// The PGR half writes into the LTCAT selected, like the scope half, and
// only into functions that LTCAT has.
TEST_F(ImportacaoDb, PgrNoLtcatSelecionado)
{
    cliente = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cliente);
    const int funcao = zktest::makeFunction(db(), cliente);
    // Has no employee, so the scope does not bring it into the LTCAT; only the PGR group lists it.
    const int semLtcat = zktest::makeFunction(db(), cliente);
    empregado(setor, funcao);
    escopo();
    const int antigo = Ltcat::incluiLtcat(db(), cliente, 2025);
    const int novo = Ltcat::incluiLtcat(db(), cliente, 2026);

    const PGR::GHE g
        = InventarioPGR::incluiGHE(db(), zktest::novaRevisao(db(), cliente, QStringLiteral("202601")), setor);
    // Key of the PGR group, shared by the inserts below; the remaining values are written into
    // each statement.
    const QVariantMap p { { QStringLiteral("C"), cliente }, { QStringLiteral("R"), g.revisao.idCodigo },
        { QStringLiteral("M"), g.revisao.anoMes }, { QStringLiteral("S"), setor }, { QStringLiteral("G"), g.idGhe } };
    // %1 is the column of the revision id, named ID_CODIGO in the table of dangers and risks and
    // ID_CODIGO_INVENT in the other tables filled here.
    const QString cols = QStringLiteral("ID_CLIENTE, %1, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ");
    const QString vals = QStringLiteral(") VALUES (:C, :R, :M, :S, :G, ");
    // Both functions belong to the same group, so the PGR offers its agent and equipment to each;
    // only the first has a row in the LTCAT to receive them.
    for (int f : { funcao, semLtcat })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PGR_INVENT_FUNCOES_PER_RSC (") + cols.arg("ID_CODIGO_INVENT")
                + QStringLiteral("ID_FUNCAO") + vals + QString::number(f) + u')',
            p);
    const int ruido = agente("F", "RUÍDO");
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (") + cols.arg("ID_CODIGO")
            + QStringLiteral("ID_AGENTE, ID_PERIGO, ID_RISCO") + vals + QString::number(ruido)
            + QStringLiteral(", 1, 'F')"),
        p);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_E_P_I_S (") + cols.arg("ID_CODIGO_INVENT")
            + QStringLiteral("ID_EPI, CA") + vals + QStringLiteral("21, 'CA 12.345')"),
        p);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_E_P_I_S (") + cols.arg("ID_CODIGO_INVENT")
            + QStringLiteral("ID_EPI, CA") + vals + QStringLiteral("22, '99999999999999')"),
        p);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_E_P_C_S (") + cols.arg("ID_CODIGO_INVENT") + QStringLiteral("ID_EPC")
            + vals + QStringLiteral("31)"),
        p);

    I::Resultado r = I::importa(db(), kEmpresa, cliente, antigo);
    EXPECT_FALSE(r.falhou) << r.mensagem.toStdString();
    EXPECT_EQ(r.agentes, 1);
    // Two EPIs and one EPC for the single function. The EPI with the unusable CA number counts as
    // well, since only its number is dropped.
    EXPECT_EQ(r.equipamentos, 3);
    const Ltcat::ChaveFuncao k { cliente, antigo, setor, funcao };
    const auto grade = Ltcat::riscosDaFuncao(db(), kEmpresa, k, false);
    ASSERT_EQ(grade.size(), 1);
    // An agent that comes from the PGR has none of the three exposures marked, unlike those taken
    // from the scope.
    EXPECT_FALSE(grade[0].continuo || grade[0].intermitente || grade[0].eventual);
    const auto cas
        = Sql::rows(db(), QStringLiteral("SELECT ID_EPI, EPI_CA FROM LTCAT_EPI WHERE ID_LTCAT = :L ORDER BY ID_EPI"),
            { { QStringLiteral("L"), antigo } });
    ASSERT_EQ(int(cas.size()), 2);
    EXPECT_EQ(cas[0].value(1).toInt(), 12345);
    EXPECT_TRUE(cas[1].value(1).isNull()); // out of range: empty
    // In each table, looks for rows of the newer LTCAT or of the function without a row. Either
    // would mean that the import wrote outside the selected LTCAT or created a function from the
    // PGR.
    for (const char* t : { "LTCAT_FUNCOES", "LTCAT_RISCOS", "LTCAT_EPI", "LTCAT_EPC" })
        EXPECT_EQ(Sql::value(db(),
                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_LTCAT = :L OR ID_FUNCAO = :F")
                          .arg(QString::fromLatin1(t)),
                      { { QStringLiteral("L"), novo }, { QStringLiteral("F"), semLtcat } })
                      .toInt(),
            0)
            << t;
    // A second import finds the agent and the equipment in place and adds neither.
    r = I::importa(db(), kEmpresa, cliente, antigo);
    EXPECT_EQ(r.agentes + r.equipamentos, 0);
}

} // namespace
