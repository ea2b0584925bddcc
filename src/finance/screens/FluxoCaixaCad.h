#pragma once
// TfrmFluxoCaixaCad, "Movimentação Diária": the settled movements of the
// selected company, their filter and grouping (a criteria value kept by the
// one instance of the run), the six prints, the view of one movement, the
// undo of its settlement (the payable comes back), its change across the
// settlement and the views of its apportionment and settlement. Every
// activation reads the list again.
#include "finance/ListaCaixa.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmFluxoCaixaCad : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFluxoCaixaCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFluxoCaixaCad() override;

    void recarrega();
    const QList<Caixa::Linha>& linhas() const { return m_linhas; }
    // The list's criteria and the panel's text.
    void defineCriterios(const Caixa::Criterios& c);
    const Caixa::Criterios& criterios() const { return m_criterios; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void montaListagem(QWidget* pagina);
    void montaVisualizacao(QWidget* pagina);
    void pinta();
    void atualizaEstado();
    const Caixa::Linha* atual() const;
    void mostraAtual();
    void imprime();
    void elimina();
    // Back in front of the main window after a dialog, which may leave the
    // main window active over this modeless screen.
    void voltaAFrente();
    void altera();

    TDMBase& m_dm;
    QList<Caixa::Linha> m_linhas;
    Caixa::Criterios m_criterios;

    QTabWidget* pcFluxo = nullptr;
    QTableWidget* dbgFluxo = nullptr;
    QLabel* lFiltro = nullptr;
    QPushButton* bbImprime = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbVisRateio = nullptr;
    QPushButton* bbDetalhes = nullptr;
    QPushButton* bbAltera = nullptr;
    QLabel* lParcial = nullptr;
    QLabel* lValorOriginal = nullptr;
    QGroupBox* gbCheque = nullptr;
    QList<QLineEdit*> m_campos;
};
