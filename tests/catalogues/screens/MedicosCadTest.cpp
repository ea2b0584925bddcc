// The professionals screen offscreen: what a save stores besides the typed
// values (weekdays, CRM, agenda columns) and what it carries untouched, the
// old row's number taken from CRM, the reserved professional of the
// consulting-room mode, the delete refused by an appointment, a failed save
// that keeps the edit, and the picker's two results.
#include "catalogues/screens/MedicosCad.h"
#include "catalogues/screens/RelMedicos.h"

#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace {

// The helpers write and read MEDICO by SQL, beside the screen, so a test can set up rows the
// screen would not produce and see what a save really stored.
class MedicosTela : public zktest::TelaTest {
protected:
    // The professionals' permission is switched on in the session before a test builds its screen.
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifProfissionais = true; });
    }
    // Builds the INSERT from the map, whose keys serve both as column names and as placeholders.
    // With just NOME given and key 12 drawn, the text becomes INSERT INTO MEDICO (ID_MEDICO,NOME)
    // VALUES (:ID_MEDICO,:NOME). Names and placeholders are collected in the same pass, so they
    // always line up. Columns not in the map are left to the table. Returns the key.
    int medico(const QVariantMap& campos)
    {
        // A key given by the caller is used as it is and the sequence is not touched; the reserved
        // professional needs this.
        const int id = campos.contains(QStringLiteral("ID_MEDICO"))
            ? campos.value(QStringLiteral("ID_MEDICO")).toInt()
            : int(Sql::nextId(db(), QStringLiteral("CODIGO_MEDICO")));
        QVariantMap v = campos;
        v.insert(QStringLiteral("ID_MEDICO"), id);
        QStringList cols, marcas;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            cols << it.key();
            marcas << QLatin1Char(':') + it.key();
        }
        Sql::exec(
            db(), QStringLiteral("INSERT INTO MEDICO (%1) VALUES (%2)").arg(cols.join(u','), marcas.join(u',')), v);
        return id;
    }
    // Returns an empty record when the row does not exist, so isEmpty() tells a deleted
    // professional from a kept one.
    QSqlRecord linha(int id)
    {
        const auto r = Sql::rows(
            db(), QStringLiteral("SELECT * FROM MEDICO WHERE ID_MEDICO = :ID"), { { QStringLiteral("ID"), id } });
        return r.empty() ? QSqlRecord() : r.front();
    }
    // Selects by the stored code and not by the text shown. An unknown code makes findData return
    // -1, which clears the selection without failing the test here.
    static void escolhe(QWidget& t, const char* combo, const QVariant& valor)
    {
        auto* c = acha<QComboBox>(t, combo);
        c->setCurrentIndex(c->findData(valor));
    }
    static QLineEdit* mePesquisa(QWidget& t) { return acha<QLineEdit>(t, "mePesquisa"); }
    // Writes the setting without a WHERE, so every row of PARAMETROS_GERAIS gets it. The test
    // calls it before it builds the screen that should see it.
    void consultorio(int v)
    {
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = :V"),
            { { QStringLiteral("V"), v } });
    }
};

TEST_F(MedicosTela, SaveStoresWeekdaysCrmAndZeroAgendaHours)
{
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeNome", QStringLiteral("ana lima"));
    escolhe(t, "rgTipo", QStringLiteral("M"));
    escolhe(t, "cbConselho", QStringLiteral("1"));
    digita(t, "dbeNumeroConselho", QStringLiteral("123"));
    escolhe(t, "cbUFConselho", QStringLiteral("SP"));
    acha<QCheckBox>(t, "cbSegunda")->setChecked(true);
    acha<QCheckBox>(t, "cbSexta")->setChecked(true);
    clica(t, "bbGrava");
    ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
    ASSERT_FALSE(t.editando());
    // The row just saved has the highest key, as it was drawn last.
    const int id = Sql::value(db(), QStringLiteral("SELECT MAX(ID_MEDICO) FROM MEDICO")).toInt();
    const QSqlRecord r = linha(id);
    EXPECT_EQ(r.value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA LIMA"));
    // Each ticked day adds its three letters and an underscore, so Monday and Friday give
    // "SEG_SEX_".
    EXPECT_EQ(r.value(QStringLiteral("DIAS_DA_SEMANA_QUE_ATENDE")).toString(), QStringLiteral("SEG_SEX_"));
    EXPECT_EQ(r.value(QStringLiteral("RESPREG_NROC")).toString(), QStringLiteral("123"));
    // The council number is typed once and stored twice, in RESPREG_NROC and in CRM.
    EXPECT_EQ(r.value(QStringLiteral("CRM")).toString(), QStringLiteral("123"));
    for (const char* c : { "AGENDAMENTO_INTERVALO", "AGENDAMENTO_PRIMEIRO_HORARIO", "AGENDAMENTO_ULTIMO_HORARIO",
             "AGENDAMENTO_PRIMEIRO_HORARIO_M", "AGENDAMENTO_ULTIMO_HORARIO_M" }) {
        // toInt() gives 0 for NULL as well, so the NULL check is what proves that a real zero was
        // stored.
        EXPECT_FALSE(r.value(QString::fromLatin1(c)).isNull()) << c;
        EXPECT_EQ(r.value(QString::fromLatin1(c)).toInt(), 0) << c;
    }
}

TEST_F(MedicosTela, AlteringAnOldRowTakesTheNumberFromCrmAndCarriesWhatHasNoEditor)
{
    const QByteArray assinatura("\xff\xd8 not shown but kept", 20);
    // An old row: the number stands in CRM and RESPREG_NROC is not filled. The two agenda columns
    // and the signature have no editor on the screen, so a save that wrote just what is on display
    // would lose them.
    const int id = medico({ { QStringLiteral("NOME"), QStringLiteral("JOSE") },
        { QStringLiteral("TIPO"), QStringLiteral("E") }, { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("4") },
        { QStringLiteral("RESPREG_UFOC"), QStringLiteral("MG") }, { QStringLiteral("CRM"), QStringLiteral("4567") },
        { QStringLiteral("AGENDA_PRIM_HOR1"), 7 }, { QStringLiteral("AGENDA_ULTI_HORA_M4"), 45 },
        { QStringLiteral("DIAS_DA_SEMANA_QUE_ATENDE"), QStringLiteral("TER_") },
        { QStringLiteral("IMG_ASSINATURA"), assinatura } });
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    // With RESPREG_NROC empty, the field shows the number from CRM.
    EXPECT_EQ(acha<QLineEdit>(t, "dbeNumeroConselho")->text(), QStringLiteral("4567"));
    // The way back of the weekday text: "TER_" ticks Tuesday.
    EXPECT_TRUE(acha<QCheckBox>(t, "cbTerca")->isChecked());
    digita(t, "dbeNome", QStringLiteral("JOSE SILVA"));
    clica(t, "bbGrava");
    ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
    const QSqlRecord r = linha(id);
    EXPECT_EQ(r.value(QStringLiteral("NOME")).toString(), QStringLiteral("JOSE SILVA"));
    // The save moves the number shown into RESPREG_NROC, so the row no longer depends on CRM for
    // it.
    EXPECT_EQ(r.value(QStringLiteral("RESPREG_NROC")).toString(), QStringLiteral("4567"));
    EXPECT_EQ(r.value(QStringLiteral("AGENDA_PRIM_HOR1")).toInt(), 7);
    EXPECT_EQ(r.value(QStringLiteral("AGENDA_ULTI_HORA_M4")).toInt(), 45);
    EXPECT_EQ(r.value(QStringLiteral("DIAS_DA_SEMANA_QUE_ATENDE")).toString(), QStringLiteral("TER_"));
    EXPECT_EQ(r.value(QStringLiteral("IMG_ASSINATURA")).toByteArray(), assinatura);
}

TEST_F(MedicosTela, ReservedProfessionalOnlyUnderTheConsultingRoomSetting)
{
    // The key is given because the screen recognises the reserved professional by it.
    medico({ { QStringLiteral("ID_MEDICO"), 9999 }, { QStringLiteral("NOME"), QStringLiteral("CONSULTORIO") },
        { QStringLiteral("TIPO"), QStringLiteral("M") } });
    consultorio(1);
    {
        TfrmMedicosCad t(*dm);
        t.show();
        clica(t, "bbAltera");
        EXPECT_FALSE(t.editando());
        clica(t, "bbElimina");
        // Two refusals and no question: the delete stops before asking. The extra parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(dialogos->textos(),
            (QStringList { QStringLiteral("Este registro não pode ser alterado."),
                QStringLiteral("Este registro não pode ser eliminado.") }));
        EXPECT_FALSE(linha(9999).isEmpty());
    }
    // The same row can be edited once the setting is 0, so the key alone does not lock it.
    consultorio(0);
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbAltera");
    EXPECT_TRUE(t.editando());
}

TEST_F(MedicosTela, AppointmentRefusesTheDeleteAndLeavesNoTransaction)
{
    const int id = medico(
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("TIPO"), QStringLiteral("M") } });
    const int cli = zktest::makeClient(db());
    // The appointment is the one thing that refers to the professional here, so the refusal must
    // come from it.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) "
                       "VALUES (:M, CURRENT_TIMESTAMP, :C, 1)"),
        { { QStringLiteral("M"), id }, { QStringLiteral("C"), cli } });
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbElimina");
    // The order matters: the question, the reason, then the notice that nothing was deleted.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Confirma Eliminação de Registro?"),
            QStringLiteral("Este profissional não pode ser eliminado, pois existem agendamento(s) cadastrado(s) em seu "
                           "nome."),
            QStringLiteral("Eliminação não processada.") }));
    EXPECT_FALSE(linha(id).isEmpty());
    // A transaction left open after the refusal would stay on the connection the other screens
    // share.
    EXPECT_FALSE(dm->dbTolvane().inTransaction());
}

TEST_F(MedicosTela, SaveFailureShowsTheErrorAndKeepsTheEdit)
{
    const int id = medico({ { QStringLiteral("NOME"), QStringLiteral("ANA") },
        { QStringLiteral("TIPO"), QStringLiteral("M") }, { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("1") },
        { QStringLiteral("RESPREG_NROC"), QStringLiteral("9") },
        { QStringLiteral("RESPREG_UFOC"), QStringLiteral("SP") } });
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbAltera");
    // The new name is pending in the screen while the other connection writes, so the save below
    // works from a row that has changed since it was read.
    digita(t, "dbeNome", QStringLiteral("ANA MARIA"));
    {
        // Another desk saves the row meanwhile.
        zk::data::Connection outra(QStringLiteral("outra-mesa"));
        zk::data::ConnectionParams p;
        p.database = dbPath();
        outra.open(p);
        // The other desk changes OBS, not the name being edited. The save must fail all the same,
        // so the conflict covers the whole row and not just the columns both desks touched.
        Sql::exec(outra, QStringLiteral("UPDATE MEDICO SET OBS = 'OUTRA MESA' WHERE ID_MEDICO = :ID"),
            { { QStringLiteral("ID"), id } });
    }
    clica(t, "bbGrava");
    // After the failure the typed name is still on the screen and the table keeps the old one, so
    // the operator loses nothing and nothing is half written.
    EXPECT_TRUE(t.editando());
    EXPECT_FALSE(dialogos->textos().isEmpty());
    EXPECT_EQ(acha<QLineEdit>(t, "dbeNome")->text(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(linha(id).value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
    EXPECT_FALSE(dm->dbTolvane().inTransaction());
}

TEST_F(MedicosTela, PickerHandsTheProfessionalAndWhetherItAnswersForTheRecords)
{
    // tipo decides the second half of the result: the key is handed out for both types, but just
    // "T" comes with true.
    const struct {
        const char* tipo;
        bool valido;
    } casos[] = { { "F", false }, { "T", true } };
    for (const auto& c : casos) {
        Sql::exec(db(), QStringLiteral("DELETE FROM MEDICO"));
        const int id = medico({ { QStringLiteral("NOME"), QStringLiteral("X") },
            { QStringLiteral("TIPO"), QString::fromLatin1(c.tipo) } });
        // A marker value that matches no row of the test. Finding it unchanged afterwards shows
        // that picking here does not replace the professional chosen for the agenda.
        dm->IdMedicoSel = 77;
        TfrmMedicosCad t(*dm);
        t.mostraSelecao(true);
        t.show();
        clica(t, "bbSeleciona");
        EXPECT_EQ(t.saida(), (Chaves::Profissional { id, c.valido })) << c.tipo;
        EXPECT_EQ(dm->IdMedicoSel, 77) << "the operator's agenda professional stays";
    }
}

TEST_F(MedicosTela, ListingsPrintTheRegistryRowsOrTheActiveOnesByCity)
{
    // Two cities in name order, so the group of the first is expected before the group of the
    // second.
    const auto cidades = Sql::rows(db(), QStringLiteral("SELECT FIRST 2 ID_CIDADE, NOME FROM CIDADES ORDER BY NOME"));
    ASSERT_EQ(cidades.size(), 2u);
    const int a = cidades[0].value(0).toInt(), b = cidades[1].value(0).toInt();
    // Four professionals, one for each outcome: ANA in the first city, BIA in the second, CAIO in
    // the second but inactive, and DUDA without a city.
    medico({ { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("CIDADE"), a } });
    medico({ { QStringLiteral("NOME"), QStringLiteral("BIA") }, { QStringLiteral("CIDADE"), b } });
    medico({ { QStringLiteral("NOME"), QStringLiteral("CAIO") }, { QStringLiteral("CIDADE"), b },
        { QStringLiteral("INATIVO"), 1 } });
    medico({ { QStringLiteral("NOME"), QStringLiteral("DUDA") } });

    TfrmMedicosCad t(*dm);
    QList<RegistryScreen::ListaImpressao> impressas;
    // Takes the place of the printing, so each confirmed listing is collected and can be compared.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) { impressas << l; });
    t.show();
    // Reduces a listing to its names, taken from the second column, with the group in front where
    // there is one: "Cidade: X/ANA" under a city, plain "ANA" without.
    const auto nomes = [](const RegistryScreen::ListaImpressao& l) {
        QStringList r;
        for (const auto& linha : l.linhas)
            r << (linha.grupo.isEmpty() ? QString() : linha.grupo + QLatin1Char('/')) + linha.valores.value(1);
        return r;
    };
    // Registered before the click on bbImprime, as that click opens the dialog. Each confirmation
    // prints one listing and leaves the dialog open, so it is closed by reject() at the end.
    quandoAbrir<TfrmRelMedicos>([&](TfrmRelMedicos& r) {
        clica(r, "bbConfirma");
        acha<QRadioButton>(r, "rbCidade")->setChecked(true);
        clica(r, "bbConfirma");
        // Narrows the listing to the second city by its key.
        digita(r, "edtCidade", QString::number(b));
        clica(r, "bbConfirma");
        // Back to the plain listing and to the cities: every city again.
        acha<QRadioButton>(r, "rbListagem")->setChecked(true);
        acha<QRadioButton>(r, "rbCidade")->setChecked(true);
        clica(r, "bbConfirma");
        r.reject();
    });
    clica(t, "bbImprime");
    // One listing for each of the four confirmations; asserted before they are read by index.
    ASSERT_EQ(impressas.size(), 4);
    // The plain listing holds everybody, including the inactive CAIO and DUDA, who has no city.
    EXPECT_EQ(nomes(impressas[0]),
        (QStringList { QStringLiteral("ANA"), QStringLiteral("BIA"), QStringLiteral("CAIO"), QStringLiteral("DUDA") }));
    EXPECT_EQ(impressas[0].colunas.value(2), QStringLiteral("Telefone(s)"));
    const QString ca = QStringLiteral("Cidade: ") + cidades[0].value(1).toString();
    const QString cb = QStringLiteral("Cidade: ") + cidades[1].value(1).toString();
    // By city, CAIO drops out as inactive and DUDA for want of a city.
    EXPECT_EQ(nomes(impressas[1]), (QStringList { ca + QStringLiteral("/ANA"), cb + QStringLiteral("/BIA") }));
    EXPECT_EQ(nomes(impressas[2]), QStringList { cb + QStringLiteral("/BIA") });
    // Going back to the plain listing forgot the typed city, otherwise BIA alone would be printed
    // again.
    EXPECT_EQ(nomes(impressas[3]), nomes(impressas[1]));
    EXPECT_EQ(impressas[3].resumo, QStringLiteral("Total de Registros: 2"));
}

TEST_F(MedicosTela, RecordAndClientReferencesRefuseTheDeleteWithTheirMessageOnly)
{
    const int cli = zktest::makeClient(db());
    const int emp = zktest::makeEmployee(db(), cli);
    // An empty coluna marks the case where the client, and not a medical record, names the
    // professional.
    const struct {
        const char* coluna; // of the record, or the client's coordinator
        const char* fim;
    } casos[] = {
        { "ID_MEDICO_COORDENADOR_PCMSO", "Médico Coordenador do Pcmso" },
        { "ID_MEDICO_EXAMINADOR", "Médico examinador" },
        { "", "Médico Coordenador do Pcmso - Específico" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        // The references are removed before the professionals they point to: first the client's
        // coordinator, then the records, then MEDICO. This also keeps one case's usage from
        // refusing the delete of the next.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ID_MEDICO_COORDENADOR = NULL"));
        Sql::exec(db(), QStringLiteral("DELETE FROM FICHA_MEDICA"));
        Sql::exec(db(), QStringLiteral("DELETE FROM MEDICO"));
        const int id = medico(
            { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("TIPO"), QStringLiteral("M") } });
        if (*c.coluna)
            zktest::makeRecord(db(), emp, { { QString::fromLatin1(c.coluna), id } });
        else
            Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ID_MEDICO_COORDENADOR = :M WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("M"), id }, { QStringLiteral("C"), cli } });
        const qsizetype antes = dialogos->textos().size();
        TfrmMedicosCad t(*dm);
        t.show();
        clica(t, "bbElimina");
        const QStringList textos = dialogos->textos().mid(antes);
        // Exactly two texts: the question and the reason. Unlike the refusal by an appointment, no
        // closing notice follows.
        ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
        EXPECT_EQ(textos[0], QStringLiteral("Confirma Eliminação de Registro?"));
        EXPECT_TRUE(textos[1].endsWith(QString::fromUtf8(c.fim))) << textos[1].toStdString();
        EXPECT_FALSE(linha(id).isEmpty());
        EXPECT_FALSE(dm->dbTolvane().inTransaction());
    }
}

TEST_F(MedicosTela, UnusedProfessionalIsDeleted)
{
    const int id = medico(
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("TIPO"), QStringLiteral("M") } });
    TfrmMedicosCad t(*dm);
    t.show();
    clica(t, "bbElimina");
    // Nothing refers to this professional, so the question is the one dialog and the delete goes
    // through.
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Confirma Eliminação de Registro?") });
    EXPECT_TRUE(linha(id).isEmpty());
    // The list on the screen is refreshed too, without being reopened.
    EXPECT_EQ(t.lista().rowCount(), 0);
}

// A text of digits makes that professional current whatever the search
// column; "Qualificação" searches the qualification anywhere (both boxes
// ticked, "Sim" locked) and lists by name.
TEST_F(MedicosTela, DigitsFindTheNumberAndTheQualificationSearchesAnywhereByName)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM MEDICO"));
    // CARLA is inserted before BRUNO, and "cardiologista" stands in the middle of her text while
    // his begins with the word. The searches below therefore tell name order from insertion order,
    // and a match anywhere from one at the start.
    const int carla = medico({ { QStringLiteral("NOME"), QStringLiteral("CARLA") },
        { QStringLiteral("QUALIFICACAO"), QStringLiteral("Médica do trabalho, cardiologista") } });
    medico({ { QStringLiteral("NOME"), QStringLiteral("BRUNO") },
        { QStringLiteral("QUALIFICACAO"), QStringLiteral("Cardiologia clínica") } });
    const int ana = medico({ { QStringLiteral("NOME"), QStringLiteral("ANA") },
        { QStringLiteral("QUALIFICACAO"), QStringLiteral("Fono") } });
    TfrmMedicosCad t(*dm);
    t.show();
    // Focus takes effect in the active window, and the message tested below depends on which
    // widget has it.
    QApplication::setActiveWindow(&t);
    const auto atual = [&] { return t.lista().value(t.linhaAtual(), QStringLiteral("ID_MEDICO")).toInt(); };
    const auto nomes = [&] {
        QStringList l;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            l << t.lista().value(r, QStringLiteral("NOME")).toString();
        return l;
    };
    auto* item = acha<QComboBox>(t, "cbPesquisa");
    ASSERT_EQ(item->currentText(), QStringLiteral("Nome"));
    // Two different keys, so the current row has to move at least once and cannot match by chance.
    for (const int id : { carla, ana }) {
        digita(t, "mePesquisa", QString::number(id));
        EXPECT_EQ(atual(), id);
        EXPECT_EQ(item->currentText(), QStringLiteral("Nome")); // the column stays
    }
    mePesquisa(t)->clear();

    auto* sim = acha<QCheckBox>(t, "cbForma");
    auto* qualquer = acha<QCheckBox>(t, "cbQualquer");
    // Starts from the opposite state, unticked and focused, so that the change of column has
    // something to correct and a reason to show its message.
    sim->setChecked(false);
    sim->setFocus();
    dialogos->mostrados.clear();
    item->setCurrentIndex(item->findText(QStringLiteral("Qualificação")));
    EXPECT_TRUE(sim->isChecked());
    EXPECT_TRUE(qualquer->isChecked());
    EXPECT_FALSE(sim->isEnabled());
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].texto,
        QStringLiteral("O campo QUALIFICAÇÃO não permite consulta sem filtro em qualquer posição."));
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Erro"));
    digita(t, "mePesquisa", QStringLiteral("CARDIO"));
    // Capitals find small letters, and BRUNO comes first by name although he was inserted second.
    EXPECT_EQ(nomes(), (QStringList { QStringLiteral("BRUNO"), QStringLiteral("CARLA") }));
    // Accents are ignored as well: "medica" finds "Médica".
    digita(t, "mePesquisa", QStringLiteral("medica"));
    EXPECT_EQ(nomes(), (QStringList { QStringLiteral("CARLA") }));
    // Another column frees "Sim" again, without a message when nothing has the boxes' focus.
    mePesquisa(t)->setFocus();
    dialogos->mostrados.clear();
    item->setCurrentIndex(item->findText(QStringLiteral("Nome")));
    EXPECT_TRUE(sim->isEnabled());
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

} // namespace
