#pragma once
// One running copy per user: a lock file and a local socket named after the
// per-user folder. The first copy holds the lock and listens; a second copy
// finds the lock taken and may ask the first to close (pedeFechamento). No
// process is ever killed: the running copy closes itself when asked, and
// each copy only ever ends its own process. A lock left by a copy that died
// is taken over.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit InstanciaUnica(const QString& pastaUsuario, QObject* parent = nullptr);
    ~InstanciaUnica() override;

    // True when this copy now holds the lock (and listens for requests).
    bool adquire();
    bool primeira() const { return m_primeira; }
    // Asks the copy holding the lock to close; false when it could not be reached.
    bool pedeFechamento(int esperaMs = 3000);

    QString nomeServidor() const;

signals:
    // Another copy asked this one to close.
    void fechamentoPedido();

private:
    QString m_pasta;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_servidor;
    bool m_primeira = false;
};
