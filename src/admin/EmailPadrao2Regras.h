#pragma once
// Rules of the e-mail composer: the SMTP settings (global parameters, the
// password opened by Geral::SenhaEmailSmtp), the operator's sender and
// standard message, the destination lists (active clients or health-plan
// agreements), the proposed message, the bodies of the main and of the
// confirmation message, the size messages and the sending of one message.
// No widget here; TfrmEmailPadrao2 and the preview call it.
//
// Reading throws zk::Error / zk::DbError; enviar() never throws and says
// why it failed (the server's reason included, never the password).

#include "platform/data/Connection.h"
#include "platform/net/SmtpClient.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace EmailPadrao {

// Installation setting: plain SMTP towards 127.0.0.1 (test servers only).
QString chaveSemCriptografiaLocal();

struct Configuracao {
    QString servidor;
    int porta = 465;
    QString usuario;
    QString senha; // empty when none is stored or remembered: the sender asks
    QString avisoSenha; // what the operator must be told about the stored password
    QString remetente;   // PARAMETROS.EMAIL_REMETENTE
    QString textoPadrao; // PARAMETROS.EMAIL_TEXTO_PADRAO
    bool temTextoPadrao = false;
    int tipoExportacao = 0; // PARAMETROS.TIPO_EXPORTACAO_EMAIL: 0 PDF, 1 RTF
};

Configuracao leConfiguracao(zk::data::Connection& c, int idEmpresa, int idUsuario);
// The operator's export choice for "Enviar (PDF)"; 0 without a row.
int tipoExportacao(zk::data::Connection& c, int idEmpresa, int idUsuario);

struct Destino {
    QString razaoSocial;
    QString email;
    int id = 0;
};
// Active clients, or the agreements of company 1, by name.
QVector<Destino> destinos(zk::data::Connection& c, bool convenios);
QString emailDestino(zk::data::Connection& c, const QString& razaoSocial, bool convenios);

// The proposed message when the operator has no standard one.
QString mensagemPadrao(zk::data::Connection& c, int idEmpresa, const QString& titulo);

// "a; b;" -> {"a", "b"}
QStringList separa(const QString& enderecos);

QString corpoPrincipal(const QString& mensagem, const QString& copias, const QString& copiasOcultas);
QString corpoSecundario(const QString& enviadoPara, const QString& assunto, const QString& mensagem,
                        const QString& copias, const QString& copiasOcultas, const QDateTime& dataAtual,
                        const QTime& hora);
QString assuntoConfirmacao(const QDate& hoje);

// "O arquivo exportado abaixo..." with the limit text of the caller
// ("2000000 Kb (2Mb)" or "10000000 Kb (10Mb)").
QString mensagemTamanho(const QString& caminho, qint64 tamanho, const QString& limite);

struct Envio {
    QString tipo; // "PRINCIPAL" or "SECUNDARIO"
    QStringList anexos, copias, copiasOcultas, destinatarios;
    QString assunto;
    QString remetente;
    QString corpo;
};
// One message through the settings; the files of `anexos` that no longer
// exist are left out. False with `motivo` when it was not handed over.
bool enviar(const Configuracao& cfg, const Envio& envio, QString* motivo);

} // namespace EmailPadrao
