#include "platform/os/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zk::os {

bool openFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool openWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString esquema = url.scheme().toLower();
    // Other schemes (file, javascript, custom handlers) could run or expose
    // local things from a text that came from data.
    if (esquema == u"http" || esquema == u"https") {
        if (url.host().isEmpty())
            return false;
    } else if (esquema != u"mailto" || url.path().isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace zk::os
