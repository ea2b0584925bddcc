#pragma once
// The standard risk list `TfrmRiscosPadrao` ("Riscos Padrão"): the agents of
// RISCOS_PADRAO with their eSocial code, letter ("A" for "X"), description
// and category, in the colours of their letters, searched by description.
// "&Seleção", a double click or Enter chooses the agent (saida()) and
// closes; "&Elimina" removes the agent from
// the list without asking, keeping the row number.

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DataGrid;
class PagedQueryModel;
}

class TfrmRiscosPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRiscosPadrao(TDMBase& dm, QWidget* parent = nullptr);

    void seleciona();
    // The agent chosen; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }
    void elimina();

    QLineEdit* mePesquisa;
    zk::grid::DataGrid* dbgRiscos;
    QPushButton* bbSeleciona;
    QPushButton* bbElimina;
    QPushButton* LMDButton1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carrega();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    zk::grid::PagedQueryModel* m_lista;
};
