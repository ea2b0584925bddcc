#pragma once
// The texts exchanged with the eSocial web services: the batch envelope
// around one signed event, the query and download requests, the SOAP bodies
// and actions of the WSDLs, and the answers read into the engine's result.
//
// Builders validate what they build against its schema; readers parse with
// the safe options (no DTD, no entities, no network), take only elements of
// the eSocial namespaces (any version under http://www.esocial.gov.br/) and
// raise ErroESocial with the answer's code and occurrences when the service
// refused the request. A batch query answering that the batch itself was
// refused is an answer, not a failure (`loteRecusado`).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zk::esocial {

// One event in an answer.
struct RetornoEvento {
    QString id;
    QString recibo;
    int codigo = 0;
    QString mensagem;
    QString status; // "AUTORIZADO" or "REJEITADO"
    QStringList ocorrencias;
};

// What every operation answers (the slots the event panel reads).
struct RetornoESocial {
    QString protocolo;
    QString mensagem;
    int statusLote = 0; // cdResposta of the batch
    int tempoEstimado = 0; // seconds, while in process
    QString idLote;
    QByteArray xmlEnviado;
    QByteArray xmlRetornado;
    QList<RetornoEvento> eventos;
    QStringList ocorrencias; // the batch's, when it was refused as a whole

    bool emProcessamento() const { return statusLote == 101; }
    // The batch refused as a whole (a 4xx code of the batch query): the
    // government's verdict on it, with no events.
    bool loteRecusado() const { return statusLote >= 400 && statusLote < 500; }
};

// Inscription type and number of an employer or transmitter as the
// services take them: "1" and the CNPJ (the root when `raiz`), or "2" and
// the CPF. Raises for a number of another size.
struct Inscricao {
    int tipo = 0;
    QString numero;
};
Inscricao inscricao(const QString& cpfCnpj, bool raiz, const QString& quem);

// The services and their SOAP actions (from the WSDLs).
enum class Servico { Envio, Consulta, DownloadPorId, DownloadPorRecibo };
QByteArray acaoSoap(Servico s);

// The batch (grupo 2: non-periodic events) with the signed event embedded
// byte for byte; validated against the batch schema.
QByteArray loteEventos(const QByteArray& eventoAssinado, const QString& idEvento, const Inscricao& empregador,
    const Inscricao& transmissor, const QString& pastaEsquemas, int grupo = 2);
// The event's text without its XML declaration (what goes into the batch).
QByteArray semDeclaracao(const QByteArray& xml);

QByteArray corpoEnvio(const QByteArray& lote);
QByteArray corpoConsulta(const QString& protocolo, const QString& pastaEsquemas);
// Unsigned download requests (they are signed before the body is made).
QByteArray pedidoDownload(Servico s, const Inscricao& empregador, const QString& chave);
QByteArray corpoDownload(Servico s, const QByteArray& pedidoAssinado);

// Answers (the whole SOAP envelope as received).
RetornoESocial leRetornoEnvio(const QByteArray& soap, qint64 limite);
RetornoESocial leRetornoConsulta(const QByteArray& soap, qint64 limite);
RetornoESocial leRetornoDownload(const QByteArray& soap, qint64 limite);

} // namespace zk::esocial
