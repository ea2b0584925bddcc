// The header-change and change-of-function dialogs, offscreen over a real
// database with the scripted dialogs.
#include "catalogues/screens/CadResponsaveis.h"
#include "catalogues/screens/TelasCatalogos.h"
#include "medical_record/screens/EmpregadosMudFunc.h"
#include "medical_record/screens/FichaMedicaAltera.h"

#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace Sql = zk::data::Sql;

namespace {

// Builds an employee with a sector and a function, under a client whose coordinating doctor is
// known. A record made from these opens complete in the header dialog.
class FichaMedicaAlteraTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // The doctor is inserted first, because the client below refers to id 931.
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (931, 'DR CABECALHO', 'M')"));
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET TRABALHAR_COM_ASO_GENERICO = 1, IGNORAR_PCMSO = 1"));
        cliente = zktest::makeClient(
            c, { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "E" }, { "ID_MEDICO_COORDENADOR", 931 } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        // A deactivated sector of the same client, there to be missing from the change dialog's
        // list.
        desativado = zktest::makeSector(c, cliente, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
        empregado = zktest::makeEmployee(
            c, cliente, { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
        dm->cliente().seleciona(cliente);
        dm->MCPadrao_MedicoCoordenador_ID = 931;
    }
    // The records differ in their exam type alone. Date, sector and function are fixed, so what
    // the dialog shows can be compared with the fixture.
    int ficha(const char* tipo)
    {
        return zktest::makeRecord(dm->dbTolvane(), empregado,
            { { "TIPO_EXAME", tipo }, { "DATA_EXAME", QDate(2024, 2, 1) }, { "ID_SETOR", setor },
                { "ID_FUNCAO", funcao } });
    }
    // Reads the type back from the database, so the tests can tell a change on screen from a
    // stored one.
    QString tipoGravado(int f)
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
            .toString()
            .trimmed();
    }
    int cliente = 0, setor = 0, funcao = 0, desativado = 0, empregado = 0;
};

} // namespace

TEST_F(FichaMedicaAlteraTela, AbreComOTipoDaFichaEEscondeSetorNaMudanca)
{
    // Pairs the stored letter with the text the combo must show for it. Each turn creates a new
    // record and a new dialog.
    const struct {
        const char* tipo;
        const char* item;
    } casos[] = { { "R", "EXAME REPETIDO" }, { "P", "ANÁLISE PRELIMINAR DE RISCOS (APR)" }, { "A", "ASSESSORIA" } };
    for (const auto& k : casos) {
        TfrmFichaMedicaAltera tela(*dm, ficha(k.tipo));
        EXPECT_TRUE(dialogos->mostrados.isEmpty()) << k.tipo;
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("A.S.O - Evolução da Ficha Médica - Cabeçalho"));
        EXPECT_EQ(tela.cbTipo->currentText(), QString::fromUtf8(k.item)) << k.tipo;
        EXPECT_EQ(tela.cbSetor->currentData().toInt(), setor);
        EXPECT_EQ(tela.cbMedicoCoordenador->currentText(), QStringLiteral("DR CABECALHO"));
        EXPECT_EQ(tela.pnlEmpregado->text(), QStringLiteral("Empregado: RITA"));
        tela.show();
        // The entry is found by its code, 2, and not by its position. Choosing it must hide the
        // sector and function, since the change-of-function dialog asks for the new post.
        tela.cbTipo->setCurrentIndex(tela.cbTipo->findData(QStringLiteral("2")));
        // isHidden is true when the widget itself was hidden, so a parent that is not on screen
        // cannot make this pass.
        EXPECT_TRUE(tela.cbSetor->isHidden());
        EXPECT_TRUE(tela.cbFuncao->isHidden());
    }
}

TEST_F(FichaMedicaAlteraTela, NaoAoDialogoDeMudancaNadaGrava)
{
    const int f = ficha("1");
    TfrmFichaMedicaAltera tela(*dm, f);
    bool perguntou = false;
    // Replaces the step that asks for the new post. The empty optional means that the operator
    // gave it up, and the flag shows that the question was reached.
    tela.pedeMudanca = [&] {
        perguntou = true;
        return std::optional<Geral::MudancaFuncao>();
    };
    tela.cbTipo->setCurrentIndex(tela.cbTipo->findData(QStringLiteral("2")));
    clica(tela, "bbOk");
    EXPECT_TRUE(perguntou);
    // Giving up closes the header dialog as rejected. The record keeps type 1 although the combo
    // stood at 2, and no change of function is stored.
    EXPECT_EQ(tela.result(), int(QDialog::Rejected));
    EXPECT_FALSE(tela.gravado());
    EXPECT_EQ(tipoGravado(f), QStringLiteral("1"));
    EXPECT_EQ(Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_FUNCOES")).toInt(), 0);
}

TEST_F(FichaMedicaAlteraTela, OkGravaOCabecalho)
{
    const int f = ficha("1");
    TfrmFichaMedicaAltera tela(*dm, f);
    // Type 5 needs no new post, so OK goes straight to saving and the question needs no
    // replacement here.
    tela.cbTipo->setCurrentIndex(tela.cbTipo->findData(QStringLiteral("5")));
    tela.dtExame->setDate(QDate(2024, 3, 4));
    clica(tela, "bbOk");
    EXPECT_TRUE(tela.gravado()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(tipoGravado(f), QStringLiteral("5"));
}

TEST_F(FichaMedicaAlteraTela, MudancaDeFuncaoOfereceSoAtivosERecusaOMesmoPosto)
{
    // A second function for the same client, so the accepted attempt below differs from the
    // current post in the function alone.
    const int outra = zktest::makeFunction(dm->dbTolvane(), cliente, { { "DESCRICAO", "SOLDADOR" } });
    {
        TfrmEmpregadosMudFunc d(*dm, empregado);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Mudança de Riscos Ocupacionais"));
        // -1 means the deactivated sector is not offered. The combos open on the employee's
        // current post, so confirming at once repeats that post.
        EXPECT_EQ(d.cbSetor->findData(desativado), -1);
        EXPECT_EQ(d.cbSetor->currentData().toInt(), setor);
        EXPECT_EQ(d.cbFuncao->currentData().toInt(), funcao);
        // From the new-record dialog the same post is refused ...
        d.confirma();
        EXPECT_TRUE(dialogos->mostrou(
            QStringLiteral("Você não selecionou um Setor/Função diferente \ndo Setor/Função atuais.")));
        // The refusal leaves the dialog usable, and the same one is confirmed again below with
        // another function.
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        // ... another one is taken (out of the scope, once the operator says Yes).
        d.cbFuncao->setCurrentIndex(d.cbFuncao->findData(outra));
        d.confirma();
        EXPECT_EQ(d.result(), int(QDialog::Accepted)) << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(d.escolha().funcaoNova, outra);
    }
    // From the header change the same post is accepted.
    TfrmEmpregadosMudFunc d(*dm, empregado);
    // Starts the dialog as the header change does, with the post passed in. This call is what
    // makes the unchanged post acceptable, unlike in the block above.
    d.iniciaDoCabecalho(setor, funcao);
    dialogos->mostrados.clear();
    d.confirma();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.escolha().setorNovo, setor);
}

// The responsible's picker opens ready to choose ("&Seleção" shown).
TEST_F(FichaMedicaAlteraTela, PickerDoResponsavelPermiteEscolher)
{
    // The catalogue screens have to be registered before the button is clicked, as it opens the
    // picker through them.
    registraTelasCatalogos();
    TfrmFichaMedicaAltera tela(*dm, ficha("1"));
    tela.show();
    bool visivel = false;
    // Set before the click, as the picker opens while the click is being handled. Rejecting it
    // lets the click return without a choice.
    quandoAbrir<TfrmCadResponsaveis>([&](TfrmCadResponsaveis& p) {
        // isVisibleTo asks whether the button would be seen with the picker shown, so the answer
        // does not depend on the picker being on screen already.
        visivel = acha<QPushButton>(p, "bbSeleciona")->isVisibleTo(&p);
        p.reject();
    });
    clica(tela, "bbResponsavel");
    // Starts as false, so the test also fails when the picker does not open at all.
    EXPECT_TRUE(visivel);
}
