// The main window's small windows driven offscreen: the date prompt (the
// date it starts on, a text that is no date, the date stored for the
// operator only, a save the database refuses, Escape) and today's planning
// (its rows and times, its keys).
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "shell/CompromissosDoDia.h"
#include "shell/ConfData.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QPushButton>

namespace Sql = zk::data::Sql;

namespace {

// Compared in full after a successful save, and looked for again to prove that a refused save does
// not announce success.
const QString kAlterada
    = QStringLiteral("A data do velmorawork foi alterada e será mantida até a reinicialização do sistema !!!");

// Starts each test from one known date, kAntes, held both in the parameters rows and in the data
// module, so a change in either place can be told apart.
class JanelasPrincipal : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        // Two operators get the same date, under ids 9007 and 9008. Row 8 is the control: a save
        // that forgets the operator would change it too.
        for (int u : { 7, 8 })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, DATA_ATUAL) "
                               "VALUES (:P, 1, :U, :D)"),
                { { QStringLiteral("P"), 9000 + u }, { QStringLiteral("U"), u }, { QStringLiteral("D"), kAntes } });
        // Operator 7 is the one logged in, so a save may touch row 7 alone.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 7; });
        dm->Data_Atual = kAntes;
    }
    // Reads the stored value straight from the table, so it does not depend on what the data
    // module holds in memory.
    QDateTime gravada(int usuario)
    {
        return Sql::value(db(), QStringLiteral("SELECT DATA_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
            { { QStringLiteral("U"), usuario } })
            .toDateTime();
    }
    // The time 09:30 matters: a date saved by the prompt has the time 00:00, so the two cannot be
    // confused.
    const QDateTime kAntes { QDate(2026, 1, 2), QTime(9, 30) };
};

TEST_F(JanelasPrincipal, TheDatePromptStartsOnTheProgramsDateOrElseToday)
{
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // A null date and 30/12/1899, the zero day of Delphi's date type, both count as no date and
    // make the prompt fall back to today.
    const std::pair<QDateTime, QString> casos[] = {
        { QDateTime(QDate(2027, 3, 5), QTime(10, 0)), QStringLiteral("05/03/2027") },
        { QDateTime(), hoje },
        { QDateTime(QDate(1899, 12, 30), QTime(0, 0)), hoje },
    };
    for (const auto& [data, mostrada] : casos) {
        dm->Data_Atual = data;
        TfrmConfData t(*dm);
        t.show();
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Configura a Data do Sistema"));
        EXPECT_EQ(t.edtData->text(), mostrada) << data.toString().toStdString();
        t.reject();
    }
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(JanelasPrincipal, TheDatePromptRefusesWhatIsNoDateAndStoresADateForTheOperatorOnly)
{
    TfrmConfData t(*dm);
    t.show();
    // 31 February, a date without its year, and an empty box: each must be refused with the same
    // message.
    for (const char* texto : { "31022027", "1508", "" }) {
        // Cleared on each turn, since the check below expects exactly one message.
        dialogos->mostrados.clear();
        digita(t, "edtData", QString::fromLatin1(texto));
        clica(t, "bbConfirma");
        ASSERT_EQ(dialogos->textos(), QStringList { QStringLiteral("Data Inválida") }) << texto;
        EXPECT_EQ(dialogos->mostrados.front().icone, Dialogos::Icone::Erro);
        // The prompt stays open so the operator can correct the text.
        EXPECT_TRUE(t.isVisible()) << texto;
    }
    // After three refusals neither the row nor the date in memory has moved.
    EXPECT_EQ(gravada(7), kAntes);
    EXPECT_EQ(dm->Data_Atual, kAntes);

    // Enter in the box confirms.
    dialogos->mostrados.clear();
    digita(t, "edtData", QStringLiteral("15082027"));
    tecla(t, "edtData", Qt::Key_Return);
    const QDateTime nova(QDate(2027, 8, 15), QTime(0, 0));
    EXPECT_EQ(gravada(7), nova);
    // The other operator's row keeps its date, which shows the update is limited to the one logged
    // in.
    EXPECT_EQ(gravada(8), kAntes);
    EXPECT_EQ(dm->Data_Atual, nova);
    ASSERT_EQ(dialogos->textos(), QStringList { kAlterada });
    EXPECT_EQ(dialogos->mostrados.front().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(dialogos->mostrados.front().icone, Dialogos::Icone::Aviso);
    EXPECT_FALSE(t.isVisible());
}

TEST_F(JanelasPrincipal, ADateTheDatabaseRefusesIsShownAndChangesNothingAndEscapeClosesWithoutSaving)
{
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSADO 'alteração recusada'"));
    // The trigger makes the database itself refuse the save, so the error takes the same path as a
    // real one.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER PARAM_RECUSA FOR PARAMETROS BEFORE UPDATE AS BEGIN "
                       "EXCEPTION E_RECUSADO; END"));
    {
        TfrmConfData t(*dm);
        t.show();
        digita(t, "edtData", QStringLiteral("15082027"));
        clica(t, "bbConfirma");
        ASSERT_EQ(dialogos->textos().size(), 1);
        EXPECT_EQ(dialogos->mostrados.front().icone, Dialogos::Icone::Erro);
        EXPECT_FALSE(dialogos->mostrou(kAlterada));
        // A refused update must leave the date in memory as it was, or the program would run on a
        // date that was not stored.
        EXPECT_EQ(dm->Data_Atual, kAntes);
        EXPECT_TRUE(t.isVisible());
    }
    // Dropped before the Escape check: with the trigger in place a wrong save would be refused and
    // the row would look untouched for the wrong reason.
    Sql::exec(db(), QStringLiteral("DROP TRIGGER PARAM_RECUSA"));
    dialogos->mostrados.clear();
    TfrmConfData t(*dm);
    t.show();
    digita(t, "edtData", QStringLiteral("15082027"));
    tecla(t, "edtData", Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(gravada(7), kAntes);
    EXPECT_EQ(dm->Data_Atual, kAntes);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(JanelasPrincipal, TodaysPlanningListsTheAppointmentsWithTheirTimesAndItsKeysMoveTheFocus)
{
    // Rows go in from parent to child: function and sector, the employee who names them, then the
    // operator tied to employee 5.
    Sql::exec(db(), QStringLiteral("INSERT INTO EMPRESA_FUNCAO (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 901, 'X')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO SETORES (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 903, 'X')"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                       "VALUES (1, 5, 'ANA', 901, 903)"));
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME) VALUES (7, 1, 5, 'ANA')"));
    const QDate dia(2027, 4, 14);
    // The appointments carry 5 in ID_USUARIO, the employee's code and not the operator's id 7, so
    // the window has to get from the operator to his employee to find them.
    for (const auto& [nota, inicio, fim] : { std::tuple { "LIGAR PARA O CLIENTE", QTime(9, 5), QTime(9, 35) },
             std::tuple { "VISITA TÉCNICA", QTime(14, 0), QTime(16, 45) } })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PLANEJAMENTO (ID_EMPRESA, ID_DEPARTAMENTO, ID_USUARIO, DATA_INICIAL, "
                           "DATA_FINAL, REALIZADO, ANOTACAO) VALUES (1, 903, 5, :I, :F, 'N', :A)"),
            { { QStringLiteral("I"), QDateTime(dia, inicio) }, { QStringLiteral("F"), QDateTime(dia, fim) },
                { QStringLiteral("A"), QString::fromUtf8(nota) } });
    // The day is passed in, so the rows can have a fixed date and the result does not depend on
    // when the test runs.
    TfrmCompromissosDoDia t(*dm, nullptr, dia);
    t.show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Organizer - Compromissos de Hoje"));
    const QAbstractItemModel* m = t.dbgCompromissos->model();
    QStringList titulos, linhas;
    for (int c = 0; c < m->columnCount(); ++c)
        titulos << m->headerData(c, Qt::Horizontal).toString();
    // Joins the three columns of a row as shown, for example "LIGAR PARA O CLIENTE|09:05|09:35",
    // which checks text, time format and row order at once.
    for (int r = 0; r < m->rowCount(); ++r)
        linhas << QStringLiteral("%1|%2|%3")
                      .arg(m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                          m->index(r, 2).data().toString());
    EXPECT_EQ(titulos.join(u','), QStringLiteral("Descrição,Início,Fim"));
    EXPECT_EQ(linhas.join(u' ').toStdString(), "LIGAR PARA O CLIENTE|09:05|09:35 VISITA TÉCNICA|14:00|16:45");
    EXPECT_EQ(t.dbgCompromissos->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Enter goes on to "Fecha" and Escape back to the grid; neither closes it.
    t.activateWindow();
    // The focus is put on the grid first, so the moves below have a known start.
    t.dbgCompromissos->setFocus();
    tecla(t, "dbgCompromissos", Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.bbFecha);
    tecla(t, "bbFecha", Qt::Key_Escape);
    EXPECT_EQ(t.focusWidget(), t.dbgCompromissos);
    EXPECT_TRUE(t.isVisible());
    clica(t, "bbFecha");
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

} // namespace
