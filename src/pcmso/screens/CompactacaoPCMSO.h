#pragma once
// "Compactacao do PCMSO": one client or every client ("Todos") and
// "&Confirma", which deletes the groups without functions and merges the
// duplicate single-agent groups of each sector (CompactacaoPCMSO::executa).
// The program's selected client follows the combo and is restored when the
// screen closes. Enter moves to the next control, Esc to the one before.

#include <QDialog>

class TDMBase;
class QComboBox;
class QPushButton;

class TfrmCompactacaoPCMSO : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompactacaoPCMSO(TDMBase& dm, QWidget* parent = nullptr);

    QComboBox* cbCliente;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    // "&Confirma": true when the run committed.
    bool confirma();
    void done(int r) override;

protected:
private:
    TDMBase& m_dm;
    int m_clienteAoAbrir;
};
