/*
 * Declares a modal dialog that edits rows at two levels: a header entry and the items under it.
 * Each level has its own pair of flags and its own maps for the current and the loaded row, while
 * the row lists live in vectors beside the grids that show them. Rows travel as QVariantMap, keyed
 * by text, so the same key has to be used wherever a row is filled or read.
 */
#pragma once
// "Faturamento a Parte": the separate billing entries (billing/
// LancamentosParte.h) with their three searches, the header with the data
// of a picked client, and the items of an entry. Opened modally by the
// billing screen's "&Lançamento à Parte (Eventuais)".

#include "billing/LancamentosParte.h"
#include "core/screens/Formulario.h"

#include <QDialog>
#include <QVariantMap>

#include <vector>

class CaixaMoeda;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TDMBase;
namespace zk {
class Error;
}
namespace zk::grid {
class DateEdit;
}

class TfrmFaturamentoParte : public QDialog {
    Q_OBJECT
public:
    // `dm` is kept by reference and must outlive the dialog; a null `parent` leaves the dialog
    // without a Qt owner.
    explicit TfrmFaturamentoParte(TDMBase& dm, QWidget* parent = nullptr);

    void pesquisa();
    void incluiLancamento();
    void alteraLancamento();
    void eliminaLancamento();
    bool gravaLancamento();
    void cancelaLancamento();
    void mostraItens();
    void incluiItem();
    void alteraItem();
    void eliminaItem();
    bool gravaItem();
    void cancelaItem();
    void escolheCliente();
    // One level is enough: an item being edited counts even when the header is at rest. The two
    // m_inclui flags are not looked at, so an insertion counts here through its level's m_edita
    // flag.
    bool editando() const { return m_editaCabecalho || m_editaItem; }
    int lancamentos() const { return static_cast<int>(m_lista.size()); }

protected:
    // QDialog routes Escape and the window's close button through reject(), so this override can
    // hold back both.
    void reject() override;

private:
    void montaListagem(QWidget* pagina);
    void montaManutencao(QWidget* pagina);
    void montaItens(QWidget* pagina);
    void aoMudarPesquisa();
    void estados();
    void mostraCabecalho(const QVariantMap& v);
    QVariantMap cabecalhoEditado() const;
    void listaItens();
    void mostraItem(const QVariantMap& v);
    void calculaTotal();
    const QVariantMap* linhaAtual() const; // the entry the grid or the page shows, if any
    int idAtual() const;
    bool mostraRecusa(const zk::Error& e, bool item);

    TDMBase& m_dm;
    bool m_editaCabecalho = false, m_incluiCabecalho = false;
    bool m_editaItem = false, m_incluiItem = false;
    std::vector<QVariantMap> m_lista;
    std::vector<QVariantMap> m_itens;
    QVariantMap m_cabecalho, m_carregado, m_item, m_itemCarregado;
    int m_posicao = 0;

    QTabWidget* pcPaginas = nullptr;
    QWidget *tsListagem = nullptr, *tsManutencao = nullptr, *tsItens = nullptr;
    QComboBox* cbPesquisa = nullptr;
    QLineEdit* edtTexto = nullptr;
    zk::grid::DateEdit* edtDe = nullptr;
    zk::grid::DateEdit* edtAte = nullptr;
    QLineEdit* edtCliente = nullptr;
    QPushButton* bbBusca = nullptr;
    QTableWidget* dbgLancamentos = nullptr;
    // The boxes differ in class, so a reader has to cast from QWidget; value() on an unknown
    // column gives null.
    QHash<QString, QWidget*> m_campos; // header column -> box
    Formulario::BlocoEndereco m_endereco;
    QCheckBox* cgReterIRRF = nullptr;
    QPushButton* bbCliente = nullptr;
    QPushButton *bbInclui = nullptr, *bbAltera = nullptr, *bbElimina = nullptr, *bbGrava = nullptr,
                *bbCancela = nullptr;
    QLabel *lNome = nullptr, *lData = nullptr;
    QTableWidget* dbgItens = nullptr;
    QWidget* pnItem = nullptr;
    QLineEdit *edtQuant = nullptr, *edtUN = nullptr, *edtDescricao = nullptr;
    CaixaMoeda *edtUnit = nullptr, *edtTotal = nullptr;
    QPushButton *bbIncluiItem = nullptr, *bbAlteraItem = nullptr, *bbEliminaItem = nullptr, *bbGravaItem = nullptr,
                *bbCancelaItem = nullptr;
};
