// The schedule editor offscreen: the header buttons follow the schedule
// right, an action is recorded with its final date filled from the initial
// one, a save the database refuses is shown and keeps the edit, and a
// catalogue text is imported through the catalogue picker.
#include "documents/screens/CronogramaCad.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "documents/Cronogramas.h"
#include "documents/screens/AtividadesCad.h"
#include "documents/screens/CronogramaDialogos.h"
#include "documents/screens/TelasDocumentos.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace C = Cronogramas;
namespace Sql = zk::data::Sql;
using zk::grid::DateEdit;

namespace {

// Fixture with one client, ALFA, and one PCMSO schedule of base year 2024. The client's year
// starts on 1 March, so the schedule runs from 01/03/2024 to 28/02/2025, and the dates in the
// tests are chosen against those limits.
class CronogramaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the lines below would run on a session that was not prepared.
        if (HasFatalFailure())
            return;
        m_cliente = zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ALFA") }, { QStringLiteral("MES_PPRA"), 3 },
                { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
        dm->cliente().seleciona(m_cliente);
        // The three years are the base year, the first and the last. The last is 2025 because a
        // year that starts in March ends in the next one.
        m_cab = C::criaCabecalho(db(), C::Tipo::PCMSO, 1, m_cliente, 2024, 2024, 2025);
    }
    // Grants or removes the schedule and the catalogue rights together. The tests call it before
    // they build the screen.
    void direito(bool sim)
    {
        zktest::ajustaSessao(*dm, [sim](Sessao& s) {
            s.Direitos.VerifCronograma = sim;
            s.Direitos.VerifAtividades = sim;
        });
    }
    // Stores an action straight through the data layer, without the editor, and returns its item
    // id. Its dates, 2 to 31 May 2024, lie inside the period of the fixture's schedule.
    int acao(const QString& texto)
    {
        const auto cab = C::cabecalho(db(), C::Tipo::PCMSO, 1, m_cab);
        const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, *cab);
        C::Acao a;
        a.descricao = texto;
        a.dataInicial = QDate(2024, 5, 2);
        a.dataFinal = QDate(2024, 5, 31);
        // The value that stands for no professional chosen.
        a.profissional = C::naoInformado();
        return C::gravaAcao(db(), ctx, a);
    }
    // The PCMSO or the PPRA action catalogue.
    std::unique_ptr<CadastroAtividades> catalogo(bool pcmso)
    {
        // Both catalogues are returned through their common base, so one test body can run the
        // same steps on each.
        if (pcmso)
            return std::make_unique<TfrmAtividadesCad>(*dm);
        return std::make_unique<TfrmAtividadesPPRACad>(*dm);
    }
    int m_cliente = 0;
    int m_cab = 0;
};

} // namespace

TEST_F(CronogramaTela, BotoesDosCabecalhosSeguemODireito)
{
    // A new screen is opened for each value of the right, since the buttons are checked as they
    // stand at opening.
    for (const bool sim : { false, true }) {
        direito(sim);
        TfrmCronogramaCad t(*dm);
        t.show();
        for (const char* b : { "bbIncluiCronograma", "bbEliminaCronograma", "bbClona" })
            EXPECT_EQ(acha<QPushButton>(t, b)->isEnabled(), sim) << b << " right " << sim;
        // Printing does not depend on the right, so it is checked outside the loop with the same
        // expectation for both values.
        EXPECT_TRUE(acha<QPushButton>(t, "bbImprime")->isEnabled());
        // Without the right the list is only browsed.
        acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        // Without the right, the move to page 1 is undone and the screen stays on page 0, the list
        // of schedules.
        EXPECT_EQ(acha<QTabWidget>(t, "pcEmpresa")->currentIndex(), sim ? 1 : 0);
        t.reject();
    }
    // A header is deleted with its actions, only with the right.
    acao(QStringLiteral("PALESTRA"));
    direito(true);
    TfrmCronogramaCad t(*dm);
    t.show();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbEliminaCronograma");
    // Counted in the table itself, because actions left behind by a deleted header would not show
    // in the grid.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CRONOGRAMA_DE_ATIV_ITENS")).toInt(), 0);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgCronograma")->rowCount(), 0);
}

TEST_F(CronogramaTela, BuscaPorCodigoOuRazaoSocialComASetaParaADireita)
{
    direito(true);
    const int beta = zktest::makeClient(
        db(), { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("BETA") }, { QStringLiteral("MES_PPRA"), 1 } });
    // BETA's year starts in January, so its schedule begins and ends in 2024, unlike ALFA's.
    const int outro = C::criaCabecalho(db(), C::Tipo::PCMSO, 1, beta, 2024, 2024, 2024);
    TfrmCronogramaCad t(*dm);
    t.show();
    auto* lista = acha<QTableWidget>(t, "dbgCronograma");
    // Before a search the list holds the schedules of both clients, although ALFA is the one
    // selected.
    EXPECT_EQ(lista->rowCount(), 2);
    digita(t, "mePesquisa", QStringLiteral("BET"));
    // The right arrow runs the search. Letters switch the search field to entry 1, the company
    // name, and digits switch it to entry 0, the code.
    tecla(t, "mePesquisa", Qt::Key_Right);
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 2)->text(), QStringLiteral("BETA"));
    EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentIndex(), 1);
    // The first schedule found makes its client the selected one, until the screen closes.
    EXPECT_EQ(dm->cliente().id(), beta);
    digita(t, "mePesquisa", QString::number(m_cab));
    tecla(t, "mePesquisa", Qt::Key_Right);
    EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentIndex(), 0);
    // More than one row is accepted, as a code only has to contain the digits: a search for 1 may
    // list 1 and 12. At least one is required, or the loop below would check nothing.
    ASSERT_GE(lista->rowCount(), 1);
    for (int i = 0; i < lista->rowCount(); ++i)
        EXPECT_TRUE(lista->item(i, 0)->text().contains(QString::number(m_cab)));
    t.reject();
    // Closing gives back the client that was selected before the search moved it to BETA.
    EXPECT_EQ(dm->cliente().id(), m_cliente);
    (void)outro;
}

TEST_F(CronogramaTela, AcaoGravadaComADataFinalDoMes)
{
    direito(true);
    TfrmCronogramaCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    ASSERT_TRUE(t.editando());
    // Page 2 is the editor and page 1 the list of actions; a save returns from the first to the
    // second.
    EXPECT_EQ(acha<QTabWidget>(t, "pcEmpresa")->currentIndex(), 2);
    acha<QPlainTextEdit>(t, "dbmAtividade")->setPlainText(QStringLiteral("TREINAMENTO DE BRIGADA"));
    auto* ini = acha<DateEdit>(t, "dtDataInicial");
    ini->setDate(QDate(2025, 2, 10));
    // Setting the date from code does not stand for leaving the field, so the signal that fills
    // the final date is emitted by hand.
    emit ini->editingFinished();
    // The final date becomes the last day of the initial date's month: 10/02/2025 gives
    // 28/02/2025. That is also the last day of the schedule, so the save below is accepted.
    EXPECT_EQ(acha<DateEdit>(t, "dtDataFinal")->date(), QDate(2025, 2, 28));
    // Closing is refused while the action is open.
    t.reject();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição pendende. Grave ou Cancele a edição")));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'\n').toStdString();
    EXPECT_EQ(acha<QTabWidget>(t, "pcEmpresa")->currentIndex(), 1);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgAcoes")->rowCount(), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT DATA_FINAL FROM CRONOGRAMA_DE_ATIV_ITENS")).toDate(),
        QDate(2025, 2, 28));
    // A refused check keeps the edit, with its message.
    clica(t, "bbAltera");
    // One day past the end of the schedule, 28/02/2025.
    ini->setDate(QDate(2025, 3, 1));
    emit ini->editingFinished();
    clica(t, "bbGrava");
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("A Data Inicial/Final deve estar dentro do período informado acima.")));
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancela");
}

// The professional stored is the one chosen in the list: never an inactive
// namesake, and of two active namesakes the one picked.
TEST_F(CronogramaTela, AcaoGuardaOProfissionalEscolhido)
{
    // All the physicians inserted here are named DR ANA, so only the id tells which one was
    // stored.
    const auto medico = [this](int id, int inativo) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, 'DR ANA', 'M', :A)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("A"), inativo } });
    };
    // The inactive one has the lowest id, so a lookup by name that ignored the inactive mark could
    // well take it.
    medico(901, 1);
    medico(902, 0);
    medico(903, 0);
    direito(true);
    TfrmCronogramaCad t(*dm);
    t.show();
    // Both active namesakes are chosen in turn. A save that looked the name up again would find
    // the same one twice and fail for the other.
    for (const int escolhido : { 902, 903 }) {
        SCOPED_TRACE(escolhido);
        clica(t, "bbInclui");
        ASSERT_TRUE(t.editando());
        acha<QPlainTextEdit>(t, "dbmAtividade")->setPlainText(QStringLiteral("PALESTRA"));
        acha<DateEdit>(t, "dtDataInicial")->setDate(QDate(2024, 5, 2));
        acha<DateEdit>(t, "dtDataFinal")->setDate(QDate(2024, 5, 31));
        auto* prof = acha<QComboBox>(t, "cbProfissional");
        ASSERT_EQ(prof->count(), 3); // "Não Informado" and the two active ones
        // Selected by the id kept as the entry's data; a search by text would stop at the first DR
        // ANA.
        prof->setCurrentIndex(prof->findData(escolhido));
        clica(t, "bbGrava");
        // Fatal, because the next turn starts a new action and needs this edit to be closed.
        ASSERT_FALSE(t.editando()) << dialogos->textos().join(u'\n').toStdString();
        // The highest item id is the action just saved; in the second turn the first action is in
        // the table as well.
        EXPECT_EQ(
            Sql::value(db(),
                QStringLiteral("SELECT FIRST 1 ID_PROFISSIONAL FROM CRONOGRAMA_DE_ATIV_ITENS ORDER BY ID_ITEM DESC"))
                .toInt(),
            escolhido);
    }
    // Reopened, the action shows the one stored.
    clica(t, "bbAltera");
    EXPECT_EQ(acha<QComboBox>(t, "cbProfissional")->currentData().toInt(), 903);
    clica(t, "bbCancela");
    // By name alone (no pick), the active one of the name.
    const auto cab = C::cabecalho(db(), C::Tipo::PCMSO, 1, m_cab);
    C::Acao a;
    a.descricao = QStringLiteral("TREINAMENTO");
    a.dataInicial = QDate(2024, 5, 2);
    a.dataFinal = QDate(2024, 5, 31);
    a.profissional = QStringLiteral("DR ANA");
    const int id = C::gravaAcao(db(), C::contexto(db(), C::Tipo::PCMSO, *cab), a);
    // The action carries a name and no id. 901 is skipped as inactive, and of the two active ones
    // the lower id, 902, is stored.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT ID_PROFISSIONAL FROM CRONOGRAMA_DE_ATIV_ITENS WHERE ID_ITEM = :I"),
            { { QStringLiteral("I"), id } })
            .toInt(),
        902);
}

TEST_F(CronogramaTela, GravacaoRecusadaPeloBancoMostraEMantemAEdicao)
{
    direito(true);
    const int item = acao(QStringLiteral("PALESTRA"));
    TfrmCronogramaCad t(*dm);
    t.show();
    // The edit has to start before the other desk writes, so that the screen holds the older state
    // of the record.
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    // Another desk changes the action meanwhile.
    auto outra = outraMesa();
    // The other desk changes the speaker while this screen changes the description. The save is
    // refused even though the two touch different columns.
    Sql::exec(*outra, QStringLiteral("UPDATE CRONOGRAMA_DE_ATIV_ITENS SET PALESTRANTE = 'OUTRA' WHERE ID_ITEM = :I"),
        { { QStringLiteral("I"), item } });
    acha<QPlainTextEdit>(t, "dbmAtividade")->setPlainText(QStringLiteral("PALESTRA ALTERADA"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
        << dialogos->textos().join(u'\n').toStdString();
    // The screen stays on the editor page with the edit open, so what the user typed is not thrown
    // away.
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(acha<QTabWidget>(t, "pcEmpresa")->currentIndex(), 2);
    // The refused save must not have overwritten the other desk's value.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT PALESTRANTE FROM CRONOGRAMA_DE_ATIV_ITENS")).toString(),
        QStringLiteral("OUTRA"));
    clica(t, "bbCancela");
}

TEST_F(CronogramaTela, ImportaOTextoDoCatalogo)
{
    direito(true);
    // Registration starts from an empty list, and the list is emptied again at the end so that
    // these screens do not remain for other tests. The import finds its picker through it.
    Telas::limpa();
    registraTelasDocumentos();
    // The text is stored with spaces at both ends; the import below must deliver it trimmed.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO ATIVIDADES (ID_EMPRESA, ID_ATIVIDADE, DESCRICAO) VALUES (1, "
                       "GEN_ID(CODIGO_ATIVIDADE, 1), '  SIPAT ANUAL ')"));
    TfrmCronogramaCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // Set before the click, because the click opens the picker and goes on only once it is closed.
    quandoAbrir<TfrmAtividadesCad>([](TfrmAtividadesCad& c) {
        EXPECT_TRUE(acha<QPushButton>(c, "bbSeleciona")->isVisible());
        clica(c, "bbSeleciona");
    });
    clica(t, "bbImportar");
    EXPECT_EQ(acha<QPlainTextEdit>(t, "dbmAtividade")->toPlainText(), QStringLiteral("SIPAT ANUAL"));
    // Closing the picker without a choice imports nothing.
    quandoAbrir<TfrmAtividadesCad>([](TfrmAtividadesCad& c) { c.close(); });
    clica(t, "bbImportar");
    // The text imported earlier must remain, not be replaced by an empty one.
    EXPECT_EQ(acha<QPlainTextEdit>(t, "dbmAtividade")->toPlainText(), QStringLiteral("SIPAT ANUAL"));
    clica(t, "bbCancela");
    Telas::limpa();
}

TEST_F(CronogramaTela, CatalogoRecusaTextoVazio)
{
    direito(true);
    for (const bool pcmso : { true, false }) {
        const std::unique_ptr<CadastroAtividades> c = catalogo(pcmso);
        c->show();
        clica(*c, "bbInclui");
        clica(*c, "bbGrava");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar a descrição."))) << pcmso;
        // The refused save left the edit open, so the text can be typed and saved without pressing
        // "bbInclui" again.
        acha<QPlainTextEdit>(*c, "dbmDescricao")->setPlainText(QStringLiteral("EXAME DE RUÍDO"));
        clica(*c, "bbGrava");
        EXPECT_FALSE(c->editando()) << dialogos->textos().join(u'\n').toStdString();
        c->close();
    }
    // One row in each table: the refused save inserted nothing, and each catalogue writes to its
    // own table.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM ATIVIDADES WHERE ID_EMPRESA = 1")).toInt(), 1);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PPRA_METAS_ATIV_RECOM WHERE ID_EMPRESA = 1")).toInt(), 1);
}

// Both catalogues list by their text, accents read as Portuguese readers do,
// and their text is searched only filtered, anywhere in it.
TEST_F(CronogramaTela, CatalogoListaPeloTextoEFiltraEmQualquerPosicao)
{
    direito(true);
    // Neither in alphabetical order nor in the expected one, so a list sorted by id would fail.
    // Sorting by plain character codes would fail as well, as it puts É and Á after Z.
    const char* textos[] = { "TREINAMENTO", "ÉPOCA DE VACINAÇÃO", "AVALIAÇÃO", "ZELO", "ÁGUA POTÁVEL" };
    int id = 0;
    for (const char* t : textos) {
        ++id;
        Sql::exec(db(),
            QStringLiteral("INSERT INTO ATIVIDADES (ID_EMPRESA, ID_ATIVIDADE, DESCRICAO) VALUES (1, :I, :T)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("T"), QString::fromUtf8(t) } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PPRA_METAS_ATIV_RECOM (ID_EMPRESA, ID_ATIVIDADE, RECOM_METAS_ATIV) VALUES (1, "
                           ":I, :T)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("T"), QString::fromUtf8(t) } });
    }
    // Á counts as A, so ÁGUA comes before AVALIAÇÃO because G precedes V, and ÉPOCA falls between
    // the A and the T entries.
    const QStringList esperado { QStringLiteral("ÁGUA POTÁVEL"), QStringLiteral("AVALIAÇÃO"),
        QStringLiteral("ÉPOCA DE VACINAÇÃO"), QStringLiteral("TREINAMENTO"), QStringLiteral("ZELO") };
    for (const bool pcmso : { true, false }) {
        SCOPED_TRACE(pcmso ? "PCMSO" : "PPRA");
        const std::unique_ptr<CadastroAtividades> c = catalogo(pcmso);
        c->show();
        const QString coluna = pcmso ? QStringLiteral("DESCRICAO") : QStringLiteral("RECOM_METAS_ATIV");
        QStringList lidos;
        for (int r = 0; r < c->lista().rowCount(); ++r)
            lidos << c->lista().value(r, coluna).toString();
        EXPECT_EQ(lidos, esperado);

        // With the text column selected both boxes are ticked: the filter is locked, and the
        // search anywhere in the text is put back when unticked.
        auto* sim = acha<QCheckBox>(*c, "cbForma");
        auto* qualquer = acha<QCheckBox>(*c, "cbQualquer");
        EXPECT_TRUE(sim->isChecked());
        EXPECT_FALSE(sim->isEnabled());
        EXPECT_TRUE(qualquer->isChecked());
        // Emptied so that the comparison below sees only the message of this click.
        dialogos->mostrados.clear();
        qualquer->setChecked(false);
        EXPECT_EQ(dialogos->textos(),
            QStringList { QStringLiteral("O campo DESCRIÇÃO não permite consulta sem filtro em qualquer posição.") });
        EXPECT_TRUE(qualquer->isChecked());
        // The code may be searched either way.
        acha<QComboBox>(*c, "cbPesquisa")->setCurrentIndex(0);
        // With the code selected the filter box is released, and unticking the other one raises no
        // message.
        EXPECT_TRUE(sim->isEnabled());
        dialogos->mostrados.clear();
        qualquer->setChecked(false);
        EXPECT_TRUE(dialogos->textos().isEmpty());
        c->close();
    }
}

TEST_F(CronogramaTela, GraficoSoDepoisDeConfirmarOPeriodo)
{
    direito(true);
    acao(QStringLiteral("PALESTRA"));
    QStringList vistos;
    // Stands in for the preview window and notes title and page count. It refers to a local list,
    // so it is removed before the test ends.
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& t) {
        vistos << t + u':' + QString::number(r.pageCount());
    });
    TfrmCronogramaCad t(*dm);
    t.show();
    // Closing the period dialog without confirming must cancel the chart, so nothing reaches the
    // preview.
    quandoAbrir<TfrmCronogramaPeriodo>([](TfrmCronogramaPeriodo& p) { clica(p, "bbFecha"); });
    clica(t, "bbGrafico");
    EXPECT_TRUE(vistos.isEmpty());
    quandoAbrir<TfrmCronogramaPeriodo>([](TfrmCronogramaPeriodo& p) { clica(p, "bbConfirma"); });
    clica(t, "bbGrafico");
    // The listing of actions asks for no period, so no dialog is expected here. It has the chart's
    // title and also one page, hence two equal entries.
    clica(t, "bbImprimeAcoes");
    EXPECT_EQ(vistos,
        QStringList({ QStringLiteral("Listagem de Cronogramas de Ações do PCMSO:1"),
            QStringLiteral("Listagem de Cronogramas de Ações do PCMSO:1") }));
    zk::report::setPreviewHandler({});
}

TEST_F(CronogramaTela, ComoSeletorDevolveOCronogramaEscolhido)
{
    Telas::limpa();
    registraTelasDocumentos();
    // The picker is opened from inside the call below and closes when a schedule is taken. The
    // fixture's schedule is the only one, so it is the one returned.
    quandoAbrir<TfrmCronogramaCad>([](TfrmCronogramaCad& t) { clica(t, "bbSeleciona"); });
    EXPECT_EQ(TfrmCronogramaCad::escolhe(nullptr), std::optional<int>(m_cab));
    quandoAbrir<TfrmCronogramaCad>([](TfrmCronogramaCad& t) {
        EXPECT_TRUE(acha<QPushButton>(t, "bbSeleciona")->isVisible());
        t.reject();
    });
    // Leaving the picker gives an empty result, which callers can tell from any schedule code.
    EXPECT_FALSE(TfrmCronogramaCad::escolhe(nullptr).has_value());
    Telas::limpa();
}
