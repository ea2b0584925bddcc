#pragma once
// The digital certificate registry `TfrmCertificado` (CERTIFICADO_DIGITAL):
// the list ("Listagem"), one certificate's data ("Manutenção"), the reading
// of a PFX file with its password, and, as the event panel's picker, the
// "&Seleção" that hands the chosen certificate to TDMBase's selection.
// Opened through the opener registry; the rules are in
// esocial/CertificadoDigital.h. A wrong password or a damaged file is shown
// and nothing of it is kept.

#include "esocial/CertificadoDigital.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmCertificado : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCertificado(TDMBase& dm, QWidget* parent = nullptr);

    // Picker: "&Seleção" shown.
    void mostraSelecao(bool visivel);
    // The certificate chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }
    bool editando() const { return m_editando; }

    // The file dialog "Carregar Certificado" and the masked password prompt
    // (tests replace them); empty when cancelled.
    std::function<QString()> escolheArquivo;
    std::function<std::optional<QString>(const QString& descricao)> pedeSenha;

    // Buttons, as the operator presses them.
    void inclui();
    void grava();
    void elimina();
    void seleciona();
    void leCertificado();

    QTabWidget* pcCertificado = nullptr;
    QTableWidget* dbgCertificados = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtDtCadastro = nullptr;
    QLineEdit* edtCaminho = nullptr;
    QLineEdit* edtVencimento = nullptr;
    QListWidget* lbDados = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbSeleciona = nullptr;
    QPushButton* bbLeCertificado = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega(int idAtual = 0);
    void mostraAtual();
    void mostraDados(const QString& senha);
    void habilita();
    int idAtual() const;

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    std::vector<eSocial::CertificadoDigital> m_lista;
    eSocial::CertificadoDigital m_atual;
    bool m_editando = false;
    bool m_carregado = false;
};

void registraCertificado();
