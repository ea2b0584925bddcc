#pragma once
// `TfrmContratosClona` ("Contratos - Clonagem"): the source client of the
// listed contract and the active client to copy it onto. "&Confirma"
// refuses a target that has a contract and asks before accepting; the
// chosen client is its output.

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class TDMBase;

class TfrmContratosClona : public QDialog {
    Q_OBJECT
public:
    // `idClienteOrigem`: the listed contract's client.
    TfrmContratosClona(TDMBase& dm, int idClienteOrigem, QWidget* parent = nullptr);

    std::optional<int> saida() const { return m_destino; }
    void confirma();

private:
    TDMBase& m_dm;
    QString m_origem;
    QComboBox* cbDestino;
    QLabel* lCodigoDestino;
    std::optional<int> m_destino;
};
