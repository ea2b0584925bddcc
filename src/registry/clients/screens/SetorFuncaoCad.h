#pragma once
// `CadastroSetoresFuncoes`: the registry of one client's sectors
// (CLIENTE_SETOR) or functions (CLIENTE_FUNCAO), parameterised by kind
// (SetoresFuncoesRegras::Tipo). It holds what the two registries share: the
// list of the client's rows (active rows only under the partial right), the
// closed search ("&Busca" or the Right arrow; parameters BUSCA_SETORES_ABERTO
// / BUSCA_FUNCOES_ABERTO), the maintenance right (waived for the walk-in
// private client), the name box and the detailed text with Ctrl+Enter, the
// deactivated flag, the save-check shown with the focus on the field it
// names, the delete that hands a row with employees to the move dialog
// (TfrmEmpregadoTroca), the listing, the client caption and the picker use
// (a row included closes the screen and is handed back in incluido()).
// TfrmSetoresClienteCad and TfrmFuncoesClienteCad add each kind's own
// fields.

#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/SetoresUi.h"

#include <functional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;

class CadastroSetoresFuncoes : public TelaSetoresFuncoes {
    Q_OBJECT
public:
    CadastroSetoresFuncoes(TDMBase& dm, SetoresFuncoesRegras::Tipo tipo, int idCliente, QWidget* parent = nullptr);
    ~CadastroSetoresFuncoes() override;

    // Picker use: "&Seleção" shown, and a row included closes the screen.
    void usaComoSeletor();
    // Opens the registry `chave` names (Chaves::SetoresCliente,
    // Chaves::FuncoesCliente) of client `idCliente` as a picker: the code
    // chosen or included, 0 when none.
    static int escolhe(const Telas::Chave<int, int>& chave, int idCliente, QWidget* parent);
    // Code of the row included while used as a picker; 0 otherwise.
    int incluido() const { return m_incluido; }
    // As a picker: the row included, else the one chosen with "&Seleção";
    // nothing when neither.
    std::optional<int> saida() const
    {
        const int c = m_incluido > 0 ? m_incluido : escolhido();
        return c > 0 ? std::optional<int>(c) : std::nullopt;
    }

    // Origin of the row being deleted, as the move dialog reads it.
    int clienteOrigem = 0;
    int codigoOrigem = 0;
    QString descricaoOrigem;

    // The move dialog; tests replace it. Receives the origin values.
    std::function<void(QWidget* parent, int idCliente, int codigo, const QString& descricao)> abreTroca;

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void aposGravar() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;
    void aposAbrir() override;
    bool abaSempreLivre() const override { return m_abasLivres; }

    // The kind's save check: throws zk::ValidationError.
    virtual void valida() = 0;
    // The box that takes the focus after a failed check of `campo`.
    virtual QWidget* campoDoErro(const QString& campo) const;
    // Why the row may not be deleted; empty when it may.
    virtual QString recusaEliminacao(int codigo, const SetoresFuncoesRegras::Resumo& r);
    // The listing's columns and one row's cells.
    virtual QStringList colunasImpressao() const = 0;
    virtual QStringList linhaImpressao(int linha, int codigo) = 0;
    // "&Imprime": the list as it is; the sector kind asks what to print first.
    virtual void imprimeDoTipo() { protege([this] { imprimeLista(montaImpressao()); }); }

    bool somenteAtivos() const;
    int idCliente() const { return m_idCliente; }

    // The kind's fields, built into `f`: an upper-case text box bound to
    // `coluna`; the detailed text bound to `coluna` with its eSocial counter
    // (`rotuloContador` beside it) cut at the kind's limit; the deactivated
    // flag; a button; the "eSocial" tips button.
    QLineEdit* campoTexto(
        QFormLayout* f, const QString& rotulo, const QString& nome, const QString& coluna, int tamanho);
    void constroiDescricaoDetalhada(
        QFormLayout* f, const QString& rotulo, const QString& coluna, QWidget* rotuloContador = nullptr);
    QCheckBox* constroiDesativado(const QString& texto);
    static QPushButton* botao(const QString& texto, const QString& nome);
    QPushButton* botaoESocial();
    // "PADRÃO": opens the standard catalogue `catalogo`, keeps the text and
    // name chosen in `texto` / `nome` (TDMBase fields), and copies them into
    // the row being edited.
    void preenchePadrao(
        const Telas::Chave<Telas::Nada, Chaves::TextoPadrao>& catalogo, const QString& colunaTexto, int tamanhoNome);
    // The counter under the detailed text.
    void calcCaracteres();
    // Widgets enabled only while editing, and only while not.
    QList<QWidget*> m_soEditando;
    QList<QWidget*> m_soConsultando;

    bool Insercao_de_Registro = false;
    QString Descricao; // the name as loaded by "&Altera"

    // Built by the kind's screen.
    QLineEdit* dbeDescricao = nullptr;
    QPlainTextEdit* dbmDescricaoDetalhada = nullptr;
    QLabel* leSocialInf = nullptr;
    QCheckBox* dbcbDesativado = nullptr;

private:
    // The delete of "&Elimina": the summary question, the move dialog for a
    // row that employees hold, the refusals, then the delete.
    void eliminaDoCliente();
    bool avulso() const;
    QString colunaDesativado() const;

    bool m_picker = false;
    bool m_gravandoNovo = false;
    int m_incluido = 0;
    bool m_abasLivres = false; // the walk-in client while a physician attends in the office

    QLabel* m_rodape;
};

// The registry for one kind; each kind's screen derives from it.
template <SetoresFuncoesRegras::Tipo T> class CadastroDoTipo : public CadastroSetoresFuncoes {
public:
    static constexpr SetoresFuncoesRegras::Tipo kTipo = T;
    CadastroDoTipo(TDMBase& dm, int idCliente, QWidget* parent)
        : CadastroSetoresFuncoes(dm, T, idCliente, parent)
    {
    }
};
