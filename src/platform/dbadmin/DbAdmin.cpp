/*
 * Creates and drops whole databases with the C functions of the Firebird client, and counts
 * attachments through a Connection that is already open. createDatabase and dropDatabase both take
 * the address from target and hold a raw handle just for the length of the call. A failed client
 * call becomes a DbError with the text of the status vector and its SQL code.
 */
#include "platform/dbadmin/DbAdmin.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <ibase.h>

namespace zk::dbadmin {

namespace {
QString quoted(const QString& s)
{
    // The values are placed in the SQL text as literals, so a quote inside one must be doubled:
    // it's becomes 'it''s'.
    QString out = s;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buf[512];
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

QString target(const zk::data::ConnectionParams& params)
{
    if (params.server.isEmpty())
        return params.database;
    return QStringLiteral("%1/%2:%3").arg(params.server).arg(params.port).arg(params.database);
}

void addDpb(QByteArray& dpb, char tag, const QByteArray& value)
{
    dpb += tag;
    dpb += char(qMin<qsizetype>(value.size(), 255));
    dpb += value.left(255);
}
} // namespace

void createDatabase(const zk::data::ConnectionParams& params, int pageSize)
{
    // Both values go in through one arg call, so a percent sign in the path is not taken for a
    // marker when the user is filled in.
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2").arg(quoted(target(params)), quoted(params.user));
    if (!params.password.isEmpty())
        sql += QStringLiteral(" PASSWORD ") + quoted(params.password);
    sql += QStringLiteral(" PAGE_SIZE %1 DEFAULT CHARACTER SET WIN1252 COLLATION WIN_PTBR").arg(pageSize);

    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    const QByteArray utf8 = sql.toUtf8();
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, utf8.constData(), SQL_DIALECT_V6, nullptr)) {
        throw DbError(QStringLiteral("Não foi possível criar o banco de dados."), statusText(status),
                      QString::number(isc_sqlcode(status)));
    }
    ISC_STATUS_ARRAY st2{};
    // A successful CREATE DATABASE leaves db attached; without the detach this process would go on
    // holding the new database.
    isc_detach_database(st2, &db);
}

void dropDatabase(const zk::data::ConnectionParams& params)
{
    QByteArray dpb(1, char(isc_dpb_version1));
    addDpb(dpb, isc_dpb_user_name, params.user.toUtf8());
    if (!params.password.isEmpty())
        addDpb(dpb, isc_dpb_password, params.password.toUtf8());
    const QByteArray name = target(params).toUtf8();
    ISC_STATUS_ARRAY status {};
    isc_db_handle db = 0;
    if (isc_attach_database(status, short(name.size()), name.constData(), &db, short(dpb.size()), dpb.constData()))
        throw DbError(QStringLiteral("Não foi possível abrir o banco de dados para apagá-lo."), statusText(status),
            QString::number(isc_sqlcode(status)));
    if (isc_drop_database(status, &db)) {
        const QString motivo = statusText(status);
        // After a failed drop the attachment is still open. The detach gets its own vector, so
        // status keeps the drop's error for isc_sqlcode below.
        ISC_STATUS_ARRAY st2 {};
        isc_detach_database(st2, &db);
        throw DbError(
            QStringLiteral("Não foi possível apagar o banco de dados."), motivo, QString::number(isc_sqlcode(status)));
    }
}

int otherAttachments(zk::data::Connection& connection)
{
    // Firebird keeps the MON$ figures fixed within a transaction after the first look, so a
    // repeated call needs a new transaction to see a change.
    const QVariant n = zk::data::Sql::value(
        connection, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                                   "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
    return n.toInt();
}

} // namespace zk::dbadmin
