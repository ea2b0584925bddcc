// The main window's small windows driven offscreen: the date prompt (the
// date it starts on, a text that is no date, the date stored for the
// operator only, a save the database refuses, Escape).
#include "core/shell/ConfData.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/screens/TelaTest.h"

namespace Sql = zk::data::Sql;

namespace {

const QString kAlterada
    = QStringLiteral("A data do velmorawork foi alterada e será mantida até a reinicialização do sistema !!!");

class JanelasPrincipal : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        for (int u : { 7, 8 })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, DATA_ATUAL) "
                               "VALUES (:P, 1, :U, :D)"),
                { { QStringLiteral("P"), 9000 + u }, { QStringLiteral("U"), u }, { QStringLiteral("D"), kAntes } });
        dm->IdUsuarioSel = 7;
        dm->Data_Atual = kAntes;
    }
    QDateTime gravada(int usuario)
    {
        return Sql::value(db(), QStringLiteral("SELECT DATA_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
            { { QStringLiteral("U"), usuario } })
            .toDateTime();
    }
    const QDateTime kAntes { QDate(2026, 1, 2), QTime(9, 30) };
};

TEST_F(JanelasPrincipal, TheDatePromptStartsOnTheProgramsDateOrElseToday)
{
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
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
    for (const char* texto : { "31022027", "1508", "" }) {
        dialogos->mostrados.clear();
        digita(t, "edtData", QString::fromLatin1(texto));
        clica(t, "bbConfirma");
        ASSERT_EQ(dialogos->textos(), QStringList { QStringLiteral("Data Inválida") }) << texto;
        EXPECT_EQ(dialogos->mostrados.front().icone, Dialogos::Icone::Erro);
        EXPECT_TRUE(t.isVisible()) << texto;
    }
    EXPECT_EQ(gravada(7), kAntes);
    EXPECT_EQ(dm->Data_Atual, kAntes);

    // Enter in the box confirms.
    dialogos->mostrados.clear();
    digita(t, "edtData", QStringLiteral("15082027"));
    tecla(t, "edtData", Qt::Key_Return);
    const QDateTime nova(QDate(2027, 8, 15), QTime(0, 0));
    EXPECT_EQ(gravada(7), nova);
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
        EXPECT_EQ(dm->Data_Atual, kAntes);
        EXPECT_TRUE(t.isVisible());
    }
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

} // namespace
