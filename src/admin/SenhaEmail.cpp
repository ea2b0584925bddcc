#include "admin/SenhaEmail.h"

#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <sodium.h>

namespace SenhaEmail {

namespace {
const QByteArray Prefixo = QByteArrayLiteral("ZKS1:");

QByteArray chave()
{
    if (sodium_init() < 0)
        throw zk::Error(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    const QByteArray texto = chaveInstalacao().toUtf8();
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(k.data()), k.size(),
                       reinterpret_cast<const unsigned char*>(texto.constData()), texto.size(), nullptr, 0);
    return k;
}
} // namespace

QString chaveInstalacao()
{
    return Instalacao::valor(QStringLiteral("ChaveSenhaEmail"), QStringLiteral("Zorvik.SenhaEmail.2026"));
}

QString protege(const QString& senha)
{
    QByteArray k = chave();
    const QByteArray claro = senha.toUtf8();
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(claro.constData()),
                          claro.size(), nonce, reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), k.size());
    return QString::fromLatin1(Prefixo + saida.toBase64());
}

QString abre(const QString& armazenado)
{
    const QByteArray bruto = armazenado.toLatin1();
    if (!bruto.startsWith(Prefixo))
        return armazenado; // stored in the clear by an older version
    const QByteArray caixa = QByteArray::fromBase64(bruto.mid(Prefixo.size()));
    const qsizetype minimo = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (caixa.size() < minimo)
        throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros está danificada."));
    QByteArray k = chave();
    QByteArray claro(caixa.size() - minimo, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(caixa.constData());
    const int r = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                             nonce + crypto_secretbox_NONCEBYTES,
                                             caixa.size() - crypto_secretbox_NONCEBYTES, nonce,
                                             reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), k.size());
    if (r != 0)
        throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros não pode ser lida com a chave "
                                       "desta instalação. Informe a senha novamente nos parâmetros."));
    return QString::fromUtf8(claro);
}

} // namespace SenhaEmail

namespace Geral {

QString SenhaEmailSmtp(zk::data::Connection& c)
{
    const QVariant v = zk::data::Sql::value(
        c, QStringLiteral("SELECT FIRST 1 EMAIL_USUARIO_PASSWORD FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
    if (v.isNull() || v.toString().isEmpty())
        return {};
    return SenhaEmail::abre(v.toString());
}

QString SenhaEmailSmtp(TDMBase& dm)
{
    return SenhaEmailSmtp(dm.dbTolvane());
}

} // namespace Geral
