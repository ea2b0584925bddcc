/*
 * Passes folder creation and INI writes on to the platform layer, with ArquivoConfigIni supplying
 * the target path. The application object must exist before that path is asked for, because
 * applicationDirPath depends on it.
 */
#include "core/uGlobal.h"

#include "platform/os/Folders.h"
#include "platform/os/IniFile.h"

#include <QCoreApplication>
#include <QDir>

namespace uGlobal {

bool CriaSubDir(const QString& pasta)
{
    return zk::os::createFolder(pasta);
}

QString ArquivoConfigIni()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CONFIG.INI"));
}

bool P_Grava_ArqIni(const QString& secao, const QString& chave, const QString& valor)
{
    return zk::os::writeIniValue(ArquivoConfigIni(), secao, chave, valor);
}

} // namespace uGlobal
