/*
 * Runs gbak in the server through the Firebird services API and decides from its output whether
 * the work is complete. backupDatabase and restoreDatabase take the same path: attach a Service,
 * fill an Spb with the request, start it, then drain the output until the service ends. The lines
 * pass through keeping, which stores them for the verdict and hands them to the caller's callback
 * at once. They are judged only after drain returns, because a status without an error does not
 * prove a complete file. Failures leave as DbError, and the Service destructor detaches on the way
 * out.
 */
#include "platform/dbadmin/Backup.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <ibase.h>

namespace zk::dbadmin {

namespace {

QString statusText(const ISC_STATUS* status)
{
    // fb_interpret writes one message per call and moves p to the next, returning 0 at the end.
    // Only the local pointer moves, so the caller can still pass the same vector to isc_sqlcode.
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

// Service parameter buffer with 1- or 2-byte lengths.
class Spb {
public:
    void tag(char t) { m_buf.append(t); }
    void str1(char t, const QByteArray& v)
    {
        m_buf.append(t);
        // The length byte holds at most 255, so a longer value is cut to match. If length and data
        // disagreed, the reader would take the rest of the value for further tags.
        m_buf.append(char(qMin<qsizetype>(v.size(), 255)));
        m_buf.append(v.left(255));
    }
    void str2(char t, const QByteArray& v)
    {
        m_buf.append(t);
        // The length goes low byte first: 300 bytes are 0x012C, written as 2C 01 before the data.
        const quint16 n = quint16(qMin<qsizetype>(v.size(), 65535));
        m_buf.append(char(n & 0xff));
        m_buf.append(char(n >> 8));
        m_buf.append(v.left(n));
    }
    void int4(char t, quint32 v)
    {
        m_buf.append(t);
        // Low byte first here too: 258 goes out as 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            m_buf.append(char((v >> (8 * i)) & 0xff));
    }
    const QByteArray& bytes() const { return m_buf; }

private:
    QByteArray m_buf;
};

// Owns one attachment to the service manager. Copying is deleted because two owners would detach
// the same handle.
class Service {
public:
    explicit Service(const zk::data::ConnectionParams& p)
    {
        // Without a server the bare name reaches the local engine; server srv with port 3050 gives
        // srv/3050:service_mgr.
        QString name = QStringLiteral("service_mgr");
        if (!p.server.isEmpty())
            name = QStringLiteral("%1/%2:service_mgr").arg(p.server).arg(p.port);
        Spb spb;
        spb.tag(isc_spb_version);
        spb.tag(isc_spb_current_version);
        spb.str1(isc_spb_user_name, p.user.toUtf8());
        if (!p.password.isEmpty())
            spb.str1(isc_spb_password, p.password.toUtf8());
        const QByteArray n = name.toUtf8();
        ISC_STATUS_ARRAY st{};
        if (isc_service_attach(st, 0, n.constData(), &m_handle, quint16(spb.bytes().size()),
                               spb.bytes().constData()))
            throw DbError(QStringLiteral("Não foi possível conectar ao serviço do servidor de banco de dados."),
                          statusText(st), QString::number(isc_sqlcode(st)));
    }
    ~Service()
    {
        ISC_STATUS_ARRAY st{};
        if (m_handle)
            isc_service_detach(st, &m_handle);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Returns once the service is started, not when it is done. drain must follow, both to wait
    // for the end and to learn how it went.
    void start(const Spb& request, const QString& failure)
    {
        ISC_STATUS_ARRAY st{};
        if (isc_service_start(st, &m_handle, nullptr, quint16(request.bytes().size()), request.bytes().constData()))
            throw DbError(failure, statusText(st), QString::number(isc_sqlcode(st)));
    }

    // Reads the verbose lines until the service ends; the service's own
    // failure comes back in the status of the query that sees it end.
    void drain(const ServiceLine& onLine, const QString& failure)
    {
        const char items[] = {isc_info_svc_line};
        // 60 seconds as a four-byte number, low byte first: the longest that one query waits for
        // output.
        const char spbTimeout[] = {isc_info_svc_timeout, 60, 0, 0, 0};
        char buffer[16384];
        for (;;) {
            ISC_STATUS_ARRAY st{};
            if (isc_service_query(st, &m_handle, nullptr, sizeof spbTimeout, spbTimeout, sizeof items, items,
                                  sizeof buffer, buffer))
                throw DbError(failure, statusText(st), QString::number(isc_sqlcode(st)));
            const char* p = buffer;
            const char* end = buffer + sizeof buffer;
            // These flags tell a quiet service from a finished one: a reply with neither a line
            // nor a timeout means the service has ended.
            bool gotLine = false;
            bool timedOut = false;
            while (p < end && *p != isc_info_end) {
                const char item = *p++;
                if (item == isc_info_svc_line) {
                    if (p + 2 > end)
                        break;
                    const int len = isc_vax_integer(p, 2);
                    p += 2;
                    if (len > 0) {
                        gotLine = true;
                        if (onLine)
                            onLine(QString::fromUtf8(p, qMin<qsizetype>(len, end - p)));
                    }
                    p += len;
                } else if (item == isc_info_svc_timeout) {
                    timedOut = true;
                } else if (item == isc_info_truncated) {
                    // A full buffer counts as progress, so the loop asks again for the rest
                    // instead of taking this reply as the end.
                    gotLine = true;
                    break;
                } else {
                    break;
                }
            }
            if (!gotLine && !timedOut)
                return;
        }
    }

private:
    isc_svc_handle m_handle = 0;
};

// True when the server is known to share this machine's files, so the caller may inspect the
// backup file itself. The match is exact: this machine's host name counts as remote, and just the
// extra file check is skipped.
bool localFile(const zk::data::ConnectionParams& p)
{
    return p.server.isEmpty() || p.server == u"localhost" || p.server == u"127.0.0.1";
}

// The lines of the service's own failure: gbak reports a fault in its output
// ("gbak: ERROR:...") even where the service's status says nothing, and a
// backup file that ends before its end record makes it ask for the next
// volume.
QStringList faultLines(const QStringList& lines)
{
    QStringList fault;
    for (const QString& l : lines)
        if (l.contains(QLatin1String("ERROR:")) || l.contains(QLatin1String("Exiting before completion"))
            || l.contains(QLatin1String("Done with volume")) || l.contains(QLatin1String("Backup incomplete")))
            fault << l;
    return fault;
}

// The service's lines, given on as they arrive and kept for the verdict.
ServiceLine keeping(QStringList& lines, const ServiceLine& onLine)
{
    // The list is captured by reference and must outlive the returned function; both callers keep
    // it as a local until drain has returned. The callback is copied, and an empty one is skipped.
    return [&lines, onLine](const QString& line) {
        lines << line;
        if (onLine)
            onLine(line);
    };
}

} // namespace

void backupDatabase(const zk::data::ConnectionParams& params, const QString& backupFile, const ServiceLine& onLine)
{
    const QString failure = QStringLiteral("Erro na criação do backup.");
    Service svc(params);
    Spb req;
    req.tag(isc_action_svc_backup);
    req.str2(isc_spb_dbname, params.database.toUtf8());
    req.str2(isc_spb_bkp_file, backupFile.toUtf8());
    req.tag(isc_spb_verbose);
    svc.start(req, failure);
    QStringList lines;
    svc.drain(keeping(lines, onLine), failure);
    // gbak's last line tells the bytes it wrote: without it the backup did
    // not end.
    static const QRegularExpression closing(QStringLiteral("closing file, committing, and finishing\\. *(\\d+) bytes"));
    // -1 means that no closing line was seen. A line ending in "3072 bytes" sets 3072; if several
    // matched, the last would count.
    qint64 written = -1;
    for (const QString& l : lines)
        if (const QRegularExpressionMatch m = closing.match(l); m.hasMatch())
            written = m.captured(1).toLongLong();
    if (const QStringList fault = faultLines(lines); !fault.isEmpty() || written < 0)
        throw DbError(failure,
            fault.isEmpty() ? QStringLiteral("O serviço de backup terminou sem concluir o arquivo.")
                            : fault.join(QLatin1Char('\n')));
    // A local file can be checked here; a file on a remote server only by
    // the service's own report.
    if (localFile(params)) {
        const QFileInfo fi(backupFile);
        if (!fi.exists() || fi.size() <= 0)
            throw DbError(failure, QStringLiteral("O arquivo de backup não foi gravado: ") + backupFile);
        // Catches a file that exists but is not whole: 3072 bytes reported and 2048 on disk is a
        // failure.
        if (fi.size() != written)
            throw DbError(
                failure, QStringLiteral("O arquivo de backup não tem o tamanho que o serviço gravou: ") + backupFile);
    }
}

void restoreDatabase(const zk::data::ConnectionParams& params, const QString& backupFile, const ServiceLine& onLine)
{
    const QString failure = QStringLiteral("Erro na restauração do backup.");
    Service svc(params);
    Spb req;
    req.tag(isc_action_svc_restore);
    req.str2(isc_spb_bkp_file, backupFile.toUtf8());
    req.str2(isc_spb_dbname, params.database.toUtf8());
    req.int4(isc_spb_options, isc_spb_res_create);
    req.tag(isc_spb_verbose);
    svc.start(req, failure);
    QStringList lines;
    svc.drain(keeping(lines, onLine), failure);
    // gbak ends a whole restore with this line; a file cut short makes it
    // stop at the cut, with or without an error in the service's status.
    const bool finished = std::any_of(lines.cbegin(), lines.cend(),
        [](const QString& l) { return l.contains(QLatin1String("finishing, closing, and going home")); });
    // Reaching the last line is not enough: a fault line anywhere in the output fails the restore
    // as well.
    if (const QStringList fault = faultLines(lines); !fault.isEmpty() || !finished)
        throw DbError(QStringLiteral("O arquivo não é um backup completo: a restauração não foi concluída."),
            fault.isEmpty() ? QStringLiteral("O serviço terminou antes do fim do backup: ") + backupFile
                            : fault.join(QLatin1Char('\n')));
}

} // namespace zk::dbadmin
