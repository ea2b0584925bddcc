// The risk agent catalogue offscreen over a copy of the database: a new
// chemical and a new ergonomic agent with their "other" codes, sort key and
// exams added before the first save; the group tabs and the three searches;
// the alteration rules; deletion guards and conversion; the Table-24 link in
// association mode and its removal; the listing; the generator setting.
#include "catalogues/screens/AgentesCad.h"
#include "catalogues/screens/AgentesCadAssocNocivos.h"
#include "catalogues/screens/ExamesBusca.h"
#include "catalogues/screens/SelOutrosErgonomico.h"
#include "catalogues/screens/TelasCatalogos.h"
#include "core/AjustesAbertura.h"
#include "core/RegistroServicos.h"
#include "core/screens/Alerta.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

using Dialogos::Botao;
namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace {

// Most tests insert rows with the helpers, build the screen over them, drive it by widget name and
// then read the table again with linha(), so they check what was stored and not just what is
// displayed.
class AgentesTela : public zktest::TelaTest {
protected:
    // The base comes first because the session and the database are taken from it. The session is
    // given the right VerifAgentes, and the catalogue registrations made here are what the start
    // fix-ups test looks for.
    void SetUp() override
    {
        TelaTest::SetUp();
        // A failed ASSERT in the base only leaves the base function, so this one has to stop by
        // itself before it uses `dm`.
        if (HasFatalFailure())
            return;
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifAgentes = true; });
        registraTelasCatalogos();
    }
    // Writes the row directly, past the rules of the screen, so a test can set up states such as a
    // group text without a code. The sort key is the first 99 characters of the description, as
    // the screen itself saves it, and omitted codes and groups are stored as NULL.
    int agente(const QString& letra, const QString& descricao, const QVariant& codigo = QVariant(),
        const QVariant& grupo = QVariant(), int empresa = 1)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")));
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                "CODIGO_ESOCIAL, GRUPO_ESOCIAL, UNIDADE_DE_MEDIDA) VALUES (:E, :A, :R, :D, :O, :C, :G, 'P')"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id }, { QStringLiteral("R"), letra },
                { QStringLiteral("D"), descricao }, { QStringLiteral("O"), descricao.left(99) },
                { QStringLiteral("C"), codigo }, { QStringLiteral("G"), grupo } });
        return id;
    }
    // The exam goes in under company 1, the company the agents belong to by default.
    void exameTipo(const QString& codigo, const QString& descricao)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                           "VALUES (1, 'COMPLEMENT', :C, '.', :D)"),
            { { QStringLiteral("C"), codigo }, { QStringLiteral("D"), descricao } });
    }
    // Returns the whole row by column name, or an empty map when the agent does not exist, which
    // is how the tests recognise a deletion. A name that is not a column reads as an invalid
    // value, much like NULL, so spell the columns exactly.
    QVariantMap linha(int id)
    {
        const auto r = Sql::rows(
            db(), QStringLiteral("SELECT * FROM AGENTE WHERE ID_AGENTE = :A"), { { QStringLiteral("A"), id } });
        QVariantMap m;
        if (r.empty())
            return m;
        for (int i = 0; i < r.front().count(); ++i)
            m.insert(r.front().fieldName(i), r.front().value(i));
        return m;
    }
    // Numbers come in the order of the list, so a comparison checks the sorting as well as the
    // filter.
    static QList<int> numeros(TfrmAgentesCad& t)
    {
        QList<int> l;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            l << t.lista().value(r, QStringLiteral("ID_AGENTE")).toInt();
        return l;
    }
    // Qt emits activated() just for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand to run what hangs on a real choice.
    static void escolhe(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Tells whether the agent was found and its row made current. Tests assert on it before
    // clicking, since otherwise the button would act on whichever agent was current.
    static bool vaiPara(TfrmAgentesCad& t, int id)
    {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, QStringLiteral("ID_AGENTE")).toInt() == id)
                return t.grade()->setCurrentRow(r);
        return false;
    }
    // The exam picker, when it opens: picks `codigo`, ticks Dismissal too
    // when asked and takes "6 meses" after admission.
    static void pickerEscolhe(const QString& codigo, bool demissao)
    {
        // Has to be called before the click that opens the picker, because that click does not
        // return until the picker is closed. The lambda captures by value as it runs after this
        // function has ended.
        quandoAbrir<TfrmExamesBusca>([codigo, demissao](TfrmExamesBusca& b) {
            // The code is trimmed because the column may come padded with blanks.
            for (int r = 0; r < b.lista().rowCount(); ++r)
                if (b.lista().value(r, QStringLiteral("CODIGO")).toString().trimmed() == codigo)
                    b.grade()->setCurrentRow(r);
            if (demissao) {
                for (QCheckBox* c : b.findChildren<QCheckBox*>())
                    if (c->text() == QStringLiteral("Demissão"))
                        c->setChecked(true);
                // The third option of the group is the "6 meses" one; the position matters here,
                // not the caption.
                auto radios = b.findChild<QWidget*>(QStringLiteral("rgAposAdmissao"))->findChildren<QRadioButton*>();
                radios[2]->setChecked(true);
            }
            clica(b, "bbSeleciona");
        });
    }
};

// Follows one long inclusion through to the tables: group and code, a description longer than the
// sort key, and exams that are attached while the agent itself is not yet saved.
TEST_F(AgentesTela, NewAgentsTakeTheirGroupsOtherCodeAndExamsAddedBeforeTheFirstSaveBelongToThem)
{
    exameTipo(QStringLiteral("101"), QStringLiteral("AUDIOMETRIA"));
    exameTipo(QStringLiteral("102"), QStringLiteral("ESPIROMETRIA"));
    TfrmAgentesCad t(*dm);
    t.show();
    // The second page is the maintenance one, and it must be the current page for its size to be
    // measured.
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    // The maintenance page fits a 1366x768 desktop.
    EXPECT_LE(t.minimumSizeHint().width(), 1366);
    EXPECT_LE(t.minimumSizeHint().height(), 768);
    auto* riscos = acha<QComboBox>(t, "cbRiscos");
    auto* classe = acha<QComboBox>(t, "cbClassificacao");
    auto* codigo = acha<QLabel>(t, "CodRiscoeSocial");

    clica(t, "bbInclui");
    // Only the five groups that have an "other" code.
    ASSERT_EQ(riscos->count(), 5);
    EXPECT_EQ(riscos->itemText(4), QStringLiteral("MECÂNICOS/ACIDENTES"));
    EXPECT_EQ(codigo->text(), QStringLiteral("01.01.999"));
    // The second group is the chemical one, so the code on display must change from 01.01.999 to
    // 02.01.999 before anything is saved.
    escolhe(riscos, 1);
    EXPECT_EQ(codigo->text(), QStringLiteral("02.01.999"));
    // 9 characters plus 111 make 120, more than the 99 of the sort key. The full text must reach
    // DESCRICAO while DESCRICAO_ORDENADA keeps just the first 99.
    const QString longa = QStringLiteral("SOLVENTE ") + QString(111, QLatin1Char('X'));
    ASSERT_EQ(longa.size(), 120);
    digita(t, "dbmDescricao", longa);
    // The agent has its number from the start of the inclusion, before any save, and that is what
    // lets the exams below refer to it.
    const int novo = t.registro().value(QStringLiteral("ID_AGENTE")).toInt();
    ASSERT_GT(novo, 0);
    // Each call prepares a single opening, so it is repeated before every click on the button.
    pickerEscolhe(QStringLiteral("101"), false);
    clica(t, "bbIncluiExame");
    pickerEscolhe(QStringLiteral("102"), true);
    clica(t, "bbIncluiExame");
    EXPECT_EQ(acha<QTableWidget>(t, "dbgExames")->rowCount(), 2);
    clica(t, "bbGrava");
    // On failure the texts of the dialogs are printed, as they usually say why the save was
    // refused.
    ASSERT_FALSE(t.editando()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    QVariantMap a = linha(novo);
    EXPECT_EQ(a.value(QStringLiteral("ID_RISCO")).toString(), QStringLiteral("Q"));
    EXPECT_EQ(a.value(QStringLiteral("CODIGO_ESOCIAL")).toString(), QStringLiteral("02.01.999"));
    EXPECT_EQ(a.value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QStringLiteral("QUÍMICOS"));
    EXPECT_EQ(a.value(QStringLiteral("DESCRICAO")).toString(), longa);
    EXPECT_EQ(a.value(QStringLiteral("DESCRICAO_ORDENADA")).toString(), longa.left(99));
    // The order by exam makes ex[0] the 101 and ex[1] the 102, whatever order they were stored in.
    const auto ex = Sql::rows(db(),
        QStringLiteral("SELECT ID_RISCO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, DEMISSIONAL, "
                       "MESES_APOS_ADMISSAO, MESES_PERIODICIDADE FROM AGENTE_EXAMES WHERE ID_AGENTE = :A "
                       "ORDER BY ID_EXAME"),
        { { QStringLiteral("A"), novo } });
    ASSERT_EQ(ex.size(), 2u);
    // The exam was added before the agent was saved, yet it must carry the letter of the group
    // chosen, not that of the first group offered.
    EXPECT_EQ(ex[0].value(0).toString(), QStringLiteral("Q"));
    EXPECT_EQ(ex[1].value(1).toString(), QStringLiteral("102"));
    // Columns 2 to 6 are the five occasions, in the order of the SELECT. "SSSNS" means all of them
    // but RETORNO; the last S is the Dismissal box ticked in the picker.
    QStringList kinds;
    for (int i = 2; i < 7; ++i)
        kinds << ex[1].value(i).toString();
    EXPECT_EQ(kinds.join(QString()), QStringLiteral("SSSNS"));
    // The 6 comes from the option taken in the picker; the 12 below was not touched by the test
    // and is what the picker proposes.
    EXPECT_EQ(ex[1].value(7).toInt(), 6);
    EXPECT_EQ(ex[1].value(8).toInt(), 12);

    // An ergonomic agent of the "ambientais" sub-group.
    clica(t, "bbInclui");
    // The ergonomic group is the one with sub-groups here, and the middle part of its code follows
    // the position in the second box plus one: position 0 gives 04.01.999, position 3 gives
    // 04.04.999.
    escolhe(riscos, 3);
    EXPECT_EQ(classe->count(), 5);
    EXPECT_EQ(classe->currentText(), QStringLiteral("ERGONÔMICOS - BIOMECÂNICOS"));
    EXPECT_EQ(codigo->text(), QStringLiteral("04.01.999"));
    escolhe(classe, 3);
    EXPECT_EQ(codigo->text(), QStringLiteral("04.04.999"));
    digita(t, "dbmDescricao", QStringLiteral("RUÍDO DE VENTILAÇÃO"));
    const int ergo = t.registro().value(QStringLiteral("ID_AGENTE")).toInt();
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    a = linha(ergo);
    EXPECT_EQ(a.value(QStringLiteral("ID_RISCO")).toString(), QStringLiteral("E"));
    EXPECT_EQ(a.value(QStringLiteral("CODIGO_ESOCIAL")).toString(), QStringLiteral("04.04.999"));
    // The group text stored is that of the sub-group, not just the ergonomic group in general.
    EXPECT_EQ(a.value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QStringLiteral("ERGONÔMICOS - AMBIENTAIS"));
}

// One inclusion goes through each refusal in turn without being restarted, which also checks that
// a refusal does not lose the record being typed.
TEST_F(AgentesTela, FailuresKeepTheRowInEditingAndACancelledInclusionLeavesNoExams)
{
    exameTipo(QStringLiteral("101"), QStringLiteral("AUDIOMETRIA"));
    agente(QStringLiteral("F"), QStringLiteral("RUÍDO"), QStringLiteral("01.01.999"), QStringLiteral("FÍSICOS"));
    TfrmAgentesCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar a Descrição do Agente.")));
    EXPECT_TRUE(t.editando());
    // Same group and same description as the agent inserted above, so the save is taken as a
    // duplicate.
    digita(t, "dbmDescricao", QStringLiteral("RUÍDO"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Este agente já está cadastrado")));
    EXPECT_TRUE(t.editando());
    // Read while the record is still open, because the number is needed after the cancellation to
    // look for leftover exams.
    const int novo = t.registro().value(QStringLiteral("ID_AGENTE")).toInt();
    pickerEscolhe(QStringLiteral("101"), false);
    clica(t, "bbIncluiExame");
    // The same exam a second time: the first is already in the list, so this one is refused.
    pickerEscolhe(QStringLiteral("101"), false);
    clica(t, "bbIncluiExame");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Exame já lançado")));
    EXPECT_TRUE(t.editando());
    // Exam 101 was added under the number of an agent that will now never exist, so cancelling
    // must leave no row of it behind.
    clica(t, "bbCancela");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_AGENTE = :A"),
                  { { QStringLiteral("A"), novo } })
                  .toInt(),
        0);
}

// The searches work within the current group tab, so the agents are spread over three groups and
// the same texts are tried where they must and must not match.
TEST_F(AgentesTela, GroupTabsAndTheThreeSearches)
{
    const int f1 = agente(QStringLiteral("F"), QStringLiteral("CALOR EXCESSIVO"));
    const int f2
        = agente(QStringLiteral("F"), QStringLiteral("VIBRAÇÃO DE CORPO INTEIRO"), QStringLiteral("01.01.006"));
    const int q1 = agente(QStringLiteral("Q"), QStringLiteral("VAPOR DE ÁCIDO"), QStringLiteral("02.01.002"));
    const int r1 = agente(QStringLiteral("R"), QStringLiteral("ELETRICIDADE"));
    TfrmAgentesCad t(*dm);
    t.show();
    auto* grupos = acha<QListWidget>(t, "pcRiscos");
    auto* modo = t.findChild<QComboBox*>(QStringLiteral("cbPesquisa"));
    auto* texto = acha<QLineEdit>(t, "mePesquisa");
    // The screen opens on the first tab, the physical agents.
    EXPECT_EQ(numeros(t), (QList<int> { f1, f2 }));
    grupos->setCurrentRow(1);
    EXPECT_EQ(numeros(t), (QList<int> { q1 }));
    grupos->setCurrentRow(0);
    // Part of the description, without accents or capitals.
    digita(t, "mePesquisa", QStringLiteral("vibracao"));
    EXPECT_EQ(numeros(t), (QList<int> { f2 }));
    // The number, only digits kept; in its own group only.
    modo->setCurrentIndex(1);
    // Changing the kind of search empties the box, so a text typed for one kind is not applied to
    // another.
    EXPECT_TRUE(texto->text().isEmpty());
    // The letter after the number is dropped from the box, and the search runs on the digits that
    // remain.
    digita(t, "mePesquisa", QString::number(f1) + QStringLiteral("A"));
    EXPECT_EQ(texto->text(), QString::number(f1));
    EXPECT_EQ(numeros(t), (QList<int> { f1 }));
    // This agent exists, but on the chemical tab, so the physical one shows nothing.
    digita(t, "mePesquisa", QString::number(q1));
    EXPECT_TRUE(numeros(t).isEmpty());
    // No digit is left of this text, and an empty search lists the whole group again instead of
    // nothing.
    digita(t, "mePesquisa", QStringLiteral("ab"));
    EXPECT_TRUE(texto->text().isEmpty());
    EXPECT_EQ(numeros(t), (QList<int> { f1, f2 }));
    // The eSocial code; on a group without codes the list stays as it was.
    modo->setCurrentIndex(2);
    // Part of the code is enough: "01.006" is found inside "01.01.006".
    digita(t, "mePesquisa", QStringLiteral("01.006"));
    EXPECT_EQ(numeros(t), (QList<int> { f2 }));
    texto->clear();
    grupos->setCurrentRow(5);
    EXPECT_EQ(numeros(t), (QList<int> { r1 }));
    // The text would match no agent here, as ELETRICIDADE has no code; the list must still show
    // it.
    digita(t, "mePesquisa", QStringLiteral("01"));
    EXPECT_EQ(numeros(t), (QList<int> { r1 }));
    texto->clear();
    // Only the agents of the eSocial table.
    grupos->setCurrentRow(0);
    modo->setCurrentIndex(0);
    acha<QCheckBox>(t, "cgAgentesSocial")->setChecked(true);
    // CALOR EXCESSIVO has no code and drops out; the other physical agent has 01.01.006 and stays.
    EXPECT_EQ(numeros(t), (QList<int> { f2 }));
}

// Each search lists in its own order: the description search by the sort
// key, the eSocial-code search by the code.
TEST_F(AgentesTela, TheESocialCodeSearchIsOrderedByTheCode)
{
    // The codes run against the descriptions on purpose: by description the order is a, b, c, by
    // code it is 003, 010, 021, that is b, c, a. Were both orders the same, the test could not
    // tell them apart.
    const int a = agente(QStringLiteral("F"), QStringLiteral("AAA RUÍDO"), QStringLiteral("01.01.021"));
    const int b = agente(QStringLiteral("F"), QStringLiteral("BBB RUÍDO"), QStringLiteral("01.01.003"));
    const int c = agente(QStringLiteral("F"), QStringLiteral("CCC RUÍDO"), QStringLiteral("01.01.010"));
    TfrmAgentesCad t(*dm);
    t.show();
    // Typed without the accent, it still has to find all three, now in the order of the sort key.
    digita(t, "mePesquisa", QStringLiteral("RUIDO"));
    EXPECT_EQ(numeros(t), (QList<int> { a, b, c }));
    t.findChild<QComboBox*>(QStringLiteral("cbPesquisa"))->setCurrentIndex(2);
    // All three codes start with this text, so the result differs from the one above in order
    // alone.
    digita(t, "mePesquisa", QStringLiteral("01.01."));
    EXPECT_EQ(numeros(t), (QList<int> { b, c, a }));
}

// What may be altered depends on the code: a code of the table fixes the description, while an
// "other" code ending in 999 or no code at all leaves it open.
TEST_F(AgentesTela, AlterationRulesPerCode)
{
    const int genuino = agente(
        QStringLiteral("F"), QStringLiteral("RUÍDO CONTÍNUO"), QStringLiteral("01.01.001"), QStringLiteral("FÍSICOS"));
    const int outro
        = agente(QStringLiteral("F"), QStringLiteral("CALOR"), QStringLiteral("01.01.999"), QStringLiteral("FÍSICOS"));
    const int semCodigo = agente(QStringLiteral("F"), QStringLiteral("FRIO"), QVariant(), QStringLiteral("FÍSICOS"));
    const int t1 = agente(QStringLiteral("T"), QStringLiteral("ASSOCIAÇÃO"), QStringLiteral("09.01.001"));
    TfrmAgentesCad t(*dm);
    t.show();
    auto* descricao = acha<QPlainTextEdit>(t, "dbmDescricao");
    // The last agent is left out of this table because its group T is on another tab and is
    // checked at the end.
    const struct {
        int id;
        bool editavel;
    } casos[] = { { genuino, false }, { outro, true }, { semCodigo, true } };
    for (const auto& c : casos) {
        ASSERT_TRUE(vaiPara(t, c.id));
        clica(t, "bbAltera");
        ASSERT_TRUE(t.editando());
        EXPECT_EQ(!descricao->isReadOnly(), c.editavel) << c.id;
        // The group is closed in every case, since it was settled when the agent was included.
        EXPECT_FALSE(acha<QComboBox>(t, "cbRiscos")->isEnabled());
        // Saved without any change, so this also checks that the search for duplicates does not
        // stop at the agent itself.
        clica(t, "bbGrava");
        EXPECT_FALSE(t.editando()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    }
    // Saved without a code, the agent loses its group text.
    EXPECT_EQ(linha(semCodigo).value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QString());
    // This one has a code and keeps its group text, which shows that the loss above comes from the
    // missing code and not from saving as such.
    EXPECT_EQ(linha(outro).value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QStringLiteral("FÍSICOS"));
    // Changing the description to another agent's is refused.
    ASSERT_TRUE(vaiPara(t, outro));
    clica(t, "bbAltera");
    // FRIO belongs to the agent without a code in the same group. The text for this refusal is a
    // different one from that of a new duplicate.
    digita(t, "dbmDescricao", QStringLiteral("FRIO"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você está tentando alterar o agente atual para um já existente")));
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancela");
    // An agent of group T shows its group and is saved as T again.
    acha<QListWidget>(t, "pcRiscos")->setCurrentRow(6);
    // The row can be found only after the change of tab, as the list holds one group at a time.
    ASSERT_TRUE(vaiPara(t, t1));
    clica(t, "bbAltera");
    // Group T is not among the five offered for a new agent, so the box has to show it here for
    // the agent to be saved under its own letter.
    EXPECT_EQ(acha<QComboBox>(t, "cbRiscos")->currentText(), QStringLiteral("ASSOCIAÇÃO DE FATORES DE RISCO"));
    clica(t, "bbGrava");
    EXPECT_EQ(linha(t1).value(QStringLiteral("ID_RISCO")).toString(), QStringLiteral("T"));
}

// A use in a scope blocks the deletion, while exams linked to the agent do not count as a use and
// are deleted along with it.
TEST_F(AgentesTela, DeletionIsRefusedByTheFirstReferenceAndTakesTheExamsOtherwise)
{
    exameTipo(QStringLiteral("101"), QStringLiteral("AUDIOMETRIA"));
    const int usado = agente(QStringLiteral("F"), QStringLiteral("CALOR"));
    const int livre = agente(QStringLiteral("F"), QStringLiteral("FRIO"));
    // One row in this table is enough for the refusal, and the message names the place where the
    // agent is used.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (1, 'F', :A)"),
        { { QStringLiteral("A"), usado } });
    // The free agent gets an exam so that the last check has something that must disappear.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'F', :A, '101')"),
        { { QStringLiteral("A"), livre } });
    TfrmAgentesCad t(*dm);
    t.show();
    ASSERT_TRUE(vaiPara(t, usado));
    clica(t, "bbElimina");
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Este agente não pode ser eliminado pois está lançado na tabela do  PCMSO")));
    // After the refusal the agent must still be in the table.
    EXPECT_FALSE(linha(usado).isEmpty());
    ASSERT_TRUE(vaiPara(t, livre));
    clica(t, "bbElimina");
    EXPECT_TRUE(linha(livre).isEmpty());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_AGENTE = :A"),
                  { { QStringLiteral("A"), livre } })
                  .toInt(),
        0);
}

// The four agents cover the outcomes: already coded, converted at once, group without an "other"
// code, and group that first asks for a sub-group.
TEST_F(AgentesTela, ConversionToTheOtherCode)
{
    const int perigoso = agente(QStringLiteral("R"), QStringLiteral("ELETRICIDADE"));
    const int codificado = agente(QStringLiteral("F"), QStringLiteral("RUÍDO"), QStringLiteral("01.01.001"));
    const int livre = agente(QStringLiteral("F"), QStringLiteral("CALOR"));
    const int ergo = agente(QStringLiteral("E"), QStringLiteral("POSTURA"));
    TfrmAgentesCad t(*dm);
    t.show();
    auto* grupos = acha<QListWidget>(t, "pcRiscos");
    ASSERT_TRUE(vaiPara(t, codificado));
    // Any code already present stops the conversion, so 01.01.001 is not overwritten by 01.01.999.
    clica(t, "LMDButton2");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral(
        "Este agente não pode ser convertido para tipo \"outros\"pois já e um tipo de agente do eSocial")));
    ASSERT_TRUE(vaiPara(t, livre));
    clica(t, "LMDButton2");
    // Code and group text are written together; for group F they are 01.01.999 and FÍSICOS.
    EXPECT_EQ(linha(livre).value(QStringLiteral("CODIGO_ESOCIAL")).toString(), QStringLiteral("01.01.999"));
    EXPECT_EQ(linha(livre).value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QStringLiteral("FÍSICOS"));
    // A group without an "other" code is refused, nothing written.
    grupos->setCurrentRow(5);
    ASSERT_TRUE(vaiPara(t, perigoso));
    // Cleared so that the count below covers this click alone and proves that a single message was
    // shown.
    dialogos->mostrados.clear();
    clica(t, "LMDButton2");
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().first().contains(QStringLiteral("PERIGOSOS")));
    EXPECT_TRUE(linha(perigoso).value(QStringLiteral("CODIGO_ESOCIAL")).isNull());
    // The ergonomic one asks its sub-group.
    grupos->setCurrentRow(3);
    ASSERT_TRUE(vaiPara(t, ergo));
    // Prepared before the click, because the question opens inside it. The third option gives
    // 04.03.999: the middle part is again the position plus one.
    quandoAbrir<TfrmSelOutrosErgonomico>([](TfrmSelOutrosErgonomico& d) {
        d.findChildren<QRadioButton*>()[2]->setChecked(true);
        clica(d, "bbConfirma");
    });
    clica(t, "LMDButton2");
    EXPECT_EQ(linha(ergo).value(QStringLiteral("CODIGO_ESOCIAL")).toString(), QStringLiteral("04.03.999"));
    EXPECT_EQ(
        linha(ergo).value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QStringLiteral("ERGONÔMICOS - ORGANIZACIONAIS"));
}

// Runs the screen as a picker with an association pending, from the banner through to the agent
// handed back.
TEST_F(AgentesTela, PickerAssociationModeAndDisassociation)
{
    const int a = agente(QStringLiteral("Q"), QStringLiteral("SÍLICA"), QStringLiteral("02.01.999"));
    // The risk to be associated reaches the screen through these three fields of the shared `dm`,
    // so they are filled in before the screen is built.
    dm->RiscoCompostoAAssociar_codigo = QStringLiteral("01.18.001");
    dm->RiscoCompostoAAssociar_descricao = QStringLiteral("SÍLICA LIVRE");
    dm->RiscoCompostoAAssociar_grupo = QStringLiteral("QUÍMICOS");
    TfrmAgentesCad t(*dm);
    // The selection mode is set before the screen is shown, as the banner is checked right after.
    t.mostraSelecao(true);
    t.show();
    // isVisible() is true only when the window itself is shown, so this check has to come after
    // show().
    EXPECT_TRUE(acha<QLabel>(t, "pBannerRiscoAssociar")->isVisible());
    EXPECT_TRUE(acha<QLabel>(t, "pBannerRiscoAssociar")->text().contains(QStringLiteral("01.18.001")));
    acha<QListWidget>(t, "pcRiscos")->setCurrentRow(1);
    ASSERT_TRUE(vaiPara(t, a));
    // No dialog shows: only the last question, answered Yes.
    clica(t, "bbAssociar");
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados.first().titulo, QStringLiteral("Atenção"));
    // The associated code goes to a column of its own, apart from CODIGO_ESOCIAL.
    EXPECT_EQ(
        linha(a).value(QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO")).toString(), QStringLiteral("01.18.001"));
    clica(t, "bbDesassociar");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Agente desassociado com sucesso.")));
    // Removing the association sets the column back to NULL rather than to an empty text.
    EXPECT_TRUE(linha(a).value(QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO")).isNull());
    clica(t, "bbSeleciona");
    // The choice can be read from saida() after the button is pressed.
    EXPECT_EQ(t.saida(), a);
}

// Checks the refusal twice, once for each way of showing the notice, and that neither attempt
// writes anything.
TEST_F(AgentesTela, AssociationDialogRefusesACodeHeldByAnotherAgentThroughTheESocialAlert)
{
    // Both agents share the code 02.01.999, which is allowed; the conflict is over the associated
    // code, given to the second one directly in the table.
    const int a = agente(QStringLiteral("Q"), QStringLiteral("TOLUENO"), QStringLiteral("02.01.999"));
    const int b = agente(QStringLiteral("Q"), QStringLiteral("XILENO"), QStringLiteral("02.01.999"));
    Sql::exec(db(),
        QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = '02.01.001' WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), b } });
    QStringList alertas;
    // Installing returns the presenter that was there before. It must be put back before the test
    // ends, because this lambda refers to a local list.
    const auto anterior = Geral::instalaApresentadorAlertaeSocial([&](const QString& titulo, const QString& m) {
        alertas << titulo + QLatin1Char('|') + m;
        return true;
    });
    TfrmAgentesCadAssocNocivos d(*dm);
    // Agent and tab are defined without opening the dialog, and the association is then called
    // directly.
    d.defineAgente(1, a);
    d.escolheAba(1);
    EXPECT_FALSE(d.ProcessaAssociacaoRiscoNocivo(QStringLiteral("02.01.001")));
    Geral::instalaApresentadorAlertaeSocial(anterior);
    // Without a window of its own the notice is the alert window.
    QStringList comoAlerta;
    const auto alerta = Geral::instalaApresentadorAlerta([&](const QString& titulo, const QString&, bool imagem) {
        comoAlerta << titulo;
        // The notice must ask for the alert window without its image.
        EXPECT_FALSE(imagem);
        return true;
    });
    EXPECT_FALSE(d.ProcessaAssociacaoRiscoNocivo(QStringLiteral("02.01.001")));
    // Put back before the comparison, so a failure below cannot leave the lambda installed.
    Geral::instalaApresentadorAlerta(alerta);
    EXPECT_EQ(comoAlerta, QStringList { QStringLiteral("Associação de fator de risco nocivo") });
    // Still one: the second notice went to the alert window and did not reach the first presenter.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().startsWith(QStringLiteral("Associação de fator de risco nocivo|")));
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("01.18.001 - SÍLICA LIVRE")));
    EXPECT_TRUE(linha(a).value(QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO")).isNull());
    // The chemical tab lists only its group.
    ASSERT_FALSE(d.linhas().isEmpty());
    // Needs the assertion above, since a loop over an empty list would pass without checking a
    // single line.
    for (const auto& l : d.linhas())
        EXPECT_EQ(l.grupo, QStringLiteral("QUÍMICOS"));
}

// Two agents give three lines: RUÍDO has two exams and takes one line for each, BENZENO has none
// and still takes one.
TEST_F(AgentesTela, ListingHasALinePerAgentAndExamGroupedByRiskLetter)
{
    exameTipo(QStringLiteral("101"), QStringLiteral("AUDIOMETRIA"));
    exameTipo(QStringLiteral("102"), QStringLiteral("ESPIROMETRIA"));
    const int q = agente(QStringLiteral("Q"), QStringLiteral("BENZENO"));
    const int f = agente(QStringLiteral("F"), QStringLiteral("RUÍDO"));
    // An agent of company 2, which must not appear in the listing or in its total.
    agente(QStringLiteral("F"), QStringLiteral("OUTRA EMPRESA"), QVariant(), QVariant(), 2);
    for (const char* e : { "102", "101" })
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'F', :A, :X)"),
            { { QStringLiteral("A"), f }, { QStringLiteral("X"), QString::fromLatin1(e) } });
    TfrmAgentesCad t(*dm);
    RegistryScreen::ListaImpressao impresso;
    // Takes the place of the printing and keeps the list that would have been printed, so its
    // lines can be checked one by one.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) { impresso = l; });
    t.show();
    clica(t, "bbImprime");
    ASSERT_EQ(impresso.linhas.size(), 3);
    // Physical comes before chemical although BENZENO was inserted first, so the order follows the
    // risk letter and not the number.
    EXPECT_EQ(impresso.linhas[0].grupo, QStringLiteral("Riscos Físicos"));
    EXPECT_EQ(impresso.linhas[0].valores, (QStringList { QString::number(f), QStringLiteral("RUÍDO") }));
    // The number only where it changes.
    EXPECT_EQ(impresso.linhas[1].valores, (QStringList { QString(), QStringLiteral("RUÍDO") }));
    EXPECT_EQ(impresso.linhas[2].grupo, QStringLiteral("Riscos Químicos"));
    EXPECT_EQ(impresso.linhas[2].valores.first(), QString::number(q));
    // The total counts lines and not agents, hence 3 for two agents.
    EXPECT_EQ(impresso.resumo, QStringLiteral("Total de Registros: 3"));
}

// Opens the screen twice over the same data, with the setting as the only difference between the
// two.
TEST_F(AgentesTela, GeneratorIsAdjustedAtOpeningOnlyWithTheSetting)
{
    const int id = agente(QStringLiteral("F"), QStringLiteral("RUÍDO"));
    // Moves the agent 50 numbers ahead, leaving the generator behind the highest number in use.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET ID_AGENTE = :N WHERE ID_AGENTE = :A"),
        { { QStringLiteral("N"), id + 50 }, { QStringLiteral("A"), id } });
    // GEN_ID with a step of 0 reads the generator without advancing it, so looking does not
    // disturb what is being measured.
    const auto gerador = [this] {
        return Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_AGENTE, 0) FROM RDB$DATABASE")).toLongLong();
    };
    const qint64 antes = gerador();
    zktest::InstalacaoGuard g;
    {
        // The adjustment belongs to the opening, so each screen lives in its own block and the
        // second is really opened anew.
        TfrmAgentesCad t(*dm);
        t.show();
    }
    EXPECT_EQ(gerador(), antes);
    g.define(QStringLiteral("AJUSTA_GERADOR_AGENTE"), 1);
    {
        TfrmAgentesCad t(*dm);
        t.show();
    }
    // The generator now stands at the highest number in the table, so the next agent cannot
    // receive one already taken.
    EXPECT_EQ(gerador(), id + 50);
}

// Only an empty sort key is filled in; one that already has a value stays as it is.
TEST_F(AgentesTela, TheStartFixUpsFillTheSortKeyOfOldAgentsThroughTheRegisteredRoutine)
{
    const int velho = agente(QStringLiteral("F"), QString(120, QLatin1Char('A')));
    const int novo = agente(QStringLiteral("F"), QStringLiteral("CALOR"));
    // The helper fills the sort key, so it is cleared here to make the agent look like one saved
    // without it.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET DESCRICAO_ORDENADA = NULL WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), velho } });
    // A text unlike the description: were the key rebuilt for this agent too, it would read CALOR.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET DESCRICAO_ORDENADA = 'MANTIDA' WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), novo } });
    // Asserted first, because the fix-ups reach this routine through the registry and the result
    // below depends on it being there.
    ASSERT_TRUE(Servicos::registrado(AjustesAbertura::kServicoDescricaoAgentes));
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(db(), QDateTime::currentDateTime()).isEmpty());
    // The description has 120 characters and the key takes the first 99.
    EXPECT_EQ(linha(velho).value(QStringLiteral("DESCRICAO_ORDENADA")).toString(), QString(99, QLatin1Char('A')));
    EXPECT_EQ(linha(novo).value(QStringLiteral("DESCRICAO_ORDENADA")).toString(), QStringLiteral("MANTIDA"));
}

// The number is tried in three ways: unknown, known, and chosen through the catalogue. The last
// one is what gets saved.
TEST_F(AgentesTela, HazardNumberIsCheckedAgainstTheHazardCatalogueWhileEditing)
{
    Sql::exec(
        db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (7, 'TRABALHO EM ALTURA')"));
    const int a = agente(QStringLiteral("X"), QStringLiteral("QUEDA"), QStringLiteral("05.01.999"));
    TfrmAgentesCad t(*dm);
    t.show();
    // The list shows one group at a time, and group X is on the fifth tab.
    acha<QListWidget>(t, "pcRiscos")->setCurrentRow(4);
    ASSERT_TRUE(vaiPara(t, a));
    clica(t, "bbAltera");
    auto* numero = acha<QLineEdit>(t, "dbeIdPerigo");
    // Hazard 7 is the only one in the table at this point, so 8 is not found.
    digita(t, "dbeIdPerigo", QStringLiteral("8"));
    numero->setFocus();
    // Qt emits this signal on Enter or when the box loses the focus, neither of which happens
    // here, so it is sent by hand to start the check.
    emit numero->editingFinished();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Perigo não cadastrado")));
    digita(t, "dbeIdPerigo", QStringLiteral("7"));
    emit numero->editingFinished();
    EXPECT_EQ(acha<QLabel>(t, "lPerigo")->text(), QStringLiteral("TRABALHO EM ALTURA"));
    // The hazard chosen in its catalogue fills the box.
    Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (9, 'RUÍDO')"));
    // The stand-in catalogue closes itself once shown (the registry under
    // test is a visible dialog too, so looking for "the" open dialog could
    // find it instead).
    Telas::registra(
        Chaves::PerigosPGR,
        [](QWidget* parent, const Telas::Nada&) -> QWidget* {
            auto* d = new QDialog(parent);
            // With a delay of 0 the dialog is accepted as soon as events are processed, which lets
            // the click that opened it return.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        },
        [](QWidget*) -> std::optional<int> { return 9; });
    clica(t, "bbPerigo");
    EXPECT_EQ(numero->text(), QStringLiteral("9"));
    // Hazard 9 was inserted after the screen was opened, so the description must come from a fresh
    // search and not from a list read at the start.
    EXPECT_EQ(acha<QLabel>(t, "lPerigo")->text(), QStringLiteral("RUÍDO"));
    clica(t, "bbGrava");
    // The number was put in the box by the screen and not typed, and it must still be saved with
    // the agent.
    EXPECT_EQ(linha(a).value(QStringLiteral("ID_PERIGO")).toInt(), 9);
}

// Two connections change the same agent, and the one that saves last must not overwrite the other
// without notice.
TEST_F(AgentesTela, ASaveAnotherDeskOvertookIsShownAndStaysInEditing)
{
    const int a
        = agente(QStringLiteral("F"), QStringLiteral("CALOR"), QStringLiteral("01.01.999"), QStringLiteral("FÍSICOS"));
    TfrmAgentesCad t(*dm);
    t.show();
    ASSERT_TRUE(vaiPara(t, a));
    // The alteration starts before the other connection writes, so the screen is holding values
    // that will be out of date when it saves.
    clica(t, "bbAltera");
    digita(t, "dbmMedidas", QStringLiteral("VENTILAÇÃO"));
    {
        // A second connection with its own name to the same database plays the other desk. The
        // block ends before the save, so the save meets a finished change and not an open one.
        zk::data::ConnectionParams p;
        p.database = dbPath();
        zk::data::Connection outra(QStringLiteral("agentes-outra-mesa"));
        outra.open(p);
        // The column changed here is not the one edited on the screen: a change anywhere in this
        // row by the other desk is meant to count.
        Sql::exec(outra, QStringLiteral("UPDATE AGENTE SET OBS = 'OUTRA MESA' WHERE ID_AGENTE = :A"),
            { { QStringLiteral("A"), a } });
    }
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_FALSE(dialogos->textos().isEmpty());
    // The measure typed on the screen was not written, and it is still there in editing for the
    // operator.
    EXPECT_EQ(linha(a).value(QStringLiteral("MEDIDAS_PROPOSTAS")).toString(), QString());
    // Ends the alteration before the screen is destroyed.
    clica(t, "bbCancela");
}

} // namespace
