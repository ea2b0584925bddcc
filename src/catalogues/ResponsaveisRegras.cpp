/*
 * Decides the search column from the shape of the typed text, checks the name before a save and
 * supplies the references that block a delete, each with its own message.
 */
#include "catalogues/ResponsaveisRegras.h"

#include "platform/common/Error.h"

namespace ResponsaveisRegras {

// Surrounding spaces do not count: " 42 " gives 0, while "1234567", "12a" and a blank text give 1.
int itemPesquisa(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 6)
        return 1;
    for (const QChar ch : t)
        if (!ch.isDigit())
            return 1;
    return 0;
}

void validaResponsavel(const QString& nome)
{
    if (nome.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o Nome do Responsável"), QStringLiteral("NOME"));
}

QList<RegistryPesquisa::Referencia> referencias()
{
    // Each entry pairs a table and its referring column with the text for that case.
    return { { QStringLiteral("FICHA_MEDICA"), QStringLiteral("ID_RESPONSAVEL"),
                 QStringLiteral("Este responsável não pode ser eliminado\npois existem registros fazendo referência a "
                                "ele\nno cadastro de fichas médicas") },
        { QStringLiteral("FICHA_MEDICA_EXAMES"), QStringLiteral("ID_RESPONSAVEL"),
            QStringLiteral(
                "Este responsável não pode ser eliminado\npois existem registros fazendo referência a ele\nno "
                "cadastro de exames lançados nas fichas médicas") } };
}

} // namespace ResponsaveisRegras
