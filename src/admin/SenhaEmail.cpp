#include "admin/SenhaEmail.h"

#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "core/SeloSenha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

namespace SenhaEmail {

QString chaveInstalacao()
{
    return Instalacao::valor(QStringLiteral("ChaveSenhaEmail"), QStringLiteral("Zorvik.SenhaEmail.2026"));
}

QString protege(const QString& senha)
{
    return SeloSenha::sela(senha, chaveInstalacao());
}

QString abre(const QString& armazenado)
{
    if (!SeloSenha::selado(armazenado))
        return armazenado; // stored in the clear by an older version
    QString claro;
    switch (SeloSenha::abre(armazenado, chaveInstalacao(), claro)) {
    case SeloSenha::Abertura::Aberto:
        return claro;
    case SeloSenha::Abertura::Danificado:
        throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros está danificada."));
    case SeloSenha::Abertura::OutraChave:
        break;
    }
    throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros não pode ser lida com a chave "
                                   "desta instalação. Informe a senha novamente nos parâmetros."));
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
