/*
 * Compares the schema files on disk with the lists the engine gives for its default layout.
 * verifica collects two kinds of failure, files that are absent and event files of another layout,
 * and sets ok when both lists are empty. The text functions then turn that result into messages
 * without touching the disk again.
 */
#include "shell/ComponenteeSocial.h"

#include "esocial/engine/Leiaute.h"
#include "esocial/engine/MotorESocial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ComponenteeSocial {

namespace {
// The engine's layout and files: the event schemas in the layout's folder,
// the batch and answer schemas in comunicacao/.
const zk::esocial::Leiaute& leiauteMotor()
{
    return zk::esocial::leiaute(zk::esocial::versaoManualPadrao());
}
} // namespace

QString versaoRequerida()
{
    return leiauteMotor().nome;
}

QString versaoMotor()
{
    return zk::esocial::MotorESocial::versao();
}

Verificacao verifica(const QString& pastaPrograma)
{
    Verificacao v;
    v.pasta = QDir(pastaPrograma).filePath(QStringLiteral("esocial"));
    v.versaoMotor = versaoMotor();
    v.versaoManual = leiauteMotor().versaoManual;
    const QDir d(v.pasta);
    for (const QString& a : zk::esocial::arquivosEventos(leiauteMotor()) + zk::esocial::arquivosComunicacao())
        if (!QFile::exists(d.filePath(a)))
            v.faltando << a;
    // Captures the last part of the namespace: one ending in "/v_S_01_03_00" gives "v_S_01_03_00",
    // which is compared with the layout's sufixo. [^"]* keeps the match inside the quotes.
    static const QRegularExpression alvo(QStringLiteral("targetNamespace=\"[^\"]*/(v_S_[0-9_]+)\""));
    for (const QString& a : zk::esocial::arquivosEventos(leiauteMotor())) {
        // The test is on the bare file name, since an entry may carry a folder. Other files in the
        // list need only exist.
        if (!QFileInfo(a).fileName().startsWith(QStringLiteral("evt")))
            continue;
        QFile f(d.filePath(a));
        // A missing file is already in faltando, so it is not listed a second time.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The namespace must appear whole within the first 2048 bytes; a file where it does not
        // counts as being of another layout.
        const QString cabeca = QString::fromUtf8(f.read(2048));
        const auto m = alvo.match(cabeca);
        if (!m.hasMatch() || m.captured(1) != leiauteMotor().sufixo)
            v.outraVersao << a;
    }
    v.ok = v.faltando.isEmpty() && v.outraVersao.isEmpty();
    return v;
}

QString resumo(const Verificacao& v)
{
    return QStringLiteral("Motor eSocial %1, leiaute %2 (%3)").arg(v.versaoMotor, versaoRequerida(), v.versaoManual);
}

QString mensagemFalha(const Verificacao& v)
{
    QStringList l;
    l << QStringLiteral("A api do eSocial foi atualizada para versão : ") + versaoRequerida();
    l << QStringLiteral("É preciso instalar a nova versão no seu sistema.");
    l << QStringLiteral("Os arquivos de esquema do eSocial não foram encontrados nesta versão em:");
    l << QDir::toNativeSeparators(v.pasta);
    if (!v.faltando.isEmpty())
        l << QStringLiteral("Faltando: ") + v.faltando.join(QStringLiteral(", "));
    if (!v.outraVersao.isEmpty())
        l << QStringLiteral("De outra versão: ") + v.outraVersao.join(QStringLiteral(", "));
    l << QStringLiteral("Reinstale o programa.");
    l << resumo(v) + u'.';
    return l.join(u'\n');
}

} // namespace ComponenteeSocial
