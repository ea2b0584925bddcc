// The e-mail composer from the preview against an SMTP server of the test's
// own on 127.0.0.1 (plain only through the installation setting for
// loopback): a report sent as PDF and as RTF with its confirmation copy,
// the attachment removed afterwards, a refused login, the size limits, and
// the checks before sending.
#include "platform/net/ServidorSmtpTeste.h"

#include "admin/EmailPadrao2Regras.h"
#include "admin/SenhaEmail.h"
#include "admin/screens/EmailPadrao2.h"
#include "admin/screens/PreviewFR4.h"
#include "core/SeloSenha.h"
#include "platform/data/Sql.h"
#include "platform/report/ListaRegistros.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zk::report;
using zk::data::Sql::exec;

namespace {

// Drives the composer end to end: the fixture points the mail parameters in the test database at a
// local SMTP server, a send is started, and the assertions read back what that server recorded.
// Two tests send through the preview, whose mostraComposer hook runs in place of showing the
// composer, while others build the composer directly. Either way prepara has to run before the
// fields are checked or envia is called. The password that SenhaEmail remembers outlives a
// composer, so the fixture drops it before and after a test.
const QString kUsuario = QStringLiteral("clinica@velmora.com.br");
const QString kSenha = QStringLiteral("Sm7p-s3nh4");

// Row numbers start at 1 and sufixo is glued to each name. With the default 20 rows the export
// stays small; a high count with a long suffix is how the size test gets past the limit.
PreparedReport lista(int rows = 20, const QString& sufixo = {})
{
    auto ds = std::make_shared<MemoryTable>(QStringList{"ID", "NOME"});
    for (int i = 1; i <= rows; ++i)
        ds->appendRow({i, QStringLiteral("SETOR %1").arg(i) + sufixo});
    return listaRegistros(QStringLiteral("LISTAGEM DE SETORES"), ds,
                          {{QStringLiteral("Código"), QStringLiteral("ID"), 60}, {QStringLiteral("Nome"), QStringLiteral("NOME")}});
}

class EmailTest : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        inst.define(QStringLiteral("SmtpSemCriptografiaLocal"), 1);
        zktest::TelaTest::SetUp();
        servidor = std::make_unique<zktest::ServidorSmtpTeste>(kUsuario, kSenha);
        // Drops a password an earlier test may have left in the process, so that sends here take
        // theirs from the row written below.
        SenhaEmail::esquece();
        // Has to be defined before protege is called further down, since a password is not stored
        // without an installation key.
        inst.define(QStringLiteral("ChaveSenhaEmail"), QStringLiteral("chave-longa-da-clinica-de-teste"));
        auto& c = dm->dbTolvane();
        // Leaves the row inserted next as the single one: the tests update and read this table
        // without a WHERE.
        exec(c, QStringLiteral("DELETE FROM PARAMETROS_GERAIS"));
        // The port is bound from the running server, which is why the server is created before
        // this row is written.
        exec(c, QStringLiteral("INSERT INTO PARAMETROS_GERAIS (ID_CODIGO, ID_EMPRESA, EMAIL_USUARIO_DOMINIO, EMAIL_PORTA, "
                               "EMAIL_USUARIO_ID, EMAIL_USUARIO_PASSWORD) VALUES (1, 1, '127.0.0.1', :P, :U, :S)"),
             {{QStringLiteral("P"), servidor->porta()}, {QStringLiteral("U"), kUsuario},
              {QStringLiteral("S"), SenhaEmail::protege(kSenha)}});
        // The mixed case matters to the assertions: the composer shows the address in lower case,
        // while the sender recorded by the server keeps this spelling. ID_USUARIO 7 is the user
        // put into the session below.
        exec(c, QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, EMAIL_REMETENTE, "
                               "TIPO_EXPORTACAO_EMAIL) VALUES (9001, 1, 7, 'Operador@Velmora.com.br', :T)"),
             {{QStringLiteral("T"), 0}});
        zktest::makeClient(
            c, { { "ID_CLIENTE", 501 }, { "RAZAO_SOCIAL", "METALURGICA ALFA" }, { "E_MAIL", "RH@ALFA.COM.BR" } });
        // A second client that is never selected, so a recipient taken from the wrong row would
        // show up in the first test.
        zktest::makeClient(
            c, { { "ID_CLIENTE", 502 }, { "RAZAO_SOCIAL", "BETA LTDA" }, { "E_MAIL", "beta@beta.com.br" } });
        exec(c, QStringLiteral("DELETE FROM CLINICA WHERE ID_EMPRESA = 1"));
        exec(c,
            QStringLiteral("INSERT INTO CLINICA (ID_EMPRESA, RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, ESTADO, TELEFONE) "
                           "VALUES (1, 'CLINICA VELMORA', 'RUA A, 10', 'CENTRO', '01234567', 'SP', '11 5555-0000')"));
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 7; });
        dm->cliente().seleciona(501);
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.RazaoSocialEmpresa = QStringLiteral("CLINICA VELMORA"); });
    }
    void TearDown() override
    {
        // The remembered password must not reach the next test, which may expect to be asked for
        // one.
        SenhaEmail::esquece();
        servidor.reset();
        zktest::TelaTest::TearDown();
    }
    // Changes the stored export format: 0 gives a .pdf attachment and 1 an .rtf one. Call it
    // before the preview sends.
    void setTipoExportacao(int t)
    {
        exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS SET TIPO_EXPORTACAO_EMAIL = :T WHERE ID_PARAMETRO = 9001"),
             {{QStringLiteral("T"), t}});
    }

    zktest::InstalacaoGuard inst;
    std::unique_ptr<zktest::ServidorSmtpTeste> servidor;
};

} // namespace

// Makes the same send twice against one server, so its list ends with four messages: main and
// confirmation for the PDF, then main and confirmation for the RTF.
TEST_F(EmailTest, SendsTheReportAsPdfAndAsRtfWithTheConfirmationCopy)
{
    zktest::DialogosGuard d;
    for (const int tipo : {0, 1}) {
        setTipoExportacao(tipo);
        TfrmPreviewFR4 f;
        f.setTitulo(QStringLiteral("Listagem de Setores"));
        f.setReport(lista());
        f.pastaTemporaria = tempDir() + QStringLiteral("/tmp");
        QDir().mkpath(f.pastaTemporaria);
        QString anexo;
        // Copies the attachment path out, because the composer is reachable only inside the hook.
        // The file must exist here and be gone once enviaPdf has returned.
        f.mostraComposer = [&](TfrmEmailPadrao2& c) {
            c.prepara();
            EXPECT_EQ(c.EdtOrigem->text(), QStringLiteral("CLINICA VELMORA"));
            EXPECT_EQ(c.edtAssunto->text(), QStringLiteral("LISTAGEM DE SETORES"));
            EXPECT_EQ(c.edtEmailRemetente->text(), QStringLiteral("operador@velmora.com.br"));
            EXPECT_EQ(c.edtEmailDestinatario->text(), QStringLiteral("rh@alfa.com.br")) << "the selected client";
            // The clinic's postcode is stored as 01234567 and printed with its hyphen; the space
            // after it is part of the expected text.
            EXPECT_TRUE(c.mMensagem->toPlainText().contains(QStringLiteral("01234-567 ")));
            anexo = c.mmAnexos->toPlainText();
            EXPECT_TRUE(QFileInfo::exists(anexo));
            c.edtCC->setText(QStringLiteral("copia@alfa.com.br"));
            EXPECT_TRUE(c.envia());
        };
        // Called in both passes: despite its name, the stored export format decides the file type,
        // so tipo 1 also goes through here and yields RTF.
        ASSERT_TRUE(f.enviaPdf()) << d->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(anexo.endsWith(tipo == 1 ? QStringLiteral(".rtf") : QStringLiteral(".pdf"))) << anexo.toStdString();
        EXPECT_FALSE(QFileInfo::exists(anexo)) << "the attachment is removed after the send";
    }
    const auto msgs = servidor->mensagens();
    ASSERT_EQ(msgs.size(), 4);
    // Steps by two over main and confirmation pairs: i = 0 is the PDF pass and i = 2 the RTF pass.
    for (int i = 0; i < 4; i += 2) {
        const zktest::MensagemSmtp& principal = msgs[i];
        const zktest::MensagemSmtp& confirmacao = msgs[i + 1];
        EXPECT_EQ(principal.remetente, QStringLiteral("Operador@Velmora.com.br"));
        EXPECT_EQ(principal.destinatarios, (QStringList{"rh@alfa.com.br", "copia@alfa.com.br"}));
        EXPECT_EQ(principal.cabecalho("Subject"), QStringLiteral("LISTAGEM DE SETORES"));
        EXPECT_TRUE(principal.texto().contains(QStringLiteral("Com Cópia: copia@alfa.com.br")));
        EXPECT_TRUE(principal.texto().contains(QStringLiteral("---------NÃO É NECESSÁRIO RESPONDER ESTE-----------")));
        ASSERT_EQ(principal.anexos().size(), 1);
        // Looks at the opening bytes as well, since a right extension alone would not prove that
        // the content has that format.
        const QByteArray bytes = principal.anexo(principal.anexos().first());
        EXPECT_TRUE(bytes.startsWith(i == 0 ? "%PDF" : "{\\rtf")) << i;
        // The confirmation goes back to the sender and to the copy address, not to the client.
        EXPECT_EQ(confirmacao.destinatarios, (QStringList{"operador@velmora.com.br", "copia@alfa.com.br"}));
        EXPECT_TRUE(confirmacao.cabecalho("Subject").startsWith(QStringLiteral("VELMORAWORK - SIMPLES CONFIRMAÇÃO")));
        EXPECT_TRUE(confirmacao.texto().contains(QStringLiteral("Enviado para: METALURGICA ALFA")));
        EXPECT_EQ(confirmacao.anexos(), principal.anexos());
    }
    EXPECT_EQ(d->textos().count(QStringLiteral("Envio dos emails PRINCIPAL E SECUNDÁRIO com sucesso!!!")), 2);
}

// The stored password is sealed in the normal way but differs from the one the server was built
// with, so the failure comes from the login and not from reading the password.
TEST_F(EmailTest, ARefusedLoginIsReportedWithTheReasonAndNothingIsSent)
{
    exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMAIL_USUARIO_PASSWORD = :S"),
         {{QStringLiteral("S"), SenhaEmail::protege(QStringLiteral("outra-senha"))}});
    zktest::DialogosGuard d;
    TfrmPreviewFR4 f;
    f.setTitulo(QStringLiteral("Listagem de Setores"));
    f.setReport(lista());
    // Starts at -1 so that the 0 expected later also proves the hook ran.
    int tag = -1;
    f.mostraComposer = [&](TfrmEmailPadrao2& c) {
        c.prepara();
        EXPECT_FALSE(c.envia());
        tag = c.tag();
    };
    EXPECT_FALSE(f.enviaTexto());
    EXPECT_EQ(tag, 0);
    EXPECT_TRUE(servidor->mensagens().isEmpty());
    // One dialog in total: after the main message fails, no second one follows for the
    // confirmation.
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->mostrados.first().texto.startsWith(QStringLiteral("Erro no envio do email principal...")));
    // 535 is the SMTP reply for failed authentication; the operator sees the server's reason, but
    // the next check makes sure the password tried is not in the text.
    EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("535")));
    EXPECT_FALSE(d->mostrados.first().texto.contains(QStringLiteral("outra-senha")));
}

// Two limits are covered: the preview stops an export above 2,000,000 bytes, and the composer
// refuses a single file above 10,000,000.
TEST_F(EmailTest, SizeLimitsAndChecksStopBeforeSending)
{
    zktest::DialogosGuard d;
    {
        // Over 2,000,000 bytes: the preview refuses before the composer opens.
        TfrmPreviewFR4 f;
        // The names alone come to about 1.87 million characters: 36 of suffix plus "SETOR n" in
        // each of the 40000 rows. Codes and line ends carry the text over the limit.
        f.setReport(lista(40000, QStringLiteral(" DA UNIDADE DE MANUTENÇÃO INDUSTRIAL")));
        // Exports straight into the test's temporary folder, where the ZK*.txt search below looks
        // for a leftover file.
        f.pastaTemporaria = tempDir() + QStringLiteral("/");
        bool abriu = false;
        f.mostraComposer = [&](TfrmEmailPadrao2&) { abriu = true; };
        EXPECT_FALSE(f.enviaTexto());
        EXPECT_FALSE(abriu);
        ASSERT_EQ(d->textos().size(), 1);
        // The message is checked by line position. QStringList::value gives an empty string past
        // the end, so a shorter message fails the comparison instead of crashing.
        const QStringList linhas = d->textos().first().split(QLatin1Char('\n'));
        EXPECT_EQ(linhas.value(0), QStringLiteral("O arquivo exportado abaixo..."));
        EXPECT_EQ(linhas.value(4), QStringLiteral("O limite de envio por arquivo é de 2000000 Kb (2Mb), este arquivo "
                                                  "ultrapassa este tamanho"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^O tamanho deste arquivo é de \\d{7,} Kb\\.$")).match(linhas.value(9)).hasMatch());
        EXPECT_TRUE(QDir(tempDir()).entryList({QStringLiteral("ZK*.txt")}).isEmpty()) << "the attachment is removed";
    }
    d->mostrados.clear();
    {
        TfrmEmailPadrao2 c(nullptr, QStringLiteral("Listagem"), dm.get());
        c.prepara();
        const QString grande = tempDir() + QStringLiteral("/grande.bin");
        QFile g(grande);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // One byte over the limit; resize sets the length without the test having to write the
        // content.
        g.resize(10000001);
        g.close();
        c.insereArquivo(grande);
        EXPECT_TRUE(c.mmAnexos->toPlainText().isEmpty());
        ASSERT_EQ(d->mostrados.size(), 1);
        EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("10000000 Kb (10Mb)")));

        d->mostrados.clear();
        // With an origin and a recipient present, the first envia stops at the empty subject. Once
        // the recipient is cleared the second stops there, although the subject is still empty, so
        // the recipient is checked first.
        c.EdtOrigem->setText(QStringLiteral("CLINICA"));
        c.edtAssunto->clear();
        EXPECT_FALSE(c.envia());
        c.edtEmailDestinatario->clear();
        EXPECT_FALSE(c.envia());
        EXPECT_EQ(d->textos(), (QStringList{QStringLiteral("Favor informar o assunto"),
                                            QStringLiteral("O destinatário não possui um email.\nConfigure-o no cadastro de clientes")}));
    }
    EXPECT_TRUE(servidor->mensagens().isEmpty());
    // No login either: the refusals come before the server is asked for anything.
    EXPECT_EQ(servidor->logins(), 0);
}

// Without an installation key the password is not stored: the composer asks
// for it at the first send of the run and not again; one stored by an older
// version under the key every copy knew is used once, dropped from the
// parameters, and the operator is told.
TEST_F(EmailTest, WithoutAnInstallationKeyThePasswordIsAskedOnceARun)
{
    inst.remove(QStringLiteral("ChaveSenhaEmail"));
    SenhaEmail::esquece();
    const auto senhaGuardada = [&] {
        return zk::data::Sql::value(
            dm->dbTolvane(), QStringLiteral("SELECT EMAIL_USUARIO_PASSWORD FROM PARAMETROS_GERAIS"));
    };
    // Sealed directly with SeloSenha under a fixed key, past protege, to get a row in the older
    // form.
    exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMAIL_USUARIO_PASSWORD = :S"),
        { { QStringLiteral("S"), SeloSenha::sela(kSenha, QStringLiteral("Zorvik.SenhaEmail.2026")) } });
    zktest::DialogosGuard d;
    int perguntas = 0;
    // Builds a new composer per call, so a password that survives between calls must be held
    // outside the window. A nullopt answer stands for cancelling the prompt.
    const auto envia = [&](const std::optional<QString>& resposta) {
        TfrmEmailPadrao2 c(nullptr, QStringLiteral("Listagem"), dm.get());
        c.pedeSenha = [&]() {
            ++perguntas;
            return resposta;
        };
        c.prepara();
        c.EdtOrigem->setText(QStringLiteral("CLINICA"));
        c.edtAssunto->setText(QStringLiteral("Assunto"));
        return c.envia();
    };
    // The answer would be a cancel, yet the send succeeds: the stored password was used and the
    // prompt never ran.
    EXPECT_TRUE(envia(std::nullopt)) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(perguntas, 0);
    EXPECT_TRUE(d->textos().first().contains(QStringLiteral("qualquer cópia do programa")))
        << d->textos().first().toStdString();
    EXPECT_TRUE(senhaGuardada().toString().isEmpty());

    SenhaEmail::esquece(); // the next run
    d->mostrados.clear();
    EXPECT_FALSE(envia(std::nullopt)) << "cancelled";
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(envia(kSenha)) << d->textos().join(u'|').toStdString();
    EXPECT_TRUE(envia(std::nullopt)) << "kept for the run";
    // One prompt for the cancelled send and one for the answered send; a cancel is not remembered,
    // a password that worked is.
    EXPECT_EQ(perguntas, 2);
    // Three successful sends with two messages each, main and confirmation; the cancelled one adds
    // none.
    EXPECT_EQ(servidor->mensagens().size(), 6);
    EXPECT_TRUE(senhaGuardada().toString().isEmpty());
}
