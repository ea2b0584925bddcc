#pragma once
// "Emissão de Recibo": the receipt register (billing/Recibos.h) with its
// searches, the printed list and the receipt in its layouts. Opened from
// the menu, or by the record print dispatcher with the dynamic properties
// IdFicha, OrigemFichaMedica and ReciboAutomatico: with both flags it
// stores and prints the record's automatic receipt and closes. The receipt
// right is checked at every opening.

#include "billing/Recibos.h"

#include <QDialog>
#include <QVariantMap>

#include <vector>

class CaixaMoeda;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
class TValorPorExtenso;
namespace zk::grid {
class DateEdit;
}

class TfrmRelRecibo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelRecibo(TDMBase& dm, QWidget* parent = nullptr);

    void pesquisa();
    void inclui();
    void altera();
    void elimina();
    bool grava(); // false when refused or failed (the edit stays)
    void cancela();
    void imprimeRecibo();
    void imprimeListagem();
    bool editando() const { return m_editando; }
    const std::vector<Faturamento::Recibo>& recibos() const { return m_recibos; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void montaListagem(QWidget* pagina);
    void montaManutencao(QWidget* pagina);
    void aoMudarPesquisa();
    void mostra(const Faturamento::Recibo& r);
    Faturamento::Recibo editado() const;
    void defineEdicao(bool editando, bool incluindo);
    void aoMudarTipo();
    void atualizaRotuloDocumento();
    void confereDocumento();
    void reciboAutomatico();
    void imprime(const Faturamento::Recibo& r);
    Faturamento::Recibo* atual();

    TDMBase& m_dm;
    bool m_aberto = false;
    bool m_editando = false;
    bool m_incluindo = false;
    Faturamento::Recibo m_recibo; // the one in the form
    QVariantMap m_carregado;
    std::vector<Faturamento::Recibo> m_recibos;
    std::optional<Faturamento::ReciboFicha> m_ficha; // the automatic receipt's exams

    QTabWidget* pcEmpresa = nullptr;
    QComboBox* cbPesquisa = nullptr;
    zk::grid::DateEdit* edtDe = nullptr;
    zk::grid::DateEdit* edtAte = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtTexto = nullptr;
    QTableWidget* dbgRecibos = nullptr;
    QLineEdit* dbePagador = nullptr;
    QLineEdit* dbeRecebedor = nullptr;
    CaixaMoeda* edtValor = nullptr;
    QLabel* lValor = nullptr;
    TValorPorExtenso* m_extenso = nullptr;
    zk::grid::DateEdit* dbeData = nullptr;
    QLineEdit* dbeCNPJ = nullptr;
    QLabel* lCNPJ = nullptr;
    QPlainTextEdit* dbmReferente = nullptr;
    QCheckBox* cgOcultarCNPJ = nullptr;
    QCheckBox* cgUmaVia = nullptr;
    QRadioButton* rbPagando = nullptr;
    QRadioButton* rbRecebendo = nullptr;
    QWidget* rgTipo = nullptr;
    QLabel* lNumero = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
};
