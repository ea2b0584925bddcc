// The exposure-group editor as the technician uses it: EPIs refused before
// the GHE has a hazard row and refused twice, the CA as typed, a photo
// opened from a file, and the confirmation's refusal and save.
#include "pgr/screens/LancFuncoesGHE.h"
#include "pgr/screens/SetorSelPGR.h"

#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "pgr/InventarioPGR.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

namespace E = GHEEdicao;
namespace Sql = zk::data::Sql;

// The starting point is revision 202401 with one group that has neither hazard row nor function,
// plus a function and an EPI ready to be added. The missing hazard matters: the first test needs
// the refusal it causes.
class LancFuncoesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "SOLDA" } });
        funcao = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "SOLDADOR" } });
        dm->cliente().seleciona(cliente);
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        // The CA of 111 is the registry's, which the editor offers before the technician types
        // another.
        Sql::exec(db(), QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO, CA_ESOCIAL) VALUES (8, 'MÁSCARA', '111')"));
    }
    int cliente = 0, setor = 0, funcao = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

TEST_F(LancFuncoesTela, EpisPhotosAndTheConfirmation)
{
    TfrmPgr_LancFuncoes t(*dm, ghe, QStringLiteral("SOLDA"));
    QString caOferecido;
    // Notes the CA offered and answers with a different one, so the test can tell them apart: 111
    // comes from the registry, 22222 is what the group must keep.
    t.pedeCA = [&](const E::Item& i) -> std::optional<QString> {
        caOferecido = i.ca;
        return QStringLiteral("22222");
    };
    t.show();
    clica(t, "bbIncluiEPI");
    EXPECT_TRUE(dialogos->mostrou(E::semPerigo(E::Tipo::EPI)));
    // Added behind the open editor, and the next click passes, so the hazard is looked for at the
    // time of the click and not remembered from the opening.
    zktest::perigoNoGHE(db(), ghe);
    clica(t, "bbIncluiEPI");
    EXPECT_EQ(caOferecido, QStringLiteral("111"));
    auto* lancados = acha<QTableWidget>(t, "dbgLancadosEPI");
    ASSERT_EQ(lancados->rowCount(), 1);
    EXPECT_EQ(lancados->item(0, 2)->text(), QStringLiteral("22222"));
    dialogos->mostrados.clear();
    // The same EPI again: it is refused and the list keeps its single row, even though a CA was
    // available.
    clica(t, "bbIncluiEPI");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("EPI Já lançado.")));
    EXPECT_EQ(lancados->rowCount(), 1);

    // Holds the photo for the length of the test and removes it with the folder at the end.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("foto.jpg"));
    QImage img(32, 24, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(arquivo, "JPG"));
    t.escolheArquivo = [&] { return arquivo; };
    clica(t, "bbAbreFoto1");
    // Read from the database before bbConfirma is clicked, so a photo is stored as soon as it is
    // opened and does not wait for the confirmation.
    EXPECT_EQ(E::foto(db(), ghe, 1).size(), QSize(32, 24));

    auto* descricao = acha<QLineEdit>(t, "edtDescricao");
    EXPECT_EQ(descricao->maxLength(), 100);
    descricao->setText(QStringLiteral("SOLDA MIG"));
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor selecionar pelo menos uma função !!!")));
    // The functions are chosen by the check state of column 0; selecting the row would not count
    // as a tick.
    acha<QTableWidget>(t, "dbgFuncoes")->item(0, 0)->setCheckState(Qt::Checked);
    clica(t, "bbConfirma");
    EXPECT_EQ(t.result(), QDialog::Accepted);
    EXPECT_EQ(InventarioPGR::funcoes(db(), ghe).size(), 1);
    EXPECT_EQ(InventarioPGR::ghes(db(), revisao, setor).at(0).descricao, QStringLiteral("SOLDA MIG"));
}

TEST_F(LancFuncoesTela, AConfirmationOverAnotherDesksChangeIsRefusedAndTheEditorStaysOpen)
{
    TfrmPgr_LancFuncoes t(*dm, ghe, QStringLiteral("SOLDA"));
    t.show();
    // Another desk confirms the same GHE while this editor is open.
    {
        // carrega fills outra with the state it found and confirma receives it back, so this
        // desk's save goes through. The open editor still holds the state from before that save,
        // which is why its own confirmation is refused.
        E::Carregado outra;
        E::Dados d = E::carrega(db(), ghe, &outra);
        d.descricao = QStringLiteral("DA OUTRA MESA");
        E::confirma(db(), ghe, d, { funcao }, outra);
    }
    acha<QLineEdit>(t, "edtDescricao")->setText(QStringLiteral("SOLDA MIG"));
    acha<QTableWidget>(t, "dbgFuncoes")->item(0, 0)->setCheckState(Qt::Checked);
    dialogos->mostrados.clear();
    clica(t, "bbConfirma");
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    // Refused means still open and nothing overwritten: the description is the other desk's, and
    // the one function is the one that desk confirmed.
    EXPECT_NE(t.result(), QDialog::Accepted);
    EXPECT_EQ(InventarioPGR::ghes(db(), revisao, setor).at(0).descricao, QStringLiteral("DA OUTRA MESA"));
    EXPECT_EQ(InventarioPGR::funcoes(db(), ghe).size(), 1);
}

TEST_F(LancFuncoesTela, TheSectorPickerTakesTheRegistrysSectorAndRefusesNone)
{
    TfrmEPIPlanilhaCadSelSetor d(*dm, cliente);
    d.escolheNoCadastro = [&] { return setor; };
    d.show();
    // No sector has been taken yet, so the picker refuses and stays open for the next step.
    clica(d, "bbSeleciona");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar o Setor")));
    EXPECT_TRUE(d.isVisible());
    clica(d, "bbSetoresCadastrados");
    // The registry gives only an id; the picker shows it and looks up the description beside it.
    EXPECT_EQ(acha<QLineEdit>(d, "edtSetor")->text(), QString::number(setor));
    EXPECT_EQ(acha<QLabel>(d, "lDescricaoSetor")->text(), QStringLiteral("SOLDA"));
    clica(d, "bbSeleciona");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.setor(), setor);
}

TEST_F(LancFuncoesTela, TheEpiAndEpcRegistriesNeedTheirRights)
{
    // The rights are taken away before the editor is built, so the result does not depend on when
    // it reads them.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifEPI = s.Direitos.VerifEPC = false; });
    TfrmPgr_LancFuncoes t(*dm, ghe, QStringLiteral("SOLDA"));
    t.show();
    for (const char* b : { "bbCadastroEPIs", "bbCadastroEPCs" }) {
        // Cleared on each turn, since the first button's refusal would otherwise pass for the
        // second's.
        dialogos->mostrados.clear();
        clica(t, b);
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso Negado"))) << b;
    }
}

} // namespace
