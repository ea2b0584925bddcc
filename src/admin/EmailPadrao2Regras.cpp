/*
 * Gathers what the e-mail composer needs from the database, builds the message texts and hands one
 * message to the SMTP client. leConfiguracao collects the server settings and the operator's
 * defaults into the Configuracao that enviar later turns into SmtpSettings. The destination
 * functions read either agreements or active clients, picked by the same flag, and the text
 * functions put a message together as a list of lines joined with line feeds. Nothing is kept
 * between calls: the connection, the settings and the Envio all come from the caller.
 */
#include "admin/EmailPadrao2Regras.h"

#include "admin/SenhaEmail.h"
#include "core/GeralLookups.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace EmailPadrao {

using zk::data::Connection;
using zk::data::Sql::rows;

QString chaveSemCriptografiaLocal()
{
    return QStringLiteral("SmtpSemCriptografiaLocal");
}

// Merges two sources: the global parameters give server, port and user, the operator's row gives
// sender, standard text and export type. Either row may be absent, and its fields then keep the
// defaults of Configuracao, such as port 465 and empty texts.
Configuracao leConfiguracao(Connection& c, int idEmpresa, int idUsuario)
{
    Configuracao cfg;
    const ParametrosGerais g = ParametrosGerais::le(c);
    if (g.existe()) {
        cfg.servidor = g.EMAIL_USUARIO_DOMINIO().trimmed();
        cfg.porta = g.EMAIL_PORTA(465);
        cfg.usuario = g.EMAIL_USUARIO_ID().trimmed();
    }
    // One call fills two fields: the password is returned and the notice for the operator is
    // written through the pointer.
    cfg.senha = Geral::SenhaEmailSmtp(c, &cfg.avisoSenha);
    if (const ParametrosUsuario p = ParametrosUsuario::le(c, idEmpresa, idUsuario); p.existe()) {
        cfg.remetente = p.EMAIL_REMETENTE().trimmed();
        cfg.textoPadrao = p.EMAIL_TEXTO_PADRAO();
        // Null and empty are different here: an empty but non-null text still counts as a standard
        // message, so test this flag and not isEmpty().
        cfg.temTextoPadrao = !cfg.textoPadrao.isNull();
        cfg.tipoExportacao = p.TIPO_EXPORTACAO_EMAIL();
    }
    return cfg;
}

int tipoExportacao(Connection& c, int idEmpresa, int idUsuario)
{
    return ParametrosUsuario::le(c, idEmpresa, idUsuario).TIPO_EXPORTACAO_EMAIL();
}

// Both queries select name, address and id in that order, so one loop can fill Destino from
// either; keep the column order the same when changing one of them.
QVector<Destino> destinos(Connection& c, bool convenios)
{
    const QString sql = convenios
                            ? QStringLiteral("SELECT RAZAO_SOCIAL, E_MAIL, ID_CONVENIO FROM CONVENIOS "
                                             "WHERE ID_EMPRESA = 1 ORDER BY RAZAO_SOCIAL")
                            : QStringLiteral("SELECT RAZAO_SOCIAL, E_MAIL, ID_CLIENTE FROM CLIENTE "
                                             "WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL");
    QVector<Destino> out;
    for (const QSqlRecord& r : rows(c, sql))
        out.append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed().toLower(), r.value(2).toInt()});
    return out;
}

// Gives an empty string when the name is not found, when the row has no address and, for clients,
// when the client is not active. The address is trimmed and lower-cased as in destinos, so both
// give the same text for one row.
QString emailDestino(Connection& c, const QString& razaoSocial, bool convenios)
{
    if (convenios) {
        const auto r = rows(c,
                            QStringLiteral("SELECT FIRST 1 E_MAIL FROM CONVENIOS WHERE ID_EMPRESA = 1 AND "
                                           "RAZAO_SOCIAL = :R"),
                            {{QStringLiteral("R"), razaoSocial}});
        return r.empty() ? QString() : r.front().value(0).toString().trimmed().toLower();
    }
    // A client is found in two steps, name to code and then code to address; the ATIVO filter is
    // applied in the second, so a known but inactive client also ends up with no address.
    const Geral::Linha codigo = Geral::RetornaCodigoCliente(c, razaoSocial);
    if (!codigo.achou())
        return {};
    const auto r = rows(c, QStringLiteral("SELECT E_MAIL FROM CLIENTE WHERE ID_CLIENTE = :ID AND ATIVO = 'S'"),
                        {{QStringLiteral("ID"), codigo.inteiro()}});
    return r.empty() ? QString() : r.front().value(0).toString().trimmed().toLower();
}

// Without a CLINICA row for the company the message is still built, with the company's fields left
// blank.
QString mensagemPadrao(Connection& c, int idEmpresa, const QString& titulo)
{
    const auto r = rows(c,
                        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE "
                                       "FROM CLINICA WHERE ID_EMPRESA = :E"),
                        {{QStringLiteral("E"), idEmpresa}});
    QString razao, endereco, bairro, cep, estado, telefone;
    int cidade = 0;
    if (!r.empty()) {
        const QSqlRecord& l = r.front();
        razao = l.value(0).toString().trimmed();
        endereco = l.value(1).toString().trimmed();
        bairro = l.value(2).toString().trimmed();
        cep = l.value(3).toString().trimmed();
        cidade = l.value(4).toInt();
        estado = l.value(5).toString().trimmed();
        telefone = l.value(6).toString().trimmed();
    }
    const QString nomeCidade = Geral::RetornaNomeCidade(c, cidade, estado).trimmed();
    // The postcode is cut from both ends, so it prints the same with or without its hyphen:
    // "01310100" and "01310-100" both give "01310-100".
    const QStringList linhas = {
        QString(), QString(), QStringLiteral("Segue anexo ") + titulo.toUpper(), QString(), QString(),
        QStringLiteral("Atenciosamente"), QString(), QString(), QStringLiteral("Departamento de Suporte"), razao,
        endereco + QStringLiteral(" - ") + bairro,
        cep.left(5) + QLatin1Char('-') + cep.right(3) + QLatin1Char(' ') + nomeCidade + QLatin1Char('-') + estado,
        QString(), QString(), QStringLiteral("Fone: ") + telefone,
    };
    return linhas.join(QLatin1Char('\n'));
}

// The split also yields an empty last piece after a closing semicolon; dropping blank pieces keeps
// it from becoming a recipient.
QStringList separa(const QString& enderecos)
{
    QStringList out;
    for (const QString& a : enderecos.split(QLatin1Char(';'))) {
        const QString t = a.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

namespace {
// Gives zero, one or two lines, so a body without copies gets no empty label. The blank test
// trims, but the text is shown as it was typed.
QStringList copiasLinhas(const QString& copias, const QString& ocultas)
{
    QStringList l;
    if (!copias.trimmed().isEmpty())
        l << QStringLiteral("Com Cópia: ") + copias;
    if (!ocultas.trimmed().isEmpty())
        l << QStringLiteral("Com Cópia Oculta: ") + ocultas;
    return l;
}
} // namespace

// Splitting the message and joining it again with the same character leaves its own line breaks
// unchanged. The four empty entries in front become four line feeds before its first line.
QString corpoPrincipal(const QString& mensagem, const QString& copias, const QString& copiasOcultas)
{
    QStringList l = {QString(), QString(), QString(), QString()};
    l += mensagem.split(QLatin1Char('\n'));
    l << QString() << QString() << QString();
    l += copiasLinhas(copias, copiasOcultas);
    l << QString() << QStringLiteral("---------NÃO É NECESSÁRIO RESPONDER ESTE-----------") << QString() << QString()
      << QString();
    return l.join(QLatin1Char('\n'));
}

// The date and the time are separate arguments: only the day of dataAtual is printed, and the
// "Hora: " line comes from hora.
QString corpoSecundario(const QString& enviadoPara, const QString& assunto, const QString& mensagem,
                        const QString& copias, const QString& copiasOcultas, const QDateTime& dataAtual,
                        const QTime& hora)
{
    QStringList l = {QString(), QString(),
                     QStringLiteral("E-MAIL INFORMATIVO GERADO PELO VELMORAWORK PARA SIMPLES CONFERÊNCIA"), QString(),
                     QString(), QString()};
    l << QStringLiteral("Enviado para: ") + enviadoPara << QStringLiteral("Assunto: ") + assunto
      << QStringLiteral("Data: ") + dataAtual.date().toString(QStringLiteral("dd/MM/yyyy"))
      << QStringLiteral("Hora: ") + hora.toString(QStringLiteral("hh:mm:ss")) << QString()
      << QStringLiteral("MENSAGEM:") << QString();
    l += mensagem.split(QLatin1Char('\n'));
    l << QString();
    l += copiasLinhas(copias, copiasOcultas);
    l << QString() << QStringLiteral("-----NÃO É NECESSÁRIO RESPONDER ESTE-----") << QString() << QString();
    return l.join(QLatin1Char('\n'));
}

QString assuntoConfirmacao(const QDate& hoje)
{
    return QStringLiteral("VELMORAWORK - SIMPLES CONFIRMAÇÃO") + hoje.toString(QStringLiteral("dd/MM/yyyy"));
}

QString mensagemTamanho(const QString& caminho, qint64 tamanho, const QString& limite)
{
    return QStringList{QStringLiteral("O arquivo exportado abaixo..."), caminho,
                       QStringLiteral("é muito grande para ser enviado via email."), QString(),
                       QStringLiteral("O limite de envio por arquivo é de ") + limite
                           + QStringLiteral(", este arquivo ultrapassa este tamanho"),
                       QString(), QStringLiteral("Você pode compactá-lo em volumes e então enviá-lo pelo outlook ou "),
                       QStringLiteral("pelo seu programa gerenciador de email predileto"), QString(),
                       QStringLiteral("O tamanho deste arquivo é de ") + QString::number(tamanho) + QStringLiteral(" Kb.")}
        .join(QLatin1Char('\n'));
}

// Translates the settings and the Envio into the client's own types and makes one send attempt.
// The tipo of the Envio is not looked at here, so main and confirmation messages go out the same
// way.
bool enviar(const Configuracao& cfg, const Envio& e, QString* motivo)
{
    zk::net::SmtpSettings s;
    s.host = cfg.servidor;
    s.port = cfg.porta;
    s.user = cfg.usuario;
    s.password = cfg.senha;
    // Only a test server on this machine may be spoken to without TLS.
    if (Instalacao::valorBool(chaveSemCriptografiaLocal(), false) && zk::net::isLoopbackHost(cfg.servidor)) {
        // Both conditions are needed: with the setting on but a remote host, or a local host with
        // the setting off, the security mode stays at the default of SmtpSettings.
        s.security = zk::net::SmtpSecurity::Plain;
        s.allowPlainOnLoopback = true;
    }
    zk::net::MailMessage m;
    m.fromAddress = e.remetente;
    m.fromName = e.remetente;
    m.readReceipt = true;
    m.to = e.destinatarios;
    m.cc = e.copias;
    m.bcc = e.copiasOcultas;
    m.subject = e.assunto;
    m.body = e.corpo;
    for (QString a : e.anexos) {
        // The loop works on a copy of each path, so the line breaks are stripped without touching
        // the caller's list. They must go before the isFile() test, which would otherwise look for
        // a name containing them.
        a.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (!a.trimmed().isEmpty() && QFileInfo(a).isFile())
            m.attachments.append({a, {}});
    }
    // motivo may be null, and it is written only on failure, so a caller must not read it after a
    // successful send.
    const zk::net::SmtpResult r = zk::net::SmtpClient().send(s, m);
    if (!r.ok && motivo)
        *motivo = r.errorText;
    return r.ok;
}

} // namespace EmailPadrao
