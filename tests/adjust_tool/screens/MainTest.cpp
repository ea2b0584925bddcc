// The tool's window as the administrator uses it: its start-up messages,
// "Processar Ajustes" with its results, and a close that writes nothing.
// No message or log line carries a password or a key.
#include "adjust_tool/screens/Main.h"
#include "adjust_tool/AjusteSenhas.h"
#include "adjust_tool/LegadoTeste.h"
#include "adjust_tool/Partida.h"
#include "adjust_tool/screens/JanelaAguarde.h"
#include "core/Aguarde.h"
#include "core/Senhas.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/os/InstanciaUnica.h"
#include "support/CopiaRodando.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace zktest;
namespace Sql = zk::data::Sql;

namespace {

QStringList g_log;
void guardaLog(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    g_log << texto;
}

class MainTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        inst.define(QStringLiteral("ChaveCriptografia"), kChaveAntiga);
        inst.define(QStringLiteral("ChaveCrypt"), kChaveNova);
        inst.define(QStringLiteral("SenhaBancoPadrao"), QStringLiteral("senha-do-servidor"));
        pasta = m_tmp.filePath(QStringLiteral("Velmorawork"));
        QDir().mkpath(pasta);
        g_log.clear();
        m_anterior = qInstallMessageHandler(guardaLog);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_anterior);
        // Nothing secret shown or logged, whatever the test did.
        const QStringList segredos { QStringLiteral("super"), QStringLiteral("maria"), kChaveAntiga, kChaveNova,
            QStringLiteral("senha-do-servidor") };
        for (const QString& s : segredos) {
            for (const QString& t : dialogos->textos() + g_log)
                EXPECT_FALSE(t.contains(s)) << t.toStdString();
        }
        DbTest::TearDown();
    }
    void configura(int tipo, int protocolo)
    {
        QFile f(QDir(pasta).filePath(QStringLiteral("ConfigBD.cfg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("localhost\r\n%1\r\n%2\r\n%3\r\nCLINICA\r\n").arg(dbPath()).arg(tipo).arg(protocolo))
                    .toUtf8());
    }
    QStringList legados()
    {
        QStringList r;
        for (const QSqlRecord& l :
            Sql::rows(db(), QStringLiteral("SELECT SENHA, SENHA2, SENHA_HASH FROM OPERADORES ORDER BY 1")))
            r << l.value(0).toString() + l.value(1).toString() + l.value(2).toString();
        r << Sql::value(db(), QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toString();
        return r;
    }
    InstalacaoGuard inst;
    DialogosGuard dialogos;
    QTemporaryDir m_tmp;
    QString pasta;
    QtMessageHandler m_anterior = nullptr;
};

TEST_F(MainTest, StartUpStopsWithItsMessagesAndConnectsToNothing)
{
    {
        TfrmMain janela;
        EXPECT_FALSE(janela.inicia({ pasta, 500 }));
        EXPECT_EQ(dialogos->textos(), QStringList({ KuvrAjuste::kSemArquivo }));
        EXPECT_EQ(janela.conexao(), nullptr);
    }
    for (const int protocolo : { 1, 2 }) {
        dialogos->mostrados.clear();
        configura(1, protocolo);
        TfrmMain janela;
        EXPECT_FALSE(janela.inicia({ pasta, 500 }));
        EXPECT_EQ(dialogos->textos(), QStringList({ KuvrAjuste::kFalhaConexao, KuvrAjuste::kNaoConfigurado }));
        EXPECT_EQ(janela.conexao(), nullptr);
    }
}

TEST_F(MainTest, ARunningCopyThatStaysStopsTheToolBeforeItConnects)
{
    configura(0, 0);
    // The main program of this user, that does not close when asked.
    CopiaRodando copia(pasta, false);
    copia.inicia();
    {
        TfrmMain janela;
        EXPECT_FALSE(janela.inicia({ pasta, 800 }));
        EXPECT_EQ(dialogos->textos(), QStringList({ KuvrAjuste::kCopiaEmExecucao }));
        EXPECT_EQ(janela.conexao(), nullptr);
    }
    copia.quit();
    ASSERT_TRUE(copia.wait(5000));
}

// The running copy asks its operator: the tool waits, saying so in its wait
// window, and reports a "Não" without connecting.
TEST_F(MainTest, TheToolWaitsForTheRunningCopysOperatorAndSaysWhatItAwaits)
{
    configura(0, 0);
    std::atomic<bool> perguntou { false };
    CopiaRodando copia(pasta, true, [&](const QString&, const std::function<void()>& vaiPerguntar) {
        vaiPerguntar();
        perguntou = true;
        QThread::msleep(400);
        return InstanciaUnica::Decisao::RecusaOperador;
    });
    copia.inicia();
    TfrmAguarde& espera = KuvrAjuste::janelaAguarde();
    {
        TfrmMain janela;
        EXPECT_FALSE(janela.inicia({ pasta, 800, 5000 }));
        EXPECT_TRUE(perguntou);
        EXPECT_EQ(dialogos->textos(), QStringList({ KuvrAjuste::kCopiaRecusou }));
        EXPECT_EQ(janela.conexao(), nullptr);
    }
    // What the wait window said last, before it was hidden.
    EXPECT_EQ(espera.lMensagem->text(), u' ' + KuvrAjuste::kAguardandoResposta);
    EXPECT_EQ(espera.lNota->text(), u' ' + KuvrAjuste::kNotaResposta);
    EXPECT_FALSE(espera.isVisible());
    // It waited at the top of the screen, still above the other windows: the
    // copy's question, centred on its full-screen window, stays readable.
    EXPECT_TRUE(espera.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(espera.geometry().top(), tela.top());
    EXPECT_FALSE(espera.frameGeometry().contains(tela.center()));
    copia.quit();
    ASSERT_TRUE(copia.wait(5000));
}

// Both windows are borderless; the wait window stays on top, blinks its note
// under the message, swallows Esc and goes away with an empty message.
TEST_F(MainTest, BorderlessWindowsAndTheBlinkingNote)
{
    TfrmMain janela;
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::FramelessWindowHint));
    TfrmAguarde& espera = KuvrAjuste::janelaAguarde();
    EXPECT_TRUE(espera.windowFlags().testFlag(Qt::FramelessWindowHint));
    KuvrAjuste::Aguarde(QStringLiteral("Processando senhas..."), QStringLiteral("Aguarde"));
    ASSERT_TRUE(espera.isVisible());
    EXPECT_TRUE(espera.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(espera.lMensagem->text(), QStringLiteral(" Processando senhas..."));
    EXPECT_EQ(espera.lNota->text(), QStringLiteral(" Aguarde"));
    QList<bool> vista;
    for (int i = 0; i < 12; ++i) {
        QTest::qWait(100);
        vista << espera.lNota->isVisible();
    }
    EXPECT_TRUE(vista.contains(true));
    EXPECT_TRUE(vista.contains(false));
    QTest::keyClick(&espera, Qt::Key_Escape);
    EXPECT_TRUE(espera.isVisible());
    KuvrAjuste::Aguarde(QString());
    EXPECT_FALSE(espera.isVisible());
}

// The wait window: each time it shows, it tries the button and the close.
class EsperaQueTenta : public Geral::ApresentadorEspera {
public:
    explicit EsperaQueTenta(TfrmMain& janela)
        : m_janela(janela)
    {
    }
    void mostra(const QString&, bool) override
    {
        ++vezes;
        EXPECT_FALSE(m_janela.BitBOk->isEnabled());
        EXPECT_FALSE(m_janela.bbFecha->isEnabled());
        m_janela.BitBOkClick();
        EXPECT_FALSE(m_janela.close());
        EXPECT_TRUE(m_janela.isVisible());
    }
    void esconde() override { }
    void progresso(int) override { mostra(QString(), false); }
    void processaEventos() override { }
    int vezes = 0;

private:
    TfrmMain& m_janela;
};

TEST_F(MainTest, ProcessarAjustesShowsTheResultAndEndsTheTool)
{
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AJUSTOU_SENHAS = NULL"));
    operadorLegado(db(), 1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    operadorLegado(db(), 2, QStringLiteral("MARIA"), QByteArray(), cifraNova(QStringLiteral("maria")));
    operadorLegado(db(), 3, QStringLiteral("PEDRO"), QByteArray(), QVariant());
    configura(0, 0);
    TfrmMain janela;
    ASSERT_TRUE(janela.inicia({ pasta, 500 }));
    ASSERT_NE(janela.conexao(), nullptr);
    janela.show();

    const QStringList antes = legados();
    QSignalSpy encerra(&janela, &TfrmMain::encerra);
    // While it runs (the wait window is up), the button and the close do nothing.
    auto* espera = new EsperaQueTenta(janela);
    Geral::instalaApresentadorEspera(std::unique_ptr<Geral::ApresentadorEspera>(espera));
    janela.BitBOk->click();
    EXPECT_NE(legados(), antes);
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_EQ(dialogos->textos().at(0), KuvrAjuste::kSucesso);
    EXPECT_TRUE(dialogos->textos().at(1).endsWith(QStringLiteral("\n\nPEDRO")));
    EXPECT_EQ(encerra.count(), 1);
    EXPECT_TRUE(Geral::VerificaSenha(QStringLiteral("maria"),
        Sql::value(db(), QStringLiteral("SELECT SENHA_HASH FROM OPERADORES WHERE ID_USUARIO = 2")).toString()));
    EXPECT_GT(espera->vezes, 0);
    Geral::instalaApresentadorEspera(nullptr);
}

TEST_F(MainTest, AFailureIsShownWithItsCauseAndTheToolStaysOpen)
{
    operadorLegado(db(), 1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    Sql::exec(db(), QStringLiteral("DELETE FROM PARAMETROS_GERAIS"));
    configura(0, 0);
    TfrmMain janela;
    ASSERT_TRUE(janela.inicia({ pasta, 500 }));
    QSignalSpy encerra(&janela, &TfrmMain::encerra);
    const QStringList antes = legados();
    janela.BitBOk->click();
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados.front().texto.startsWith(KuvrAjuste::kFalha + QStringLiteral("\n\n")));
    EXPECT_TRUE(dialogos->mostrados.front().texto.contains(QStringLiteral("PARAMETROS_GERAIS")));
    EXPECT_EQ(dialogos->mostrados.front().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(encerra.count(), 0);
    EXPECT_TRUE(janela.BitBOk->isEnabled());
    EXPECT_EQ(legados(), antes);
    // Closed by the user afterwards: nothing written either.
    EXPECT_TRUE(janela.close());
    EXPECT_EQ(legados(), antes);
}

} // namespace
