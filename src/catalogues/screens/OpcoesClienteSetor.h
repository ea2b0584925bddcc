#pragma once
// The base of the report option screens that choose a client and one of its
// sectors: "Cliente" and "Setor" (sector "Todos" first, then the client's
// active sectors), a row of buttons ending in "&Fecha". Choosing a client
// makes it the selected client; closing puts back the one selected when the
// screen opened.

#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class QVBoxLayout;
class TDMBase;

class TelaOpcoesClienteSetor : public QDialog {
    Q_OBJECT
public:
    void done(int r) override;

protected:
    // Lays out the client and sector rows under the screen named `nome`.
    TelaOpcoesClienteSetor(TDMBase& dm, const QString& nome, const QString& titulo, QWidget* parent);

    // The stretch, the action button (`texto`, named `nome`) and "&Fecha"
    // (closes the screen); returns the action button.
    QPushButton* linhaBotoes(const QString& texto, const char* nome);
    // Fills the client box with the active clients ("Todos" first when
    // `comTodos`) and binds it to the selected client: the client shown, and
    // each one chosen after, is the selected one. A failure is shown.
    void preencheClientes(bool comTodos);
    // The chosen client's id (0: "Todos").
    int clienteEscolhido() const;
    // Refills the sectors: "Todos", then what `preenche` adds (under the
    // error guard), with "Todos" current.
    void recarregaSetores(const std::function<void()>& preenche);
    // Adds the active sectors of `idCliente` by description; throws on failure.
    void adicionaSetores(int idCliente);

    TDMBase& m_dm;
    int ClienteAtual = 0;
    QVBoxLayout* m_layout = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbSetor = nullptr;
};

// A push button named `nome`.
QPushButton* botaoNomeado(QWidget* pai, const QString& texto, const char* nome);
