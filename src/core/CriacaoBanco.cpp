#include "core/CriacaoBanco.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/Folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace CriacaoBanco {

namespace {
// The description of a database being created; no user text goes in it.
const char* const kMarca = "VELMORAWORK: CRIACAO DO BANCO EM ANDAMENTO";
} // namespace

QString arquivoTemporario(const QString& banco)
{
    return banco + QStringLiteral(".criando");
}

QString arquivoTrava(const QString& banco)
{
    return banco + QStringLiteral(".criando.lock");
}

Local::Local(const QString& banco)
    : m_banco(QFileInfo(banco).absoluteFilePath())
{
}

Local::~Local() = default;

namespace {
// How long a lock file may name no owner before it counts as left over.
constexpr qint64 kSemDonoMs = 2000;
} // namespace

bool Local::trava()
{
    m_trava = std::make_unique<QLockFile>(arquivoTrava(m_banco));
    // A creation takes minutes: only a dead holder frees the lock, never its age.
    m_trava->setStaleLockTime(0);
    if (m_trava->tryLock(0))
        return true;
    // A copy killed between creating the file and writing its process id
    // leaves a lock naming no one, which would never be freed. A live copy
    // writes its id at once: a lock still naming no one after a moment is
    // left over, and is taken over (only when no process holds it).
    const QFileInfo arquivo(arquivoTrava(m_banco));
    qint64 pid = 0;
    QString maquina;
    QString programa;
    if (arquivo.exists() && !m_trava->getLockInfo(&pid, &maquina, &programa)) {
        const qint64 idade = arquivo.lastModified().msecsTo(QDateTime::currentDateTime());
        if (idade >= 0 && idade < kSemDonoMs)
            QThread::msleep(quint64(kSemDonoMs - idade));
        if (!m_trava->getLockInfo(&pid, &maquina, &programa) && m_trava->removeStaleLockFile() && m_trava->tryLock(0))
            return true;
    }
    m_trava.reset();
    return false;
}

void Local::removeSobra()
{
    const QString tmp = temporario();
    if (QFileInfo::exists(tmp) && !QFile::remove(tmp))
        throw zk::Error(
            QStringLiteral("Não foi possível apagar o arquivo de uma criação interrompida do banco de dados."),
            QDir::toNativeSeparators(tmp));
}

void Local::conclui()
{
    if (!zk::os::renameNoReplace(temporario(), m_banco))
        throw zk::Error(QStringLiteral("Não foi possível gravar o banco de dados criado com o seu nome."),
            QDir::toNativeSeparators(temporario()) + QStringLiteral(" -> ") + QDir::toNativeSeparators(m_banco));
    m_trava.reset();
}

void marca(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    zk::data::Sql::exec(c, QStringLiteral("COMMENT ON DATABASE IS '%1'").arg(QLatin1String(kMarca)));
    t.commit();
}

void desmarca(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    zk::data::Sql::exec(c, QStringLiteral("COMMENT ON DATABASE IS NULL"));
    t.commit();
}

bool incompleto(zk::data::Connection& c)
{
    const QString descricao
        = zk::data::Sql::value(c, QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$DATABASE")).toString();
    if (descricao.trimmed() == QLatin1String(kMarca))
        return true;
    return zk::data::Sql::value(
               c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
               .toInt()
        == 0;
}

} // namespace CriacaoBanco
