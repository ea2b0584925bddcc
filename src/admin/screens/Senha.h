#pragma once
// The login dialog `TfrmSenha` ("Acesso Ao Sistema"): nickname and password
// checked against the stored hash (Operadores::verifica), three failed tries
// at most, and on success the operator's identity and rights string in
// TDMBase. A cancelled or third failed try restores the operator logged in
// before (change of operator) or, at the first login, asks the program to
// end (encerraPrograma()); the dialog itself never ends the process. The
// start-up and the change of operator show it.
//
// "&Checar Atualizações" first tests the internet connection, then, under
// the wait text "Checando atualizações... ", compares the maker's version
// list with this build; the internet test, fetching the list and the download
// window are hooks the version-check screens install (without a list hook
// the check reports that it failed).

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TDMBase;

namespace VerificacaoVersao {
// The wait text while the list is fetched.
extern const QString kEsperaChecagem;
// Text of the version list, or nullopt when it could not be fetched.
using BaixaLista = std::function<std::optional<QString>()>;
using AbreDownload = std::function<void(const QString& versaoOferecida)>;
using TestaInternet = std::function<bool()>;
void instalaBaixaLista(BaixaLista f);
void instalaTestaInternet(TestaInternet f); // none installed: not tested
void instalaAbreDownload(AbreDownload f);

// Characters 8 to 27 of the list's first line.
QString versaoOferecida(const QString& primeiraLinha);
// The digits of a version text as a number (0 when none).
qint64 numero(const QString& versao);
// The check behind the button: messages through the dialog service.
void checa(const QString& versaoInstalada);
} // namespace VerificacaoVersao

class TfrmSenha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSenha(TDMBase& dm, QWidget* parent = nullptr);

    // Operator logged in before the dialog opened (the main window keeps it).
    int IdUsuario_Anterior = 0;
    // The login is the SUPERVISOR's: the main window shows what that login shows.
    bool LoginMestre = false;
    bool FoiCancelado = false;
    int Tentativas = 0;
    // The first login was cancelled or failed three times: the program ends.
    bool encerraPrograma() const { return m_encerra; }

    QLineEdit* dbeUsuario;
    QLineEdit* dbeSenha;
    QPushButton* bbOk;
    QPushButton* bbChecar;
    QPushButton* LMDButton1;
    QLabel* lVersao;

    // "&Ok": the checks of closing.
    void confirma();
    // The close button.
    void cancela();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void restaura();
    void falhou(QLineEdit* foco);

    TDMBase& m_dm;
    int m_idEmpresaAntiga = 0;
    QString m_razaoAntiga;
    QString m_nomeAntigo;
    QString m_chaveAntiga;
    bool m_encerra = false;
    bool m_fechando = false;
};
