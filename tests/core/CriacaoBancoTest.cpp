// A new database created at the first start: a start killed (kill -9) at any
// point of the creation must leave the next start either creating the
// database afresh or opening a complete one. The creation used to write the
// final file from its first page, so a kill left a half-made database there
// that every later start rejected ("danificado ou incompleto", "CHARACTER SET
// UTF8 is not defined", "cannot create index RDB$PRIMARYn"), while the
// program offers the creation only when the file does not exist.
#include "core/CriacaoBanco.h"
#include "core/BuildInfo.h"
#include "core/DMBase.h"
#include "core/DMUpdate.h"
#include "core/InfoPrograma.h"
#include "platform/data/Sql.h"
#include "shell/ConexaoBanco.h"
#include "support/Desks.h"
#include "support/DialogosRoteiro.h"
#include "support/FirebirdServer.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <functional>
#include <iostream>

using zk::data::Sql::value;

namespace {

const QString kBanco = QStringLiteral("/DADOS/TOLVANE.FDB");

// The last script, or one that fails before it records itself.
void ultimoScript(const QString& pasta, bool falha = false)
{
    QFile ultimo(pasta + u'/' + QStringLiteral(ZK_SCRIPT_VERSAO));
    ASSERT_TRUE(ultimo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (falha)
        ultimo.write("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1;\n");
    ultimo.write(QByteArrayLiteral("INSERT INTO SCRIPTS (ARQUIVO, DATA_HORA) VALUES ('") + ZK_SCRIPT_VERSAO
        + QByteArrayLiteral("', CURRENT_TIMESTAMP);\n"));
}

// The program's first scripts (the tables of the start-up and the global
// parameter row of a new database) and a last one named as the script this
// build requires, so that a creation takes well under a second instead of the
// whole schema's minutes.
void scriptsCurtos(const QString& pasta)
{
    QDir().mkpath(pasta);
    const QDir fonte(zktest::sourceDir() + QStringLiteral("/Scripts"));
    for (const char* f : { "ZK99_0001.SQL", "ZK99_0002.SQL", "ZK99_0003.SQL" })
        ASSERT_TRUE(QFile::copy(fonte.filePath(QString::fromLatin1(f)), pasta + u'/' + QString::fromLatin1(f)));
    ultimoScript(pasta);
}

// A program folder with the short scripts and a user folder whose settings
// point at the local database DADOS/TOLVANE.FDB beside the program.
struct Instalacao {
    QString programa;
    QString usuario;
    QString banco() const { return programa + kBanco; }
};

Instalacao instala(const QString& raiz)
{
    Instalacao i { raiz + QStringLiteral("/programa"), raiz + QStringLiteral("/usuario") };
    scriptsCurtos(i.programa + QStringLiteral("/Scripts"));
    QDir().mkpath(i.usuario);
    ConfigBD cfg;
    cfg.banco = i.banco();
    cfg.empresa = QStringLiteral("CLÍNICA TESTE");
    cfg.grava(i.usuario + QStringLiteral("/ConfigBD.cfg"));
    return i;
}

// What the start reached: "ok <new> <scripts recorded>" when it got to the
// point where the program goes on to the operators and the login (every
// script recorded, the database adjusted, no operator yet), else "falha"
// with what it showed.
QString resultadoDoInicio(TDMBase& dm, bool conectou, const zktest::DialogosRoteiro& dialogos)
{
    if (!conectou)
        return QStringLiteral("falha: ") + dialogos.textos().join(QStringLiteral(" | ")).simplified();
    auto& c = dm.dbTolvane();
    if (TDMUpdate(c).Verifica_Scripts(grInfo.ScriptVersao, grInfo.PathScript, nullptr))
        return QStringLiteral("falha: scripts pendentes depois da abertura");
    if (value(c, QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt() != 1
        || value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt() != 0)
        return QStringLiteral("falha: o banco não está pronto para o primeiro operador");
    return QStringLiteral("ok %1 %2")
        .arg(dm.bancoCriadoAgora() ? 1 : 0)
        .arg(value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt());
}

// One start of the program on args[0] (user folder) and args[1] (program
// folder), answering "Sim" to every question: "inicio" as the connection
// set-up begins, then the result line.
ZK_DESK(iniciaPrograma)
{
    zktest::DialogosGuard dialogos;
    TDMBase dm({ args.value(0), args.value(1), {} });
    zktest::deskOutput(QStringLiteral("inicio"));
    const bool conectou = ConexaoBanco::abre(dm, {});
    const QString r = resultadoDoInicio(dm, conectou, *dialogos);
    zktest::deskOutput(r);
    return r.startsWith(QStringLiteral("ok")) ? 0 : 1;
}

struct Inicio {
    QString resultado;
    qint64 duracaoMs = 0; // from "inicio" to the end
};

// The engine's lock files of a copy (FIREBIRD_LOCK): those of the machine are
// shared by every process on it, and a copy killed while it held one of their
// locks leaves it held (the engine does not free it), so that every later
// opening on the machine waits for ever. Each killed copy and the start after
// it share their own folder, as on a machine where nothing else runs.
class TravasDoMotor {
public:
    explicit TravasDoMotor(const QString& pasta)
        : m_anterior(qgetenv("FIREBIRD_LOCK"))
    {
        QDir().mkpath(pasta);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
    }
    ~TravasDoMotor()
    {
        if (m_anterior.isEmpty())
            qunsetenv("FIREBIRD_LOCK");
        else
            qputenv("FIREBIRD_LOCK", m_anterior);
    }

private:
    QByteArray m_anterior;
};

std::unique_ptr<zktest::Desk> inicia(const Instalacao& inst)
{
    const TravasDoMotor travas(inst.programa + QStringLiteral("/../firebird"));
    return std::make_unique<zktest::Desk>(
        QStringLiteral("iniciaPrograma"), zk::data::ConnectionParams {}, QStringList { inst.usuario, inst.programa });
}

Inicio iniciaAteOFim(const Instalacao& inst)
{
    const auto desk = inicia(inst);
    zktest::Desk& d = *desk;
    Inicio r;
    if (d.readLine(60000) != u"inicio")
        return { QStringLiteral("falha: a cópia não começou: ") + d.errors() };
    QElapsedTimer relogio;
    relogio.start();
    r.resultado = d.readLine(180000);
    r.duracaoMs = relogio.elapsed();
    if (r.resultado.isEmpty())
        r.resultado = QStringLiteral("falha: a cópia não respondeu: ") + d.errors().right(400);
    return r;
}

// A folder in memory where there is one: the engine's writes to disk (one
// flush per commit) would make the many creations take minutes.
QString pastaEmMemoria()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

QString pastaRapida()
{
    return pastaEmMemoria() + QStringLiteral("/zk-criacao-XXXXXX");
}

struct Mortes {
    qint64 duracaoMs = 0;
    int mortes = 0;
    int criados = 0; // next starts that created the database afresh
    QStringList falhas;
};

// Kills `kMortes` starts, each on a new installation of `instalaEm`, at delays
// stepped over the whole creation, and runs the next start after each kill.
void mataDuranteACriacao(
    const std::function<Instalacao(const QString&)>& instalaEm, const QString& raiz, int kMortes, Mortes& r)
{
    // One creation to the end gives its duration, over which the kills spread.
    const Inicio inteira = iniciaAteOFim(instalaEm(raiz + QStringLiteral("/inteira")));
    ASSERT_TRUE(inteira.resultado.startsWith(QStringLiteral("ok 1"))) << inteira.resultado.toStdString();
    r.duracaoMs = std::max<qint64>(inteira.duracaoMs, 50);

    QRandomGenerator aleatorio(20261227);
    for (int i = 0; i < kMortes; ++i) {
        const Instalacao inst = instalaEm(raiz + QStringLiteral("/morte%1").arg(i));
        // A random offset inside each step.
        const qint64 espera = qint64((i + aleatorio.generateDouble()) * double(r.duracaoMs) / kMortes);
        {
            const auto d = inicia(inst);
            ASSERT_EQ(d->readLine(60000), u"inicio") << d->errors().toStdString();
            QThread::msleep(quint64(espera));
            if (!d->lines().isEmpty())
                continue; // the creation ended before the kill
            ++r.mortes;
        } // the desk dies here (SIGKILL)
        const Inicio seguinte = iniciaAteOFim(inst);
        if (!seguinte.resultado.startsWith(QStringLiteral("ok")))
            r.falhas << QStringLiteral("morte após %1 ms: %2").arg(espera).arg(seguinte.resultado);
        else if (seguinte.resultado.startsWith(QStringLiteral("ok 1")))
            ++r.criados;
    }
    std::cout << "creation " << r.duracaoMs << " ms; kills " << r.mortes << ", failed next starts " << r.falhas.size()
              << ", created afresh " << r.criados << std::endl;
}

TEST(CriacaoBancoTest, AStartKilledDuringTheCreationLeavesTheNextStartCreatingOrOpeningACompleteDatabase)
{
    QTemporaryDir tmp(pastaRapida());
    ASSERT_TRUE(tmp.isValid());
    Mortes r;
    mataDuranteACriacao(instala, tmp.path(), 60, r);
    EXPECT_GE(r.mortes, 50);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.size() << " of " << r.mortes << " next starts failed:\n"
                                    << r.falhas.join(u'\n').toStdString();
}

// The same on a server: a kill while the server creates the file, runs the
// scripts or records them leaves a database the next start creates again
// (marked, or without a table) or a complete one.
// A Firebird server of the test's own, with the installation's password.
class CriacaoServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZK_REQUIRE_FIREBIRD_SERVER();
        ASSERT_NO_THROW(m_servidor.start());
        m_instalacao.define(QStringLiteral("SenhaBancoPadrao"), m_servidor.password());
    }

    // The settings of `inst` pointed at the server's database `arquivo`.
    ConfigBD remoto(const Instalacao& inst, const QString& arquivo) const
    {
        ConfigBD cfg;
        cfg.tipoConexao = 1;
        cfg.servidor = QStringLiteral("127.0.0.1/%1").arg(m_servidor.port());
        cfg.banco = m_servidor.folder() + u'/' + arquivo;
        cfg.empresa = QStringLiteral("CLÍNICA");
        cfg.grava(inst.usuario + QStringLiteral("/ConfigBD.cfg"));
        return cfg;
    }

    zktest::FirebirdServer m_servidor { 0, pastaEmMemoria() };
    zktest::InstalacaoGuard m_instalacao;
};

TEST_F(CriacaoServidorTest, AStartKilledDuringAServersCreationLeavesTheNextStartCreatingOrOpeningACompleteDatabase)
{
    qputenv("ZORVIK_INSTALACAO", m_instalacao.arquivo().toLocal8Bit());
    QTemporaryDir tmp(pastaRapida());
    int n = 0;
    const auto instalaRemota = [&](const QString& raiz) {
        Instalacao inst = instala(raiz);
        remoto(inst, QStringLiteral("CLINICA%1.FDB").arg(++n));
        return inst;
    };
    Mortes r;
    mataDuranteACriacao(instalaRemota, tmp.path(), 24, r);
    qunsetenv("ZORVIK_INSTALACAO");
    EXPECT_GE(r.mortes, 20);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.size() << " of " << r.mortes << " next starts failed:\n"
                                    << r.falhas.join(u'\n').toStdString();
}

// One start in this process, answering the questions with `respostas`
// ("Sim" once they run out); `mostrados` gets what it showed.
QString iniciaAqui(const Instalacao& inst, const QList<Dialogos::Botao>& respostas, QStringList* mostrados = nullptr)
{
    zktest::DialogosGuard dialogos;
    for (Dialogos::Botao b : respostas)
        dialogos->respostas.enqueue(b);
    TDMBase dm({ inst.usuario, inst.programa, {} });
    const bool conectou = ConexaoBanco::abre(dm, {});
    if (mostrados)
        *mostrados = dialogos->textos();
    return resultadoDoInicio(dm, conectou, *dialogos);
}

TEST(CriacaoBancoTest, TheFileAnInterruptedCreationLeftIsRemovedByTheNextCreation)
{
    QTemporaryDir tmp(pastaRapida());
    const Instalacao inst = instala(tmp.path());
    const QString sobra = CriacaoBanco::arquivoTemporario(inst.banco());
    QDir().mkpath(QFileInfo(sobra).absolutePath());
    // What a creation killed in its first pages leaves: a file the engine
    // cannot open.
    {
        QFile f(sobra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192 * 3, '\x5a'));
    }
    QStringList mostrados;
    EXPECT_EQ(iniciaAqui(inst, {}, &mostrados), QStringLiteral("ok 1 4")) << mostrados.join(u'|').toStdString();
    EXPECT_TRUE(mostrados.value(0).contains(QStringLiteral("não existe"))) << mostrados.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(sobra));
    EXPECT_FALSE(QFileInfo::exists(CriacaoBanco::arquivoTrava(inst.banco())));
    EXPECT_EQ(iniciaAqui(inst, {}), QStringLiteral("ok 0 4"));
}

// A copy killed between creating its lock file and writing its process id in
// it leaves an empty lock that no live copy holds: the next start takes it
// over instead of saying for ever that another copy is creating the database.
TEST(CriacaoBancoTest, AnEmptyLockLeftByAKilledStartDoesNotBlockTheCreation)
{
    QTemporaryDir tmp(pastaRapida());
    const Instalacao inst = instala(tmp.path());
    const QString trava = CriacaoBanco::arquivoTrava(inst.banco());
    QDir().mkpath(QFileInfo(trava).absolutePath());
    {
        QFile f(trava);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    QStringList mostrados;
    EXPECT_EQ(iniciaAqui(inst, {}, &mostrados), QStringLiteral("ok 1 4")) << mostrados.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(trava));
}

// A creation whose scripts fail leaves no database under the final name:
// the next start offers the creation again and it goes through.
TEST(CriacaoBancoTest, ACreationWhoseScriptFailsLeavesTheFinalNameFree)
{
    QTemporaryDir tmp(pastaRapida());
    const Instalacao inst = instala(tmp.path());
    ultimoScript(inst.programa + QStringLiteral("/Scripts"), true);
    EXPECT_TRUE(iniciaAqui(inst, {}).startsWith(QStringLiteral("falha")));
    EXPECT_FALSE(QFileInfo::exists(inst.banco()));

    ultimoScript(inst.programa + QStringLiteral("/Scripts"));
    QStringList mostrados;
    EXPECT_EQ(iniciaAqui(inst, {}, &mostrados), QStringLiteral("ok 1 4")) << mostrados.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(CriacaoBanco::arquivoTemporario(inst.banco())));
}

// Another start creating the same database holds the lock: this one says so
// and touches neither its temporary file nor the final name.
TEST(CriacaoBancoTest, AStartDoesNotCreateWhileAnotherOneIsCreatingTheSameDatabase)
{
    QTemporaryDir tmp(pastaRapida());
    const Instalacao inst = instala(tmp.path());
    QDir().mkpath(QFileInfo(inst.banco()).absolutePath());
    QLockFile outra(CriacaoBanco::arquivoTrava(inst.banco()));
    ASSERT_TRUE(outra.tryLock(0));
    const QString temporario = CriacaoBanco::arquivoTemporario(inst.banco());
    {
        QFile f(temporario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("em criação");
    }
    QStringList mostrados;
    EXPECT_TRUE(iniciaAqui(inst, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, &mostrados)
                    .startsWith(QStringLiteral("falha")));
    EXPECT_TRUE(mostrados.join(u'|').contains(QStringLiteral("está sendo criado por outra cópia do sistema")))
        << mostrados.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(temporario));
    EXPECT_FALSE(QFileInfo::exists(inst.banco()));
}

// A complete database is opened as it is, whatever a creation left beside it.
TEST(CriacaoBancoTest, ACompleteDatabaseIsNeverTouched)
{
    QTemporaryDir tmp(pastaRapida());
    const Instalacao inst = instala(tmp.path());
    QDir().mkpath(QFileInfo(inst.banco()).absolutePath());
    ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), inst.banco()));
    QFile(inst.banco()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString sobra = CriacaoBanco::arquivoTemporario(inst.banco());
    {
        QFile f(sobra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("sobra");
    }
    int scripts = 0;
    {
        zk::data::Connection c(QStringLiteral("conta-scripts"));
        zk::data::ConnectionParams p;
        p.database = inst.banco();
        c.open(p);
        scripts = value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt();
    }
    QStringList mostrados;
    EXPECT_EQ(iniciaAqui(inst, { Dialogos::Botao::Nao }, &mostrados), QStringLiteral("ok 0 %1").arg(scripts));
    EXPECT_TRUE(mostrados.isEmpty()) << mostrados.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst.banco()));
}

// A server's database, which the program cannot rename: the creation marks
// it until its last script, and a start that finds the mark offers to create
// it again; without the user's yes it stays as it is.
TEST_F(CriacaoServidorTest, AServersDatabaseWhoseCreationDidNotEndIsOfferedToBeCreatedAgain)
{
    QTemporaryDir tmp(pastaRapida());
    Instalacao inst = instala(tmp.path());
    const ConfigBD cfg = remoto(inst, QStringLiteral("CLINICA.FDB"));
    const QString nome = QStringLiteral("127.0.0.1/%1:%2").arg(m_servidor.port()).arg(cfg.banco);
    const QString pergunta = QStringLiteral("O banco de dados\n%1\nestá incompleto: a sua criação foi interrompida.\n\n"
                                            "Deseja criá-lo novamente?")
                                 .arg(nome);

    // The creation stops at its last script.
    ultimoScript(inst.programa + QStringLiteral("/Scripts"), true);
    EXPECT_TRUE(iniciaAqui(inst, {}).startsWith(QStringLiteral("falha")));
    ultimoScript(inst.programa + QStringLiteral("/Scripts"));

    QStringList mostrados;
    {
        // Another desk on it, as the one still creating it: nothing is asked.
        zk::data::Connection outra(QStringLiteral("outra-estacao"));
        outra.open(m_servidor.params(QStringLiteral("CLINICA.FDB")));
        EXPECT_TRUE(iniciaAqui(inst, { Dialogos::Botao::Nao }, &mostrados).startsWith(QStringLiteral("falha")));
        EXPECT_TRUE(mostrados.value(0).contains(QStringLiteral("está sendo criado por outra estação")))
            << mostrados.join(u'|').toStdString();
    }
    EXPECT_TRUE(iniciaAqui(inst, { Dialogos::Botao::Nao, Dialogos::Botao::Nao }, &mostrados)
                    .startsWith(QStringLiteral("falha")));
    EXPECT_EQ(mostrados.value(0), pergunta) << mostrados.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(cfg.banco));

    EXPECT_EQ(iniciaAqui(inst, {}, &mostrados), QStringLiteral("ok 1 4")) << mostrados.join(u'|').toStdString();
    EXPECT_EQ(mostrados.value(0), pergunta) << mostrados.join(u'|').toStdString();

    // Complete now: the next start opens it and asks nothing.
    EXPECT_EQ(iniciaAqui(inst, { Dialogos::Botao::Nao }, &mostrados), QStringLiteral("ok 0 4"));
    EXPECT_TRUE(mostrados.isEmpty()) << mostrados.join(u'|').toStdString();
}

} // namespace
