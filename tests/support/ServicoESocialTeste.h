#pragma once
// A stand-in for the eSocial web services, for the engine's tests: HTTPS on
// 127.0.0.1 (OpenSSL) that demands a client certificate of the test's CA,
// checks each request (SOAP action, the batch, query or download request
// against its schema, each event against its schema and its signature with
// xmlsec) and plays the scripted answers of each service in turn.
//
// A request that fails a check is answered with a SOAP fault naming the
// problem, and recorded with it. The service stops with its destructor.

#include "support/CertificadosTeste.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace zktest {

class ServicoESocialTeste {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo; // the whole body
        int atrasoMs = 0; // wait before answering
    };
    struct Pedido {
        QByteArray acao;
        QByteArray corpo;
        QList<QByteArray> eventos; // the events of a batch, as received
        QStringList problemas;
    };
    struct EventoRetorno {
        QString id;
        int codigo = 201;
        QString descricao = QStringLiteral("Sucesso.");
        QString recibo;
        QStringList ocorrencias; // "codigo|descricao"
    };

    ServicoESocialTeste(
        const CertificadoEmitido& servidor, const QByteArray& caClientesPem, const QString& pastaEsquemas);
    ~ServicoESocialTeste();
    ServicoESocialTeste(const ServicoESocialTeste&) = delete;
    ServicoESocialTeste& operator=(const ServicoESocialTeste&) = delete;

    QString url(const QString& caminho) const;
    // Answers for the action, played in order (then the default: HTTP 500).
    void roteiro(const QByteArray& acao, const QList<Resposta>& respostas);
    // Answers computed from each request that passed its checks, used when no
    // scripted answer is left (a long-running stand-in for walks by hand).
    using Responde = std::function<Resposta(const Pedido&)>;
    void respondeCom(Responde r);
    QList<Pedido> pedidos() const;

    // Answer bodies as the services write them.
    static QByteArray soap(const QByteArray& corpo);
    static QByteArray retornoEnvio(
        int codigo, const QString& descricao, const QString& protocolo, const QStringList& ocorrencias = {});
    // `ocorrencias` ("codigo|descricao") are the batch's, for a batch refused
    // as a whole.
    static QByteArray retornoConsulta(int codigo, const QString& descricao, const QString& protocolo,
        const QList<EventoRetorno>& eventos, int tempoEstimado = 0, const QStringList& ocorrencias = {});
    static QByteArray retornoDownload(int codigo, const QString& descricao, const QList<EventoRetorno>& arquivos);
    static QByteArray falha(const QString& codigo, const QString& texto);

private:
    void atende();
    void trata(int fd);
    Resposta responde(Pedido& p);

    void* m_ctx = nullptr; // SSL_CTX
    int m_escuta = -1;
    int m_porta = 0;
    QString m_pastaEsquemas;
    QByteArray m_caPem;
    std::atomic<bool> m_para { false };
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QMap<QByteArray, QList<Resposta>> m_roteiro;
    Responde m_responde;
    QList<Pedido> m_pedidos;
};

} // namespace zktest
