#pragma once
// The connection-settings screen: edits the settings file of the per-user
// folder. The base data module creates it when the file is missing or
// damaged; "&Confirma" checks and writes the file, the close button leaves
// without writing.

#include "core/ConfigBD.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmBDConfiguracao;
}

class TfrmBDConfiguracao : public QDialog {
    Q_OBJECT
public:
    TfrmBDConfiguracao(const ConfigBD& cfg, const QString& arquivo, QWidget* parent = nullptr);
    ~TfrmBDConfiguracao() override;

    // The settings the screen holds (as typed; written only by Confirma).
    ConfigBD configuracao() const;
    bool gravou() const { return m_gravou; }

    void bbGravaClick();
    void rgConnectionTypeChange(int indice);

private:
    void bProcurarClick();

    std::unique_ptr<Ui::TfrmBDConfiguracao> ui;
    QString m_arquivo;
    bool m_gravou = false;
};
