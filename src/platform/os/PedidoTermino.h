#pragma once
// The system asking the program to end (SIGTERM at logout or shutdown, SIGINT
// from a terminal), turned into a Qt signal on the main thread, so the
// program closes the way it closes when another copy asks it to. A signal
// handler may only write to a pipe: the notifier reads it in the event loop.

#include <QObject>

class QSocketNotifier;

class PedidoTermino : public QObject {
    Q_OBJECT
public:
    // Installs the handlers of SIGTERM and SIGINT for the process; one object
    // at a time.
    explicit PedidoTermino(QObject* parent = nullptr);
    ~PedidoTermino() override;
    PedidoTermino(const PedidoTermino&) = delete;
    PedidoTermino& operator=(const PedidoTermino&) = delete;

signals:
    void terminoPedido();

private:
    QSocketNotifier* m_notificador = nullptr;
};
