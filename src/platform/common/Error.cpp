#include "platform/common/Error.h"

namespace zk {

Error::Error(const QString& message, const QString& detail)
    : std::runtime_error((detail.isEmpty() ? message : message + QStringLiteral("\n") + detail).toStdString()),
      m_message(message),
      m_detail(detail)
{
}

QString Error::fullText() const
{
    return m_detail.isEmpty() ? m_message : m_message + QLatin1Char('\n') + m_detail;
}

DbError::DbError(const QString& message, const QString& detail, const QString& nativeCode)
    : Error(message, detail), m_nativeCode(nativeCode)
{
}

ConflictError::ConflictError(const QString& detail) : DbError(texto(), detail) {}

QString ConflictError::texto()
{
    return QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.");
}

} // namespace zk
