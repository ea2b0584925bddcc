// The SMTP sender against a small server of our own on 127.0.0.1 (plain,
// which only loopback and an explicit setting allow): delivery with copies,
// blind copies and attachments, a refused login, the refusal of plain text
// elsewhere, and header texts that cannot add headers.
#include "ServidorSmtpTeste.h"

#include "platform/net/SmtpClient.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zk::net;

namespace {

// Builds settings that reach the given test server through the port it reports. The default
// password is the one the delivery and login tests give their servers, so a test that wants a
// refused login passes another one.
SmtpSettings local(const zktest::ServidorSmtpTeste& s, const QString& senha = QStringLiteral("s3gr3d0!"))
{
    SmtpSettings c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = s.porta();
    c.user = QStringLiteral("clinica@teste.com.br");
    c.password = senha;
    c.security = SmtpSecurity::Plain;
    c.allowPlainOnLoopback = true;
    c.timeoutMs = 20000;
    return c;
}

} // namespace

TEST(SmtpClient, DeliversToEveryRecipientWithAttachments)
{
    zktest::ServidorSmtpTeste servidor(QStringLiteral("clinica@teste.com.br"), QStringLiteral("s3gr3d0!"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ZK01234.pdf"));
    QByteArray bytes;
    // Multiplying by 7 walks through all 256 byte values (0, 7, ... 252, then 259, which wraps to
    // 3), so the attachment holds NULs, bare CRs and LFs and high bytes. Any lossy encoding shows
    // in the byte comparison at the end.
    for (int i = 0; i < 300000; ++i)
        bytes += char(i * 7);
    bytes += "\r\n.\r\n.."; // a line with a lone dot must not end the message
    {
        // The inner scope closes the file, and so flushes it, before the client reads it by path.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    MailMessage m;
    m.fromAddress = QStringLiteral("clinica@teste.com.br");
    m.fromName = QStringLiteral("Clínica");
    // The spaces around the second address are deliberate: both the envelope and the To header
    // must show it trimmed.
    m.to = {QStringLiteral("a@cliente.com.br"), QStringLiteral(" b@cliente.com.br ")};
    m.cc = {QStringLiteral("c@cliente.com.br")};
    m.bcc = {QStringLiteral("oculto@cliente.com.br")};
    m.subject = QStringLiteral("LISTAGEM DE FUNÇÕES");
    // Goes out with bare line feeds and is expected back with CRLF. The lone dot would end DATA if
    // it were sent as it stands.
    m.body = QStringLiteral("Segue anexo.\n.\nAtenciosamente");
    m.attachments = {{pdf, {}}};
    m.readReceipt = true;

    const SmtpResult r = SmtpClient().send(local(servidor), m);
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    // The list comes back by value, so `got` refers into this local copy and not into the server's
    // own list.
    const auto msgs = servidor.mensagens();
    ASSERT_EQ(msgs.size(), 1);
    const zktest::MensagemSmtp& got = msgs.first();
    EXPECT_EQ(got.usuario, QStringLiteral("clinica@teste.com.br"));
    EXPECT_EQ(got.remetente, QStringLiteral("clinica@teste.com.br"));
    // The comparison is ordered: To, then Cc, then Bcc. Blind copies exist only here, in the
    // envelope.
    EXPECT_EQ(got.destinatarios, (QStringList{"a@cliente.com.br", "b@cliente.com.br", "c@cliente.com.br",
                                              "oculto@cliente.com.br"}));
    EXPECT_EQ(got.cabecalho("Subject"), QStringLiteral("LISTAGEM DE FUNÇÕES"));
    EXPECT_EQ(got.cabecalho("To"), QStringLiteral("a@cliente.com.br, b@cliente.com.br"));
    EXPECT_EQ(got.cabecalho("Cc"), QStringLiteral("c@cliente.com.br"));
    EXPECT_TRUE(got.cabecalho("Bcc").isEmpty()) << "blind copies are not shown";
    // Searches the raw message, so the hidden address is caught under other headers too.
    EXPECT_FALSE(got.dados.contains("oculto@"));
    EXPECT_EQ(got.cabecalho("Disposition-Notification-To"), QStringLiteral("<clinica@teste.com.br>"));
    EXPECT_TRUE(got.dados.contains("charset=iso-8859-1"));
    EXPECT_EQ(got.texto(), QStringLiteral("Segue anexo.\r\n.\r\nAtenciosamente"));
    EXPECT_EQ(got.anexos(), QStringList{QStringLiteral("ZK01234.pdf")});
    EXPECT_EQ(got.anexo(QStringLiteral("ZK01234.pdf")), bytes);
}

TEST(SmtpClient, ARefusedLoginFailsWithTheServersReasonAndNoSecret)
{
    zktest::ServidorSmtpTeste servidor(QStringLiteral("clinica@teste.com.br"), QStringLiteral("s3gr3d0!"));
    MailMessage m;
    m.fromAddress = QStringLiteral("clinica@teste.com.br");
    m.to = {QStringLiteral("a@cliente.com.br")};
    m.subject = QStringLiteral("x");
    const SmtpResult r = SmtpClient().send(local(servidor, QStringLiteral("senhaErrada123")), m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.serverCode, 535);
    EXPECT_TRUE(r.serverReply.contains(QStringLiteral("not accepted"))) << r.serverReply.toStdString();
    EXPECT_TRUE(r.errorText.contains(QStringLiteral("535"))) << r.errorText.toStdString();
    EXPECT_FALSE(r.errorText.contains(QStringLiteral("senhaErrada123")));
    EXPECT_FALSE(r.serverReply.contains(QStringLiteral("senhaErrada123")));
    // Counts AUTH attempts, so a client that tries both PLAIN and LOGIN leaves more than one.
    EXPECT_GE(servidor.logins(), 1);
    EXPECT_TRUE(servidor.mensagens().isEmpty());
}

TEST(SmtpClient, PlainTextOnlyTowardsLoopbackAndOnlyWhenAllowed)
{
    // The first case is loopback without permission; the other two have permission but a host that
    // is not loopback. The third starts with the loopback digits, so a mere prefix comparison
    // would let it through.
    struct Case {
        const char* host;
        bool allow;
    } refused[] = {{"127.0.0.1", false}, {"smtp.exemplo.invalid", true}, {"127.0.0.1.exemplo.invalid", true}};
    MailMessage m;
    m.fromAddress = QStringLiteral("clinica@teste.com.br");
    m.to = {QStringLiteral("a@cliente.com.br")};
    for (const Case& c : refused) {
        SmtpSettings s;
        s.host = QString::fromLatin1(c.host);
        s.port = 2525;
        s.security = SmtpSecurity::Plain;
        s.allowPlainOnLoopback = c.allow;
        const SmtpResult r = SmtpClient().send(s, m);
        EXPECT_FALSE(r.ok) << c.host;
        // Zero means that no server reply was read; no test server is started for these cases.
        EXPECT_EQ(r.serverCode, 0) << c.host << ": refused before connecting";
        EXPECT_TRUE(r.errorText.contains(QStringLiteral("sem criptografia"))) << c.host;
    }
    for (const char* h : {"127.0.0.1", "127.1.2.3", "localhost", "::1", "[::1]"})
        EXPECT_TRUE(isLoopbackHost(QString::fromLatin1(h))) << h;
    for (const char* h : {"127.0.0.256", "10.0.0.1", "128.0.0.1", "localhost.exemplo", ""})
        EXPECT_FALSE(isLoopbackHost(QString::fromLatin1(h))) << h;
}

TEST(SmtpClient, HeaderTextsCannotAddHeadersAndBadAddressesAreRefused)
{
    MailMessage m;
    m.fromAddress = QStringLiteral("clinica@teste.com.br");
    m.fromName = QStringLiteral("Clínica\r\nBcc: intruso@x.com");
    m.to = {QStringLiteral("a@cliente.com.br")};
    m.subject = QStringLiteral("Assunto\r\nBcc: intruso@x.com");
    const QByteArray mime = SmtpClient::buildMessage(m);
    const QByteArray headers = mime.left(mime.indexOf("\r\n\r\n"));
    // Only the start of a line counts: the words may remain inside the name or the subject, as
    // long as they do not begin a header of their own.
    for (const QByteArray& line : headers.split('\n'))
        EXPECT_FALSE(line.startsWith("Bcc:")) << line.toStdString();

    zktest::ServidorSmtpTeste servidor(QStringLiteral("u"), QStringLiteral("p"));
    // Placed between angle brackets, this text would close the address and start a second RCPT
    // command.
    m.to = {QStringLiteral("a@cliente.com.br>\r\nRCPT TO:<b@x.com")};
    SmtpSettings s = local(servidor);
    const SmtpResult r = SmtpClient().send(s, m);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.errorText.startsWith(QStringLiteral("Endereço de e-mail inválido")));
    // The address is checked before any login, so the server's different user and password play no
    // part.
    EXPECT_EQ(servidor.logins(), 0);
}
