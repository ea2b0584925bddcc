// The start-up against a Firebird server, as a clinic's desks use it: the
// first desk creates the server's database through the program on a port
// other than 3050 and a second desk, another process, connects to it; a
// start that cannot connect says whether the server, the password or the
// database is the matter, with the engine's reason, logs it without the
// password and offers the settings screen again.
#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "shell/ConexaoBanco.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Desks.h"
#include "support/DialogosRoteiro.h"
#include "support/FirebirdServer.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <functional>

using zk::data::Sql::value;

namespace {

// Gives empty text when the file cannot be opened, so a missing log fails the check that it holds
// the message; the checks that no password is in it would pass on empty text alone.
QString conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The second desk: starts the program's connection with the settings file
// of its own per-user folder (args[0]) and prints what it found.
ZK_DESK(segundaEstacao)
{
    // In place before the start, so that its messages are collected: a failure prints them, a
    // success prints how many there were.
    zktest::DialogosGuard dialogos;
    TDMBase dm({ args.value(0), args.value(1), {} });
    if (!ConexaoBanco::abre(dm, {})) {
        zktest::deskOutput(QStringLiteral("falhou: ") + dialogos->textos().join(u'|'));
        return 1;
    }
    // The parent process compares the output line by line, so the order matters: first the company
    // name, then the number of dialogs shown.
    zktest::deskOutput(value(dm.dbTolvane(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLINICA")).toString().trimmed());
    zktest::deskOutput(QString::number(dialogos->mostrados.size()));
    return 0;
}

// GoogleTest builds a new fixture for each test, so the temporary folder, the server object and
// the installation settings are not shared between the two tests.
class DMBaseServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZK_REQUIRE_FIREBIRD_SERVER();
        ASSERT_NO_THROW(m_server.start());
        // On the default port, a start that ignored the port in the settings would still connect,
        // and the tests would prove nothing about it.
        ASSERT_NE(m_server.port(), 3050);
        // The password is no part of the ConfigBD that remoto() builds; the start takes it from
        // this installation key, which the failure test changes for each case.
        m_inst.define(QStringLiteral("SenhaBancoPadrao"), m_server.password());
        m_programa = m_tmp.filePath(QStringLiteral("programa"));
        // QFile::copy creates no folders, so the target has to exist before the scripts are
        // copied.
        QDir().mkpath(m_programa + QStringLiteral("/Scripts"));
        const QDir fonte(zktest::sourceDir() + QStringLiteral("/Scripts"));
        for (const QString& f : fonte.entryList({ QStringLiteral("ZK99_*.SQL") }, QDir::Files))
            ASSERT_TRUE(QFile::copy(fonte.filePath(f), m_programa + QStringLiteral("/Scripts/") + f));
    }

    // Settings of a desk as its user typed them: the server box with the
    // port, the path as the server sees it.
    ConfigBD remoto(const QString& banco) const
    {
        ConfigBD c;
        c.tipoConexao = 1;
        c.servidor = QStringLiteral("127.0.0.1/%1").arg(m_server.port());
        c.banco = m_server.folder() + u'/' + banco;
        c.empresa = QStringLiteral("CLÍNICA");
        return c;
    }
    QString usuario(const QString& estacao) const { return m_tmp.filePath(estacao); }
    // Returns the path written, because the failure test expects that same path in the settings
    // screen's call and in the error message.
    QString gravaConfiguracao(const QString& estacao, const ConfigBD& c) const
    {
        const QString arquivo = usuario(estacao) + QStringLiteral("/ConfigBD.cfg");
        c.grava(arquivo);
        return arquivo;
    }

    // Members are destroyed in reverse order, so the folder is removed only after the installation
    // guard and the server are gone.
    QTemporaryDir m_tmp;
    zktest::FirebirdServer m_server;
    zktest::InstalacaoGuard m_inst;
    QString m_programa;
};

TEST_F(DMBaseServidorTest, TheFirstDeskCreatesTheServersDatabaseOnItsPortAndASecondDeskUsesIt)
{
    // Both desks get these same settings, each in its own folder; only the first one finds no
    // database at that path.
    const ConfigBD cfg = remoto(QStringLiteral("CLINICA.FDB"));
    gravaConfiguracao(QStringLiteral("estacao1"), cfg);
    {
        zktest::DialogosGuard dialogos;
        // This module lives only in this block. It is gone before the same desk starts again
        // below, so that second start meets a database that already exists.
        TDMBase dm({ usuario(QStringLiteral("estacao1")), m_programa, {} });
        // No answer is queued for the question about creating the database, so the test relies on
        // the reply the scripted dialogs give by default.
        ASSERT_TRUE(ConexaoBanco::abre(dm, {})) << dialogos->textos().join(u'|').toStdString();
        ASSERT_GE(dialogos->mostrados.size(), 1);
        EXPECT_TRUE(dialogos->mostrados.first().pergunta);
        EXPECT_EQ(dialogos->mostrados.first().texto,
            QStringLiteral("O banco de dados\n127.0.0.1/%1:%2\nnão existe.\n\nDeseja criar um banco de dados novo?")
                .arg(m_server.port())
                .arg(cfg.banco));
        EXPECT_TRUE(dm.bancoCriadoAgora());
        EXPECT_EQ(value(dm.dbTolvane(), QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt(), 1);
        // Every script, and the database's text rules.
        EXPECT_EQ(value(dm.dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(),
            QDir(m_programa + QStringLiteral("/Scripts")).entryList({ QStringLiteral("ZK99_*.SQL") }).size());
        // Firebird pads the names in its system tables with blanks, hence the TRIMs. The join
        // reads the default collation of the database's character set, so text columns declared
        // without a collation sort by it.
        EXPECT_EQ(value(dm.dbTolvane(),
                      QStringLiteral("SELECT TRIM(D.RDB$CHARACTER_SET_NAME) || ' ' || TRIM(C.RDB$DEFAULT_COLLATE_NAME) "
                                     "FROM RDB$DATABASE D JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_NAME = "
                                     "D.RDB$CHARACTER_SET_NAME"))
                      .toString(),
            QStringLiteral("WIN1252 WIN_PTBR"));
        // The change must be committed before the second desk starts, since another connection
        // cannot see uncommitted rows. The accented name also checks that text survives the trip
        // between the processes.
        zk::data::Transaction t(dm.dbTolvane());
        zk::data::Sql::exec(dm.dbTolvane(), QStringLiteral("UPDATE CLINICA SET RAZAO_SOCIAL = :R WHERE ID_EMPRESA = 1"),
            { { QStringLiteral("R"), QStringLiteral("CLÍNICA SÃO JOSÉ") } });
        t.commit();
    }
    // The first desk may stay open: the second one is another process.
    TDMBase primeira({ usuario(QStringLiteral("estacao1")), m_programa, {} });
    {
        zktest::DialogosGuard dialogos;
        ASSERT_TRUE(ConexaoBanco::abre(primeira, {})) << dialogos->textos().join(u'|').toStdString();
        EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    }
    gravaConfiguracao(QStringLiteral("estacao2"), cfg);
    // The child process inherits the environment, and this variable points it to the installation
    // file that holds the server's password.
    qputenv("ZORVIK_INSTALACAO", m_inst.arquivo().toLocal8Bit());
    zktest::Desk segunda(QStringLiteral("segundaEstacao"), {}, { usuario(QStringLiteral("estacao2")), m_programa });
    // The result is kept and tested only after the variable is removed: a failing ASSERT returns
    // at once and would leave it set for later tests.
    const bool terminou = segunda.finish();
    qunsetenv("ZORVIK_INSTALACAO");
    ASSERT_TRUE(terminou) << segunda.errors().toStdString() << segunda.lines().join(u'|').toStdString();
    EXPECT_EQ(segunda.lines(), (QStringList { QStringLiteral("CLÍNICA SÃO JOSÉ"), QStringLiteral("0") }));
}

TEST_F(DMBaseServidorTest, AStartThatCannotConnectSaysWhyLogsItAndOffersTheSettingsAgain)
{
    const QString senhaCerta = m_server.password();
    struct Caso {
        const char* nome;
        std::function<void(ConfigBD&)> estraga;
        QString senha;
        QList<Dialogos::Botao> respostas; // before the settings question
        QString motivo; // the kind's sentence
        QString doMotor; // the engine's words
    };
    // Each row breaks one thing: the port, the password or the path. With the server on 3051 the
    // first row aims at 3052. The password sentence stops before the file name because only the
    // start of the message is compared.
    const Caso casos[] = {
        { "no server on the port",
            [&](ConfigBD& c) { c.servidor = QStringLiteral("127.0.0.1/%1").arg(m_server.port() + 1); }, senhaCerta, {},
            QStringLiteral("O servidor de banco de dados não pôde ser alcançado."),
            QStringLiteral("Unable to complete network request to host") },
        { "password refused", [](ConfigBD&) {}, senhaCerta + QStringLiteral("-errada"), {},
            QStringLiteral("O servidor de banco de dados recusou a senha.\nVerifique a senha do banco de dados nas "
                           "configurações da instalação.\nA senha é a chave SenhaBancoPadrao do arquivo "),
            QStringLiteral("Your user name and password are not defined") },
        { "database missing, not created", [](ConfigBD& c) { c.banco += QStringLiteral(".NAO"); }, senhaCerta,
            { Dialogos::Botao::Nao }, QStringLiteral("O banco de dados não existe."),
            QStringLiteral("No such file or directory") },
    };
    const ConfigBD certo = remoto(QStringLiteral("CERTO.FDB"));
    // A good database for the corrected settings to reach, so that each case can end in a
    // successful start.
    ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), certo.banco));
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A folder for each case (estacao1, estacao2, estacao3) keeps the log of one case out of
        // the checks of the next.
        const QString estacao = QStringLiteral("estacao%1").arg(++n);
        ConfigBD cfg = certo;
        caso.estraga(cfg);
        const QString arquivo = gravaConfiguracao(estacao, cfg);
        m_inst.define(QStringLiteral("SenhaBancoPadrao"), caso.senha);

        zktest::DialogosGuard dialogos;
        for (auto r : caso.respostas)
            dialogos->respostas.enqueue(r);
        // Answers are used in the order queued, so this one goes last. In the missing database
        // case Nao refuses the creation and Sim then accepts changing the settings.
        dialogos->respostas.enqueue(Dialogos::Botao::Sim); // change the settings now
        int telas = 0;
        ConexaoBanco::Interface ui;
        // Stands in for the user correcting the settings: it restores the password and the file,
        // then returns the good settings for the next attempt. The count shows that one correction
        // was enough.
        ui.telaConfiguracao = [&](const ConfigBD& mostrado, const QString& qual) {
            ++telas;
            EXPECT_EQ(qual, arquivo);
            EXPECT_EQ(mostrado.servidor, cfg.servidor);
            m_inst.define(QStringLiteral("SenhaBancoPadrao"), senhaCerta);
            certo.grava(qual);
            return certo;
        };
        TDMBase dm({ usuario(estacao), m_programa, {} });
        EXPECT_TRUE(ConexaoBanco::abre(dm, ui)) << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(telas, 1);

        const QStringList t = dialogos->textos();
        // Each answer queued by the case belongs to a question shown before the error, so their
        // number is the error's index. With one answer, t[0] is the creation question, t[1] the
        // error and t[2] the settings question.
        const int erro = int(caso.respostas.size());
        ASSERT_GT(t.size(), erro + 1) << t.join(u'|').toStdString();
        const QString texto = t[erro];
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Banco de Dados não pôde ser configurado.\n\n") + caso.motivo))
            << texto.toStdString();
        // section() returns what follows the first "Motivo: " line start, or nothing if there is
        // none, so the engine's words must stand in that part of the message.
        EXPECT_TRUE(texto.section(QStringLiteral("\nMotivo: "), 1).contains(caso.doMotor)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Servidor: 127.0.0.1/"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(arquivo)) << texto.toStdString();
        EXPECT_EQ(t[erro + 1], QStringLiteral("Deseja alterar as configurações de conexão agora?"));
        const QString log = conteudo(usuario(estacao) + QStringLiteral("/ErrosVelmora.txt"));
        // The log ends its lines with CRLF while the dialog text uses LF; the conversion is made
        // on a copy because replace() changes the string in place.
        EXPECT_TRUE(log.contains(QString(texto).replace(u'\n', QStringLiteral("\r\n")))) << log.toStdString();
        // Both the right password and the one tried are looked for; they are the same except in
        // the refused password case.
        for (const QString& segredo : { senhaCerta, caso.senha }) {
            EXPECT_FALSE(log.contains(segredo));
            EXPECT_FALSE(texto.contains(segredo));
        }
        EXPECT_FALSE(dm.bancoCriadoAgora());
        // The name the missing database case asks for: refusing the creation must leave no file
        // behind on the server.
        EXPECT_FALSE(QFile::exists(m_server.folder() + QStringLiteral("/CERTO.FDB.NAO")));
    }
}

} // namespace
