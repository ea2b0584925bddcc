#include "core/GeralSistema.h"

#include "core/BuildInfo.h"
#include "platform/os/Folders.h"
#include "platform/os/Launcher.h"
#include "platform/os/Process.h"
#include "platform/os/SystemInfo.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>

namespace Geral {

QString ExtractTempDir()
{
    return zk::os::privateTempFolder();
}

bool CriaSubDir(const QString& pasta)
{
    return zk::os::createFolder(pasta);
}

qint64 TamArquivo(const QString& arquivo)
{
    return zk::os::fileSize(arquivo);
}

QString VersaoExe()
{
    return QStringLiteral(ZK_VERSION);
}

int ComparaVersao(const QString& a, const QString& b)
{
    return zk::os::compareVersions(a, b);
}

bool OpenPDF(const QString& arquivo)
{
    return zk::os::openFile(arquivo);
}

QString ObterVersaoWindows()
{
    return zk::os::osVersion();
}

QString usuarioLogado()
{
    return zk::os::userName();
}

QString GetLocalIP()
{
    // Every audit row names this desk's address: asking the system for its
    // interfaces each time cost about as much as writing the row. Kept a
    // minute at most, so a desk whose address changes soon records the new
    // one.
    static QMutex trava;
    static QString endereco;
    static QElapsedTimer idade;
    const QMutexLocker lock(&trava);
    if (!idade.isValid() || idade.hasExpired(60 * 1000)) {
        endereco = zk::os::localAddress();
        idade.start();
    }
    return endereco;
}

void OpcoesRegionais()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

bool FBEstaRodando()
{
    return true;
}

bool ChamaSite(const QString& endereco)
{
    return zk::os::openWebAddress(endereco);
}

bool KillTask(const QString& nomeArquivo, bool finaliza)
{
    if (!finaliza || !zk::os::isOwnProgram(nomeArquivo))
        return false;
    zk::os::endOwnProcess(0);
}

void TrimAppMemorySize() { }

} // namespace Geral
