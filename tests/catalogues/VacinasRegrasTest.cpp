// The vaccine catalogue's save and delete rules and the vaccination
// calendar's preparation and save, over a real database.
#include "catalogues/VacinasRegras.h"
#include "VacinasFixture.h"
#include "catalogues/CalendarioVacinacao.h"

#include "platform/common/Error.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace vacinasteste;
namespace VR = VacinasRegras;
namespace CV = CalendarioVacinacao;

namespace {

// Returns the refusal's message, or an empty text when f is accepted. Only ValidationError is
// caught, so a database error leaves this function and fails the test instead of passing for a
// refusal.
QString recusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const zk::ValidationError& e) {
        return e.message();
    }
    return {};
}

class VacinasRegrasTest : public zktest::DbTest { };

TEST_F(VacinasRegrasTest, SaveRefusesAnEmptyDescriptionAndADuplicateOnlyWhereItWouldRepeatOne)
{
    vacina(db(), QStringLiteral("HEPATITE B"), true);
    vacina(db(), QStringLiteral("FEBRE AMARELA"), false);
    // A new vaccine is refused when its description exists at all. An edited one is refused only
    // when the text differs from the previous one and belongs to another vaccine, so saving
    // HEPATITE B over itself passes.
    const struct {
        const char* descricao;
        bool incluindo;
        const char* anterior;
        const char* mensagem; // empty: accepted
    } casos[] = {
        { "", true, "", "Favor informar a Descrição da Vacina." },
        { "   ", false, "HEPATITE B", "Favor informar a Descrição da Vacina." },
        { "HEPATITE B", true, "", "Registro já lançado." },
        { "HEPATITE B", false, "HEPATITE B", "" }, // edited, description kept
        { "HEPATITE B", false, "FEBRE AMARELA", "Você está tentanto alterar este registro para um já existente." },
        { "HEPATITE A", true, "", "" },
        { "TETANO", false, "HEPATITE B", "" },
    };
    for (const auto& k : casos)
        EXPECT_EQ(recusa([&] {
            // The texts are read as UTF-8 because the messages carry accents.
            VR::validaVacina(db(), QString::fromUtf8(k.descricao), k.incluindo, QString::fromUtf8(k.anterior));
        }),
            QString::fromUtf8(k.mensagem))
            << k.descricao << " incluindo=" << k.incluindo;
}

TEST_F(VacinasRegrasTest, TheStoredChoicesAndMaximumAge)
{
    // The position in the list is the number stored: vacina(..., 1, 2) in the fixture means two
    // doses and a yearly booster. Reordering a list would change the meaning of rows already
    // saved.
    EXPECT_EQ(VR::opcoesDoses().indexOf(QStringLiteral("2 Doses")), 1);
    EXPECT_EQ(VR::opcoesReforco().indexOf(QStringLiteral("Anualmente")), 2);
    // An age of 0 stands for no maximum and is stored as 99; any other age is kept as given.
    EXPECT_EQ(VR::idadeMaximaGravada(0), 99);
    EXPECT_EQ(VR::idadeMaximaGravada(45), 45);
}

TEST_F(VacinasRegrasTest, DeleteGuardsControlledVaccinesInUseAndTakesAnInformativeOnesRowsAlong)
{
    const int cli = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cli);
    const int emp = zktest::makeEmployee(db(), cli);
    const int noGrupo = vacina(db(), QStringLiteral("CONTROLADA NO GRUPO"), true);
    const int naLista = vacina(db(), QStringLiteral("CONTROLADA NA LISTA"), true);
    const int informativa = vacina(db(), QStringLiteral("INFORMATIVA"), false);
    const int comDoses = vacina(db(), QStringLiteral("INFORMATIVA COM DOSES"), false);
    const int livre = vacina(db(), QStringLiteral("CONTROLADA LIVRE"), true);
    // The group has no functions, since only its vaccines matter here. It names one controlled and
    // one informative vaccine, and only the first may block the delete.
    grupo(db(), cli, setor, 2026, {}, { noGrupo, informativa });
    // List rows block a controlled vaccine, but not an informative one.
    for (int v : { naLista, informativa, comDoses })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA) "
                           "VALUES (:C, :E, :V)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("E"), emp }, { QStringLiteral("V"), v } });
    // Doses given are what protects an informative vaccine. Without this row comDoses would be
    // deleted along with its list row.
    dose(db(), cli, emp, comDoses, QDate(2024, 5, 2));

    const struct {
        int vacina;
        const char* mensagem; // empty: deleted
    } casos[] = {
        { noGrupo,
            "Este registro não pode ser eliminado pois existem lançamentos fazendo referência a ele no "
            "escopo do PCMSO." },
        { naLista,
            "Este registro não pode ser eliminado pois existem lançamentos fazendo referência a ele no "
            "cadastro de empregados." },
        { comDoses,
            "Este registro não pode ser eliminado pois existem doses aplicadas dele no cadastro de "
            "empregados." },
        { informativa, "" },
        { livre, "" },
    };
    // The table's name cannot be a bound parameter, so it is put into the text; the id is bound.
    const auto linhas = [&](const char* tabela, int v) {
        return contagem(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_VACINA = :V").arg(QLatin1String(tabela)),
            { { QStringLiteral("V"), v } });
    };
    for (const auto& k : casos) {
        EXPECT_EQ(recusa([&] { VR::elimina(db(), k.vacina); }), QString::fromUtf8(k.mensagem)) << k.vacina;
        // An empty expected message marks the cases where the delete must go through.
        const bool eliminada = *k.mensagem == 0;
        EXPECT_EQ(linhas("VACINAS", k.vacina), eliminada ? 0 : 1) << k.vacina;
        if (eliminada) {
            // The informative vaccine had a row in both tables, so these zeros prove that the
            // delete took them along. The free one had none to begin with.
            EXPECT_EQ(linhas("ESCOPO_VACINAS", k.vacina), 0);
            EXPECT_EQ(linhas("EMPREGADOS_VAC_INDIVIDUAL", k.vacina), 0);
        }
    }
    // The refused ones keep their rows.
    EXPECT_EQ(linhas("ESCOPO_VACINAS", noGrupo), 1);
    EXPECT_EQ(linhas("EMPREGADOS_VAC_INDIVIDUAL", naLista), 1);
    EXPECT_EQ(linhas("EMPREGADOS_VAC_INDIVIDUAL", comDoses), 1);
    // The dose that caused the refusal must still be there too.
    EXPECT_EQ(linhas("VACINACAO_REFORCOS", comDoses), 1);
}

class CalendarioTest : public zktest::DbTest { };

TEST_F(CalendarioTest, OpeningMakesExactlyTheMissingRowsAndListsEveryFunctionByName)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    // The functions are made in the order C, A, E, B, D, so a list sorted by id would fail the
    // check on names.
    const int fC = zktest::makeFunction(db(), cli, { { "DESCRICAO", "CARPINTEIRO" } });
    const int fA = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AJUDANTE" } });
    // A function out of use still gets its row and its place in the list.
    const int fE = zktest::makeFunction(db(), cli, { { "DESCRICAO", "ELETRICISTA" }, { "DESATIVADA", 1 } });
    const int fB = zktest::makeFunction(db(), cli, { { "DESCRICAO", "BOMBEIRO" } });
    const int fD = zktest::makeFunction(db(), cli, { { "DESCRICAO", "DIGITADOR" } });
    zktest::makeFunction(db(), outro, { { "DESCRICAO", "DE OUTRO CLIENTE" } });
    // Two functions already marked.
    CV::preparaCalendario(db(), cli);
    // The rows were made just above because saving only updates rows that exist.
    CV::Linha marcada;
    marcada.idFuncao = fB;
    marcada.marcas = { 1, 1, 0, 0, 0, 0, 0, 1 };
    marcada.obs = QStringLiteral("USA LUVAS");
    CV::Linha ignorada;
    ignorada.idFuncao = fD;
    ignorada.ignorar = true;
    CV::gravaCalendario(db(), cli, { marcada, ignorada });
    // Takes away the three unmarked rows, so that the next opening finds some functions with a row
    // and some without.
    Sql::exec(db(), QStringLiteral("DELETE FROM VACINACAO_CALENDARIO WHERE ID_FUNCAO NOT IN (:B, :D)"),
        { { QStringLiteral("B"), fB }, { QStringLiteral("D"), fD } });

    // Returns how many rows it made: those of A, C and E.
    EXPECT_EQ(CV::preparaCalendario(db(), cli), 3);
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM VACINACAO_CALENDARIO WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } }),
        5);
    // The other client has a function as well, but opening one client's calendar must not touch
    // it.
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM VACINACAO_CALENDARIO WHERE ID_CLIENTE <> :C"),
                  { { QStringLiteral("C"), cli } }),
        0);
    const auto linhas = CV::carregaCalendario(db(), cli);
    ASSERT_EQ(linhas.size(), 5);
    const int ordem[] = { fA, fB, fC, fD, fE };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(linhas[i].idFuncao, ordem[i]) << i;
    for (const auto& l : linhas) {
        const bool nova = l.idFuncao == fA || l.idFuncao == fC || l.idFuncao == fE;
        // Rows made by the opening start blank: not ignored and with all eight marks at 0.
        if (nova) {
            EXPECT_FALSE(l.ignorar) << l.funcao.toStdString();
            EXPECT_EQ(l.marcas, (std::array<int, 8> {})) << l.funcao.toStdString();
        }
    }
    // By name, place 1 is BOMBEIRO and place 3 DIGITADOR. Both keep what was saved before the
    // second opening.
    EXPECT_EQ(linhas[1].marcas, marcada.marcas);
    EXPECT_EQ(linhas[1].obs, QStringLiteral("USA LUVAS"));
    EXPECT_TRUE(linhas[3].ignorar);
    // Opening again adds nothing.
    EXPECT_EQ(CV::preparaCalendario(db(), cli), 0);
}

TEST_F(CalendarioTest, SaveWritesOnlyExistingRowsAndUndoesAllOnFailure)
{
    const int cli = zktest::makeClient(db());
    const int f = zktest::makeFunction(db(), cli);
    const int semLinha = zktest::makeFunction(db(), cli);
    CV::preparaCalendario(db(), cli);
    // Leaves this function without a calendar row, so that the save meets one line it can write
    // and one it cannot.
    Sql::exec(db(), QStringLiteral("DELETE FROM VACINACAO_CALENDARIO WHERE ID_FUNCAO = :F"),
        { { QStringLiteral("F"), semLinha } });
    CV::Linha a;
    a.idFuncao = f;
    a.ignorar = true;
    a.marcas = { 0, 1, 0, 1, 0, 0, 1, 0 };
    CV::Linha b = a;
    b.idFuncao = semLinha;
    // The line without a row is passed over silently: nothing is inserted for it and no error is
    // raised, and the other line is still saved.
    CV::gravaCalendario(db(), cli, { a, b });
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM VACINACAO_CALENDARIO WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } }),
        1);
    const auto l = CV::carregaCalendario(db(), cli);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].ignorar);
    EXPECT_EQ(l[0].marcas, a.marcas);

    // An observation the column cannot take fails the save: the first line's
    // new marks are undone with it.
    CV::Linha limpa = a;
    // This line is valid and comes first in the batch, so it is written before the second one
    // fails.
    limpa.ignorar = false;
    limpa.marcas = {};
    QList<CV::Linha> lote { limpa };
    CV::Linha ruim = a;
    // The first mark goes into HEPATITE_A, where a 1 breaks the constraint added below.
    ruim.marcas[0] = 1;
    lote.append(ruim);
    // The row already saved has 0 in that column, so the constraint can be added and only the new
    // line violates it.
    Sql::exec(db(), QStringLiteral("ALTER TABLE VACINACAO_CALENDARIO ADD CONSTRAINT CK_TESTE CHECK (HEPATITE_A < 1)"));
    EXPECT_THROW(CV::gravaCalendario(db(), cli, lote), zk::DbError);
    const auto depois = CV::carregaCalendario(db(), cli);
    // Had the first line's change stayed, ignorar would be false and the marks all zero.
    EXPECT_TRUE(depois[0].ignorar);
    EXPECT_EQ(depois[0].marcas, a.marcas);
}

} // namespace
