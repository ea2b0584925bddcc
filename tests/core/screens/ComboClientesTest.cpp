// The client boxes of the report and batch screens: the active clients by
// name, "Todos" first when asked, the selected client chosen and its
// position returned, under the wait window that always closes.
#include "core/screens/ComboClientes.h"
#include "core/Aguarde.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>

namespace {

// Records what the wait window showed.
struct Espera : Geral::ApresentadorEspera {
    // These point into the fixture, which owns the data. The recorder is handed over as a
    // unique_ptr, so a test can read what it saw without holding the recorder itself.
    QStringList *textos, *progressos;
    bool* visivel;
    Espera(QStringList* t, QStringList* p, bool* v)
        : textos(t)
        , progressos(p)
        , visivel(v)
    {
    }
    void mostra(const QString& texto, bool) override
    {
        *textos << texto;
        *visivel = true;
    }
    void esconde() override { *visivel = false; }
    // Kept as text, so that the whole sequence of percentages compares with one QStringList.
    void progresso(int p) override { *progressos << QString::number(p); }
    void processaEventos() override { }
};

class ComboClientesTest : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        // visivel starts false and only mostra() sets it, so a wait window left open shows as true
        // after the call.
        Geral::instalaApresentadorEspera(std::make_unique<Espera>(&textos, &progressos, &visivel));
    }
    void TearDown() override
    {
        // The recorder writes through raw pointers to the fixture's members, so it is taken out
        // while they still exist.
        Geral::instalaApresentadorEspera(nullptr);
        zktest::TelaTest::TearDown();
    }
    QStringList textos, progressos;
    bool visivel = false;
};

TEST_F(ComboClientesTest, ListsTheActiveClientsAndChoosesTheSelectedOne)
{
    // Created out of name order: BETA has to come after ALFA in the list although it was inserted
    // first. The inactive client's name would sort before both, so a missing filter on ATIVO would
    // put it at the top.
    const int beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    const int alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int inativo = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA INATIVO" }, { "ATIVO", "N" } });
    struct Caso {
        bool comTodos;
        int selecionado;
        int posicao; // returned
        QString escolhido; // the box's text
        int id; // the box's item data
    };
    const Caso casos[] = {
        { false, beta, 1, QStringLiteral("BETA"), beta },
        { true, beta, 1, QStringLiteral("BETA"), beta },
        { false, alfa, 0, QStringLiteral("ALFA"), alfa },
        { false, inativo, 0, QStringLiteral("ALFA"), alfa },
        { true, inativo, 0, QStringLiteral("Todos"), 0 },
        { true, 0, 0, QStringLiteral("Todos"), 0 },
    };
    for (const Caso& c : casos) {
        QComboBox cb;
        // An entry left from an earlier fill; the list compared below has no room for it, so
        // filling must replace the contents, not append.
        cb.addItem(QStringLiteral("antigo"));
        dm->cliente().seleciona(c.selecionado);
        // The recorder only appends, so both lists start empty for each case.
        textos.clear();
        progressos.clear();
        EXPECT_EQ(Geral::ProcessaComboBoxClientes(&cb, c.comTodos, *dm), c.posicao) << c.comTodos << c.selecionado;
        QStringList itens;
        for (int i = 0; i < cb.count(); ++i)
            itens << cb.itemText(i);
        EXPECT_EQ(itens.join(u','), c.comTodos ? QStringLiteral("Todos,ALFA,BETA") : QStringLiteral("ALFA,BETA"));
        EXPECT_EQ(cb.currentText(), c.escolhido) << c.comTodos << c.selecionado;
        EXPECT_EQ(cb.currentData().toInt(), c.id) << c.comTodos << c.selecionado;
        // The text proves the window was shown during the call, which gives the check that it is
        // hidden afterwards its meaning.
        EXPECT_EQ(textos, QStringList { QStringLiteral("Criando listagem de clientes...") });
        EXPECT_EQ(progressos, (QStringList { QStringLiteral("50"), QStringLiteral("100") }));
        EXPECT_FALSE(visivel);
    }
}

TEST_F(ComboClientesTest, TheBoundBoxSelectsTheClientChosenAndRefusesADeletedOne)
{
    zktest::DialogosGuard d;
    const int alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    dm->cliente().seleciona(beta);
    QComboBox cb;
    Geral::ProcessaComboBoxClientes(&cb, true, *dm);
    // Bound after the fill, with BETA already current, so the steps below start from a box and a
    // selection that agree.
    Geral::LigaAoClienteSelecionado(&cb, *dm);
    int mudancas = 0;
    // Connected after the first selection, so only changes made through the box are counted.
    QObject::connect(&dm->cliente(), &ClienteSelecionado::mudou, [&] { ++mudancas; });
    struct Passo {
        QString escolhe;
        int selecionado;
        QString razao;
    };
    for (const Passo& p : { Passo { QStringLiteral("ALFA"), alfa, QStringLiteral("ALFA") },
             Passo { QStringLiteral("Todos"), alfa, QStringLiteral("ALFA") },
             Passo { QStringLiteral("BETA"), beta, QStringLiteral("BETA") } }) {
        cb.setCurrentIndex(cb.findText(p.escolhe));
        EXPECT_EQ(dm->cliente().id(), p.selecionado) << p.escolhe.toStdString();
        EXPECT_EQ(dm->cliente().razaoSocial(), p.razao) << p.escolhe.toStdString();
    }
    EXPECT_EQ(mudancas, 2);
    EXPECT_TRUE(d->textos().isEmpty());
    // Another desk deleted the client listed: the selection stays, the operator is told.
    zk::data::Sql::exec(
        db(), QStringLiteral("DELETE FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), alfa } });
    // The box still lists ALFA because it was filled before the deletion, and the current entry is
    // BETA, so this is a real change of index.
    cb.setCurrentIndex(cb.findText(QStringLiteral("ALFA")));
    EXPECT_EQ(dm->cliente().id(), beta);
    EXPECT_EQ(d->textos().size(), 1);
}

TEST_F(ComboClientesTest, TheWaitWindowClosesWithNoClientAndWhenTheReadFails)
{
    QComboBox cb;
    dm->cliente().seleciona(0);
    EXPECT_EQ(Geral::ProcessaComboBoxClientes(&cb, true, *dm), 0);
    EXPECT_EQ(cb.count(), 1);
    EXPECT_EQ(cb.currentText(), QStringLiteral("Todos"));
    EXPECT_FALSE(visivel);
    EXPECT_EQ(Geral::ProcessaComboBoxClientes(&cb, false, *dm), 0);
    EXPECT_EQ(cb.count(), 0);
    EXPECT_FALSE(visivel);

    // This entry must survive the failed call: the clients have to be read before the box is
    // cleared, or the operator would be left with an empty list.
    cb.addItem(QStringLiteral("ANTES"));
    dm->dbTolvane().close();
    EXPECT_THROW(Geral::ProcessaComboBoxClientes(&cb, true, *dm), zk::Error);
    EXPECT_EQ(cb.count(), 1);
    EXPECT_EQ(cb.itemText(0), QStringLiteral("ANTES"));
    // The exception leaves the function before its normal end, so hiding the window cannot depend
    // on reaching the last line.
    EXPECT_FALSE(visivel);
}

} // namespace
