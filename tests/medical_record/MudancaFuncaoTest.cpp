// The change of function over a real database: the history of an
// employee's functions through new, altered and deleted change-of-function
// records, the undo on the record list's deletion, and a failure that
// leaves nothing written.
#include "medical_record/MudancaFuncao.h"

#include "core/DMBase.h"
#include "medical_record/FichasEmpregado.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Geral::MudancaFuncao;

namespace {

struct Posto {
    int setor = 0;
    int funcao = 0;
    bool operator==(const Posto&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Posto& p)
{
    return o << "(" << p.setor << ", " << p.funcao << ")";
}

class MudancaFuncaoTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        cliente = zktest::makeClient(c());
        for (int i = 0; i < 4; ++i) {
            setores[i] = zktest::makeSector(c(), cliente, { { "DESCRICAO", QStringLiteral("SETOR %1").arg(i) } });
            funcoes[i] = zktest::makeFunction(c(), cliente, { { "DESCRICAO", QStringLiteral("FUNCAO %1").arg(i) } });
        }
        empregado
            = zktest::makeEmployee(c(), cliente, { { "CODIGO_SETOR", setores[0] }, { "CODIGO_FUNCAO", funcoes[0] } });
        dm->cliente().seleciona(cliente);
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    Posto posto(int i) const { return { setores[i], funcoes[i] }; }
    int ficha(const char* tipo, const QDate& data)
    {
        return zktest::makeRecord(c(), empregado, { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data } });
    }
    // A change-of-function record moving the employee to post i.
    int muda(int i, const QDate& data)
    {
        const int f = ficha("2", data);
        EXPECT_TRUE(Geral::Processa_Mudanca_de_Funcao(c(), f, MudancaFuncao::inclusao(setores[i], funcoes[i])));
        return f;
    }
    Posto atual()
    {
        const auto r
            = Sql::rows(c(), QStringLiteral("SELECT CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
                { { QStringLiteral("E"), empregado } });
        return { r.front().value(0).toInt(), r.front().value(1).toInt() };
    }
    std::optional<Posto> admissao()
    {
        const auto r = Sql::rows(c(),
            QStringLiteral("SELECT CODIGO_SETOR_ADMISSAO, CODIGO_FUNCAO_ADMISSAO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), empregado } });
        if (r.front().value(1).isNull())
            return std::nullopt;
        return Posto { r.front().value(0).toInt(), r.front().value(1).toInt() };
    }
    QVector<Geral::LinhaMudancaFuncao> historico() { return Geral::HistoricoFuncoes(c(), cliente, empregado); }
    void elimina(int f) { FichasEmpregado::eliminaFicha(dm->sessao(), cliente, empregado, f); }

    int cliente = 0;
    int empregado = 0;
    int setores[4] {};
    int funcoes[4] {};
};

const QDate d1(2023, 2, 1), d2(2023, 9, 5), d3(2024, 4, 10);

} // namespace

TEST_F(MudancaFuncaoTest, PrimeiraSegundaEAlteracaoDeMudanca)
{
    // The first change keeps the admission post.
    const int r1 = muda(1, d1);
    EXPECT_EQ(admissao(), posto(0));
    EXPECT_EQ(atual(), posto(1));
    ASSERT_EQ(historico().size(), 1);
    EXPECT_EQ(historico()[0].idFicha, r1);
    EXPECT_EQ(historico()[0].data, d1);
    EXPECT_EQ((Posto { historico()[0].setor, historico()[0].funcao }), posto(1));

    // A second change leaves the admission post alone.
    const int r2 = muda(2, d2);
    EXPECT_EQ(admissao(), posto(0));
    EXPECT_EQ(atual(), posto(2));
    ASSERT_EQ(historico().size(), 2);

    // Altering a record that already was a change updates its own row.
    Sql::exec(c(), QStringLiteral("UPDATE FICHA_MEDICA SET DATA_EXAME = :D WHERE ID_FICHA = :F"),
        { { QStringLiteral("D"), d3 }, { QStringLiteral("F"), r2 } });
    EXPECT_TRUE(Geral::Processa_Mudanca_de_Funcao(c(), r2, MudancaFuncao::alteracao(setores[3], funcoes[3], true)));
    const auto h = historico();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[1].idFicha, r2);
    EXPECT_EQ((Posto { h[1].setor, h[1].funcao }), posto(3));
    EXPECT_EQ(h[1].data, d3);
    EXPECT_EQ((Posto { h[0].setor, h[0].funcao }), posto(1));
    EXPECT_EQ(atual(), posto(3));

    // A record changed into a change of function adds its row.
    const int r3 = ficha("1", d3.addDays(10));
    EXPECT_TRUE(Geral::Processa_Mudanca_de_Funcao(c(), r3, MudancaFuncao::alteracao(setores[1], funcoes[2], false)));
    EXPECT_EQ(historico().size(), 3);
    EXPECT_EQ(atual(), (Posto { setores[1], funcoes[2] }));
    EXPECT_EQ(admissao(), posto(0));
}

TEST_F(MudancaFuncaoTest, ExclusaoDaFichaDesfazSuaMudanca)
{
    const int r1 = muda(1, d1);
    const int r2 = muda(2, d2);
    // Deleting the latest change gives back the one before it ...
    elimina(r2);
    EXPECT_EQ(atual(), posto(1));
    EXPECT_EQ(historico().size(), 1);
    // ... and deleting the only one the admission post.
    elimina(r1);
    EXPECT_EQ(atual(), posto(0));
    EXPECT_TRUE(historico().isEmpty());
}

TEST_F(MudancaFuncaoTest, ExclusaoDeOutraFichaNaoMudaOEmpregado)
{
    muda(1, d1);
    // The registry moved the employee since; a periodic record of his is deleted.
    Sql::exec(c(), QStringLiteral("UPDATE EMPREGADO SET CODIGO_SETOR = :S, CODIGO_FUNCAO = :F WHERE CODIGO = :E"),
        { { QStringLiteral("S"), setores[3] }, { QStringLiteral("F"), funcoes[3] },
            { QStringLiteral("E"), empregado } });
    const int periodico = ficha("1", d3);
    elimina(periodico);
    EXPECT_EQ(atual(), posto(3));
    EXPECT_EQ(historico().size(), 1);
}

TEST_F(MudancaFuncaoTest, ExclusaoRestauraAMudancaMaisRecentePelaData)
{
    // History rows written out of date order: the latest by date wins, not the last written.
    muda(1, d3);
    muda(2, d1);
    const int r = muda(3, d2);
    EXPECT_TRUE(Geral::Processa_Mudanca_de_Funcao(c(), r, MudancaFuncao::exclusao()));
    EXPECT_EQ(atual(), posto(1));
}

TEST_F(MudancaFuncaoTest, ExclusaoSemAdmissaoGuardadaMantemAFuncaoAtual)
{
    // A history row from before the admission post was kept (imported data).
    const int r = ficha("2", d1);
    Sql::exec(c(),
        QStringLiteral("INSERT INTO EMPREGADO_FUNCOES (ID_CLIENTE, ID_EMPREGADO, ID_MUDANCA, ID_FUNCAO, ID_SETOR, "
                       "DATA_MUDANCA, ID_FICHA) VALUES (:C, :E, NEXT VALUE FOR CODIGO_MUDANCA, :FN, :S, :D, :F)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("FN"), funcoes[0] },
            { QStringLiteral("S"), setores[0] }, { QStringLiteral("D"), d1 }, { QStringLiteral("F"), r } });
    EXPECT_TRUE(Geral::Processa_Mudanca_de_Funcao(c(), r, MudancaFuncao::exclusao()));
    EXPECT_EQ(atual(), posto(0));
    EXPECT_FALSE(admissao().has_value());
}

TEST_F(MudancaFuncaoTest, FalhaChegaAoChamadorQueNadaGrava)
{
    const int r = ficha("2", d1);
    // A history row the database refuses, after the employee was already moved.
    Sql::exec(
        c(), QStringLiteral("ALTER TABLE EMPREGADO_FUNCOES ADD CONSTRAINT CK_TESTE_FUNCAO CHECK (ID_FUNCAO < 0)"));
    {
        zk::data::Transaction t(c());
        EXPECT_THROW(
            Geral::Processa_Mudanca_de_Funcao(c(), r, MudancaFuncao::inclusao(setores[1], funcoes[1])), zk::Error);
    }
    EXPECT_EQ(atual(), posto(0));
    EXPECT_FALSE(admissao().has_value());
    EXPECT_TRUE(historico().isEmpty());
    // A request without the new codes is refused before anything is written.
    EXPECT_THROW(
        Geral::Processa_Mudanca_de_Funcao(c(), r, MudancaFuncao::inclusao(0, funcoes[1])), zk::ValidationError);
    EXPECT_THROW(Geral::Processa_Mudanca_de_Funcao(c(), r + 999, MudancaFuncao::exclusao()), zk::Error);
}
