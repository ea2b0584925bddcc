#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the web clients. It runs
// on its own thread (the clients block the test's thread) and answers each
// request with what the test's handler returns; a handler may also hold the
// answer back, to test time-outs.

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
    int atrasoMs = 0;       // wait before answering
    bool semResposta = false; // never answer (the client must time out)
};

class ServidorHttpTeste : public QThread {
public:
    using Tratador = std::function<RespostaHttp(const PedidoHttp&)>;

    explicit ServidorHttpTeste(Tratador tratador);
    ~ServidorHttpTeste() override;

    quint16 porta() const { return m_porta; }
    QString base() const; // "http://127.0.0.1:<port>/"
    QList<PedidoHttp> pedidos() const;

protected:
    void run() override;

private:
    Tratador m_tratador;
    quint16 m_porta = 0;
    mutable QMutex m_mutex;
    QList<PedidoHttp> m_pedidos;
    QMutex m_inicio;
    bool m_pronto = false;
};

} // namespace zktest
