#include "contracts/Convenios.h"

#include "contracts/ClientesAvulsos.h"
#include "platform/common/Error.h"

namespace P = RegistryPesquisa;

namespace Convenios {

QList<P::Item> itensPesquisa()
{
    return { { QStringLiteral("1 - Código"), QStringLiteral("ID_CONVENIO"), P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao } };
}

void valida(const QVariantMap& campos)
{
    if (campos.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    const QString documento = campos.value(QStringLiteral("CNPJ_CPF")).toString().trimmed();
    if (documento.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
    ClientesAvulsos::validaDocumento(documento);
    if (campos.value(QStringLiteral("TIPO_REAL_CH")).toInt() == kCH) {
        bool ok = false;
        const double ch = campos.value(QStringLiteral("VLR_CH")).toString().replace(u',', u'.').toDouble(&ok);
        if (!ok || ch <= 0)
            throw zk::ValidationError(
                QStringLiteral("Favor informar o valor do CH, ou mude para Real."), QStringLiteral("VLR_CH"));
    }
}

QString verificaEliminacao(zk::data::Connection& c, int idConvenio)
{
    return P::primeiraReferencia(c,
        { { QStringLiteral("ESCOPO_EXAMES"), QStringLiteral("ID_CONVENIO"),
              QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na Formatação do "
                             "PCMSO") },
            { QStringLiteral("CONVENIOS_MOVIMENTACAO"), QStringLiteral("ID_CONVENIO"),
                QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na movimentação "
                               "de convênios.") } },
        idConvenio);
}

} // namespace Convenios
