#include "core/Instalacao.h"

#include <QStringList>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <memory>

namespace Instalacao {

namespace {
QString g_override;
std::unique_ptr<QSettings>& settings()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

QSettings& ini()
{
    if (!settings())
        settings() = std::make_unique<QSettings>(arquivo(), QSettings::IniFormat);
    return *settings();
}
} // namespace

QString arquivo()
{
    if (!g_override.isEmpty())
        return g_override;
    const QByteArray env = qgetenv("ZORVIK_INSTALACAO");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Instalacao.ini"));
}

void usaArquivo(const QString& caminho)
{
    g_override = caminho;
    settings().reset();
}

void recarrega()
{
    settings().reset();
}

QString valor(const QString& chave, const QString& padrao)
{
    // A value typed with commas comes back from the INI reader as a list:
    // it is the text as typed.
    const QVariant v = ini().value(chave, padrao);
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.toString();
}

int valorInt(const QString& chave, int padrao)
{
    bool ok = false;
    const int v = ini().value(chave, padrao).toString().trimmed().toInt(&ok);
    return ok ? v : padrao;
}

bool valorBool(const QString& chave, bool padrao)
{
    const QVariant v = ini().value(chave);
    if (!v.isValid())
        return padrao;
    const QString s = v.toString().trimmed().toLower();
    return s == u"1" || s == u"s" || s == u"true" || s == u"sim";
}

int VarianteSenhaBanco()
{
    const int v = valorInt(QStringLiteral("VarianteSenhaBanco"), 0);
    return (v >= 0 && v <= 2) ? v : 0;
}

QString SenhaBancoPrincipal()
{
    const QString padrao = valor(QStringLiteral("SenhaBancoPadrao"), QStringLiteral("rivertone"));
    if (VarianteSenhaBanco() == 1)
        return valor(QStringLiteral("SenhaBancoVariante1"), QStringLiteral("Tq7mWz2HkR4bNy9LpXe3"));
    return padrao;
}

QString SenhaBancoAtualizacao()
{
    switch (VarianteSenhaBanco()) {
    case 1:
        return valor(QStringLiteral("SenhaBancoVariante1"), QStringLiteral("Tq7mWz2HkR4bNy9LpXe3"));
    case 2:
        return valor(QStringLiteral("SenhaBancoAtualizacaoVariante2"), QStringLiteral("Pelicanoro5193"));
    default:
        return valor(QStringLiteral("SenhaBancoPadrao"), QStringLiteral("rivertone"));
    }
}

QString UsuarioBanco()
{
    return valor(QStringLiteral("UsuarioBanco"), QStringLiteral("SYSDBA"));
}

QString EnderecoSite()
{
    return valor(QStringLiteral("EnderecoSite"), QStringLiteral("https://www.velmorawork.com.br"));
}

QString EmailSuporte()
{
    return valor(QStringLiteral("EmailSuporte"), QStringLiteral("suporte@velmorawork.com.br"));
}

int TempoEsperaBloqueio()
{
    return qBound(0, valorInt(QStringLiteral("TempoEsperaBloqueio"), 30), 600);
}

bool AJUSTA_GERADOR_AGENTE()
{
    return valorBool(QStringLiteral("AJUSTA_GERADOR_AGENTE"), false);
}

} // namespace Instalacao
