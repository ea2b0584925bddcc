#include "core/GeralSistema.h"

#include "core/BuildInfo.h"
#include "platform/os/Folders.h"
#include "platform/os/Launcher.h"
#include "platform/os/Process.h"
#include "platform/os/SystemInfo.h"

#include <QLocale>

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
    return zk::os::localAddress();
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
