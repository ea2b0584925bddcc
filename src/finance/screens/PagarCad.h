#pragma once
// TfrmPagarCad, "Contas a Pagar": the open payables of the selected company,
// their entry (with monthly copies), deletion, and settlement (full, partial,
// automatic). One instance lives per run, shown modeless and hidden on
// close; every activation reads the list again. The marks of the automatic
// settlement are this desk's, kept here; the filter is a criteria value.
#include "core/screens/EdicaoEmAndamento.h"
#include "finance/Pagar.h"

#include <QSet>
#include <QWidget>

class CaixaMoeda;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
class TfrmFluxoCaixaFormaPgto;

namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmPagarCad : public QWidget, public EdicaoEmAndamento {
    Q_OBJECT
public:
    explicit TfrmPagarCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmPagarCad() override;

    // The show steps: this desk's marks cleared, the list read again.
    void preparaExibicao();
    void recarrega();
    bool editando() const { return m_estado != Estado::Navegando; }
    bool edicaoEmAndamento() const override { return editando(); }
    const QList<Pagar::Linha>& linhas() const { return m_linhas; }
    const QSet<int>& marcas() const { return m_marcas; }
    // The list's criteria and the panel's text.
    void defineCriterios(const Pagar::Criterios& c);
    const Pagar::Criterios& criterios() const { return m_criterios; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class Estado { Navegando, Incluindo, Alterando };
    void montaListagem(QWidget* pagina);
    void montaLancamentos(QWidget* pagina);
    void pinta();
    void cliqueNaLista(int linha, int coluna);
    void selecionaTodos();
    void baixaAutomatica();
    void cancelaFiltro();
    void entraLancamentos();
    void carregaTitulo(int codigo);
    void mostraTitulo(const Pagar::Titulo& t);
    Pagar::Titulo tituloDigitado() const;
    void defineEstado(Estado e);
    void inclui();
    void altera();
    void cancela();
    void grava();
    void baixa(const Pagar::Titulo& t);
    // Back in front of the main window after a settlement's dialogs, which
    // may leave the main window active over this modeless screen.
    void voltaAFrente();
    void elimina();
    void calculaPago();
    void atualizaVezes();
    QWidget* campo(const QString& coluna) const;

    TDMBase& m_dm;
    Estado m_estado = Estado::Navegando;
    QVariantMap m_carregado;
    QList<Pagar::Linha> m_linhas;
    QSet<int> m_marcas;
    bool m_todos = false;
    Pagar::Criterios m_criterios;
    TfrmFluxoCaixaFormaPgto* m_forma = nullptr;

    QTabWidget* pcPagar = nullptr;
    QTableWidget* dbgPagar = nullptr;
    QLabel* lFiltro = nullptr;
    QCheckBox* cbSelecionaTodos = nullptr;
    QPushButton* bbImprime = nullptr;
    zk::grid::LookupBox* edtConta = nullptr;
    zk::grid::LookupBox* edtFornecedor = nullptr;
    zk::grid::LookupBox* edtHistorico = nullptr;
    zk::grid::LookupBox* edtCentro = nullptr;
    QLabel* lRateio = nullptr;
    QLineEdit* edtDocumento = nullptr;
    zk::grid::DateEdit* dtEmissao = nullptr;
    zk::grid::DateEdit* dtVencimento = nullptr;
    zk::grid::DateEdit* dtPagamento = nullptr;
    QCheckBox* cbSequencial = nullptr;
    QLineEdit* edtVezes = nullptr;
    QLabel* lVezes = nullptr;
    CaixaMoeda* edtValor = nullptr;
    CaixaMoeda* edtMulta = nullptr;
    CaixaMoeda* edtJuros = nullptr;
    CaixaMoeda* edtDesconto = nullptr;
    CaixaMoeda* edtOutros = nullptr;
    CaixaMoeda* edtPago = nullptr;
    QLineEdit* edtObs = nullptr;
    QLabel* lParcial = nullptr;
    QLabel* lValorOriginal = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbRapidez = nullptr;
    QPushButton* bbCalculadora = nullptr;
};
