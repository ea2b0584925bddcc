// The agreements' register driven offscreen: a CH agreement needs its CH
// value, a Real one does not; opened as a picker it still refuses to delete
// an agreement the PCMSO scope names, and gives the chosen agreement back.
#include "contracts/screens/ConvenioCad.h"
#include "contracts/screens/AMB92Manut.h"
#include "contracts/screens/AMB92Sel.h"
#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// One fixture serves the agreement register, the procedure maintenance screen and the procedure
// picker. The tests below rely on its database, its session and the recorder of shown dialogs, and
// each seeds the rows it needs before opening a screen.
class ConvenioCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // An override replaces the base's SetUp, so the base has to be called by hand, and before
        // the session is adjusted through dm.
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifConvenios = true; });
    }
    // Counts the whole table without a filter, so the expected 0 and 1 hold only while no
    // agreement is seeded beyond those the test inserts.
    int quantos() { return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONVENIOS")).toInt(); }
};

} // namespace

TEST_F(ConvenioCadTela, ValorDoCHExigidoSoParaConvenioEmCH)
{
    TfrmConvenioCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // Typed in lower case on purpose: the query at the end finds 'UNIMED', so the name is stored
    // in upper case.
    digita(t, "dbeRazaoSocial", QStringLiteral("unimed"));
    digita(t, "dbeCNPJ", QStringLiteral("11222333000181"));
    clica(t, "bbGrava");
    // The currency is still the one "Inclui" proposes and no CH value was typed, so the save is
    // refused, the edit stays open and no row is written.
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar o valor do CH, ou mude para Real.")));
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(quantos(), 0);
    // The box index counts from 0 and the stored code from 1: index 1 is saved as TIPO_REAL_CH 2,
    // as the last check reads.
    acha<QComboBox>(t, "rgMoeda")->setCurrentIndex(1); // Real
    // isHidden() reports the field's own hidden state, while isVisible() would also be false
    // because of a hidden parent.
    EXPECT_TRUE(acha<QWidget>(t, "dbeVlrCH")->isHidden());
    clica(t, "bbGrava");
    // On failure the texts of the dialogs shown are printed, which tell why the save was refused.
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT TIPO_REAL_CH FROM CONVENIOS WHERE RAZAO_SOCIAL = 'UNIMED'")).toInt(),
        2);
}

TEST_F(ConvenioCadTela, ComoSeletorNaoEliminaOConvenioDoEscopo)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, CNPJ_CPF) "
                       "VALUES (1, 41, 'ESCOPO', '11222333000181')"));
    // This row ties agreement 41 to the scope and is what blocks the deletion below.
    Sql::exec(
        db(), QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ID_CONVENIO) VALUES (1, 'RX', 41)"));
    TfrmConvenioCad t(*dm);
    t.mostraSelecao(true);
    t.show();
    ASSERT_EQ(t.lista().rowCount(), 1);
    t.grade()->selectRow(0);
    // Queued before the click, because a question raised inside the click needs its answer
    // waiting. Even with "Sim" given, the agreement must stay.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na Formatação do PCMSO")));
    EXPECT_EQ(quantos(), 1);
    // The refused deletion leaves row 0 selected, so choosing now still returns 41.
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida(), 41);
}

// An own procedure is added with its code from the generator's id, shown
// whole as "Inclui" proposes it; a standard one is not deleted.
TEST_F(ConvenioCadTela, ProcedimentosPropriosDaAMB92)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, VALOR) "
                       "VALUES (857, 2, '28010019', 'HEMOGRAMA', 10)"));
    TfrmAMB92Manut t(*dm, 857);
    t.show();
    ASSERT_EQ(t.lista().rowCount(), 1);
    clica(t, "bbInclui");
    // Id 858 gives 9999 followed by 0858.
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCodigo")->text(), QStringLiteral("99990858")); // the whole code, before the save
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar a Descrição do Procedimento.")));
    digita(t, "dbeDescricao", QStringLiteral("consulta"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT CODIGO FROM AMB92 WHERE PROCEDIMENTO = 'CONSULTA'")).toString(),
        QStringLiteral("99990858"));
    // The list now holds two rows and their order is not assumed, so the standard one is found by
    // its id before the deletion acts on the selected row.
    for (int r = 0; r < t.lista().rowCount(); ++r)
        if (t.lista().value(r, QStringLiteral("ID_AMB92")).toInt() == 857)
            t.grade()->selectRow(r);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Este registro não pode ser eliminado por fazer\nparte da tabela da AMB92 padrão.")));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AMB92")).toInt(), 2);
}

// The picker lists by code, searches the description anywhere, and gives
// back the procedure chosen with its CH count.
TEST_F(ConvenioCadTela, SeletorDaAMB92ProcuraEDevolveOProcedimento)
{
    // Inserted against code order: by id, 28010019 would come first, so the check on row 0 proves
    // the sort by code.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, VALOR) "
                       "VALUES (10, 2, '28010019', 'HEMOGRAMA COMPLETO', 12.5)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, VALOR) "
                       "VALUES (11, 2, '10010010', 'CONSULTA', 100)"));
    TfrmAMB92Sel t(*dm);
    t.show();
    auto* g = acha<QTableWidget>(t, "dbgProcedimentos");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("10010010"));
    // Lower case and from the middle of HEMOGRAMA, so a match on the beginning or on exact case
    // would find nothing.
    digita(t, "edtPesquisa", QStringLiteral("mogr"));
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("12,50"));
    // Emitting the signal by hand does not move the current cell as a real double click does, so
    // it is set first.
    g->setCurrentCell(0, 1);
    emit g->cellDoubleClicked(0, 1);
    ASSERT_TRUE(t.saida());
    EXPECT_EQ(t.saida()->id, 10);
    EXPECT_DOUBLE_EQ(t.saida()->valorCH, 12.5);
}

// "Grava" of the physician page stores the physician its code box shows:
// the procedure's own when none was chosen, not one another screen picked.
TEST_F(ConvenioCadTela, MedicoDoProcedimentoEhOMostrado)
{
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ANA', 'M', 0)"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (902, 'DR BIA', 'M', 0)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, ID_MEDICO) "
                       "VALUES (10, 1, '99990010', 'CONSULTA', 901)"));
    const auto medico = [this] {
        return Sql::value(db(), QStringLiteral("SELECT ID_MEDICO FROM AMB92 WHERE ID_AMB92 = 10")).toInt();
    };
    dm->IdMedicoSel = 902; // chosen on another screen
    TfrmAMB92Sel t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeMedico")->text(), QStringLiteral("901"));
    EXPECT_EQ(acha<QLabel>(t, "lMedico")->text(), QStringLiteral("DR ANA"));
    clica(t, "bbGrava");
    EXPECT_EQ(medico(), 901);
    EXPECT_EQ(acha<QTabWidget>(t, "pcPaginas")->currentIndex(), 0);

    // The cases run in order on the same row: the first stores 902, and the two refused ones must
    // leave that 902 in place.
    const struct {
        const char* codigo;
        QString erro;
        int guardado;
    } casos[] = {
        { "902", {}, 902 },
        { "", QStringLiteral("Código do médico inexistente ou inválido."), 902 },
        { "777", QStringLiteral("Médico não cadastrado."), 902 },
    };
    for (const auto& c : casos) {
        // Cleared so that the first text read below belongs to this case and not to an earlier
        // one.
        dialogos->mostrados.clear();
        // A successful save goes back to page 0, so the physician page is opened again for each
        // case.
        acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(1);
        acha<QLineEdit>(t, "dbeMedico")->setText(QString::fromLatin1(c.codigo));
        clica(t, "bbGrava");
        // value(0) of an empty list is an empty string, so the case without an error also checks
        // that no dialog appeared.
        EXPECT_EQ(dialogos->textos().value(0), c.erro) << c.codigo;
        EXPECT_EQ(medico(), c.guardado) << c.codigo;
    }
}

// A physician stored at another desk since the list was read: "Grava" says
// so, keeps that desk's physician and shows it.
TEST_F(ConvenioCadTela, MedicoGravadoNoutraMesaRecusaEMostraOGuardado)
{
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ANA', 'M', 0)"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (902, 'DR BIA', 'M', 0)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO) "
                       "VALUES (10, 1, '99990010', 'CONSULTA')"));
    TfrmAMB92Sel t(*dm);
    t.show();
    // It must come after show(): the screen then still holds the procedure without a physician
    // while the table already has 901.
    Sql::exec(db(), QStringLiteral("UPDATE AMB92 SET ID_MEDICO = 901 WHERE ID_AMB92 = 10")); // the other desk
    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(1);
    // 902 differs from the stored 901, so the checks below can tell which desk's choice survived.
    acha<QLineEdit>(t, "dbeMedico")->setText(QStringLiteral("902"));
    clica(t, "bbGrava");
    EXPECT_EQ(dialogos->textos().value(0), zk::ConflictError::texto());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ID_MEDICO FROM AMB92 WHERE ID_AMB92 = 10")).toInt(), 901);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeMedico")->text(), QStringLiteral("901"));
}
