#pragma once
// The database backup screen `TFrmBackupRestore`: collects the server, the
// database path and the backup folder or file, runs BackupRegras::executa
// under the wait window and shows the service's log and the outcome. Only
// the backup is offered; the restore stays with the rules and the tools.
// Opened modally through the opener registry (TelasManutencao).
//
// A failing backup (service error, folder that cannot be made) shows its
// message and the log; nothing here throws.

#include <QDialog>

#include <functional>

class TDMBase;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class TFrmBackupRestore : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBackupRestore(TDMBase& dm, QWidget* parent = nullptr);
    ~TFrmBackupRestore() override;

    // The folder picker; tests replace it. Gets the current field, returns
    // the chosen folder or an empty text; an empty hook restores the dialog.
    using EscolhePasta = std::function<QString(QWidget* parent, const QString& atual)>;
    static void setEscolhePasta(EscolhePasta escolhe);

    void EdtBackupChange();
    void BitBtn1Click();
    void btnExecutarClick();

    // The service user and password (hidden fields' sources).
    QString usuario;
    QString senha;

private:
    void carrega();

    TDMBase& m_dm;
    QTabWidget* m_paginas = nullptr;
    QWidget* TabSheetLog = nullptr;
    QLineEdit* lbEdtServidor = nullptr;
    QLineEdit* lbEdtBanco = nullptr;
    QLineEdit* EdtBackup = nullptr;
    QLineEdit* lbEdtUsuario = nullptr;
    QLineEdit* lbEdtSenha = nullptr;
    QComboBox* cmbTipoBanco = nullptr;
    QRadioButton* rdBackup = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnExecutar = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};
