#include "core/CriacaoBanco.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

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

bool Local::trava()
{
    m_trava = std::make_unique<QLockFile>(arquivoTrava(m_banco));
    // A creation takes minutes: only a dead holder frees the lock, never its age.
    m_trava->setStaleLockTime(0);
    if (m_trava->tryLock(0))
        return true;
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
