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
    const QString guardada = ParametrosGerais::le(c).EMAIL_USUARIO_PASSWORD();
    if (guardada.isEmpty())
        return {};
    return SenhaEmail::abre(guardada);
}

} // namespace Geral
