#pragma once
// The declaration of absence of risk `TfrmPGR_DeclaracaoAusenciaRisco`
// ("Declaração de Ausência de Riscos") of the selected client: its row is
// created at the first opening, each numbered section (02 to 18) is edited
// by its rich-text key, and the eighteen print options are ticked or
// cleared together. The printed declaration is not laid out yet: its
// button stays disabled.

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TDMBase;

class TfrmPGR_DeclaracaoAusenciaRisco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPGR_DeclaracaoAusenciaRisco(TDMBase& dm, QWidget* parent = nullptr);

    // Opens the editor on item 2..18; any other number does nothing.
    void EdicaoDeclaracao(int item);
    int idDeclaracao() const { return m_id; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    int m_cliente = 0;
    int m_id = 0;
    bool m_aberta = false;
    QLineEdit* edtCliente = nullptr;
    QList<QCheckBox*> m_opcoes;
};
