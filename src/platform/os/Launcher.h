#pragma once
// Opens files with the user's associated program and web or e-mail
// addresses in the default browser or mail program (QDesktopServices). The
// preview, exports and the screens' web links call it. Only http, https and
// mailto addresses are opened; false when refused or when nothing opened it.

#include <QString>

namespace zk::os {

bool openFile(const QString& path);
bool openWebAddress(const QString& address);

} // namespace zk::os
