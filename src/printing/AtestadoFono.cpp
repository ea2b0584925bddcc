/*
 * Checks a certificate request and fills in the certificate's variables. valida works on the
 * loaded list alone and needs no database; variaveis then reads the therapist and combines the
 * clinic's data with the issue date and validity.
 */
#include "printing/AtestadoFono.h"

#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

namespace AtestadoFono {

namespace Sql = zk::data::Sql;
using ImpressaoFicha::texto;

// Stops at the first failure, so the order of the tests decides which message appears when several
// things are missing. On success it returns just the ticked employees, so the caller need not
// filter again.
QVector<SelecaoEmpregados::Empregado> valida(const Pedido& p)
{
    if (p.carregados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Arquivo vazio. Impressão impossível"));
    if (p.validade <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar a validade do atestado."));
    const auto escolhidos = SelecaoEmpregados::escolhidos(p.carregados);
    if (escolhidos.isEmpty())
        throw zk::ValidationError(QStringLiteral("Você deve checar pelo menos um empregado"));
    if (p.idFonoaudiologo <= 0)
        throw zk::ValidationError(QStringLiteral("Profissional fonoaudiólogo inexistente"));
    return escolhidos;
}

// An id without a MEDICO row raises no error: the name stays empty and the council number prints
// as "CRFa " alone. Running valida first rules out only ids of 0 or less.
QHash<QString, QVariant> variaveis(zk::data::Connection& c, const FormulariosAvulsos::Clinica& k, int idFonoaudiologo,
    const QDate& emissao, int validade)
{
    QString nome, crm;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT NOME, CRM FROM MEDICO WHERE ID_MEDICO = :M"),
             { { QStringLiteral("M"), idFonoaudiologo } })) {
        nome = r.value(0).toString().trimmed();
        crm = r.value(1).toString().trimmed();
    }
    const auto col = [&](const char* coluna) { return texto(k.clinica, QString::fromLatin1(coluna)); };
    QHash<QString, QVariant> v;
    v.insert(QStringLiteral("Nome_Empresa"), FormulariosAvulsos::nomeEmpresaEndereco(k, QStringLiteral("\n"), false));
    v.insert(
        QStringLiteral("Nome_Empresa_Endereco"), FormulariosAvulsos::nomeEmpresaEndereco(k, QStringLiteral("-"), true));
    v.insert(QStringLiteral("Endereco"), col("ENDERECO") + QLatin1Char('-') + col("BAIRRO"));
    // The city comes from the Clinica struct, while the postal code and state are read from the
    // clinic's row.
    v.insert(QStringLiteral("CEP_Cidade_Estado"),
        FormulariosAvulsos::cep(col("CEP")) + QLatin1Char('-') + k.cidade + QLatin1Char('-') + col("ESTADO"));
    v.insert(QStringLiteral("Telefone"), QStringLiteral("TELEFONE: ") + col("TELEFONE"));
    v.insert(QStringLiteral("Medico_Coordenador"), nome);
    v.insert(QStringLiteral("CRFA"), QStringLiteral("CRFa ") + crm);
    v.insert(QStringLiteral("DataExtenso"), Geral::DataExtenso(emissao));
    v.insert(QStringLiteral("Validade"), validade);
    return v;
}

} // namespace AtestadoFono
