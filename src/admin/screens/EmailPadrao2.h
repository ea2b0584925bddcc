#pragma once
// The e-mail composer: sends an exported report to a client or a health-plan
// agreement, then a confirmation copy to the operator's own address. The
// preview creates it for one send and shows it modally; the rules (settings,
// lists, bodies, sending) are in EmailPadrao2Regras. A send that fails is
// shown with the server's reason and never reported as sent.

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;

class TfrmEmailPadrao2 : public QDialog {
    Q_OBJECT
public:
    TfrmEmailPadrao2(QWidget* parent, const QString& tituloEmail, TDMBase* dm = nullptr);
    ~TfrmEmailPadrao2() override;

    // While the agreement billing report is open the destinations are the
    // agreements; its screen sets this (it lives in a later library).
    static std::function<bool()> faturamentoConvenioAberto;

    QLineEdit* EdtOrigem = nullptr;
    QLineEdit* edtEmailRemetente = nullptr;
    QComboBox* cbDestino = nullptr;
    QLineEdit* edtEmailDestinatario = nullptr;
    QLineEdit* edtCC = nullptr;
    QLineEdit* EdtBCC = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QPlainTextEdit* mMensagem = nullptr;
    QPlainTextEdit* mmAnexos = nullptr;
    QPushButton* btnAnexo = nullptr;
    QPushButton* bbExclui = nullptr;
    QPushButton* btnEnviar = nullptr;
    QPushButton* LMDButton1 = nullptr;

    int tag() const { return m_tag; }
    // The file dialog of "Inserir arquivo"; replaced by tests.
    std::function<QString()> escolheArquivo;
    // The masked prompt for the SMTP password when none is stored or
    // remembered in this run; nothing when cancelled. Replaced by tests.
    std::function<std::optional<QString>()> pedeSenha;

    void prepara(); // what showing does: settings, destinations, message
    bool envia();   // "Enviar"; true when both messages went
    void insereArquivo(const QString& caminho);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool convenios() const;
    void destinoMudou(int indice);

    TDMBase* m_dm;
    QString m_tituloEmail;
    int m_tag = 0;
    bool m_preparado = false;
};
