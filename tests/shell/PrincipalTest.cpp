// The main window's openers, side panels, function keys and maintenance
// routines against a real database, with fake screens in the opener
// registry and the dialog double.
#include "shell/Principal.h"
#include "admin/Operadores.h"
#include "admin/screens/ClienteSel.h"
#include "admin/screens/MedicoSel.h"
#include "core/DMBase.h"
#include "core/GeralLookups.h"
#include "core/ListaClientes.h"
#include "core/Rights.h"
#include "core/screens/InputSenha.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "shell/ConfData.h"
#include "shell/Manutencao.h"
#include "shell/MenuPrincipal.h"
#include "shell/PainelLateral.h"
#include "shell/RegistroTelas.h"
#include "shell/TeclasFuncao.h"
#include "shell/TelasPrincipal.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace Sql = zk::data::Sql;
using PainelLateral::Validade;

namespace {

// Shown when a menu entry needs a client and none is selected; the tests compare it in full.
const QString kSemCliente = QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo.");
// Shown when an opener asks for a screen name that is not registered.
const QString kIndisponivel = QStringLiteral("Esta tela ainda não está disponível nesta versão.");

// A screen that closes as soon as it shows, remembering what it saw.
class Falsa : public QDialog {
public:
    Falsa(QStringList* abertas, const QString& nome, QWidget* pai) : QDialog(pai), m_abertas(abertas), m_nome(nome)
    {
        // The button carries the object name of the real screens' selection button, so an opener
        // that hides it on the real screen hides it here as well.
        auto* b = new QPushButton(QStringLiteral("&Seleção"), this);
        b->setObjectName(QStringLiteral("bbSeleciona"));
    }

protected:
    // Notes the screen at the moment it shows, after its opener has prepared it. The mark "+sel"
    // means the selection button was left visible, so "TfrmCNAECad" alone says it was hidden.
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        const bool selecao = findChild<QPushButton*>(QStringLiteral("bbSeleciona"))->isVisibleTo(this);
        *m_abertas << m_nome + (selecao ? QStringLiteral("+sel") : QString());
        // Accepting waits for the next turn of the event loop, when the show is complete and a
        // modal loop is running, so the opener gets control back without a user.
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    // Borrowed from the fixture and not owned; it must outlive the screen.
    QStringList* m_abertas;
    QString m_nome;
};

// Gives each test a connected data module, a logged-in supervisor, three clients and a main window
// with its rights applied, but no client selected. Screens opened through registraFalsa leave
// their names in "abertas".
class PrincipalTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // The subsystems' openers, as the program registers them; the tests put fake screens behind them.
        Inicializacao::registraAberturasDoSistema();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes{tempDir() + QStringLiteral("/u"), tempDir(), {}});
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        // The operator must exist before entra() runs, because entra() reads his access key back
        // from the table.
        idSupervisor = operador(QStringLiteral("SUPERVISOR"), QStringLiteral("segredo1"), true, {});
        entra(idSupervisor, QStringLiteral("SUPERVISOR"));
        // No client is current at the start; a test that needs one calls seleciona().
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET CLIENTE_ATUAL = 0"));
        // The three clients differ on purpose: 1 generates eSocial events, 2 is the walk-in one
        // that F5 looks up by name, and 3 has no eSocial but financial status 4.
        cliente(1, "CONSTRUTORA LIMA E FILHOS", "11222333000181", "", 1, "1");
        cliente(2, "AVULSO", "12345678901", "", 0, "1");
        cliente(3, "SEM ESOCIAL LTDA", "22333444000155", "", 0, "4");
        // The window comes last: ligaDados() hands it the connected module, and ChecaAcesso()
        // needs the session that entra() filled.
        p = std::make_unique<TfrmPrincipal>();
        p->ligaDados(dm.get());
        p->ChecaAcesso();
    }
    void TearDown() override
    {
        // The window goes first, while the data module and the database it works on are still
        // there.
        p.reset();
        Telas::limpa();
        zktest::DbTest::TearDown();
    }
    // Creates an operator through the program's own save routine, so that the password and the
    // access key are stored in the form the checks read. Returns the new operator's id.
    int operador(const QString& nome, const QString& senha, bool todos, const QSet<int>& marcadas)
    {
        Operadores::Gravacao g;
        g.nome = nome;
        g.senha = g.redigitada = senha;
        // The staff number is the length of the name: SUPERVISOR gives 10, the employee code the
        // planning test inserts, while TECNICO gives 7 and RECEPCAO 8.
        g.codigoFuncionario = QString::number(nome.size());
        g.todos = todos;
        g.marcadas = marcadas;
        g.idEmpresa = 1;
        return Operadores::grava(db(), g);
    }
    // Logs an operator in without the login screen: it fills the session by hand, then opens the
    // company. The id and the name are separate arguments, so a test can make them disagree.
    void entra(int id, const QString& nome)
    {
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdUsuarioSel = id;
            s.IdUsuarioNome = nome;
            s.IdEmpresaSel = 1;
            s.ChaveUsuario = Sql::value(db(), QStringLiteral("SELECT ACESSO FROM OPERADORES WHERE ID_USUARIO = :U"),
                { { QStringLiteral("U"),
                    id } }).toString();
        });
        // A failed assertion here ends this helper, not the calling test.
        ASSERT_TRUE(dm->abreEmpresa());
    }
    void cliente(int id, const char* razao, const char* doc, const char* obs, int esocial, const char* status)
    {
        zktest::makeClient(db(),
            { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8(razao) },
                { QStringLiteral("CNPJ_CPF"), QString::fromUtf8(doc) },
                { QStringLiteral("OBS"), QString::fromUtf8(obs) },
                { QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), esocial },
                { QStringLiteral("STATUS_FINANCEIRO"), QString::fromUtf8(status) },
                { QStringLiteral("GRUPO_ESOCIAL"), 2 }, { QStringLiteral("COORDENACAO_TIPO"), 3 } });
    }
    // Sets the stored client and the one in memory together, so that code reading either sees the
    // same choice. The update has no filter and covers all the operators' rows.
    void seleciona(int id)
    {
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET CLIENTE_ATUAL = :C"), {{QStringLiteral("C"), id}});
        dm->cliente().seleciona(id);
    }
    void registraFalsa(const QString& nome, bool modeless = false)
    {
        Telas::registra(nome, [this, nome](QWidget* pai) -> QWidget* { return new Falsa(&abertas, nome, pai); }, modeless);
    }
    // Drives the next modal dialog once the event loop runs.
    template <typename T, typename F>
    void noDialogo(F f)
    {
        // Must be called before the action that opens the dialog, since that action blocks until
        // the dialog closes; the timer then fires inside the dialog's own loop. If the active
        // modal window is not a T, f does not run.
        QTimer::singleShot(0, [f] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
                f(d);
        });
    }

    std::unique_ptr<TDMBase> dm;
    std::unique_ptr<TfrmPrincipal> p;
    QStringList abertas;
    int idSupervisor = 0;
};

TEST_F(PrincipalTest, EveryMenuEntryIsWiredAndOpensItsScreenOrSaysItIsNotAvailable)
{
    // Both names and order are compared, as one joined text. An entry added, renamed or moved in
    // the menu has to be changed here too.
    const QStringList esperados = {"mClientes", "mEmpregados", "mSetores", "mFuncoes", "mEmpresas", "mfuncionarios", "mDepartamentos", "mCargos", "mCentroCustos", "mFornecedores", "mProfissionais", "mTiposExames", "mAgentes", "mServicos", "mEPI", "mEPC", "mContas", "mBancos", "mHistorico", "mInformacoesAdicionais", "mAtividades", "mAtividadesPPRA", "mCidades", "mHoldings", "mSetorEconomico", "mConvenio", "mCnae", "mClienteAvulso", "mCategoriaExames", "ListadeChamada1", "mPagar", "mReceber", "mFluxoCaixa", "mFatNotasFiscais", "mFatContratos", "mEscopoPCMSO", "mGeracao", "mCronograma", "mAssistente", "mFormatacaoLTCAT", "mPGR_Inventario", "mPGR_PlanoRespostaEmergencia", "mPGR_DeclaracaoAusenciaRisco", "mPGR_Assistente", "mRelEscopo", "mFichaMedicaEmBranco", "mFichaMdicaPreenchida", "mASOemBranco", "mAsoExterno", "FormulrioAtestadoFonoaudiolgico1", "mFichaEpiPreenchida", "mPlanilhasEPI", "mRelatorioAnual", "mExamesPendentes", "mSemFichaMedica", "mProximoPeriodico", "mProgramaoExamesComplementares", "mExamesRealizados", "mComplemRealizados", "mListagemFormatacao", "mRelatorioFormatacao", "mRelCronograma", "mDocEntregues", "mRelLTCAT", "mRelPPP", "mRelatorioVacinacao", "mGerenciamentoExames", "mEstExames", "mAudiAso", "mFormularioEncaminhamento", "mFormAudio", "mContasAPagar", "mContasPagas", "mContasAReceber", "mContasRecebidas", "mRelatorioCustos", "mEmissaoCheque", "mEtiquetas", "mEtiquetasClientes", "mClientesSemContratos", "mContratosVencidos", "mDescritivoContratos", "mListagemEmpregados", "mEmissaoRecibo", "mCustoExamesCliente", "mConveniosMovimento", "mAbsent_Tipos", "mAbsent_Bairros", "mAbsent_Medicos", "mAbsent_Parecer", "mAbsent_Emissor", "mAbsent_Movimentacao", "mAbsentRelatorio", "mMarcacao", "mAgenda", "mAcesso", "mTroca", "mParametros", "mDesmembramento", "mTransfEmpregados", "mImportacaoDados", "mAjuste", "mBaixaAutomaticaFichasMedicas", "mAjustesIntegridadeEmpregadosFichas", "mCompactacao", "mUtilitarios_Importacao_Avaliacoes", "mUtilitarios_Importacao_Riscos", "mAjustesAgentes", "mEliminacaoEmpregados", "MenuDeletaClientesZerado", "mImportandoVelmora", "mConversaoLoteCoordenado", "meSocial", "mAjudaOnline", "mSobre", "mSair"};
    QStringList nomes;
    for (const auto& it : MenuPrincipal::todosItens())
        nomes << it.nome;
    EXPECT_EQ(nomes.join(u' ').toStdString(), esperados.join(u' ').toStdString());

    zktest::DialogosGuard d;
    // The password question is answered and the change of operator does nothing, so neither entry
    // waits for a user in the loop below.
    p->pedeSenha = [](const QString&, const QString&) { return std::optional<QString>(QStringLiteral("segredo1")); };
    p->telaTroca = [] {};
    // With a client selected, entries that need one get past that check and reach their screen.
    seleciona(1);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET AGENDAMENTO_MEDICO_ATUAL = 5"));
    // Messages an opener's own check may give before its screen.
    const QStringList checagens = {
        QStringLiteral("Mes de entrega do PPRA/PCMSO não selecionado."),
        QStringLiteral("Médico Coordenador não configurado."), QStringLiteral("Não existem contratos cadastrados."),
        QStringLiteral("Rotina em desenvolvimento !!!"), QStringLiteral("Informação Adicional não cadastrada."),
        QStringLiteral("===> I N T E G R I D A D E"), QStringLiteral("Sucesso no processamento")};
    // Two passes over the menu: with an empty registry an entry with a screen must say it is not
    // available, and with fake screens registered it must open its own. An opener's own check may
    // answer instead in both.
    for (const bool registradas : {false, true}) {
        Telas::limpa();
        if (registradas)
            for (const auto& it : MenuPrincipal::todosItens())
                if (!it.tela.isEmpty())
                    registraFalsa(it.tela);
        for (const auto& it : MenuPrincipal::todosItens()) {
            if (it.acao == u"Ajuda_Sair" || it.abridor == u"AtivaAjuda")
                continue;
            QAction* a = p->acao(it.nome);
            ASSERT_NE(a, nullptr) << it.nome.toStdString();
            EXPECT_EQ(a->text(), it.caption);
            // An entry without an action has to be disabled, and there is nothing to trigger.
            if (MenuPrincipal::semAcao(it)) {
                EXPECT_FALSE(a->isEnabled()) << it.nome.toStdString();
                continue;
            }
            abertas.clear();
            d->mostrados.clear();
            // Answers "Não" to a question an entry may ask. An answer left unused is dropped after
            // the trigger, so it cannot reach the next entry.
            d->respostas.enqueue(Dialogos::Botao::Nao);
            a->trigger();
            d->respostas.clear();
            const QString msg = d->textos().isEmpty() ? QString() : d->textos().first();
            const bool checou = std::any_of(checagens.cbegin(), checagens.cend(), [&](const QString& c) { return msg.startsWith(c); });
            // Entries that do nothing or name no screen must leave the list of opened screens
            // empty in both passes.
            if (MenuPrincipal::naoFazNada(it) || it.tela.isEmpty()) {
                EXPECT_TRUE(abertas.isEmpty()) << it.nome.toStdString();
            } else if (registradas) {
                // Compared by prefix, since the fake adds "+sel" to the name when the selection
                // button is visible.
                EXPECT_TRUE(checou || std::any_of(abertas.cbegin(), abertas.cend(), [&](const QString& s) {
                    return s.startsWith(it.tela);
                })) << it.nome.toStdString() << " " << msg.toStdString();
            } else {
                EXPECT_TRUE(checou || msg == kIndisponivel) << it.nome.toStdString() << " " << msg.toStdString();
            }
        }
    }
}

// The supervisor's rights hold for the run when the database refuses to
// store them, and the operator is told why.
TEST_F(PrincipalTest, RightsThatCannotBeStoredStillApplyAndTheOperatorIsTold)
{
    zktest::DialogosGuard d;
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravacao recusada pelo banco'"));
    // Refuses any update of an operator, so the attempt to store the repaired rights fails in the
    // database.
    Sql::exec(
        db(), QStringLiteral("CREATE TRIGGER ZK_RECUSA FOR OPERADORES BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"));
    // A key made of 400 "N" takes the supervisor's rights away in memory, which forces
    // ChecaAcesso() to restore them.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.ChaveUsuario = QString(400, u'N'); });
    p->ChecaAcesso();
    // The full key is in force in the session although the write failed, so the supervisor is not
    // locked out of the program.
    EXPECT_EQ(dm->sessao().ChaveUsuario, Direitos::chaveTotal());
    EXPECT_TRUE(dm->VerifAcessos);
    // One message and no more: the failure is told once.
    EXPECT_EQ(d->mostrados.size(), 1) << d->textos().join(u'|').toStdString();
}

TEST_F(PrincipalTest, MenuActionsNeedAClientButTheExemptOnesAndButtonsSkipTheCheck)
{
    zktest::DialogosGuard d;
    for (const char* t : {"TfrmEmpregadoCad", "TfrmEmpresaCad", "TfrmClienteCad", "TfrmParametros", "TfrmUsuariosCad",
                          "TfrmPGR_InventarioRiscos", "TfrmEPICad", "TfrmCNAECad"})
        registraFalsa(QString::fromLatin1(t));
    struct Caso {
        const char* item;
        bool abre;
    };
    // No client is selected here. The first three entries must be stopped with the message, and
    // the other five are exempt and open at once.
    for (const Caso& c : {Caso{"mEmpregados", false}, Caso{"mCnae", false}, Caso{"mPGR_Inventario", false},
                          Caso{"mEmpresas", true}, Caso{"mClientes", true}, Caso{"mParametros", true}, Caso{"mAcesso", true},
                          Caso{"mEPI", true}}) {
        abertas.clear();
        d->mostrados.clear();
        p->escolhe(QString::fromLatin1(c.item));
        EXPECT_EQ(!abertas.isEmpty(), c.abre) << c.item;
        EXPECT_EQ(d->textos().contains(kSemCliente), !c.abre) << c.item;
    }
    // The toolbar calls the opener directly.
    abertas.clear();
    // The toolbar opens the very screen whose menu entry was stopped above, still with no client
    // selected.
    p->clica(QStringLiteral("sbPGR"));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TfrmPGR_InventarioRiscos+sel")});
    // From the menu a registry is no picker; a selected client lets the entry through.
    seleciona(1);
    abertas.clear();
    p->escolhe(QStringLiteral("mCnae"));
    p->escolhe(QStringLiteral("mClientes"));
    // Neither name carries "+sel", so opening a registry from the menu hides its selection button.
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("TfrmCNAECad"), QStringLiteral("TfrmClienteCad")}));
}

TEST_F(PrincipalTest, KeptScreensAreCreatedOnceAndTheAgendaNeedsAProfessional)
{
    zktest::DialogosGuard d;
    int criadas = 0;
    // A plain window that stays open, unlike the fake that closes itself; the counter tells a
    // second creation from showing the kept window again.
    Telas::registra(QStringLiteral("TfrmPagarCad"), [&criadas](QWidget* pai) -> QWidget* {
        ++criadas;
        return new QWidget(pai, Qt::Window);
    });
    registraFalsa(QStringLiteral("TfrmAgendamento"));
    seleciona(1);
    // The menu entry and the toolbar button lead to one screen, so the second call must find the
    // window the first one made.
    p->escolhe(QStringLiteral("mPagar"));
    p->clica(QStringLiteral("sbPagar"));
    EXPECT_EQ(criadas, 1);
    ASSERT_NE(Telas::aberta(QStringLiteral("TfrmPagarCad")), nullptr);
    EXPECT_TRUE(Telas::aberta(QStringLiteral("TfrmPagarCad"))->isVisible());
    Telas::aberta(QStringLiteral("TfrmPagarCad"))->close();
    // The professional is cleared in memory and in the parameters, so no value is left for the
    // opener to fall back on.
    dm->IdMedicoSel = 0;
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET AGENDAMENTO_MEDICO_ATUAL = 0"));
    p->escolhe(QStringLiteral("mMarcacao"));
    EXPECT_EQ(d->textos().last(), QStringLiteral("Escolha um profissional através da opção F8."));
    EXPECT_TRUE(abertas.isEmpty());
}

// A window manager that gives the keyboard to no window when a screen
// closes: the main window takes it back, so F2 and the other function keys
// answer without a click, after a modal screen and after a kept one.
TEST_F(PrincipalTest, AClosedScreenGivesTheKeyboardBackToTheMainWindow)
{
    zktest::DialogosGuard d;
    // Closes itself like the other fake, then takes the activation away as it hides, which
    // imitates a window manager that passes the keyboard to no window.
    class SemFoco : public QDialog {
    public:
        using QDialog::QDialog;

    protected:
        void showEvent(QShowEvent* e) override
        {
            QDialog::showEvent(e);
            QTimer::singleShot(0, this, &QDialog::accept);
        }
        void hideEvent(QHideEvent* e) override
        {
            QDialog::hideEvent(e);
            QApplication::setActiveWindow(nullptr);
        }
    };
    Telas::registra(QStringLiteral("TfrmCidadesCad"), [](QWidget* pai) -> QWidget* { return new SemFoco(pai); });
    Telas::registra(
        QStringLiteral("TfrmPagarCad"), [](QWidget* pai) -> QWidget* { return new QWidget(pai, Qt::Window); });
    seleciona(1);
    p->show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    // Sends F2 to whatever window holds the focus and tells whether the client picker opened.
    // Sending it straight to the main window would succeed even if the focus had been lost; with
    // no focused window the answer is false.
    const auto teclaF2Abre = [&] {
        QWindow* alvo = QGuiApplication::focusWindow();
        if (!alvo)
            return false;
        bool abriu = false;
        // Set up before the key press, because the picker is modal and keyClick() does not return
        // until it closes.
        noDialogo<TfrmClienteSel>([&abriu](TfrmClienteSel* f) {
            abriu = true;
            f->reject();
        });
        QTest::keyClick(alvo, Qt::Key_F2);
        return abriu;
    };

    p->escolhe(QStringLiteral("mCidades"));
    // Lets the events left by the closing run before the active window is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), p.get());
    EXPECT_TRUE(teclaF2Abre());

    p->escolhe(QStringLiteral("mPagar"));
    QWidget* pagar = Telas::aberta(QStringLiteral("TfrmPagarCad"));
    ASSERT_NE(pagar, nullptr);
    // The kept screen is a plain window, so a filter drops the activation when it hides, as the
    // class above does for the modal one.
    class ZeraFoco : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                QApplication::setActiveWindow(nullptr);
            // Returning false passes the event on, so the window still hides normally.
            return false;
        }
    };
    // The filter is a child of the window it watches and is deleted with it.
    pagar->installEventFilter(new ZeraFoco(pagar));
    pagar->activateWindow();
    // The screen must really be active before it closes, or the main window would have nothing to
    // take back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagar));
    pagar->close();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), p.get());
    EXPECT_TRUE(teclaF2Abre());
}

// Needs no database: the moment to compare with is passed in, so each boundary can be hit exactly.
TEST(PainelLateralTest, ValidityColourChangesAtItsDayBoundaries)
{
    const QDateTime meioDia(QDate(2026, 3, 10), QTime(12, 0));
    struct Caso {
        QDateTime fim;
        Validade cor;
    };
    // An end before now is red, from now up to exactly 30 days is yellow, and one second more is
    // green. Seen at noon on 10 March, 9 April 00:00 is 29 and a half days away, hence yellow. A
    // null end is red.
    const QList<Caso> casos = {
        {QDateTime(), Validade::Vermelho},
        {QDateTime(QDate(2026, 3, 10), QTime(0, 0)), Validade::Vermelho}, // ends today: already past
        {meioDia.addSecs(-1), Validade::Vermelho},
        {meioDia, Validade::Amarelo},
        {QDateTime(QDate(2026, 4, 9), QTime(0, 0)), Validade::Amarelo}, // 30 days at 00:00, seen during the day
        {meioDia.addDays(30), Validade::Amarelo},
        {meioDia.addDays(30).addSecs(1), Validade::Verde},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PainelLateral::corValidade(c.fim, meioDia), c.cor) << c.fim.toString().toStdString();
    EXPECT_EQ(PainelLateral::coresDe(Validade::Verde).fundo, QColor(0, 128, 0));
    EXPECT_EQ(PainelLateral::coresDe(Validade::Amarelo).fundo, QColor(255, 255, 0));
    EXPECT_EQ(PainelLateral::coresDe(Validade::Amarelo).texto, QColor(Qt::black));
    EXPECT_EQ(PainelLateral::coresDe(Validade::Vermelho).fundo, QColor(255, 0, 0));
    // The routine expires at 00:00 on 6 June 2020; one minute earlier it still runs.
    EXPECT_TRUE(TeclasFuncao::RotinaExpirada(QDateTime(QDate(2020, 6, 6), QTime(0, 0))));
    EXPECT_FALSE(TeclasFuncao::RotinaExpirada(QDateTime(QDate(2020, 6, 5), QTime(23, 59))));
}

TEST_F(PrincipalTest, F2PicksAClientAndThePanelsShowItsValidityESocialAndObservations)
{
    zktest::DialogosGuard d;
    // The rows are dated from today, so the colours come out the same whenever the test runs.
    const QDateTime hoje = QDateTime(QDate::currentDate(), QTime(0, 0));
    // Its dates are valid, with ten days left, but no scope of base year 2090 exists, so the panel
    // must still report it as missing.
    Sql::exec(db(), QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM) VALUES (1, 1, 2090, :I, :F)"),
              {{QStringLiteral("I"), hoje.addDays(-300)}, {QStringLiteral("F"), hoje.addDays(10)}});
    // Ends 90 days from now, beyond the 30-day yellow range, so the panel turns green.
    Sql::exec(db(), QStringLiteral("INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, DATA_INICIO, DATA_FIM, REVISAO_ANO_MES) VALUES (1, 1, :I, :F, '202601')"),
              {{QStringLiteral("I"), hoje.addDays(-300)}, {QStringLiteral("F"), hoje.addDays(90)}});
    p->PainelDeValidades();
    EXPECT_EQ(p->lClientePrincipal->text(), QStringLiteral("NÃO CONFIGURADO"));
    // Follows the steps of a user: type part of the name, search, take the first row, confirm. It
    // is queued before F2, which blocks while the picker is open.
    noDialogo<TfrmClienteSel>([](TfrmClienteSel* f) {
        f->edtPesquisa->setText(QStringLiteral("CONSTRUTORA"));
        f->busca();
        f->dbgManut->selectRow(0);
        f->confirma();
    });
    p->teclaFuncao(Qt::Key_F2);
    EXPECT_EQ(dm->cliente().id(), 1);
    // The choice is also stored in the operator's parameters and not just held in memory.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT CLIENTE_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
                         {{QStringLiteral("U"), idSupervisor}})
                  .toInt(),
              1);
    EXPECT_EQ(p->lClientePrincipal->text(), QStringLiteral("1-CONSTRUTORA LIMA E FILHOS"));
    // No scope of that base year: the PCMSO does not count.
    EXPECT_EQ(p->LabelPCMSO->text(), QStringLiteral("  PCMSO INEXISTENTE"));
    EXPECT_EQ(p->LabelPGR->property("corFundo").value<QColor>(), QColor(0, 128, 0));
    EXPECT_TRUE(p->LabelPGR->text().startsWith(QStringLiteral("  INICIO: ")));
    EXPECT_EQ(p->LabelContratos->text(), QStringLiteral("  INEXISTENTE OU SEM SERVIÇOS CADASTRADOS"));
    EXPECT_EQ(p->lCoordenacao->text(), QStringLiteral("\nNÃO COORDENADO"));
    EXPECT_FALSE(p->peSocialTopo->isHidden());
    // Client 1 was created with eSocial group 2, which is the number shown here.
    EXPECT_EQ(p->LMDBackPanel4->text(), QStringLiteral(" GRUPO 2"));
    EXPECT_EQ(p->peSocial->text(), QStringLiteral("        Gerar eventos para o eSocial."));
    EXPECT_EQ(p->lObsPrincipal->property("corFundo").value<QColor>(), QColor(255, 0, 0)); // eSocial panel shown

    // A client in financial trouble turns the title red even without observations.
    seleciona(3);
    p->ChecaObs();
    EXPECT_TRUE(p->peSocialTopo->isHidden());
    EXPECT_EQ(p->lObsPrincipal->property("corFundo").value<QColor>(), QColor(255, 0, 0));
}

TEST_F(PrincipalTest, TheTopESocialPanelFollowsASelectionMadeByAnyScreen)
{
    zktest::DialogosGuard d;
    // Client 1 generates events, 3 does not; no main window call in between.
    for (const auto& [id, visivel] : { std::pair { 1, true }, { 3, false }, { 1, true }, { 0, false } }) {
        // Changes the selection on the data module directly, so the panel has to follow the change
        // itself. Client 1 comes back a second time to show that a hidden panel reappears, and 0
        // stands for no client.
        dm->cliente().seleciona(id);
        EXPECT_EQ(!p->peSocialTopo->isHidden(), visivel) << id;
    }
}

TEST_F(PrincipalTest, F5SelectsTheWalkInClientAndF8ThePhysician)
{
    zktest::DialogosGuard d;
    seleciona(1);
    // F5 is tried in three states: no name configured, a name that no client has, and the name of
    // client 2. The first two must leave client 1 selected.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = NULL"));
    p->teclaFuncao(Qt::Key_F5);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Cliente sem contrato não configurado em parametros do sistema."));
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = 'NINGUEM'"));
    p->teclaFuncao(Qt::Key_F5);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Arquivo de clientes vazio ou cliente sem contrato não configurado\n"
                                                 "em parametros do sistema"));
    EXPECT_EQ(dm->cliente().id(), 1);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = 'AVULSO'"));
    p->teclaFuncao(Qt::Key_F5);
    EXPECT_EQ(dm->cliente().id(), 2);
    EXPECT_EQ(p->lClientePrincipal->text(), QStringLiteral("2-AVULSO"));
    // The panel was visible for client 1 and must go, since client 2 generates no eSocial events.
    EXPECT_TRUE(p->peSocialTopo->isHidden());

    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (7, 'ANA SOUZA', 'M')"));
    // Confirms without choosing a row, so the picker has to start on the physician just inserted.
    noDialogo<TfrmMedicoSel>([](TfrmMedicoSel* f) { f->confirma(); });
    p->teclaFuncao(Qt::Key_F8);
    EXPECT_EQ(dm->IdMedicoSel, 7);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Profissional ANA SOUZA configurado."));

    // The date passed long ago, so Ctrl+F12 gives the notice instead of running its routine.
    p->teclaFuncao(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Rotina expirada!"));
}

TEST_F(PrincipalTest, EveryWayOfChoosingAClientLoadsTheSameContextWithItsAlphanumericCNPJ)
{
    zktest::DialogosGuard d;
    cliente(4, "ALFANUMERICA LTDA", "12.ABC.345/01DE-35", "", 1, "1");
    // Rewrites client 4 with either a false context (true) or the right one (false). The two
    // differ in each field that confere() reads, so stale data shows at once.
    const auto linha = [this](bool outra) {
        Sql::exec(db(),
            outra ? QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = 'OUTRO', CNPJ_CPF = 'X', TOTVS_GRUPO = 'X', "
                                   "TOTVS_EMPRESA = '', TOTVS_FILIAL = '', GERAR_EVENTOS_DO_ESOCIAL = 0, "
                                   "GRUPO_ESOCIAL = 0 WHERE ID_CLIENTE = 4")
                  : QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = 'ALFANUMERICA LTDA', "
                                   "CNPJ_CPF = '12.ABC.345/01DE-35', TOTVS_GRUPO = 'G ', TOTVS_EMPRESA = 'E', "
                                   "TOTVS_FILIAL = 'F', GERAR_EVENTOS_DO_ESOCIAL = 1, GRUPO_ESOCIAL = 3 "
                                   "WHERE ID_CLIENTE = 4"));
    };
    linha(false);
    // Each way leaves the whole context of the client's row: the selection
    // holds an older context of the row until one of them reads it again.
    const auto esquece = [this, &linha] {
        // The order matters: store the false row, load it into the selection, then put the right
        // row back. After that memory says "OUTRO" while the table is right, and a path that does
        // not read again fails. If another client is selected, it is that one which is reloaded.
        linha(true);
        dm->cliente().recarrega();
        linha(false);
    };
    // Checks the whole context after one path; "via" names the path in a failure message.
    const auto confere = [this](const char* via) {
        EXPECT_EQ(dm->cliente().id(), 4) << via;
        EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("ALFANUMERICA LTDA")) << via;
        // Punctuation goes and letters stay: "12.ABC.345/01DE-35" becomes the 14 characters
        // "12ABC34501DE35".
        EXPECT_EQ(dm->cliente().cnpjCpf(), QStringLiteral("12ABC34501DE35")) << via;
        // Group, company and branch are stored as "G ", "E" and "F"; the blank after G must not
        // get into the key.
        EXPECT_EQ(dm->cliente().chaveXML(), QStringLiteral("GEF")) << via;
        EXPECT_TRUE(dm->cliente().gerarEventos()) << via;
        // This start date belongs to group 3, the group of the right row; the false row has group
        // 0.
        EXPECT_EQ(dm->cliente().inicioeSocial(), QDate(2022, 1, 10)) << via;
    };
    noDialogo<TfrmClienteSel>([](TfrmClienteSel* f) {
        f->edtPesquisa->setText(QStringLiteral("ALFANUMERICA"));
        f->busca();
        f->dbgManut->selectRow(0);
        f->confirma();
    });
    esquece();
    p->teclaFuncao(Qt::Key_F2);
    confere("F2");
    esquece();
    // From here to the client query, client 4 is already selected, so each path has to refresh the
    // selection it finds instead of choosing one.
    p->ProcessaPaineleSocial();
    confere("painel do eSocial");
    esquece();
    p->ChecaObs();
    confere("observações");
    esquece();
    p->CarregaContextoCliente();
    confere("contexto do menu");
    esquece();
    registraFalsa(QStringLiteral("TfrmEmpresaCad"));
    // This entry needs no client, yet running it must refresh the client's context all the same.
    p->escolhe(QStringLiteral("mEmpresas"));
    confere("ação do menu");
    esquece();
    ASSERT_TRUE(dm->abreEmpresa());
    confere("login");
    esquece();
    Geral::ConfCliente(dm->cliente());
    confere("consulta do cliente");
    // Another client is selected first, so F5 has to change the selection as well as load the
    // context.
    seleciona(1);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = 'ALFANUMERICA LTDA'"));
    esquece();
    p->teclaFuncao(Qt::Key_F5);
    confere("F5");
}

TEST_F(PrincipalTest, SupervisorGateChecksTheStoredHashAndACancelledPromptNeverPasses)
{
    zktest::DialogosGuard d;
    registraFalsa(QStringLiteral("TfrmAjustePCMSO"));
    seleciona(1);
    struct Caso {
        std::optional<QString> senha;
        bool abre;
    };
    // A cancelled prompt, an empty text and a wrong password must all be refused alike; the last
    // case shows that the gate does open for the right one.
    for (const Caso& c : {Caso{std::nullopt, false}, Caso{QString(), false}, Caso{QStringLiteral("errada"), false},
                          Caso{QStringLiteral("segredo1"), true}}) {
        abertas.clear();
        p->pedeSenha = [&c](const QString&, const QString&) { return c.senha; };
        p->escolhe(QStringLiteral("mAjuste"));
        EXPECT_EQ(!abertas.isEmpty(), c.abre) << c.senha.value_or(QStringLiteral("<cancel>")).toStdString();
        if (!c.abre) {
            EXPECT_EQ(d->textos().last(), QStringLiteral("Senha inválida"));
        }
    }
    // This operator has all the rights and would give his own correct password, yet the gate must
    // turn him away before it asks.
    const int outro = operador(QStringLiteral("TECNICO"), QStringLiteral("tec12345"), true, {});
    entra(outro, QStringLiteral("TECNICO"));
    seleciona(1);
    bool perguntou = false;
    p->pedeSenha = [&perguntou](const QString&, const QString&) {
        perguntou = true;
        return std::optional<QString>(QStringLiteral("tec12345"));
    };
    p->escolhe(QStringLiteral("mAjuste"));
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Usuário não autorizado!"));
}

// The gate asks who the logged operator is by his id: a name held in the
// run-time state that says SUPERVISOR opens nothing for another operator.
TEST_F(PrincipalTest, SupervisorGateGoesByTheOperatorsIdNotTheNameHeld)
{
    zktest::DialogosGuard d;
    registraFalsa(QStringLiteral("TfrmAjustePCMSO"));
    const int outro = operador(QStringLiteral("TECNICO"), QStringLiteral("tec12345"), true, {});
    // The session gets the name SUPERVISOR with the id of the other operator, so a gate that
    // compared names would let him in.
    entra(outro, QStringLiteral("SUPERVISOR"));
    seleciona(1);
    bool perguntou = false;
    p->pedeSenha = [&perguntou](const QString&, const QString&) {
        perguntou = true;
        return std::optional<QString>(QStringLiteral("tec12345"));
    };
    abertas.clear();
    p->escolhe(QStringLiteral("mAjuste"));
    // The refusal comes before the prompt, so the password he could give plays no part.
    EXPECT_FALSE(perguntou);
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(d->textos().last(), QStringLiteral("Usuário não autorizado!"));
}

// The main window's own prompt is the masked password box, with the gate's
// caption; its cancel is no password.
TEST_F(PrincipalTest, SupervisorGateAsksInTheMaskedPasswordBox)
{
    zktest::DialogosGuard d;
    registraFalsa(QStringLiteral("TfrmAjustePCMSO"));
    seleciona(1);
    // The right password is typed on both turns and just the button differs, so cancelling must
    // discard the text in the box.
    for (const bool confirma : {true, false}) {
        abertas.clear();
        QString titulo, rotulo;
        bool mascarada = false;
        // Queued before the entry is chosen, as the prompt blocks. The values are copied out while
        // the box is open and checked after it has closed.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            auto* s = qobject_cast<TfrmInputSenha*>(w);
            if (!s) {
                // Closes any other dialog that turned up, so the test fails on its checks instead
                // of waiting for ever.
                if (auto* dl = qobject_cast<QDialog*>(w))
                    dl->reject();
                return;
            }
            titulo = s->windowTitle();
            rotulo = s->lRotulo->text();
            mascarada = s->edtSenha->echoMode() == QLineEdit::Password;
            s->edtSenha->setText(QStringLiteral("segredo1"));
            (confirma ? s->bbOk : s->bbCancelar)->click();
        });
        p->escolhe(QStringLiteral("mAjuste"));
        EXPECT_EQ(titulo, QStringLiteral("Senha para processamento: "));
        EXPECT_EQ(rotulo, QStringLiteral("Digite a senha:"));
        EXPECT_TRUE(mascarada);
        EXPECT_EQ(!abertas.isEmpty(), confirma);
        if (!confirma) {
            EXPECT_EQ(d->textos().last(), QStringLiteral("Senha inválida"));
        }
    }
}

TEST_F(PrincipalTest, IntegrityCleanUpRemovesOnlyRecordsWithoutAnEmployee)
{
    // Employee 10 is created under client 3 while its record names client 1. The record must still
    // be kept, so the clean-up may go by the existence of the employee but not by matching
    // clients.
    zktest::makeEmployee(
        db(), 3, { { QStringLiteral("CODIGO"), 10 }, { QStringLiteral("NOME"), QStringLiteral("FULANO") } });
    // Record 2 belongs to an employee that does not exist.
    for (int f : {1, 2})
        zktest::makeRecord(
            db(), f == 1 ? 10 : 99, { { QStringLiteral("ID_FICHA"), f }, { QStringLiteral("ID_CLIENTE"), 1 } });
    // The return value is the number of records removed: one on the first run and none on the
    // second, when nothing is left without an employee.
    EXPECT_EQ(Manutencao::AjustesIntegridadeEmpFicha(dm->dbTolvane()), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT LIST(ID_FICHA) FROM FICHA_MEDICA")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Manutencao::AjustesIntegridadeEmpFicha(dm->dbTolvane()), 0);
}

TEST_F(PrincipalTest, ChangeOfOperatorReloadsRightsAndParameters)
{
    zktest::DialogosGuard d;
    // Has just the two rights marked here, enough to show "mClientes" but not "mEmpregados".
    const int recepcao = operador(QStringLiteral("RECEPCAO"), QStringLiteral("rec12345"), false, {1, 169});
    EXPECT_TRUE(p->visivel(QStringLiteral("mEmpregados")));
    // Takes the place of the change-of-operator screen. The id of the operator who leaves must be
    // saved before the session is overwritten, or it would be lost.
    p->telaTroca = [&] {
        p->IdUsuario_Anterior = dm->sessao().IdUsuarioSel;
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdUsuarioSel = recepcao;
            s.IdUsuarioNome = QStringLiteral("RECEPCAO");
            s.ChaveUsuario = Sql::value(db(), QStringLiteral("SELECT ACESSO FROM OPERADORES WHERE ID_USUARIO = :U"),
                { { QStringLiteral("U"),
                    recepcao } }).toString();
        });
    };
    p->escolhe(QStringLiteral("mTroca"));
    EXPECT_FALSE(p->visivel(QStringLiteral("mEmpregados")));
    EXPECT_TRUE(p->visivel(QStringLiteral("mClientes")));
    EXPECT_EQ(p->lUsuarioPrincipal->text(), QStringLiteral("RECEPCAO"));
    // The new operator ends up with a parameters row of his own, and with no more than one.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = :U"),
                         {{QStringLiteral("U"), recepcao}})
                  .toInt(),
              1);
}

TEST_F(PrincipalTest, AFailedFixUpOfTheFirstShowIsToldAndTheWindowStillOpens)
{
    zktest::DialogosGuard d;
    cliente(5, "SEM PCMSO LTDA", "33444555000166", "", 0, "1");
    // The row has no TIPO_ELABORACAO_ATUALIZACAO, so the first show tries to fill it in and runs
    // into the trigger created below.
    Sql::exec(db(), QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (1, 5, 2026)"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSADO 'alteração recusada'"));
    Sql::exec(db(), QStringLiteral("CREATE TRIGGER PCMSO_RECUSA FOR PCMSO BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSADO; END"));
    p->show();
    const QStringList textos = d->textos();
    // The message must name the step that failed and not just say that something did.
    ASSERT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Alguns ajustes dos dados na abertura do sistema não foram feitos"))
               && t.contains(QStringLiteral("tipo de elaboração dos PCMSOs"));
    })) << textos.join(u'|').toStdString();
    // A failed adjustment does not stop the start: the window is visible and its timer runs.
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->Timer1->isActive());
    // Still null, which confirms that the refused adjustment left the row alone.
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT TIPO_ELABORACAO_ATUALIZACAO FROM PCMSO")).isNull());
    p->FinalizarAplicacao = true;
}

// The clinic's logo stored in the operator's parameters shows from the first
// show of the window, not only after the parameters screen saved it again.
TEST_F(PrincipalTest, TheRightsAtLoginShowTheSelectedClientsLives)
{
    // The client kept from the last run, with two employees and one dismissed.
    zktest::makeEmployee(db(), 1, { { QStringLiteral("NOME"), QStringLiteral("RITA") } });
    zktest::makeEmployee(db(), 1, { { QStringLiteral("NOME"), QStringLiteral("JOSE") } });
    // A dismissed employee must not count, so three rows give two lives.
    zktest::makeEmployee(db(), 1,
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("DEMITIDO"), QStringLiteral("S") } });
    seleciona(1);
    // The fixture applied the rights before these rows existed, so they are applied again with the
    // client selected.
    p->ChecaAcesso();
    EXPECT_EQ(p->lQtdVidas->text(), QStringLiteral("2"));
}

TEST_F(PrincipalTest, TheFirstShowLoadsTheClinicsLogo)
{
    zktest::DialogosGuard d;
    // The logo is drawn and encoded in memory, so the test needs no image file; the JPEG bytes go
    // into the column as they are.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buf, "JPG"));
    // Stored before the first show, because it is that show which has to load it.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L WHERE ID_USUARIO = :U"),
        { { QStringLiteral("L"), jpeg }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
    p->show();
    EXPECT_FALSE(p->FotoLogotipo->pixmap().isNull());
    p->FinalizarAplicacao = true;
}

TEST_F(PrincipalTest, TheMainWindowRunsTheOpenerItsSubsystemRegisteredAndChainsItsScreens)
{
    zktest::DialogosGuard d;
    seleciona(1);
    // An opener of our own: its steps run in their order around the screen.
    QStringList passos;
    bool deixa = false;
    registraFalsa(QStringLiteral("TfrmTeste"));
    // An opener that asks for a selected client and for a hidden selection button. Its steps write
    // their names to "passos", which makes their order visible.
    Telas::Abridor a;
    a.cliente = true;
    a.semSelecao = true;
    // Runs before the screen exists; false must stop the opening there, with no other step run.
    a.guarda = [&](Telas::Pedido& pd) {
        passos << QStringLiteral("guarda:") + pd.item;
        return deixa;
    };
    a.prepara = [&](Telas::Pedido&, QWidget*) { passos << QStringLiteral("prepara"); };
    // The 7 set here must arrive in "depois", which proves that one request object travels through
    // the steps.
    a.lido = [&](Telas::Pedido& pd, QWidget*) {
        passos << QStringLiteral("lido");
        pd.valor = 7;
    };
    a.depois = [&](Telas::Pedido& pd) { passos << QStringLiteral("depois:%1").arg(pd.valor.toInt()); };
    a.atualiza = Telas::Atualizacao::StatusLinha;
    Telas::registraAbridor(QStringLiteral("TfrmTeste"), a);
    // The third argument is the menu item and reaches the guard, giving "guarda:mTeste"; the later
    // call leaves it out and gives "guarda:".
    p->Ativa(QStringLiteral("AtivaTeste"), QStringLiteral("TfrmTeste"), QStringLiteral("mTeste"));
    EXPECT_EQ(passos, QStringList{QStringLiteral("guarda:mTeste")});
    EXPECT_TRUE(abertas.isEmpty());
    deixa = true;
    passos.clear();
    // Emptied so that the check below can see the status line being filled again once the screen
    // closes.
    p->lUsuarioPrincipal->clear();
    p->Ativa(QStringLiteral("AtivaTeste"), QStringLiteral("TfrmTeste"));
    EXPECT_EQ(passos, (QStringList{QStringLiteral("guarda:"), QStringLiteral("prepara"), QStringLiteral("lido"),
                                   QStringLiteral("depois:7")}));
    // The name has no "+sel" because the opener asked for the selection button to be hidden.
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TfrmTeste")});
    EXPECT_EQ(p->lUsuarioPrincipal->text(), QStringLiteral("SUPERVISOR")); // the status line again
    // Without a client not even the guard runs, so the client check comes before it.
    dm->cliente().seleciona(0);
    passos.clear();
    p->Ativa(QStringLiteral("AtivaTeste"), QStringLiteral("TfrmTeste"));
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_EQ(d->textos().last(), kSemCliente);
    // The steps hold references to local variables of this test, so an empty opener replaces them
    // before those variables go.
    Telas::registraAbridor(QStringLiteral("TfrmTeste"), {});

    // A notice or a chooser leads to the screen its answer names.
    seleciona(1);
    // Registers a fake that already carries the given property, in place of the answer a user
    // would give on the real screen. The opener reads it to choose what comes next.
    const auto comPropriedade = [this](const QString& tela, const char* nome, const QVariant& valor) {
        Telas::registra(tela, [this, tela, nome, valor](QWidget* pai) -> QWidget* {
            auto* f = new Falsa(&abertas, tela, pai);
            f->setProperty(nome, valor);
            return f;
        });
    };
    for (const char* t : {"TfrmRelFaturamento", "TfrmrelfaturamentoConvenio", "TfrmClientesDivisao",
                          "TfrmClienteTransferenciaEmpregado", "TfrmEscopoGeracao"})
        registraFalsa(QString::fromLatin1(t));
    struct Caso {
        const char* item;
        const char* primeira;
        const char* propriedade;
        QVariant valor;
        const char* seguinte;
    };
    // Pairs each answer with the screen that must follow: tag 10 opens the invoicing report and 12
    // the one by agreement, while tag 0 or a false "Procede" ends after the first screen.
    for (const Caso& c : {Caso{"mFatNotasFiscais", "TfrmRelFaturamentoTipo", "tag", 10, "TfrmRelFaturamento"},
                          Caso{"mFatNotasFiscais", "TfrmRelFaturamentoTipo", "tag", 12, "TfrmrelfaturamentoConvenio"},
                          Caso{"mFatNotasFiscais", "TfrmRelFaturamentoTipo", "tag", 0, nullptr},
                          Caso{"mDesmembramento", "TfrmClienteDivisaoAviso", "Procede", true, "TfrmClientesDivisao"},
                          Caso{"mDesmembramento", "TfrmClienteDivisaoAviso", "Procede", false, nullptr},
                          Caso{"mTransfEmpregados", "TfrmClienteTransfEmpAviso", "Procede", true,
                               "TfrmClienteTransferenciaEmpregado"},
                          Caso{"mGeracao", "TfrmEscopoGeracaoMens", "Procede", true, "TfrmEscopoGeracao"},
                          Caso{"mGeracao", "TfrmEscopoGeracaoMens", "Procede", false, nullptr}}) {
        // Registered anew for each case, since several cases share a first screen but differ in
        // its answer.
        comPropriedade(QString::fromLatin1(c.primeira), c.propriedade, c.valor);
        abertas.clear();
        p->escolhe(QString::fromLatin1(c.item));
        // None of them is a registry: "&Seleção" stays as the screen has it.
        QStringList esperadas = {QString::fromLatin1(c.primeira) + QStringLiteral("+sel")};
        if (c.seguinte)
            esperadas << QString::fromLatin1(c.seguinte) + QStringLiteral("+sel");
        EXPECT_EQ(abertas.join(u' ').toStdString(), esperadas.join(u' ').toStdString())
            << c.item << " " << c.valor.toString().toStdString();
    }
}

TEST_F(PrincipalTest, APanelThatCannotBeReadStaysAsItWasAndSaysWhy)
{
    zktest::DialogosGuard d;
    seleciona(1);
    // The panels are filled once while the database can be read, so there are good texts to
    // compare with afterwards.
    p->BuscaValorExames();
    p->PainelDeValidades();
    const QString contrato = p->LabelContratos->text();
    const QString pcmso = p->LabelPCMSO->text();
    // From here on each read fails, whichever table it wants.
    dm->dbTolvane().close();
    // The refreshes are run one by one, with the messages cleared between them, so a panel that
    // fails silently cannot hide behind another's message.
    const std::pair<const char*, std::function<void()>> refrescos[] = {
        {"valores", [this] { p->BuscaValorExames(); }},
        {"validades", [this] { p->PainelDeValidades(); }},
        {"observações", [this] { p->ChecaObs(); }},
        {"eSocial", [this] { p->ProcessaPaineleSocial(); }},
        {"logotipo", [this] { p->LancaImgLogosEmpresaCliente(QStringLiteral("CLIENTE")); }},
        {"contexto", [this] { p->CarregaContextoCliente(); }},
        {"F5", [this] { p->teclaFuncao(Qt::Key_F5); }},
    };
    for (const auto& [nome, refresca] : refrescos) {
        d->mostrados.clear();
        refresca();
        EXPECT_FALSE(d->textos().isEmpty()) << nome;
    }
    // The labels still show what was read last: a failed read must not blank them or report a
    // document as missing.
    EXPECT_EQ(p->LabelContratos->text(), contrato);
    EXPECT_EQ(p->LabelPCMSO->text(), pcmso);
}

TEST_F(PrincipalTest, AnAssistantDefaultRowThatCannotBeWrittenStopsItAndSaysWhy)
{
    zktest::DialogosGuard d;
    seleciona(1);
    registraFalsa(QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA"));
    // With a delivery month set, the opener gets past its earlier check for it and reaches the row
    // it has to write.
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET MES_PPRA = 3 WHERE ID_CLIENTE = 1"));
    // The additional information must exist as well, or the opener could stop at that check.
    // UPDATE OR INSERT works whether or not the row is already there.
    Sql::exec(db(), QStringLiteral("UPDATE OR INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO) "
                                   "VALUES (1, 1, 'ANEXO') MATCHING (ID_EMPRESA, ID_INFORMACOES)"));
    // With no default row left, the opener has to insert one, and the trigger refuses it.
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURACAO_PLANO_ANUAL"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSADO 'inclusão recusada'"));
    Sql::exec(db(), QStringLiteral("CREATE TRIGGER CPA_RECUSA FOR CONFIGURACAO_PLANO_ANUAL BEFORE INSERT AS BEGIN "
                                   "EXCEPTION E_RECUSADO; END"));
    p->escolhe(QStringLiteral("mRelEscopo"));
    EXPECT_TRUE(abertas.isEmpty());
    ASSERT_FALSE(d->textos().isEmpty());
    // Makes sure the message is about the refused insert and not about the delivery month.
    EXPECT_FALSE(d->textos().last().startsWith(QStringLiteral("Mes de entrega"))) << d->textos().last().toStdString();
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO_PLANO_ANUAL")).toInt(), 0);
}

TEST_F(PrincipalTest, EveryActionGivesTheSelectedClientsSectorsTheirESocialRegistrationType)
{
    zktest::DialogosGuard d;
    registraFalsa(QStringLiteral("TfrmCNAECad"));
    // One sector with no type, one already filled and one of another client, so the checks can
    // show both what is filled and what is left alone.
    const int semTipo = zktest::makeSector(db(), 1, {{"TPINSC", QVariant()}, {"LOCALAMB", QVariant()}});
    const int comTipo = zktest::makeSector(db(), 1, {{"TPINSC", 2}, {"LOCALAMB", 2}});
    const int outro = zktest::makeSector(db(), 3, {{"TPINSC", QVariant()}, {"LOCALAMB", QVariant()}});
    seleciona(1);
    // The entry has nothing to do with sectors; it shows that the filling comes with the menu
    // action itself.
    p->escolhe(QStringLiteral("mCnae"));
    const auto tipo = [this](int setor) {
        const auto r = Sql::rows(db(), QStringLiteral("SELECT TPINSC, LOCALAMB FROM CLIENTE_SETOR WHERE CODIGO = :S"),
                                 {{QStringLiteral("S"), setor}});
        // A null is written as "-", so "-/-" means untouched and cannot be taken for an empty
        // text.
        const auto texto = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        return texto(r.front().value(0)) + u'/' + texto(r.front().value(1));
    };
    // The empty sector of client 1 gets 1/1, the filled one keeps 2/2, and the sector of client 3
    // stays null because that client is not selected.
    EXPECT_EQ(tipo(semTipo), QStringLiteral("1/1"));
    EXPECT_EQ(tipo(comTipo), QStringLiteral("2/2"));
    EXPECT_EQ(tipo(outro), QStringLiteral("-/-"));
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

TEST_F(PrincipalTest, F4SetsTheProgramsDateOnlyWhereTheInstallationEnablesIt)
{
    zktest::DialogosGuard d;
    zktest::InstalacaoGuard inst;
    registraFalsa(QStringLiteral("TfrmConfData"));
    // Without the installation's setting, F4 opens nothing and the line of keys does not mention
    // it.
    p->teclaFuncao(Qt::Key_F4);
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_FALSE(p->linhaTeclas().contains(QStringLiteral("F4-Conf.Data   ")));

    inst.define(QStringLiteral("VarianteDataF4"), true);
    // With the setting on, F4 takes its place between F2 and F5 in the line of keys.
    EXPECT_TRUE(p->linhaTeclas().startsWith(QStringLiteral("F2-Conf.Cliente   F4-Conf.Data   F5-Conf.Avulso   ")));
    Inicializacao::registraTelasPrincipal(); // the real prompt
    // Queued before F4, as the prompt is modal. It looks for the real prompt's class, so the fake
    // registered above would not match.
    noDialogo<TfrmConfData>([](TfrmConfData* t) {
        t->edtData->setText(QStringLiteral("15/08/2027"));
        t->Confirma();
    });
    p->teclaFuncao(Qt::Key_F4);
    // The confirmed date must reach both the data module and the label of the main window.
    EXPECT_EQ(dm->Data_Atual.date(), QDate(2027, 8, 15));
    EXPECT_EQ(p->lDataAtual->text(), QStringLiteral("15/08/2027"));
}

TEST_F(PrincipalTest, TheRightsShowTodaysPlanningWhenTheOperatorAsksAndThereIsAnAppointment)
{
    zktest::DialogosGuard d;
    registraFalsa(QStringLiteral("TfrmCompromissosDoDia"));
    // The SUPERVISOR is staff member 10 of department 903.
    Sql::exec(db(), QStringLiteral("INSERT INTO EMPRESA_FUNCAO (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 901, 'X')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO SETORES (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 903, 'X')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                                   "VALUES (1, 10, 'CHEFE', 901, 903)"));
    struct Caso {
        int aviso;
        bool compromisso;
        bool abre;
    };
    // The window opens when the notice is on and there is an appointment; the first two cases each
    // lack one of the two conditions.
    for (const Caso& c : {Caso{0, true, false}, Caso{1, false, false}, Caso{1, true, true}}) {
        // Emptied on each turn, so an appointment of the case before cannot decide this one.
        Sql::exec(db(), QStringLiteral("DELETE FROM PLANEJAMENTO"));
        // The appointment runs from 00:01 to 23:58, so it falls on today whatever the hour of the
        // test.
        if (c.compromisso)
            Sql::exec(db(),
                      QStringLiteral("INSERT INTO PLANEJAMENTO (ID_EMPRESA, ID_DEPARTAMENTO, ID_USUARIO, DATA_INICIAL, "
                                     "DATA_FINAL, REALIZADO, ANOTACAO) VALUES (1, 903, 10, :I, :F, 'N', 'REUNIÃO')"),
                      {{QStringLiteral("I"), QDateTime(QDate::currentDate(), QTime(0, 1))},
                       {QStringLiteral("F"), QDateTime(QDate::currentDate(), QTime(23, 58))}});
        // The notice is a setting of the operator, so just the supervisor's row is changed.
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_AVISO_COMPROMI_DO_DIA = :A WHERE ID_USUARIO = :U"),
                  {{QStringLiteral("A"), c.aviso}, {QStringLiteral("U"), idSupervisor}});
        abertas.clear();
        p->ChecaAcesso();
        EXPECT_EQ(abertas, c.abre ? QStringList{QStringLiteral("TfrmCompromissosDoDia+sel")} : QStringList{})
            << c.aviso << c.compromisso;
    }
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

// The ids of the program's client list, in order.
QString idsDaLista(TDMBase& dm)
{
    // Gives the list as one text, such as "0 2 1", so that contents and order are checked
    // together.
    QStringList ids;
    for (const ListaClientes::Cliente& c : dm.mdClientes().clientes())
        ids << QString::number(c.idCliente);
    return ids.join(u' ');
}

TEST_F(PrincipalTest, TheFirstShowFillsTheClientListAndASplitFillsItAgainWhetherOrNotItRan)
{
    zktest::DialogosGuard d;
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = 3"));
    p->show();
    // "Todos", then the active clients by name: AVULSO, CONSTRUTORA LIMA E FILHOS.
    EXPECT_EQ(idsDaLista(*dm), QStringLiteral("0 2 1"));
    // Lowered once the list is filled.
    EXPECT_FALSE(p->CriarIndiceClientes);

    seleciona(1);
    registraFalsa(QStringLiteral("TfrmClientesDivisao"));
    for (bool procede : {true, false}) {
        // The split screen narrows the list to its client.
        dm->mdClientes().substitui({}, false);
        // Registered on each turn with the answer for it: true goes on to the split screen and
        // false stops at the notice.
        Telas::registra(QStringLiteral("TfrmClienteDivisaoAviso"), [this, procede](QWidget* pai) -> QWidget* {
            auto* f = new Falsa(&abertas, QStringLiteral("TfrmClienteDivisaoAviso"), pai);
            f->setProperty("Procede", procede);
            return f;
        });
        // Client 3 is switched on for the first turn and off for the second, so the right list
        // differs each time and an earlier copy of it would not match.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ATIVO = :A WHERE ID_CLIENTE = 3"),
                  {{QStringLiteral("A"), procede ? QStringLiteral("S") : QStringLiteral("N")}});
        p->escolhe(QStringLiteral("mDesmembramento"));
        // When active, client 3 (SEM ESOCIAL LTDA) sorts last by name and gives "0 2 1 3". The
        // second turn expects a full list too, although the split did not run.
        EXPECT_EQ(idsDaLista(*dm), procede ? QStringLiteral("0 2 1 3") : QStringLiteral("0 2 1")) << procede;
    }
    p->FinalizarAplicacao = true;
}

} // namespace
