#pragma once
// The adjustment tool's main window: its start-up (settings, the running
// copy of the main program, the connection) and the button "Processar
// Ajustes". Closing the window writes nothing and ends no other process.

#include <QString>
#include <QWidget>

#include <memory>

class InstanciaUnica;
class QPushButton;

namespace zk::data {
class Connection;
}

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        QString pastaUsuario; // the per-user folder
        int esperaCopiasMs = 15000; // how long a running copy has to close
        int esperaRespostaMs = 300000; // how long its operator has to answer
    };
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Settings, running copy, connection. False when the tool must end: the
    // messages were shown and nothing was opened.
    bool inicia(const Opcoes& opcoes);
    zk::data::Connection* conexao() const { return m_conn.get(); }
    bool processando() const { return m_processando; }

    QPushButton* BitBOk = nullptr;
    QPushButton* bbFecha = nullptr;

signals:
    // The run ended the tool's work (done, or nothing to do): the program ends.
    void encerra();

public slots:
    void BitBOkClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::unique_ptr<InstanciaUnica> m_instancia;
    std::unique_ptr<zk::data::Connection> m_conn;
    bool m_processando = false;
};
