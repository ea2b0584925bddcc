/*
 * Verifies a signed XML document by running xmlsec1 on a temporary copy; an empty result means it
 * verified, and any other text is the reason it didn't.
 */
#include "support/XmlsecCheck.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zktest {

QString verificaComXmlsec1(const QByteArray& xml, const QString& caPem)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    if (programa.isEmpty())
        return QStringLiteral("xmlsec1 não encontrado");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("assinado.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
        return QStringLiteral("não gravou ") + arquivo;
    // Flushes the buffered bytes to the file before xmlsec1 reads it.
    f.close();
    QProcess x;
    x.setProcessChannelMode(QProcess::MergedChannels);
    // Only the test CA is trusted: the certificate in KeyInfo must chain to it.
    x.start(programa, { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caPem, arquivo });
    if (!x.waitForFinished(60000))
        return QStringLiteral("xmlsec1 não terminou");
    const QString saida = QString::fromUtf8(x.readAll());
    // The exit code means something only after a normal exit, so a crash counts as failure.
    if (x.exitStatus() == QProcess::NormalExit && x.exitCode() == 0)
        return {};
    // A failure without output still needs text, because an empty string would read as success.
    return saida.isEmpty() ? QStringLiteral("xmlsec1 saiu com %1").arg(x.exitCode()) : saida;
}

} // namespace zktest
