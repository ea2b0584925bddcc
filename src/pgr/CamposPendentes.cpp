#include "pgr/CamposPendentes.h"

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
    QString texto = m_faltas.constFirst().mensagem;
    if (m_faltas.size() > 1) {
        QStringList outros;
        for (qsizetype i = 1; i < m_faltas.size(); ++i)
            outros << m_faltas.at(i).nome;
        const QString ultimo = outros.takeLast();
        texto += QStringLiteral("\n\nTambém falta informar: ")
            + (outros.isEmpty() ? ultimo : outros.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo)
            + QLatin1Char('.');
    }
    throw zk::ValidationError(texto, m_faltas.constFirst().coluna);
}
