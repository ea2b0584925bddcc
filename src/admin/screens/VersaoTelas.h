#pragma once
// The version history window `TfrmVersaoAlteracoes` and the update download
// window `TfrmDownloadKuvr`, over VersaoSistema. The history shows the
// maker's version list and marks the installed version outdated; its
// "&Atualizar" opens the download, which saves the update archive where the
// user chooses, kept only when its digest matches. The program never opens or
// runs the archive: the user installs it. A list that cannot be fetched
// leaves the memo empty; a failed download shows "Falha no Download da
// atualização." and the window stays open. instalaVerificacaoVersao fills
// the login dialog's hooks with these.

#include "admin/VersaoSistema.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TDMBase;

namespace VersaoTelas {
// The list through the program's HTTP client, saved in the temporary folder.
// A list that cannot be read is shown to the user with `avisaFalha` (the
// screens he opened), and gives an unread list. `espera` is the wait text
// meanwhile (empty: the caller shows its own).
VersaoSistema::Lista leLista(TDMBase& dm, bool avisaFalha = true,
                             const QString& espera = QStringLiteral("Buscando informações da versão..."));
void instalaVerificacaoVersao();
} // namespace VersaoTelas

class TfrmVersaoAlteracoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVersaoAlteracoes(TDMBase& dm, QWidget* parent = nullptr);
    // Reads the list (or takes it, in tests) and shows it.
    void mostraLista(const VersaoSistema::Lista& lista);
    void atualiza();

    QLabel* lVersao;
    QPlainTextEdit* mVersao;
    QLabel* pMensVersaoDesatualizada;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    VersaoSistema::Lista m_lista;
    bool m_lida = false;
};

class TfrmDownloadKuvr : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDownloadKuvr(TDMBase& dm, QWidget* parent = nullptr);
    QString VersaoAtual;
    // The save dialog (a test gives the name); empty: cancelled.
    std::function<QString(const QString& proposto)> escolheArquivo;
    void mostraLista(const VersaoSistema::Lista& lista);
    void baixa();

    QPlainTextEdit* mVersao;
    QProgressBar* pbprogresso;
    QLabel* lblStatus;
    QPushButton* btnBaixar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    VersaoSistema::Lista m_lista;
    bool m_lida = false;
};
