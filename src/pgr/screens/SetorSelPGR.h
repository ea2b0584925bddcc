#pragma once
// The sector picker of a new GHE, `TfrmEPIPlanilhaCadSelSetor` ("PGR -
// Seleção do Setor"): a sector code with its description, the client-sector
// registry behind "Setores Cadastrados" (or the Right arrow in the code),
// and "&Seleciona" accepting only a sector the client has in use.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class TDMBase;

class TfrmEPIPlanilhaCadSelSetor : public QDialog {
    Q_OBJECT
public:
    TfrmEPIPlanilhaCadSelSetor(TDMBase& dm, int idCliente, QWidget* parent = nullptr);

    // The sector chosen; 0 before "&Seleciona".
    int setor() const { return m_setor; }
    void seleciona();
    // Opens the client-sector registry; a sector it gives goes into the box.
    void setoresCadastrados();

    // The registry's pick; empty: the registry itself.
    std::function<int()> escolheNoCadastro;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraDescricao();

    TDMBase& m_dm;
    int m_cliente = 0;
    int m_setor = 0;
    QLineEdit* edtSetor = nullptr;
    QLabel* lDescricao = nullptr;
};
