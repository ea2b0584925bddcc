#pragma once
// The billing screen: the period, the client, holding or selection, the
// options of the run on five tabs, and "Faturar", which hands the options
// (as ids, never names) to the billing run (billing/Faturamento.h) and the
// run's tables to the printing of the reports ("Faturamento.Imprime" in the
// service registry, when registered); "Lista Empresas" and "Lista Exames"
// lay their listings out and show them through "Faturamento.MostraRelatorio"
// (the preview; registered with the screens). Which options show and which tick
// others off is billing/RegrasTelaFaturamento.h. While a run goes on, a
// second "Faturar" and closing the screen are refused.

#include "billing/Faturamento.h"
#include "billing/ListagensFaturamento.h"
#include "billing/ListasTelaFaturamento.h"
#include "billing/RegrasTelaFaturamento.h"
#include "platform/report/PreparedReport.h"

#include <QDialog>
#include <QHash>

#include <optional>

class CaixaMoeda;
class Formulario;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

class TfrmRelFaturamento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelFaturamento(TDMBase& dm, QWidget* parent = nullptr);

    // The options value "Faturar" hands to the run.
    Faturamento::OpcoesFaturamento opcoes() const;
    // The last run's result (the listings and tests read it).
    const std::optional<Faturamento::Resultado>& ultimoResultado() const { return m_resultado; }
    bool faturando() const { return m_faturando; }
    // The last listings ("Lista Empresas", "Lista Exames").
    const Faturamento::ListaEmpresas& ultimaListaEmpresas() const { return m_listaEmpresas; }
    const Faturamento::ListaExames& ultimaListaExames() const { return m_listaExames; }
    // The text dump of the last listing laid out.
    const QString& ultimaListagem() const { return m_ultimaListagem; }

    void done(int resultado) override;

    inline static const QString kFaturando = QStringLiteral("O faturamento está em andamento. Aguarde o seu término.");

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The declarations of the form's own kinds: an option of the run, a
    // choice (its radio buttons in a box) and a button.
    QCheckBox* opcao(Formulario& f, const char* nome, const QString& texto, bool marcada = false);
    void grupo(Formulario& f, const char* nome, const QString& titulo, const QStringList& itens, int inicial);
    QPushButton* botao(Formulario& f, const char* nome, const QString& texto);
    void preencheCaixas();
    void preencheClientes();
    void mudou(Faturamento::Mudanca m);
    Faturamento::EstadoTela leEstado() const;
    void escreveEstado(const Faturamento::EstadoTela& e);
    void fatura();
    void mostraPartes();
    Faturamento::CabecalhoListagem cabecalho(const Faturamento::OpcoesFaturamento& o) const;
    void mostraListagem(const zk::report::PreparedReport& r, const QString& titulo);
    void listaEmpresas();
    void listaExames();
    void clientesDoEscopo();
    void processaFinanceiro();
    void processaCategoriaEsporadico();
    void logotipoBanco();

    TDMBase& m_dm;
    Faturamento::ListasTela m_listas;
    bool m_faturando = false;
    bool m_sincronizando = false;
    bool m_principaisMarcados = false;
    bool m_antesDeMarcar[5] = {};
    std::optional<Faturamento::Resultado> m_resultado;
    Faturamento::ListaEmpresas m_listaEmpresas;
    Faturamento::ListaExames m_listaExames;
    QString m_ultimaListagem;
    QHash<QString, QCheckBox*> m_opcoes;
    QHash<QString, QButtonGroup*> m_grupos;
    QLineEdit* m_dataInicial = nullptr;
    QLineEdit* m_dataFinal = nullptr;
    QComboBox* m_exame = nullptr;
    QComboBox* m_clientes = nullptr;
    QLabel* m_codCli = nullptr;
    QComboBox* m_holding = nullptr;
    QPushButton* m_selecao = nullptr;
    QPushButton* m_marcar = nullptr;
    QListWidget* m_ignoraClinicos = nullptr;
    QListWidget* m_ignoraComplementares = nullptr;
    CaixaMoeda* m_vlrAtendimento = nullptr;
    CaixaMoeda* m_vlrDesconto = nullptr;
    QLineEdit* m_descDesconto = nullptr;
    QPlainTextEdit* m_observacoes = nullptr;
    QTableWidget* m_partes = nullptr;
    QLabel* m_pCliente = nullptr;
    QLabel* m_valorVida = nullptr;
    QLabel* m_logotipo = nullptr;
    QLabel* m_cargoFinanceiro = nullptr;
    Faturamento::VidaCliente m_vida;
    bool m_cortesiaAplica = false;
};
