// The eSocial client groups over a copy of the delivered database: the
// description checks in their order, include/alter/delete on the screen,
// the delete refusal while a client uses a group, the printed listing, and
// the picker that hands the chosen id back (and 0 when nothing was chosen).
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/GrupoeSocialRegras.h"
#include "registry/clients/screens/GrupoeSocialCad.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Seeds groups and clients with plain SQL, so each test starts from ids it chose itself and can
// name them literally. The guard d records the dialogs shown, and the tests compare those texts
// whole.
class GrupoeSocial : public zktest::TelaTest {
protected:
    // Inserts past the screen and its description checks, which lets a test set up a state without
    // going through include and save.
    void grupo(int id, const QString& descricao)
    {
        exec(db(), QStringLiteral("INSERT INTO GRUPO_ESOCIAL (ID_GRUPO_ESOCIAL, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), descricao } });
    }
    // The group id stored here is the link that both the printed listing and the delete refusal
    // depend on.
    void cliente(int id, const QString& nome, int idGrupo)
    {
        zktest::makeClient(db(),
            { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), nome },
                { QStringLiteral("ID_GRUPO_ESOCIAL"), idGrupo } });
    }
    // A query that returns no row also reads as 0 through toInt(), so this suits COUNT(*) queries,
    // which return a row in any case.
    int conta(const QString& sql) { return value(db(), sql).toInt(); }
    zktest::DialogosGuard d;
};

TEST_F(GrupoeSocial, ChecagensDaDescricao)
{
    // Two rows are needed for the altering cases: with id 1, "BETAS" collides with row 2, while
    // "ALFAS" only meets its own row and is accepted.
    grupo(1, QStringLiteral("ALFAS"));
    grupo(2, QStringLiteral("BETAS"));
    const QString avulso = QStringLiteral("PARTICULAR");
    // One call and its expected outcome. When incluindo is true the id is 0, as there is no row
    // yet; when it is false the id names the row being altered, which the duplicate check must
    // leave out.
    struct Caso {
        const char* descricao;
        bool incluindo;
        int id;
        QString mensagem; // empty: accepted
    } casos[] = {
        { "   ", true, 0, QStringLiteral("Favor informar a Descrição do Grupo do eSocial.") },
        { "ABCD", true, 0, QStringLiteral("O tamanho da descrição deve ser superior ou igual a 5 caracteres.") },
        // Removed characters do not count towards the length.
        { "AB/C#D", true, 0, QStringLiteral("O tamanho da descrição deve ser superior ou igual a 5 caracteres.") },
        { "\xc3\x81"
          "BCDE",
            true, 0, {} }, // five letters once the accent is gone
        { "MEUGRUPO", true, 0, QStringLiteral("Não pode conter a palavra GRUPO na descrição.") },
        { "XPARTICULARX", true, 0, QStringLiteral("Não pode conter a palavra PARTICULAR na descrição.") },
        { "BETAS", true, 0, QStringLiteral("Já existe um Grupo do eSocial cadastrado com esta descrição") },
        { "BETAS", false, 1, QStringLiteral("Você está tentando alterar este Grupo do eSocial para um já existente.") },
        { "ALFAS", false, 1, {} }, // its own description
        { "GAMAS", false, 1, {} },
    };
    // obtida starts empty for each case, so a call that does not throw compares equal to an empty
    // mensagem. One comparison therefore covers both acceptance and refusal, and a refusal with
    // the wrong text fails too.
    for (const Caso& c : casos) {
        QString obtida;
        try {
            GrupoeSocialRegras::validaDescricao(db(), QString::fromUtf8(c.descricao), c.incluindo, c.id, avulso);
        } catch (const zk::Error& e) {
            obtida = e.message();
        }
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch; the streamed
        // description tells which one failed.
        EXPECT_EQ(obtida, c.mensagem) << c.descricao;
    }
    // Without a walk-in client's name that check is not made.
    EXPECT_NO_THROW(GrupoeSocialRegras::validaDescricao(db(), QStringLiteral("XPARTICULARX"), true, 0, {}));
}

// Follows one screen through include, refused saves, alter and cancel. The steps build on each
// other: each starts from the record and mode the previous one left.
TEST_F(GrupoeSocial, IncluiAlteraERecusaDuplicadaOuVazia)
{
    TfrmGrupoeSocial t(*dm);
    t.show();
    clica(t, "bbInclui");
    auto* desc = acha<QLineEdit>(t, "dbeDescricao");
    // Saving straight after include meets the blank description; the refusal must leave the screen
    // in editing mode so the text can still be typed.
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Favor informar a Descrição do Grupo do eSocial.") });
    EXPECT_TRUE(t.editando());
    // Typed in lower case with a trailing space, yet stored as "ALFAS": the entry is upper-cased
    // and trimmed on its way to the table.
    QTest::keyClicks(desc, QStringLiteral("alfas "));
    clica(t, "bbGrava");
    // Fatal, since the duplicate check further down needs this group to be saved. The dialog texts
    // in the failure output show what refused it.
    ASSERT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESCRICAO FROM GRUPO_ESOCIAL")).toString(), QStringLiteral("ALFAS"));
    EXPECT_GT(t.registro().value(QStringLiteral("ID_GRUPO_ESOCIAL")).toInt(), 0);

    // Clears the earlier messages, because the next comparison expects the duplicate refusal to be
    // the only text in the list.
    d->mostrados.clear();
    clica(t, "bbInclui");
    desc->setText(QStringLiteral("ALFAS"));
    clica(t, "bbGrava");
    EXPECT_EQ(
        d->textos(), QStringList { QStringLiteral("Já existe um Grupo do eSocial cadastrado com esta descrição") });
    // The refused save left the inclusion open, so replacing the text is enough; a second click on
    // include is not needed.
    desc->setText(QStringLiteral("BETAS"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL")), 2);

    // Altering BETAS to ALFAS is refused and changes nothing; to GAMAS is saved.
    clica(t, "bbAltera");
    // The group just saved, BETAS, is still the current record, so this alteration acts on it
    // without selecting a row first.
    desc->setText(QStringLiteral("ALFAS"));
    clica(t, "bbGrava");
    // Only the last text is compared: the list was not cleared after the refused inclusion and
    // still holds that message.
    EXPECT_EQ(
        d->textos().last(), QStringLiteral("Você está tentando alterar este Grupo do eSocial para um já existente."));
    // The refused alteration is still being edited and has to be cancelled before the row is
    // counted and a new alteration begins.
    clica(t, "bbCancela");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE DESCRICAO = 'BETAS'")), 1);
    clica(t, "bbAltera");
    desc->setText(QStringLiteral("GAMAS"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE DESCRICAO = 'GAMAS'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE DESCRICAO = 'BETAS'")), 0);
}

// Both clients belong to group 1 and none to group 2, which gives one group that must be refused
// and one that the listing leaves out.
TEST_F(GrupoeSocial, EliminacaoRecusadaEnquantoUmClienteUsaOGrupo)
{
    grupo(1, QStringLiteral("ALFAS"));
    grupo(2, QStringLiteral("BETAS"));
    cliente(10, QStringLiteral("ZETA LTDA"), 1);
    cliente(11, QStringLiteral("ACME SA"), 1);
    TfrmGrupoeSocial t(*dm);
    RegistryScreen::ListaImpressao l;
    // Takes the place of the printing step and copies the listing into l, so its rows can be
    // compared without a printer or preview.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& x) { l = x; });
    t.show();
    clica(t, "bbImprime");
    // Fatal because the rows are indexed next.
    ASSERT_EQ(l.linhas.size(), 2); // BETAS has no clients
    EXPECT_EQ(l.linhas[0].grupo, QStringLiteral("1 - ALFAS"));
    // Client 11 comes before client 10: ACME SA precedes ZETA LTDA although its id is higher, so
    // the rows are not in id order.
    EXPECT_EQ(l.linhas[0].valores, (QStringList { QStringLiteral("11"), QStringLiteral("ACME SA") }));
    EXPECT_EQ(l.resumo, QStringLiteral("Total de Registros: 2"));

    acha<zk::grid::DataGrid>(t, "dbgManut")->setCurrentRow(0);
    // Makes sure that row 0 really is group 1 before deleting; on group 2 the refusal would not
    // appear and the test would prove nothing.
    ASSERT_EQ(t.lista().value(0, QStringLiteral("ID_GRUPO_ESOCIAL")).toInt(), 1);
    clica(t, "bbElimina");
    // The whole list is compared, so the refusal must come alone, without the confirmation
    // question before it.
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("Este grupo não pode ser eliminada pois existem \n"
                                     "clientes cadastrados fazendo referência a ele.") });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE ID_GRUPO_ESOCIAL = 1")), 1);

    // Once no client uses it, the delete asks and goes through.
    exec(db(), QStringLiteral("UPDATE CLIENTE SET ID_GRUPO_ESOCIAL = 2"));
    d->mostrados.clear();
    clica(t, "bbElimina");
    // No answer is queued for this question, and the count below still expects the row to be gone.
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Confirma Eliminação de Registro?") });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE ID_GRUPO_ESOCIAL = 1")), 0);
    EXPECT_EQ(t.lista().rowCount(), 1);
}

TEST_F(GrupoeSocial, SelecaoDevolveOIdEZeroSemEscolha)
{
    grupo(1, QStringLiteral("ALFAS"));
    grupo(2, QStringLiteral("BETAS"));
    // Leaves DESCRICAO null, the kind of row the screen removes when it opens.
    exec(db(), QStringLiteral("INSERT INTO GRUPO_ESOCIAL (ID_GRUPO_ESOCIAL) VALUES (3)"));
    {
        // The block destroys this screen before the same one is opened through the registry below.
        TfrmGrupoeSocial t(*dm);
        t.mostraSelecao(true);
        t.show();
        // A group left without a description is gone on opening.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL")), 2);
        EXPECT_EQ(t.lista().rowCount(), 2);
        // Digits search by code, digits and a letter by description.
        auto* pesquisa = acha<QLineEdit>(t, "mePesquisa");
        // "2" matches the code of BETAS and moves the search combo to index 0. Adding "B" makes
        // the text "2B", which switches to index 1 and finds no description. Replacing it with
        // "BE" leaves BETAS alone.
        QTest::keyClicks(pesquisa, QStringLiteral("2"));
        EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentIndex(), 0);
        ASSERT_EQ(t.lista().rowCount(), 1);
        QTest::keyClicks(pesquisa, QStringLiteral("B"));
        EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentIndex(), 1);
        EXPECT_EQ(t.lista().rowCount(), 0);
        pesquisa->setText(QStringLiteral("BE"));
        ASSERT_EQ(t.lista().rowCount(), 1);
        // Choosing closes the screen and leaves the id of the only listed row, 2, in saida().
        acha<QPushButton>(t, "bbSeleciona")->click();
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(t.saida(), 2);
    }

    // Opened through the registry and closed without a choice: nothing is handed back,
    // so the earlier choice cannot reach another client.
    Telas::limpa();
    registraTelaGrupoeSocial();
    // Must be scheduled before abre(), which blocks while the dialog is modal. The timer then
    // fires inside the dialog's own event loop and rejects it as a user closing it would.
    QTimer::singleShot(0, [] {
        if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            m->reject();
    });
    EXPECT_FALSE(Telas::abre(Chaves::GruposESocial));
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

} // namespace
