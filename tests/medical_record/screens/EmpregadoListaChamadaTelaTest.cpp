// The call-list screen offscreen over a real database: the managed board
// with its "Pronto" toggle, the unmanaged list of ready records, a refresh
// that leaves other days' rows, and the readmission refusal of a double
// click.
#include "medical_record/screens/EmpregadoListaChamada.h"

#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTableWidget>

namespace Sql = zk::data::Sql;

namespace {

// Two records of the same day, ANA ready and BRUNO not, are enough to tell the managed board from
// the unmanaged list, which leaves BRUNO out.
class ListaChamadaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // The parameter alone does not give the managed board: the tests that leave out the
        // listaGerenciada property get the unmanaged list with this same setting.
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET GERENCIAR_LISTA_ATENDIMENTO = 1"));
        cliente = zktest::makeClient(c);
        dm->cliente().seleciona(cliente);
        // Pins the application's current day to 1 July 2024, so the lists do not depend on the
        // machine's clock. It has to be set before a screen starts.
        dm->Data_Atual = QDateTime(dia, QTime(9, 0));
        pronta = ficha("ANA", 1);
        espera = ficha("BRUNO", 0);
    }
    // Creates an employee and an unattended record. Without a date, the default is invalid and
    // falls back to the fixture's day.
    int ficha(const char* nome, int pronto, const QDate& d = {})
    {
        auto& c = dm->dbTolvane();
        const int e = zktest::makeEmployee(c, cliente, { { "NOME", nome } });
        return zktest::makeRecord(c, e,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", d.isValid() ? d : dia }, { "STATUS_ATENDIDO", "N" },
                { "PRONTO_PARA_ATENDIMENTO", pronto } });
    }
    QStringList nomes(const TfrmEmpregadoListaChamada& t)
    {
        QStringList r;
        for (const auto& l : t.linhas())
            r << l.nome;
        return r;
    }
    int cliente = 0, pronta = 0, espera = 0;
    const QDate dia { 2024, 7, 1 };
};

} // namespace

TEST_F(ListaChamadaTela, GerenciadaMostraTodasEAlternaPronto)
{
    TfrmEmpregadoListaChamada tela(*dm);
    // The property has to be set before inicia, which decides on the kind of list.
    tela.setProperty("listaGerenciada", true);
    tela.inicia();
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("VELMORAWORK - Lista de Atendimento"));
    EXPECT_TRUE(tela.gerenciada());
    EXPECT_FALSE(tela.grdLista->isColumnHidden(TfrmEmpregadoListaChamada::cPronto));
    EXPECT_EQ(nomes(tela), (QStringList { "ANA", "BRUNO" }));
    // Row 1 is BRUNO, who starts as not ready. The toggle must reach both the row data and the
    // tick in the grid, without any dialog.
    tela.clicaPronto(1);
    EXPECT_TRUE(tela.linhas()[1].pronto);
    EXPECT_EQ(tela.grdLista->item(1, TfrmEmpregadoListaChamada::cPronto)->checkState(), Qt::Checked);
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

TEST_F(ListaChamadaTela, NaoGerenciadaSoProntasEMantemOutrosDias)
{
    ficha("CARLA", 1, dia.addDays(-1));
    auto& c = dm->dbTolvane();
    // Yesterday's list is on the table already.
    {
        TfrmEmpregadoListaChamada ontem(*dm);
        ontem.inicia();
        // Moving the date to 30 June and refreshing writes that day's call list. The screen is
        // then destroyed, leaving its row for the check at the end.
        ontem.dtData->setDate(dia.addDays(-1));
        ontem.atualiza();
        ASSERT_EQ(nomes(ontem), QStringList { "CARLA" });
    }
    TfrmEmpregadoListaChamada tela(*dm);
    tela.inicia();
    EXPECT_FALSE(tela.gerenciada());
    EXPECT_TRUE(tela.grdLista->isColumnHidden(TfrmEmpregadoListaChamada::cPronto));
    // BRUNO is left out because he is not ready, CARLA because her exam was the day before.
    EXPECT_EQ(nomes(tela), QStringList { "ANA" });
    // No toggle outside the managed board.
    tela.clicaPronto(0);
    // ANA is the one row shown and is stored as 1, so a toggle that went through would leave 0
    // here.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT PRONTO_PARA_ATENDIMENTO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), pronta } })
                  .toInt(),
        1);
    // The refresh for 1 July rebuilt that day alone; CARLA's row of 30 June is still on the table.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE DATA_EXAME = :D"),
                  { { QStringLiteral("D"), dia.addDays(-1) } })
                  .toInt(),
        1);
}

TEST_F(ListaChamadaTela, FichaAntesDeReadmissaoNaoAbre)
{
    TfrmEmpregadoListaChamada tela(*dm);
    tela.inicia();
    ASSERT_EQ(tela.linhas().size(), 1);
    const auto l = tela.linhas().front();
    // The dismissal on file is dated 11 July, ten days after the exam of 1 July, which places the
    // exam before the readmission.
    Sql::exec(dm->dbTolvane(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, :D)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), l.idEmpregado },
            { QStringLiteral("D"), dia.addDays(10) } });
    int editores = 0;
    // Takes the place of the record editor and merely counts the requests. It refers to a local
    // counter, so the registry is emptied before the test ends.
    Telas::registra(Chaves::EditaFicha, [&](QWidget*, const Chaves::AberturaFicha&) -> QWidget* {
        ++editores;
        return nullptr;
    });
    tela.abreFicha(0);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Houve uma READMISSÃO deste empregado após a data deste "
                                                 "exame.\nImpossível acessar a evolução da ficha médica")));
    EXPECT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(editores, 0); // the editor was not asked for the record
    Telas::limpa();
}

TEST_F(ListaChamadaTela, ProcuraPCMSOSemFormatacaoEImpresso)
{
    TfrmEmpregadoListaChamada tela(*dm);
    tela.setProperty("listaGerenciada", true);
    tela.inicia();
    ASSERT_EQ(tela.linhas().size(), 2);
    // The search is typed in lower case and put into capitals, so three letters are enough to move
    // the grid to BRUNO in row 1.
    digita(tela, "edProcura", QStringLiteral("bru"));
    EXPECT_EQ(tela.grdLista->currentRow(), 1);
    EXPECT_EQ(acha<QLineEdit>(tela, "edProcura")->text(), QStringLiteral("BRU"));
    // The sector and function of this employee have no formatting, so the request ends in a
    // message and the panel stays hidden.
    tela.alternaPCMSO();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existe formatação para este setor e esta função")));
    EXPECT_TRUE(tela.pnlPCMSO->isHidden());
    for (int ordem : { 0, 2 }) {
        tela.rgOrdem->button(ordem)->setChecked(true);
        EXPECT_GT(tela.relatorio().pageCount(), 0) << ordem;
    }
}

TEST_F(ListaChamadaTela, FechaFicaADezPixelsDaBordaDireita)
{
    TfrmEmpregadoListaChamada tela(*dm);
    tela.show();
    for (int largura : { 1100, 1600 }) {
        tela.resize(largura, 600);
        // Lets the pending resize and layout events run before the button's position is read.
        QApplication::processEvents();
        const QRect r = tela.bbFecha->geometry();
        // Uses x plus width because QRect::right() is one less. At a width of 1100 the button must
        // end at 1090, at 1600 at 1590.
        EXPECT_EQ(tela.width() - (r.x() + r.width()), 10) << largura;
    }
    tela.close();
    QApplication::processEvents();
}

// Destroyed while shown, the date holding the focus and a resize pending:
// the window's hide in the base destructor moves the focus out of the date,
// and that must not refresh the half-destroyed list (it rebuilt the day's
// call list and wrote into freed rows).
TEST_F(ListaChamadaTela, DestruidaAbertaComOFocoNaData)
{
    {
        TfrmEmpregadoListaChamada tela(*dm);
        tela.show();
        QApplication::setActiveWindow(&tela);
        QApplication::processEvents();
        tela.dtData->setFocus();
        // The date edit may pass the focus to a child widget, so either case counts. The test must
        // stop here if the focus is elsewhere, as the destruction would then prove nothing.
        ASSERT_TRUE(tela.dtData->hasFocus() || tela.dtData->isAncestorOf(QApplication::focusWidget()));
        // A record made ready meanwhile: a refresh would add it to the list.
        ficha("CARLA", 1);
        // No events are processed before the block closes, which keeps this resize pending while
        // the screen is destroyed.
        tela.resize(1300, 700);
    }
    // The first refresh stored ANA alone. A refresh during destruction would have added CARLA and
    // made it 2.
    EXPECT_EQ(Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE DATA_EXAME = :D"),
                  { { QStringLiteral("D"), dia } })
                  .toInt(),
        1);
    // Runs whatever events the destroyed screen left behind, so an effect of theirs would surface
    // inside this test.
    QApplication::processEvents();
    TfrmEmpregadoListaChamada outra(*dm);
    outra.inicia();
    // A normal start does pick up CARLA, which proves that her record was eligible and that the
    // count of 1 above was not due to bad data.
    EXPECT_EQ(nomes(outra), (QStringList { "ANA", "CARLA" }));
}
