// The tool's start-up: the connection settings read as the main program
// writes them, and the running copy of the main program asked to close, or
// found still running.
#include "adjust_tool/Partida.h"
#include "platform/os/InstanciaUnica.h"
#include "support/CopiaRodando.h"
#include "support/InstalacaoGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using KuvrAjuste::Configuracao;
using KuvrAjuste::Copias;

namespace {

void escreve(const QString& pasta, const QByteArray& texto)
{
    QFile f(QDir(pasta).filePath(QStringLiteral("ConfigBD.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

TEST(Partida, SettingsGiveTheDatabaseOrTheirRefusal)
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("SenhaBancoPadrao"), QStringLiteral("senha-do-servidor"));
    const struct {
        const char* caso;
        QByteArray arquivo; // empty: no file
        Configuracao::Estado estado;
        QString nomeBanco, servidor;
        int porta;
        QString senha;
    } casos[] = {
        { "no file", {}, Configuracao::Estado::SemArquivo, {}, {}, 0, {} },
        { "local, server line unused, company line ignored", "srv\r\n/dados/BANCO.FDB\r\n0\r\n2\r\nCLINICA\r\n",
            Configuracao::Estado::Pronta, QStringLiteral("/dados/BANCO.FDB"), QString(), 3050, QString() },
        { "remote TCP/IP", "srv\r\n/dados/BANCO.FDB\r\n1\r\n0\r\n", Configuracao::Estado::Pronta,
            QStringLiteral("srv:/dados/BANCO.FDB"), QStringLiteral("srv"), 3050, QStringLiteral("senha-do-servidor") },
        { "remote TCP/IP with its port", "srv/3051\r\n/dados/BANCO.FDB\r\n1\r\n0\r\n", Configuracao::Estado::Pronta,
            QStringLiteral("srv/3051:/dados/BANCO.FDB"), QStringLiteral("srv"), 3051,
            QStringLiteral("senha-do-servidor") },
        { "NetBEUI", "srv\r\n/dados/BANCO.FDB\r\n1\r\n1\r\n", Configuracao::Estado::Protocolo,
            QStringLiteral("\\\\srv\\/dados/BANCO.FDB"), {}, 0, {} },
        { "SPX", "srv\r\n/dados/BANCO.FDB\r\n1\r\n2\r\n", Configuracao::Estado::Protocolo,
            QStringLiteral("srv@/dados/BANCO.FDB"), {}, 0, {} },
        { "type not a number", "srv\r\n/dados/BANCO.FDB\r\nx\r\n0\r\n", Configuracao::Estado::Invalida, {}, {}, 0, {} },
        { "protocol not a number", "srv\r\n/dados/BANCO.FDB\r\n1\r\n0,5\r\n", Configuracao::Estado::Invalida, {}, {}, 0,
            {} },
        { "three lines", "srv\r\n/dados/BANCO.FDB\r\n0\r\n", Configuracao::Estado::Invalida, {}, {}, 0, {} },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir pasta;
        if (!c.arquivo.isEmpty())
            escreve(pasta.path(), c.arquivo);
        const Configuracao r = KuvrAjuste::leConfiguracao(pasta.path());
        EXPECT_EQ(r.estado, c.estado);
        if (c.estado == Configuracao::Estado::Pronta || c.estado == Configuracao::Estado::Protocolo) {
            EXPECT_EQ(r.nomeBanco, c.nomeBanco);
        }
        if (c.estado != Configuracao::Estado::Pronta)
            continue;
        EXPECT_EQ(r.parametros.database, QStringLiteral("/dados/BANCO.FDB"));
        EXPECT_EQ(r.parametros.server, c.servidor);
        if (!c.servidor.isEmpty()) {
            EXPECT_EQ(r.parametros.port, c.porta);
        }
        // The embedded engine gets no password; a server the installation's.
        EXPECT_EQ(r.parametros.password, c.senha);
        EXPECT_EQ(r.parametros.user, QStringLiteral("SYSDBA"));
    }
}

TEST(Partida, RunningCopyIsAskedToCloseAndOneThatStaysIsReported)
{
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Velmorawork"));
    {
        InstanciaUnica ferramenta(pasta);
        EXPECT_EQ(KuvrAjuste::fechaCopias(ferramenta, 1000), Copias::Nenhuma);
    }
    for (const bool fecha : { true, false }) {
        SCOPED_TRACE(fecha ? "closes" : "stays");
        zktest::CopiaRodando copia(pasta, fecha);
        copia.inicia();
        {
            InstanciaUnica ferramenta(pasta);
            EXPECT_EQ(KuvrAjuste::fechaCopias(ferramenta, 1500), fecha ? Copias::Fechou : Copias::Continua);
            EXPECT_TRUE(copia.pedido);
            if (fecha) {
                // The tool keeps the lock: no copy starts while it works.
                InstanciaUnica outra(pasta);
                EXPECT_FALSE(outra.trava());
            }
        }
        copia.quit();
        EXPECT_TRUE(copia.wait(5000));
    }
}

// The running copy may put the request to its operator or refuse it while
// an edit is pending: the tool says which, and what it is waiting for.
TEST(Partida, TheRunningCopysAnswerDecidesAndEachWaitIsAnnounced)
{
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Velmorawork"));
    using D = InstanciaUnica::Decisao;
    using E = KuvrAjuste::Espera;
    struct Caso {
        const char* nome;
        bool pergunta;
        D decisao;
        Copias esperado;
        QList<E> avisos;
    } casos[] = {
        { "operator says yes", true, D::Fecha, Copias::Fechou, { E::Fechamento, E::Resposta, E::Fechamento } },
        { "operator says no", true, D::RecusaOperador, Copias::Recusou, { E::Fechamento, E::Resposta } },
        { "edit pending", false, D::RecusaEdicao, Copias::Editando, { E::Fechamento } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString origem;
        zktest::CopiaRodando copia(pasta, true, [&](const QString& o, const std::function<void()>& vaiPerguntar) {
            origem = o;
            if (c.pergunta) {
                vaiPerguntar();
                QThread::msleep(300); // the operator reads the question
            }
            return c.decisao;
        });
        copia.inicia();
        QList<E> avisos;
        {
            InstanciaUnica ferramenta(pasta);
            EXPECT_EQ(KuvrAjuste::fechaCopias(ferramenta, 1500, 3000, [&](E e) { avisos << e; }), c.esperado);
        }
        EXPECT_EQ(origem, QStringLiteral("KuvrAjuste"));
        EXPECT_EQ(avisos, c.avisos);
        EXPECT_EQ(bool(copia.pedido), c.decisao == D::Fecha);
        copia.quit();
        EXPECT_TRUE(copia.wait(5000));
    }
}

} // namespace
