/*
 * Validates equipment descriptions, derives the eSocial code, words the character counter, lists
 * what blocks a deletion and supplies the certificate lookup address. The functions do not depend
 * on one another and keep no state; only the address reads a setting.
 */
#include "catalogues/EquipamentosProtecao.h"

#include "core/Instalacao.h"
#include "platform/common/Error.h"

namespace EquipamentosProtecao {

namespace {
const QString kCampo = QStringLiteral("DESCRICAO");
}

// Blank is tested on the trimmed text, but the seven characters are taken from the text as given.
// "ESOCIAL" passes, since the comparison is case-sensitive.
void validaEPI(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição do EPI."), kCampo);
    // The eSocial layout reserves that word at the start of the text.
    if (descricao.left(7).contains(QStringLiteral("eSocial")))
        throw zk::ValidationError(
            QStringLiteral("A descrição não pode conter a expressão \"eSocial\" nas 7 (sete) primeiras posições."),
            kCampo);
}

void validaEPC(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição do EPC."), kCampo);
}

QString codigoESocial(const QString& atual, const QString& descricao, int idEpi)
{
    // Whitespace alone counts as no code; a real code comes back untouched, not even trimmed.
    if (!atual.trimmed().isEmpty())
        return atual;
    // At most 30 characters: a key of more than six digits shortens the description part.
    const QString numero = QStringLiteral("%1").arg(idEpi, 6, 10, QLatin1Char('0'));
    // Key 42 gives "000042", so 23 + 1 + 6 = 30 characters; key 1234567 has seven digits and
    // leaves 22 for the description, again 30 in total.
    return descricao.left(qMin(23, int(30 - 1 - numero.size()))) + QLatin1Char('-') + numero;
}

// A length of 100 gives "Restam 899 de 999"; a text longer than the limit would show a negative
// number.
QString textoContador(int tamanho)
{
    return QStringLiteral("Restam %1 de %2 caracteres.").arg(kMaxObs - tamanho).arg(kMaxObs);
}

QList<RegistryPesquisa::Referencia> referenciasEPI()
{
    return { { QStringLiteral("PPRA_PLANILHA_DE_EPI_EPIS"), QStringLiteral("ID_EPI"),
                 QStringLiteral(
                     "Este EPI não pode ser eliminado pois existem \nplanilhas de EPIs fazendo referência a ele") },
        { QStringLiteral("ESCOPO_TABELA24_AGE_NOC_EPI"), QStringLiteral("EPI_ID_EPI"),
            QStringLiteral(
                "Este EPI não pode ser eliminado pois existem \neventos S-2240 fazendo referência a ele") } };
}

QUrl enderecoConsultaCA()
{
    // Trimmed before parsing, because strict mode does not tolerate stray spaces around a
    // configured address.
    const QUrl url(Instalacao::valor(QStringLiteral("EnderecoConsultaCA"),
                       QStringLiteral("https://caepi.mte.gov.br/internet/ConsultaCAInternet.aspx"))
                       .trimmed(),
        QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // The host test also refuses addresses with a permitted scheme but no server; callers must
    // expect an empty QUrl.
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return {};
    return url;
}

} // namespace EquipamentosProtecao
