/*
 * Gathers the missing fields in the order of the falta() calls, which decides whose message and
 * column the single zk::ValidationError of recusa() carries.
 */
#include "pgr/CamposPendentes.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"

#include <QStringList>

void CamposPendentes::falta(const QString& mensagem, const char* coluna, const QString& nome)
{
    m_faltas.append({ mensagem, QLatin1String(coluna), nome });
}

void CamposPendentes::invalido(const QString& mensagem, const char* coluna) const
{
    if (m_faltas.isEmpty())
        throw zk::ValidationError(mensagem, QLatin1String(coluna));
}

void CamposPendentes::recusa() const
{
    if (m_faltas.isEmpty())
        return;
    QStringList outros;
    // Starts at 1 because entry 0 already gives the message and the column.
    for (qsizetype i = 1; i < m_faltas.size(); ++i)
        outros << m_faltas.at(i).nome;
    throw zk::ValidationError(
        Geral::ComOsOutrosCampos(m_faltas.constFirst().mensagem, outros), m_faltas.constFirst().coluna);
}
