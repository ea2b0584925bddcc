/*
 * Runs one modal-style sequence over an edited record: guard, number check, remote data fetch,
 * column writes. Each refusal leaves through the same lambda, so the caller gets either the
 * fetched data or an empty optional with a message already shown.
 */
#include "registry/clients/screens/ConsultaCNPJTela.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>

namespace ConsultaCNPJTela {

std::optional<ClienteCNPJ::Dados> consulta(
    zk::data::Connection& c, zk::data::DataSet& registro, bool editando, QLineEdit* caixa, const QString& foraDeEdicao)
{
    // Returns nullopt itself, so a caller can show the message, refocus the box and leave in a
    // single return statement.
    const auto recusa = [caixa](const QString& texto) {
        Dialogos::erro(texto);
        caixa->setFocus();
        return std::nullopt;
    };
    if (!editando)
        return recusa(foraDeEdicao);
    const ClienteCNPJ::Verificacao v = ClienteCNPJ::verificaNumero(caixa->text());
    // Stored before the error test: a number that is refused but has a recognised type still
    // updates TPINSC.
    if (v.tipo > 0)
        registro.setValue(QStringLiteral("TPINSC"), v.tipo);
    if (!v.erro.isEmpty())
        return recusa(v.erro);
    Geral::Aguarde(QStringLiteral("Consultando CNPJ..."));
    ClienteCNPJ::Dados d;
    try {
        d = ClienteCNPJ::consulta(c, v.numero);
    } catch (const ClienteCNPJ::ErroConsulta& e) {
        // The wait window goes away before the message boxes; antes(), when present, is shown
        // ahead of the main message.
        Geral::Aguarde(QString());
        if (!e.antes().isEmpty())
            Dialogos::erro(e.antes());
        return recusa(e.message());
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        return recusa(ClienteCNPJ::kConsultaComErros);
    }
    const QList<QPair<QString, QVariant>> campos
        = { { QStringLiteral("RAZAO_SOCIAL"), d.razaoSocial }, { QStringLiteral("FANTASIA"), d.fantasia },
              { QStringLiteral("ENDERECO"), d.endereco }, { QStringLiteral("BAIRRO"), d.bairro },
              { QStringLiteral("CEP"), d.cep }, { QStringLiteral("ESTADO"), d.estado },
              { QStringLiteral("CIDADE"), d.cidade }, { QStringLiteral("TELEFONE"), d.telefone },
              { QStringLiteral("E_MAIL"), d.email }, { QStringLiteral("CNAE"), d.cnae } };
    // Values are written unconditionally, so a blank field in the answer replaces what the record
    // held.
    for (const auto& [coluna, valor] : campos)
        registro.setValue(coluna, valor);
    Geral::Aguarde(QString());
    return d;
}

} // namespace ConsultaCNPJTela
