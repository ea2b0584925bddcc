#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the web clients. It runs
// on its own thread (the clients block the test's thread) and answers each
// request with what the test's handler returns; a handler may also hold the
// answer back, to test time-outs. Given a certificate and its key it speaks
// https instead.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

#include <functional>

namespace zktest {

struct PedidoHttp {
    QByteArray metodo;
    QByteArray caminho; // path and query
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    QByteArray cabecalho(const QByteArray& nome) const;
};

struct RespostaHttp {
    int status = 200;
    QByteArray corpo;
    QByteArray tipo = QByteArrayLiteral("application/json");
    QList<QPair<QByteArray, QByteArray>> cabecalhos; // more header lines (Location, ...)
    int atrasoMs = 0;       // wait before answering
    bool semResposta = false; // never answer (the client must time out)
};

class ServidorHttpTeste : public QThread {
public:
    using Tratador = std::function<RespostaHttp(const PedidoHttp&)>;

    explicit ServidorHttpTeste(Tratador tratador);
    // An https server with this certificate and private key (PEM).
    ServidorHttpTeste(Tratador tratador, QByteArray certificadoPem, QByteArray chavePem);
    ~ServidorHttpTeste() override;

    quint16 porta() const { return m_porta; }
    QString base() const; // "http://127.0.0.1:<port>/" ("https://..." with a certificate)
    QList<PedidoHttp> pedidos() const;

protected:
    void run() override;

private:
    Tratador m_tratador;
    QByteArray m_certificado;
    QByteArray m_chave;
    quint16 m_porta = 0;
    mutable QMutex m_mutex;
    QList<PedidoHttp> m_pedidos;
    QMutex m_inicio;
    bool m_pronto = false;
};

} // namespace zktest
