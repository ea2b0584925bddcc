#pragma once
// `TfrmClienteCad`: the client-company registry (table CLIENTE) on the
// registry-screen pattern, opened by the main window and, with "&Seleção",
// as the client picker of other screens (tag 1 hands the choice to
// TDMBase::IdClienteBase, else it becomes the selected client).
//
// The list searches four columns in the operator's open mode (reloaded and
// located as the text changes) or closed mode (at most 100 rows on
// "&Busca"); the maintenance tab has the ten sub-tabs of the client with
// its links (pickers, descriptions, postcode fill), the company-data lookup
// by CNPJ, the examining physicians and the pictures. Saving and deleting
// go through ClienteRegras in one transaction each; the screen only shows
// their messages. Installation variants come from the one variants type.

#include "core/screens/RegistryScreen.h"
#include "registry/clients/ClienteVinculos.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class Formulario;
namespace zk::grid {
class LookupBox;
}
class TDMBase;

class TfrmClienteCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmClienteCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmClienteCad() override;

    int Tag = 0; // 1: the opener wants the "base" client

    // Actions, as their buttons run them.
    void bbCNPJClick();
    void bbCEPClick();
    void bbIncluiMedicoClick();
    void bbEliminaMedicoClick();
    void LMDDockButton1Click(); // "Lança Todos ***"
    void LMDDockButton2Click(); // "Elimina Todos ***"
    void bbProcContClick();

    QString JSONCNPJ; // the last answer of the CNPJ lookup

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    RegistryPesquisa::Lista listaDaPesquisa() const override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCancelar() override;
    void aoMudarAba(int aba) override;
    QWidget* primeiroCampo() const override;
    void antesDeGravar() override;
    QVariantMap valoresEditados() const override;
    void aoRecusarGravacao(const zk::ValidationError& e) override;
    void recarregaPelaChave(const QVariant& chave, bool novo) override;
    QString verificaEliminacao() override;
    void aposEliminar() override;
    void aposAbrir() override;
    ListaImpressao montaImpressao() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    using Vinculo = ClienteVinculos::Vinculo;
    void montaManutencao();
    void montaDados(QWidget* pagina);
    void montaSecundarios(QWidget* pagina);
    void montaCipa(QWidget* pagina);
    void montaResponsaveis(QWidget* pagina);
    void montaFinanceiro(QWidget* pagina);
    void montaEspecificos(QWidget* pagina);
    void montaMedicos(QWidget* pagina);
    void montaSubcontratadas(QWidget* pagina);
    void montaPGR(QWidget* pagina);
    void montaESocial(QWidget* pagina);

    struct Ligacao {
        Vinculo vinculo;
        QString coluna;
        zk::grid::LookupBox* caixa = nullptr;
    };
    // A link's look-up (code box, "..." picker, description) under `titulo`.
    void ligacao(Formulario& f, Vinculo v, const QString& titulo, const QString& coluna, const QString& caixa,
        const QString& nomeBotao, const QString& nomeRotulo);
    void mostraNaturezaJuridica(bool orgaoPublico);
    bool mostraVinculo(const Ligacao& l);
    bool MostraCNAE();
    void mostraVinculos();
    void MostraSubContratos();
    void MostraMedicoCoordenador();
    // The picker of a link: the chosen id, empty when none.
    QString escolheVinculo(Vinculo v);
    void bCNAEClick();
    void bbSubContratoClick();
    void carregaMedicosCoordenadores();
    void ProcessaMedicos(bool somenteOcupacionais);
    // The examining physicians change only outside an edit (and, with
    // `exigeCliente`, on a listed client); says why not.
    bool podeEditarMedicos(bool exigeCliente);
    void mostraFotos();
    void abreImagem(const QString& coluna);
    void limpaImagem(const QString& coluna);
    void tipoPessoa();
    QVariant gravaCliente(zk::data::Connection& c, const QVariantMap& valores, bool novo);
    int clienteAtualOperador() const;
    int idCliente() const;

    TDMBase& m_dm;
    bool m_aberto = true; // PARAMETROS.BUSCA_CLIENTES_ABERTO > 0
    int m_somenteId = 0; // after an inclusion the list holds the new client alone
    QString m_raizGravada; // the CNPJ root the last save changed the group of

    bool Incluindo = false;
    QString CnaeAnterior;
    QString NomeChecaAlteracao;

    QComboBox* rgMostrar = nullptr;
    QWidget* cgQualquer = nullptr;
    QPushButton* bbBusca = nullptr;

    QLabel* lClienteAtual = nullptr;
    QTabWidget* pcManutencaoCadCliente = nullptr;
    QTabWidget* pcEspecificas = nullptr;
    QLineEdit* dbeCNPJ = nullptr;
    QPushButton* bbCNPJ = nullptr;
    QLabel* lTipoPessoa = nullptr;
    QLabel* lPessSituacao = nullptr;
    QComboBox* cbNaturezaJuridica = nullptr;
    QLineEdit* dbeRazaoSocial = nullptr;
    QLineEdit* dbeContato = nullptr;
    QLineEdit* meCodigo = nullptr;
    QPushButton* bCNAE = nullptr;
    QLabel* lCNAE = nullptr;
    QSpinBox* edtRisco = nullptr;
    QComboBox* dbeEstado = nullptr;
    QPushButton* bbCEP = nullptr;
    QComboBox* cbMedicoPcmso = nullptr;
    QLabel* lCoordenadorPadrao = nullptr;
    QComboBox* rgTipoMedicoCoordenador = nullptr;
    QLabel* imgAssinatura = nullptr;
    QLabel* imgLogo = nullptr;
    QWidget* tsMedicosExaminadores = nullptr;
    QWidget* tsPGR = nullptr;
    QWidget* tsEspecificos = nullptr;
    QWidget* tsOpcoesExames = nullptr;
    QWidget* bpPeriodicidade = nullptr;
    QWidget* gbTodosExames = nullptr;
    QWidget* cgMostrarSetorNoAso = nullptr;
    QWidget* cgEnviarESocial = nullptr;
    QWidget* dbeDataRegistroCRM = nullptr;
    QPushButton* bbProcCont = nullptr;
    QLineEdit* edtMedico = nullptr;
    QListWidget* dbgExames = nullptr;
    QListWidget* VolgaDBGrid1 = nullptr;
    QGroupBox* gbContrato = nullptr;
    QLabel* lSubContrato = nullptr;
    QLabel* lContratoDetalhe = nullptr;
    QList<Ligacao> m_ligacoes;
    QList<QWidget*> m_soEditando; // enabled only while editing
};
