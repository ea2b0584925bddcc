// The start-up sequence against a real database: each gate with its
// message, the operator table's first fill, the second copy, the start-up
// INI keys and the standard colour model, then the main window's rights.
#include "admin/Operadores.h"
#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "core/Senhas.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/os/Folders.h"
#include "platform/os/InstanciaUnica.h"
#include "shell/Aplicacao.h"
#include "shell/Inicializacao.h"
#include "shell/Principal.h"
#include "shell/Splash.h"
#include "support/CopiaRodando.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QToolButton>

#include <atomic>

namespace Sql = zk::data::Sql;
using Inicializacao::Caminhos;
using Inicializacao::Sequencia;

namespace {

// Copies a folder tree by recursion. QFile::copy does not overwrite a file that is already there
// and its result is not looked at, so the target has to be a fresh folder, as it is under the
// test's temporary directory.
void copiaPasta(const QString& de, const QString& para)
{
    // The target must exist before the loop, since QFile::copy creates no folders.
    QDir().mkpath(para);
    const QDir d(de);
    for (const QString& f : d.entryList(QDir::Files))
        QFile::copy(d.filePath(f), QDir(para).filePath(f));
    // Without NoDotAndDotDot the list would hold "." and "..", and the recursion would copy the
    // folder into itself and climb to its parent.
    for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copiaPasta(d.filePath(s), QDir(para).filePath(s));
}

// Builds the operator that the tests store with Operadores::grava. Its name and password equal the
// fixture's default login and senha, so once it is stored the scripted login goes through with no
// further set-up.
Operadores::Gravacao supervisor()
{
    Operadores::Gravacao g;
    g.nome = QStringLiteral("SUPERVISOR");
    g.senha = g.redigitada = QStringLiteral("segredo1");
    g.codigoFuncionario = QStringLiteral("1");
    g.todos = true;
    g.idEmpresa = 1;
    return g;
}

// Fixture that lays out a program folder and a user folder in the temporary directory and replaces
// the start-up screens by lambdas, so that a Sequencia built from c and telas runs without a user.
// The lambdas capture the fixture itself and read criaNaTela, login and senha when they are
// called, so a test may change these up to that moment.
class StartupTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        c.pastaPrograma = tempDir() + QStringLiteral("/programa");
        c.pastaUsuario = tempDir() + QStringLiteral("/Documents/Velmorawork");
        // The folders are copied, not used in place, because tests alter them: the eSocial test
        // deletes a schema, and that must not reach the source tree.
        copiaPasta(zktest::sourceDir() + QStringLiteral("/Scripts"), c.pastaPrograma + QStringLiteral("/Scripts"));
        copiaPasta(zktest::sourceDir() + QStringLiteral("/esocial"), c.pastaPrograma + QStringLiteral("/esocial"));
        copiaPasta(zktest::sourceDir() + QStringLiteral("/Padroes"), c.pastaPrograma + QStringLiteral("/Padroes"));
        QDir().mkpath(c.pastaUsuario);
        // This file leads the start-up to the same database that the tests reach through db().
        // What a test stores or drops there before prepara() is therefore what the sequence finds.
        ConfigBD cfg;
        cfg.banco = dbPath();
        cfg.empresa = QStringLiteral("CLINICA");
        cfg.grava(c.pastaUsuario + QStringLiteral("/ConfigBD.cfg"));
        telas.splash = false;
        // Keeps the alert's title and text instead of showing a window. The alert arrives here and
        // not through the scripted dialogs, so tests read it from the two fields.
        telas.alerta = [this](const QString& t, const QString& m) {
            alertaTitulo = t;
            alertaTexto = m;
        };
        // Stands for the operators' screen. The call is counted before the hook runs, so a visit
        // in which nothing is saved counts too.
        telas.telaUsuarios = [this](TDMBase& dm) {
            ++telaUsuarios;
            if (criaNaTela)
                criaNaTela(dm);
        };
        // Stands for the password screen with a single attempt: a refused login sets encerra, so
        // the sequence ends at "login" and does not ask again.
        telas.telaSenha = [this](TDMBase& dm) {
            Inicializacao::ResultadoLogin r;
            const auto l = Operadores::verifica(dm.dbTolvane(), login, senha);
            r.entrou = l.resultado == Operadores::ResultadoLogin::Sucesso;
            r.encerra = !r.entrou;
            if (r.entrou) {
                // The session is filled only after a successful check. Tests rely on it
                // afterwards, for example to find the PARAMETROS row by IdUsuarioSel.
                zktest::ajustaSessao(dm, [&](Sessao& s) {
                    s.IdUsuarioSel = l.operador.idUsuario;
                    s.IdUsuarioNome = l.operador.nome;
                    s.ChaveUsuario = l.operador.acesso;
                });
                // The master login goes by the operator's name alone: SUPERVISOR gives true,
                // RECEPCAO gives false.
                r.loginMestre = l.operador.nome == u"SUPERVISOR";
            }
            return r;
        };
    }
    void TearDown() override
    {
        // One test points Instalacao at a file in its temporary folder. The setting is made
        // through the namespace and not through the fixture, so it is reset here lest it carry
        // over to the next test.
        Instalacao::usaArquivo({});
        zktest::DbTest::TearDown();
    }

    Caminhos c;
    Inicializacao::Telas telas;
    QString alertaTitulo, alertaTexto;
    int telaUsuarios = 0;
    // What the user does on the operators' screen. Left empty, the screen closes with nothing
    // saved.
    std::function<void(TDMBase&)> criaNaTela;
    QString login = QStringLiteral("SUPERVISOR");
    QString senha = QStringLiteral("segredo1");
};

// With no operator stored, the sequence warns, shows the operators' screen once and carries on to
// the login with the SUPERVISOR saved there.
TEST_F(StartupTest, NewDatabaseLeadsToTheOperatorsScreenThenLogsInAndStoresTheDate)
{
    zktest::DialogosGuard d;
    // The supervisor is saved inside the screen's hook and not beforehand; otherwise the table
    // would not be empty and the gate under test would be passed unseen.
    criaNaTela = [](TDMBase& dm) { Operadores::grava(dm.dbTolvane(), supervisor()); };
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString() << d->textos().join(u'|').toStdString();
    EXPECT_EQ(telaUsuarios, 1);
    // Has to be an ASSERT: first() on an empty list is not allowed, so the test must stop here if
    // no dialog was shown.
    ASSERT_FALSE(d->mostrados.isEmpty());
    EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(d->mostrados.first().texto, QStringLiteral("Tabela de usuários vazia \nou SUPERVISOR não cadastrado.\n"
                                                         "Será mostrada a tela de Controle de Acessos\n"
                                                         "para que você cadastre pelo menos um usuário\nou um SUPERVISOR."));
    EXPECT_TRUE(s.dm()->VerifAcessos);
    EXPECT_EQ(s.dm()->sessao().IdUsuarioNome, QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(s.principal()->LoginMestre);
    EXPECT_EQ(s.principal()->lDataAtual->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The date is read back through the fixture's own connection, which shows that the start-up
    // committed it and did not just set the label.
    const QDateTime gravada
        = Sql::value(db(), QStringLiteral("SELECT DATA_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
            { { QStringLiteral("U"), s.dm()->sessao().IdUsuarioSel } })
              .toDateTime();
    EXPECT_EQ(gravada.date(), QDate::currentDate());
}

// Two ways to fail the same gate: the table is still empty after the screen, or it holds an
// operator but no SUPERVISOR. Both stop at "supervisor", and only the message tells them apart.
TEST_F(StartupTest, OperatorGateEndsWithItsMessageWhenTheScreenSavedNothingOrNoSupervisor)
{
    struct Caso {
        std::function<void(TDMBase&)> tela;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {nullptr, QStringLiteral("Não foi cadastrado nenhum usuário.\nReinicialize o Sistema.")},
        {[](TDMBase& dm) {
             // Plain SQL puts in an operator named TECNICO, so the table is no longer empty and
             // the second message is due instead of the first.
             Sql::exec(dm.dbTolvane(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, NIVEL, ACESSO) "
                                                      "VALUES (900, 1, 'TECNICO', 'R', 'S')"));
         },
         QStringLiteral("Não foi cadastrado nenhum usuário SUPERVISOR.\nReinicialize o Sistema.")},
    };
    for (const Caso& caso : casos) {
        zktest::DialogosGuard d;
        // Each case has to start from an empty table, or the operators' screen would not be due.
        Sql::exec(db(), QStringLiteral("DELETE FROM OPERADORES"));
        criaNaTela = caso.tela;
        Sequencia s(c, telas);
        EXPECT_FALSE(s.prepara());
        EXPECT_EQ(s.parouEm(), QStringLiteral("supervisor"));
        // The last text is compared because the warning that comes before the operators' screen
        // has been recorded already.
        EXPECT_EQ(d->textos().last(), caso.mensagem);
        EXPECT_EQ(d->mostrados.last().icone, Dialogos::Icone::Nenhum);
    }
}

TEST_F(StartupTest, NotAdjustedDatabaseShowsTheAlertAndEndsBeforeAnyOperatorGate)
{
    zktest::DialogosGuard d;
    // A NULL in this column marks the database as not adjusted. The rest of the database is left
    // as the fixture made it, so the stop at "ajustes" comes from this value alone.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AJUSTOU_SENHAS = NULL"));
    Sequencia s(c, telas);
    EXPECT_FALSE(s.prepara());
    EXPECT_EQ(s.parouEm(), QStringLiteral("ajustes"));
    EXPECT_EQ(alertaTitulo, QStringLiteral("AJUSTES DO VELMORAWORK"));
    EXPECT_TRUE(alertaTexto.startsWith(QStringLiteral(" \n\nA versão 10 do VELMORAWORK não pode ser executada.")));
    EXPECT_TRUE(alertaTexto.contains(QStringLiteral("\"KuvrAjuste.exe\"\nno site ")));
    // The operator table is empty here as well, so a count of zero shows that this gate comes
    // before the one for operators.
    EXPECT_EQ(telaUsuarios, 0);
}

TEST_F(StartupTest, MissingOrOtherESocialSchemasEndTheStartUp)
{
    zktest::DialogosGuard d;
    // One schema gone from the copied folder is enough to end the start, and the message has to
    // name that file.
    QFile::remove(c.pastaPrograma + QStringLiteral("/esocial/S-1.3/evtMonit.xsd"));
    Sequencia s(c, telas);
    EXPECT_FALSE(s.prepara());
    EXPECT_EQ(s.parouEm(), QStringLiteral("esocial"));
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->textos().first().startsWith(QStringLiteral("A api do eSocial foi atualizada para versão : S-1.3\n"
                                                              "É preciso instalar a nova versão no seu sistema.")));
    EXPECT_TRUE(d->textos().first().contains(QStringLiteral("evtMonit.xsd")));
}

// Two sources for the first fill, tried on one database. The first block fills OPERADORES from
// USUARIOS; the second empties both tables, so that only the presets of the installation file are
// left.
TEST_F(StartupTest, EmptyOperatorTableIsFilledFromTheOlderTableOrTheInstallationPresets)
{
    {
        zktest::DialogosGuard d;
        Sql::exec(db(), QStringLiteral("INSERT INTO USUARIOS (ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME, SENHA, NIVEL, ACESSO) "
                                       "VALUES (38, 1, 1, 'SUPERVISOR', 'xyz', 'T', 'SSS')"));
        // The copied row carries 'xyz' in SENHA and has no hash, so the login is refused. The stop
        // at "login", with the operators' screen not shown, proves that the copied SUPERVISOR
        // satisfied the gate before it.
        senha = QStringLiteral("x");
        Sequencia s(c, telas);
        EXPECT_FALSE(s.prepara()); // copied without a hash: no login yet
        EXPECT_EQ(s.parouEm(), QStringLiteral("login"));
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT SENHA FROM OPERADORES WHERE ID_USUARIO = 38")).toString(),
                  QStringLiteral("xyz"));
        EXPECT_EQ(telaUsuarios, 0);
    }
    {
        zktest::DialogosGuard d;
        Sql::exec(db(), QStringLiteral("DELETE FROM OPERADORES"));
        // USUARIOS must be emptied too, or its row 38 would be copied again and the presets would
        // not be used.
        Sql::exec(db(), QStringLiteral("DELETE FROM USUARIOS"));
        const QString inst = tempDir() + QStringLiteral("/Instalacao.ini");
        {
            // The inner block ends the life of this QSettings, which writes the file to disk
            // before Instalacao is pointed at it.
            QSettings ini(inst, QSettings::IniFormat);
            ini.setValue(QStringLiteral("VarianteOperadoresPadrao"), QStringLiteral("1"));
            // The preset's fields are divided by "|" and the last one is the password hash.
            // Operador1 carries the hash of segredo1, so the login below succeeds; Operador2 stops
            // after its fifth field, so operator 58 ends up with a NULL SENHA_HASH.
            ini.setValue(QStringLiteral("OperadoresPadrao/Operador1"),
                         QStringLiteral("38|T|SUPERVISOR|1|") + QString(400, u'S') + u'|' + Geral::HashSenha(QStringLiteral("segredo1")));
            ini.setValue(QStringLiteral("OperadoresPadrao/Operador2"), QStringLiteral("58|R|TECNICO|7|SSN"));
        }
        Instalacao::usaArquivo(inst);
        senha = QStringLiteral("segredo1");
        Sequencia s(c, telas);
        EXPECT_TRUE(s.prepara()) << s.parouEm().toStdString();
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt(), 2);
        EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT SENHA_HASH FROM OPERADORES WHERE ID_USUARIO = 58")).isNull());
    }
}

TEST_F(StartupTest, StartUpIniKeysFallBackToTheirDefaults)
{
    const QString ini = tempDir() + QStringLiteral("/k.ini");
    // The file does not exist yet, so these four values are the defaults.
    auto k = Inicializacao::leChavesIni(ini);
    EXPECT_EQ(k.porta, 2);
    EXPECT_TRUE(k.mostraMensagem);
    EXPECT_EQ(k.alturaCalendario, 183);
    EXPECT_EQ(k.larguraCalendario, 217);
    {
        QSettings s(ini, QSettings::IniFormat);
        // Text that is no number falls back like a missing key: "abc" gives port 2 again, while
        // "200" replaces the default height of 183.
        s.setValue(QStringLiteral("Dial/Porta"), QStringLiteral("abc"));
        s.setValue(QStringLiteral("Dial/Mensagem"), QStringLiteral("N"));
        s.setValue(QStringLiteral("Calendario/Altura"), QStringLiteral("200"));
    }
    k = Inicializacao::leChavesIni(ini);
    EXPECT_EQ(k.porta, 2);
    EXPECT_FALSE(k.mostraMensagem);
    EXPECT_EQ(k.alturaCalendario, 200);
}

// Three starting points: with no INI file the model is applied and there is nothing to back up;
// with CorFixa 8388608, taken as the built-in scheme, the model is applied and the old file kept
// as .bkp; with 255, taken as the user's own choice, the file stays and no backup appears.
TEST_F(StartupTest, StandardColourModelReplacesTheBuiltInSchemeOnlyAndBacksUpAnExistingFile)
{
    const QString ini = c.pastaUsuario + QStringLiteral("/VelmoraWork.INI");
    const QString bkp = c.pastaUsuario + QStringLiteral("/Velmorawork.bkp");
    struct Caso {
        QString corFixa; // empty: no INI file
        bool aplica;
        bool copia;
    };
    for (const Caso& caso : {Caso{QString(), true, false}, Caso{QStringLiteral("8388608"), true, true},
                             Caso{QStringLiteral("255"), false, false}}) {
        zktest::DialogosGuard d;
        // Files left by the round before would spoil the next one: the second case leaves a
        // backup, and the third expects none.
        QFile::remove(ini);
        QFile::remove(bkp);
        if (!caso.corFixa.isEmpty()) {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("Cores/CorFixa"), caso.corFixa);
            s.setValue(QStringLiteral("Cores/CONTROLE"), QStringLiteral("1"));
        }
        Sequencia s(c, telas);
        // The result is not checked because no operator is stored here, so the start is not
        // expected to complete. The colour step must have done its work by then all the same.
        s.prepara();
        const QString fixa = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Cores/CorFixa")).toString();
        // The expected colour is read from the model file itself, so the test still holds if the
        // model's colour changes.
        const QString modelo2 = QSettings(c.pastaPrograma + QStringLiteral("/Padroes/Modelo002.zvk"), QSettings::IniFormat)
                                    .value(QStringLiteral("Cores/CorFixa"))
                                    .toString();
        EXPECT_EQ(fixa == modelo2, caso.aplica) << caso.corFixa.toStdString();
        EXPECT_EQ(QFile::exists(bkp), caso.copia) << caso.corFixa.toStdString();
    }
}

// The main window of the first start (no INI file yet) wears the colours of
// every later start: the standard model, not the built-in scheme.
TEST_F(StartupTest, FirstAndSecondStartShowTheSameColours)
{
    const QString ini = c.pastaUsuario + QStringLiteral("/VelmoraWork.INI");
    // Only the first round starts without the file. The second finds whatever the first one left,
    // which is the difference being tested.
    QFile::remove(ini);
    // The forms read the scheme from the running user's folder: here the test's.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", tempDir().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    // The guard restores the environment also when an ASSERT leaves the test early; otherwise
    // later tests would run with a HOME in this test's folder.
    const auto volta = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    // Checks that the redirection took effect. The fixture's user folder ends in
    // Documents/Velmorawork so that it matches what userFolder() builds from HOME.
    ASSERT_EQ(zk::os::userFolder(), c.pastaUsuario);
    QStringList folhas;
    for (int inicio = 0; inicio < 2; ++inicio) {
        zktest::DialogosGuard d;
        criaNaTela = [](TDMBase& dm) {
            // The supervisor saved in the first round is still in the database in the second, so
            // it is not saved again.
            if (!Operadores::existeSupervisor(dm.dbTolvane()))
                Operadores::grava(dm.dbTolvane(), supervisor());
        };
        // Each round has its own Sequencia, destroyed at the end of the round, so that the second
        // start is a later one and not a second copy running beside the first.
        Sequencia s(c, telas);
        ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString() << d->textos().join(u'|').toStdString();
        // The main window's sheet and those its panels set for themselves.
        QString folha = s.principal()->styleSheet();
        // Each sheet is joined with its widget's name, so a difference between the two starts
        // shows which widget it comes from.
        for (const QWidget* w : s.principal()->findChildren<QWidget*>())
            if (!w->styleSheet().isEmpty())
                folha += u'\n' + w->objectName() + QStringLiteral(": ") + w->styleSheet();
        folhas << folha;
    }
    EXPECT_FALSE(folhas.at(0).isEmpty());
    EXPECT_EQ(folhas.at(0).toStdString(), folhas.at(1).toStdString());
}

TEST_F(StartupTest, WalkInClientIsFoundByItsNameOrIsZero)
{
    zktest::DialogosGuard d;
    criaNaTela = [](TDMBase& dm) { Operadores::grava(dm.dbTolvane(), supervisor()); };
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara());
    EXPECT_EQ(s.dm()->Cliente_Avulso_Particular, QStringLiteral("AVULSO"));
    // The test stores no client of that name, so the lookup ends in 0 and the start still goes
    // through.
    EXPECT_EQ(s.dm()->Id_Cliente_Avulso_Particular, 0);
}

// The data sets' column check reports and stops nothing, so the login does
// not wait for it: its message comes once the operator is in, and the start
// goes on.
TEST_F(StartupTest, DataSetCheckReportsAfterTheLoginAndTheStartGoesOn)
{
    {
        // The drop is committed in its own block, so that the table is already gone for the
        // separate connection the start-up opens.
        zk::data::Transaction t(db());
        Sql::exec(db(), QStringLiteral("DROP TABLE GENERATORES_MIGRADOS"));
        t.commit();
    }
    // Stored before the start, so that the operators' gate is passed and the login succeeds.
    Operadores::grava(db(), supervisor());
    zktest::DialogosGuard d;
    // Filters the dialogs recorded up to the moment of the call, so the same lambda serves inside
    // the login and after the start.
    const auto relato
        = [&d] { return d->textos().filter(QStringLiteral("Foi encontrado um erro no banco de dados")).join(u'|'); };
    // If the login were not reached, this text would remain and the comparison with "" would fail,
    // instead of passing on a string that was empty from the outset.
    QString noLogin = QStringLiteral("(não chegou)");
    // The fixture's login is copied before it is replaced; calling telas.telaSenha from inside the
    // new lambda would make it call itself.
    const auto entra = telas.telaSenha;
    telas.telaSenha = [&](TDMBase& dm) {
        noLogin = relato();
        return entra(dm);
    };
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString() << d->textos().join(u'|').toStdString();
    EXPECT_EQ(noLogin.toStdString(), "");
    EXPECT_TRUE(relato().contains(QStringLiteral("dataset: qGeneratoresMigrados"))) << relato().toStdString();
    // The table behind qClinica was left alone, so the report has to be limited to the data set
    // that lost its table.
    EXPECT_FALSE(relato().contains(QStringLiteral("qClinica"))) << relato().toStdString();
}

// The eSocial module's tables are checked with the others, after the login.
TEST_F(StartupTest, ESocialTablesAreCheckedWithTheOthers)
{
    {
        zk::data::Transaction t(db());
        Sql::exec(db(), QStringLiteral("DROP TABLE ESOCIAL_ERROS_COMUNS"));
        t.commit();
    }
    Operadores::grava(db(), supervisor());
    zktest::DialogosGuard d;
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString() << d->textos().join(u'|').toStdString();
    const QString relato = d->textos().filter(QStringLiteral("Foi encontrado um erro no banco de dados")).join(u'|');
    // The message names the form as well as the data set, which shows that the check reached the
    // eSocial module's own data sets.
    EXPECT_TRUE(relato.contains(QStringLiteral("formulario: DMeSocial dataset: qErrosComuns"))) << relato.toStdString();
}

// The screen registry is filled during the start-up, while the database
// opens, once, and before the first screen the start-up may show.
TEST_F(StartupTest, ScreenRegistryIsFilledOnceBeforeTheFirstScreen)
{
    zktest::DialogosGuard d;
    int registros = 0;
    // Stays at -1 if the operators' screen is not shown, so the later comparison with 1 also
    // proves that the hook ran.
    int naTelaUsuarios = -1;
    telas.registraTelas = [&registros] { ++registros; };
    // The operator table is empty, which makes the operators' screen the first one of this start.
    // The count taken here gives the order, and the count after prepara() shows there was no
    // second registration.
    criaNaTela = [&](TDMBase& dm) {
        naTelaUsuarios = registros;
        Operadores::grava(dm.dbTolvane(), supervisor());
    };
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString() << d->textos().join(u'|').toStdString();
    EXPECT_EQ(naTelaUsuarios, 1);
    EXPECT_EQ(registros, 1);
}

TEST_F(StartupTest, SecondCopyAsksAndOnlyYesAsksTheRunningCopyToClose)
{
    // Either answer ends the new copy at "instancia"; what differs is whether the running copy
    // receives the request to close.
    for (const Dialogos::Botao resposta : {Dialogos::Botao::Nao, Dialogos::Botao::Sim}) {
        zktest::DialogosGuard d;
        zktest::CopiaRodando rodando(c.pastaUsuario);
        rodando.inicia();
        // The answer has to be queued before prepara(), which asks the question while it runs.
        d->respostas.enqueue(resposta);
        Sequencia s(c, telas);
        EXPECT_FALSE(s.prepara());
        EXPECT_EQ(s.parouEm(), QStringLiteral("instancia"));
        ASSERT_EQ(d->mostrados.size(), 1);
        EXPECT_TRUE(d->mostrados.first().pergunta);
        EXPECT_TRUE(d->textos().first().startsWith(QStringLiteral("O VELMORAWORK já está em execução.\nProvavelmente minimizado.")));
        EXPECT_TRUE(d->textos().first().endsWith(QStringLiteral("acessá-lo pela barra de tarefas.")))
            << d->textos().first().toStdString();
        if (resposta == Dialogos::Botao::Nao) {
            // Gives a request sent by mistake time to arrive; checked at once, the flag could
            // still be false.
            QThread::msleep(100);
            EXPECT_FALSE(rodando.pedido);
            // After No the running copy has not been asked to close, so the test ends its thread
            // itself. After Yes the thread must end because of the request, which the wait below
            // checks.
            rodando.quit();
        }
        EXPECT_TRUE(rodando.wait(5000));
        EXPECT_EQ(bool(rodando.pedido), resposta == Dialogos::Botao::Sim);
    }
}

// The copy that starts holds the lock and listens for a second one; a
// second copy asks its question without having touched the database (only
// the first copy's attachment is there, besides the fixture's).
TEST_F(StartupTest, RunningCopyListensAndASecondCopyNeverOpensTheDatabase)
{
    zktest::DialogosGuard d;
    Operadores::grava(db(), supervisor());
    // Stays alive to the end of the test, so its lock and its database connection are there when
    // the second sequence starts.
    Sequencia primeira(c, telas);
    ASSERT_TRUE(primeira.prepara()) << d->textos().join(u'|').toStdString();
    ASSERT_TRUE(primeira.instancia()->primeira());
    EXPECT_TRUE(primeira.instancia()->escutando());
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 1);

    // Drops what the first start may have shown, so that the count of one below covers the second
    // copy alone.
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Nao);
    Sequencia segunda(c, telas);
    EXPECT_FALSE(segunda.prepara());
    EXPECT_EQ(segunda.parouEm(), QStringLiteral("instancia"));
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->mostrados.first().pergunta);
    // With no data module created and the attachment count still at 1, the second copy stopped
    // before it opened a connection.
    EXPECT_EQ(segunda.dm(), nullptr);
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 1);
}

// The login needs neither the main window's menus nor its toolbar: they are
// built once it went through, and not at all when it is refused.
TEST_F(StartupTest, MenusAreBuiltAfterTheLogin)
{
    zktest::DialogosGuard d;
    Operadores::grava(db(), supervisor());
    // Looks for the main window among the top-level widgets, because the login lambda has no
    // Sequencia at hand. It gives -1 with no main window and 0 for a window without actions, so
    // the 0 expected at login means that the window is there but its menus are not.
    const auto menus = [] {
        int n = -1;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TfrmPrincipal*>(w))
                n = int(p->findChildren<QAction*>().size());
        return n;
    };
    int noLogin = -1;
    const auto entra = telas.telaSenha;
    telas.telaSenha = [&](TDMBase& dm) {
        noLogin = menus();
        return entra(dm);
    };
    {
        // The block destroys the first start, main window included, before the refused one begins;
        // otherwise the second sequence would meet a copy already running.
        Sequencia s(c, telas);
        ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString();
        EXPECT_EQ(noLogin, 0);
        EXPECT_GT(s.principal()->findChildren<QAction*>().size(), 100);
        EXPECT_NE(s.principal()->findChild<QAction*>(QStringLiteral("mClientes")), nullptr);
    }
    senha = QStringLiteral("errada");
    Sequencia s(c, telas);
    EXPECT_FALSE(s.prepara());
    EXPECT_EQ(s.parouEm(), QStringLiteral("login"));
    EXPECT_EQ(s.principal()->findChildren<QAction*>().size(), 0);
}

TEST_F(StartupTest, RestrictedOperatorSeesOnlyTheMenusItsRightsAllow)
{
    zktest::DialogosGuard d;
    // The supervisor is stored although another operator logs in, because the start does not get
    // past its gate without one.
    Operadores::grava(db(), supervisor());
    Operadores::Gravacao g;
    g.nome = QStringLiteral("RECEPCAO");
    g.senha = g.redigitada = QStringLiteral("rec123");
    g.codigoFuncionario = QStringLiteral("2");
    g.marcadas = {1, 169, 177};
    g.idEmpresa = 1;
    Operadores::grava(db(), g);
    login = QStringLiteral("RECEPCAO");
    senha = QStringLiteral("rec123");
    Sequencia s(c, telas);
    ASSERT_TRUE(s.prepara()) << s.parouEm().toStdString();
    TfrmPrincipal* p = s.principal();
    p->show();
    EXPECT_TRUE(s.dm()->SISTEMA_JA_ABERTO);
    EXPECT_EQ(p->lUsuarioPrincipal->text(), QStringLiteral("RECEPCAO"));
    EXPECT_TRUE(p->lEmpresaPrincipal->text().startsWith(QStringLiteral("1-")));
    for (const char* sim : {"mClientes", "mCadastros", "mTroca", "mUtilitarios", "mBaixaAutomaticaFichasMedicas",
                            "mRelMedicinaTrab", "mRelatorios", "sbClientes", "sbCid"})
        EXPECT_TRUE(p->visivel(QString::fromLatin1(sim))) << sim;
    for (const char* nao : {"mEmpregados", "mFinanceiro", "mAcesso", "mEmpresas", "mPGR_GRO", "sbEmpregado", "sbParametros"})
        EXPECT_FALSE(p->visivel(QString::fromLatin1(nao))) << nao;
    // Any action but the few exempt ones needs a selected client.
    EXPECT_FALSE(p->executaAcao(QStringLiteral("Cadastro_Empregados")));
    EXPECT_EQ(d->textos().last(), QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."));
    // Closing asks; No keeps the window.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(p->close());
    EXPECT_EQ(d->textos().last(), QStringLiteral("Deseja mesmo sair do Sistema?"));
}

// The number of digits picks the form: 11 digits give 123.456.789-01 and 14 give
// 12.345.678/0001-95. A number already punctuated comes out the same, and one of another length,
// such as 123, is returned as it came.
TEST(SplashTest, OwnCompanyTaxNumberIsGroupedByItsLength)
{
    EXPECT_EQ(TfrmSplash::formataDocumento(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(TfrmSplash::formataDocumento(QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(TfrmSplash::formataDocumento(QStringLiteral("12.345.678/0001-95")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(TfrmSplash::formataDocumento(QStringLiteral("123")), QStringLiteral("123"));
}

// The start-up builds the table splash before the own company is read and
// fills it in afterwards: it reads as one built with the company.
TEST(SplashTest, CompanyFilledInLaterReadsAsBuiltWithIt)
{
    // The second case has blanks around its number, which must be gone before the digits are
    // counted. The third has no company, and then the label stays empty without its "CNPJ: "
    // prefix.
    const struct {
        const char* empresa;
        const char* cnpj;
        const char* mostrado;
    } casos[] = {
        { "CLINICA MODELO LTDA", "12345678000195", "CNPJ: 12.345.678/0001-95" },
        { "JOSE DA SILVA", " 12345678901 ", "CNPJ: 123.456.789-01" },
        { "", "", "" },
    };
    for (const auto& k : casos) {
        const QString empresa = QString::fromUtf8(k.empresa);
        const QString cnpj = QString::fromUtf8(k.cnpj);
        TfrmSplash antes(QStringLiteral("10.1"), empresa, cnpj);
        // Built without a company and filled in by mostraEmpresa, this splash must show the same
        // label as the one given the data at once, and filling it in must leave the version text
        // alone.
        TfrmSplash depois(QStringLiteral("10.1"), QString(), QString());
        depois.mostraEmpresa(empresa, cnpj);
        EXPECT_EQ(antes.LabelCNPJ->text(), QString::fromUtf8(k.mostrado)) << k.empresa;
        EXPECT_EQ(depois.LabelCNPJ->text(), QString::fromUtf8(k.mostrado)) << k.empresa;
        EXPECT_EQ(depois.LabelNomeEmpresa->text(), empresa) << k.empresa;
        EXPECT_EQ(depois.lVersao->text(), QStringLiteral("Versão 10.1"));
    }
}

} // namespace

// Qt's own texts (standard buttons) speak Portuguese once the program has
// loaded Qt's translations, as main() does first thing.
TEST(QtEmPortugues, StandardButtonsReadInPortuguese)
{
    ASSERT_TRUE(ZkApplication::instalaTraducoesQt()) << "qt6-translations-l10n is not installed";
    QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes);
    // Qt may put an "&" into a button's text to mark its shortcut letter, so it is taken out
    // before the comparison.
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
    EXPECT_EQ(caixa.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sim"));
}
