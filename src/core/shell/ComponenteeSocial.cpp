/*
 * Checks that the esocial folder under the program folder holds the schema files this program
 * works with, and words the result for the user. verifica() first tests every name for existence,
 * then reads the start of the event schemas to compare their version. mensagemFalha() only formats
 * what verifica() recorded in the two lists.
 */
#include "core/shell/ComponenteeSocial.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ComponenteeSocial {

namespace {
const QStringList kEventos = {QStringLiteral("evtCAT.xsd"), QStringLiteral("evtMonit.xsd"), QStringLiteral("evtExpRisco.xsd"),
                              QStringLiteral("evtToxic.xsd"), QStringLiteral("evtExclusao.xsd")};
// These support files are tested for existence only; their version is not compared.
const QStringList kApoio = {QStringLiteral("tipos.xsd"), QStringLiteral("xmldsig-core-schema.xsd")};
const QString kSufixo = QStringLiteral("v_S_01_03_00");
} // namespace

QString versaoRequerida()
{
    return QStringLiteral("S-1.3");
}

Verificacao verifica(const QString& pastaPrograma)
{
    Verificacao v;
    v.pasta = QDir(pastaPrograma).filePath(QStringLiteral("esocial"));
    const QDir d(v.pasta);
    for (const QString& a : kEventos + kApoio)
        if (!QFile::exists(d.filePath(a)))
            v.faltando << a;
    // The group captures the last path part of the namespace: one ending in /evtCAT/v_S_01_03_00
    // yields v_S_01_03_00, which must equal kSufixo exactly.
    static const QRegularExpression alvo(QStringLiteral("targetNamespace=\"[^\"]*/(v_S_[0-9_]+)\""));
    for (const QString& a : kEventos) {
        QFile f(d.filePath(a));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The namespace must lie within the first 2048 bytes; a file without a match there is
        // listed as another version.
        const QString cabeca = QString::fromUtf8(f.read(2048));
        const auto m = alvo.match(cabeca);
        if (!m.hasMatch() || m.captured(1) != kSufixo)
            v.outraVersao << a;
    }
    v.ok = v.faltando.isEmpty() && v.outraVersao.isEmpty();
    return v;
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
    return l.join(u'\n');
}

} // namespace ComponenteeSocial
