#pragma once
// A running copy of the program for the single-instance tests: it holds
// the lock and listens on the socket in a thread of its own, as another
// process would, and closes when asked unless told to stay. A decisor, when
// given, answers the requests as the program's own would (in that thread).
//
//     zktest::CopiaRodando rodando(pasta);
//     rodando.inicia();          // returns once the copy holds the lock
//     ... rodando.pedido ...     // it was asked to close

#include "platform/os/InstanciaUnica.h"

#include <QThread>

#include <atomic>

namespace zktest {

class CopiaRodando : public QThread {
public:
    explicit CopiaRodando(QString pasta, bool fechaQuandoPedido = true, InstanciaUnica::Decisor decisor = {})
        : m_pasta(std::move(pasta))
        , m_fecha(fechaQuandoPedido)
        , m_decisor(std::move(decisor))
    {
    }
    std::atomic<bool> pronta { false };
    std::atomic<bool> pedido { false };
    // The socket it listens on, and whether it does (set before pronta).
    QString nome;
    bool escutando = false;

    void inicia()
    {
        start();
        while (!pronta)
            QThread::msleep(5);
    }

protected:
    void run() override
    {
        InstanciaUnica i(m_pasta);
        i.adquire();
        i.defineDecisor(m_decisor);
        nome = i.nomeServidor();
        escutando = i.escutando();
        QObject::connect(&i, &InstanciaUnica::fechamentoPedido, &i, [this] {
            pedido = true;
            if (m_fecha)
                quit();
        });
        pronta = true;
        exec();
    }

private:
    QString m_pasta;
    bool m_fecha;
    InstanciaUnica::Decisor m_decisor;
};

} // namespace zktest
