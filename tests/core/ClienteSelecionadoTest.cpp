// The selected client: one selection reads the whole context of the row,
// `mudou` tells each change once, and a client deleted meanwhile is refused.
#include "core/ClienteSelecionado.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using zk::data::Sql::exec;

namespace {

// Drives one ClienteSelecionado through selections, reloads and refusals, and checks both the
// context it holds and the signals it sends. SetUp creates two clients and counts every `mudou` in
// `avisos`; mudancas() returns that count and sets it back to zero. A test that checks signals
// therefore first drops those of its own preparation. Rows are changed directly in the database,
// as another desk would do, and become visible only through the next selection or reload.
class ClienteSelecionadoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // The blanks and punctuation are deliberate: the name must come out trimmed, the CNPJ as
        // 12ABC34501DE35 with its letters kept, and the three TOTVS parts "G ", "E" and " F"
        // joined as GEF.
        alfa = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", " ALFA LTDA " }, { "CNPJ_CPF", "12.ABC.345/01DE-35" }, { "TOTVS_GRUPO", "G " },
                { "TOTVS_EMPRESA", "E" }, { "TOTVS_FILIAL", " F" }, { "GERAR_EVENTOS_DO_ESOCIAL", 1 },
                { "GRUPO_ESOCIAL", 3 } });
        beta = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", "BETA SA" }, { "CNPJ_CPF", "111.444.777-35" }, { "GERAR_EVENTOS_DO_ESOCIAL", 0 } });
        m_sel = std::make_unique<ClienteSelecionado>(db());
        QObject::connect(m_sel.get(), &ClienteSelecionado::mudou, [this] { ++avisos; });
    }
    // The signals since the last call.
    int mudancas() { return std::exchange(avisos, 0); }

    int alfa = 0, beta = 0;
    // Created in SetUp, as it needs the open database.
    std::unique_ptr<ClienteSelecionado> m_sel;
    ClienteSelecionado& sel() { return *m_sel; }
    int avisos = 0;
};

TEST_F(ClienteSelecionadoTest, SelectingReadsTheWholeContextOfTheRow)
{
    struct Caso {
        const char* nome;
        int id;
        QString razao, cnpj, chave;
        bool eventos;
        QDate inicio;
    };
    // The start date of alfa is a fixed value that goes with its GRUPO_ESOCIAL of 3. The date of
    // beta comes from ClienteSelecionado::le, so that case only shows that a selection agrees with
    // a direct read.
    const Caso casos[] = {
        { "alfanumérico com eSocial", alfa, QStringLiteral("ALFA LTDA"), QStringLiteral("12ABC34501DE35"),
            QStringLiteral("GEF"), true, QDate(2022, 1, 10) },
        { "CPF sem eSocial", beta, QStringLiteral("BETA SA"), QStringLiteral("11144477735"), QString(), false,
            ClienteSelecionado::le(db(), beta).inicioeSocial },
    };
    for (const Caso& k : casos) {
        sel().seleciona(k.id);
        EXPECT_EQ(sel().id(), k.id) << k.nome;
        EXPECT_EQ(sel().razaoSocial(), k.razao) << k.nome;
        EXPECT_EQ(sel().cnpjCpf(), k.cnpj) << k.nome;
        EXPECT_EQ(sel().chaveXML(), k.chave) << k.nome;
        EXPECT_EQ(sel().gerarEventos(), k.eventos) << k.nome;
        EXPECT_EQ(sel().inicioeSocial(), k.inicio) << k.nome;
        // Two invalid dates compare equal, so the line above alone would accept a client without
        // any start date.
        EXPECT_TRUE(sel().inicioeSocial().isValid()) << k.nome;
    }
    // Selecting the same client again reads what another desk changed.
    exec(db(),
        QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = 'BETA NOVA', GERAR_EVENTOS_DO_ESOCIAL = 1 "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), beta } });
    sel().seleciona(beta);
    EXPECT_EQ(sel().razaoSocial(), QStringLiteral("BETA NOVA"));
    EXPECT_TRUE(sel().gerarEventos());
    // None selected: no context at all.
    sel().seleciona(0);
    // Selecting 0 is valid and clears the context; it does not throw as an unknown client does.
    EXPECT_EQ(sel().id(), 0);
    EXPECT_TRUE(sel().razaoSocial().isEmpty());
    EXPECT_TRUE(sel().cnpjCpf().isEmpty());
    EXPECT_FALSE(sel().gerarEventos());
    EXPECT_FALSE(sel().inicioeSocial().isValid());
}

TEST_F(ClienteSelecionadoTest, ChangedIsToldOncePerChange)
{
    struct Passo {
        const char* nome;
        std::function<void()> faz;
        int mudancas;
    };
    // The steps depend on their order, each starting from the selection the one before it left.
    // The seventh, for example, counts 1 only because alfa was selected until then.
    const Passo passos[] = {
        { "outro cliente", [&] { sel().seleciona(alfa); }, 1 },
        { "o mesmo, sem mudança", [&] { sel().seleciona(alfa); }, 0 },
        { "o mesmo, relido sem mudança", [&] { sel().recarrega(); }, 0 },
        { "a linha mudou",
            [&] {
                // Only the row changes here; the signal comes from the selection below, which
                // finds the same id with another CNPJ.
                exec(db(), QStringLiteral("UPDATE CLIENTE SET CNPJ_CPF = '11222333000181' WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), alfa } });
                sel().seleciona(alfa);
            },
            1 },
        { "cliente avulso sem eSocial", [&] { sel().semEventoseSocial(); }, 1 },
        { "de novo sem eSocial", [&] { sel().semEventoseSocial(); }, 0 },
        { "o segundo cliente", [&] { sel().seleciona(beta); }, 1 },
        { "nenhum", [&] { sel().seleciona(0); }, 1 },
        { "nenhum de novo", [&] { sel().seleciona(0); }, 0 },
    };
    for (const Passo& p : passos) {
        p.faz();
        EXPECT_EQ(mudancas(), p.mudancas) << p.nome;
    }
}

TEST_F(ClienteSelecionadoTest, AClientDeletedMeanwhileIsRefusedAndTheSelectionStays)
{
    sel().seleciona(alfa);
    // Drops the signal of selecting alfa, so that the zero below speaks of the refused selections
    // alone.
    mudancas();
    exec(db(), QStringLiteral("DELETE FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), beta } });
    // One id whose row was deleted and one that no client of this test ever had; both must leave
    // the context of alfa untouched.
    for (const int id : { beta, beta + 1000 }) {
        EXPECT_THROW(sel().seleciona(id), zk::Error) << id;
        EXPECT_EQ(sel().id(), alfa) << id;
        EXPECT_EQ(sel().razaoSocial(), QStringLiteral("ALFA LTDA")) << id;
        EXPECT_TRUE(sel().gerarEventos()) << id;
    }
    EXPECT_EQ(mudancas(), 0);
    // The selection stored in the parameter row is taken as stored.
    sel().carrega(beta);
    // Unlike seleciona, carrega accepts the id of the deleted client: the id is kept, the fields
    // are empty and the change is told once.
    EXPECT_EQ(sel().id(), beta);
    EXPECT_TRUE(sel().razaoSocial().isEmpty());
    EXPECT_FALSE(sel().gerarEventos());
    EXPECT_EQ(mudancas(), 1);
}

TEST_F(ClienteSelecionadoTest, TheRiskProgrammeContextIsTheLatestBaseYearAndFollowsEveryReload)
{
    // Older databases bring their PPRA rows; the program only reads them.
    const auto ppra = [&](int id, int cliente, int ano) {
        exec(db(), QStringLiteral("INSERT INTO PPRA (ID_PPRA, ID_CLIENTE, ANO_BASE) VALUES (:I, :C, :A)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("C"), cliente }, { QStringLiteral("A"), ano } });
    };
    // The higher id has the older year, so choosing by id would give 7 instead of 5.
    ppra(7, alfa, 2024);
    ppra(5, alfa, 2025);
    // A later year under another client's id, which must not reach alfa.
    ppra(9, beta + 1000, 2026);
    sel().seleciona(alfa);
    EXPECT_EQ(sel().idPPRA(), 5);
    EXPECT_EQ(sel().ultimoAnoBasePPRA(), 2025);
    sel().seleciona(beta);
    // Without a PPRA row both values are 0, not those of the client selected before.
    EXPECT_EQ(sel().idPPRA(), 0);
    EXPECT_EQ(sel().ultimoAnoBasePPRA(), 0);
    // The main window reads the context again before each action.
    mudancas();
    ppra(11, beta, 2026);
    sel().recarrega();
    EXPECT_EQ(sel().idPPRA(), 11);
    EXPECT_EQ(sel().ultimoAnoBasePPRA(), 2026);
    // The client row did not change; a new PPRA row alone counts as a change of context.
    EXPECT_EQ(mudancas(), 1);
}

} // namespace
