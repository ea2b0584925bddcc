#include "support/PastaUsuarioTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace zktest {

void isolaPastaDoUsuario()
{
    // A desk started by a test already runs inside its parent's folder.
    if (qEnvironmentVariableIsSet("ZK_TESTE_PASTA_USUARIO"))
        return;
    static QTemporaryDir raiz(QDir::tempPath() + QStringLiteral("/zk-usuario-XXXXXX"));
    if (!raiz.isValid()) {
        std::fprintf(stderr, "could not create the test's user folder\n");
        return;
    }
    const QString config = raiz.filePath(QStringLiteral("config"));
    const QString documentos = raiz.filePath(QStringLiteral("Documents"));
    QDir().mkpath(config);
    QDir().mkpath(documentos);
    // Qt takes the documents folder from the XDG user-dirs file of the
    // configuration folder.
    QFile f(config + QStringLiteral("/user-dirs.dirs"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("XDG_DOCUMENTS_DIR=\"" + documentos.toUtf8() + "\"\n");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("ZK_TESTE_PASTA_USUARIO", raiz.path().toUtf8());
}

} // namespace zktest
