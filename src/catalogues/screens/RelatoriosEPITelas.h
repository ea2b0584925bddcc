#pragma once
// The protective-equipment printout screens:
// - `TfrmRelEPIs` ("PPRA - Planilhas de EPIs"): the equipment sheets of a
//   client (or all) and sector (or all), chosen by id;
// - `TfrmRelatorioFicha_EPI` ("Fichas de EPI / Ordens de Serviço"): the
//   delivery sheet or the service order of the ticked employees of the
//   selected client, after the confirmation `TfrmRelatorioFichaEpiSel`;
// - `TfrmRelatorioFICHAEPI` and `TfrmRelatorioOrdemServico`: the same two
//   documents for the employee of a saved medical record (IdFicha, set by
//   the opener before the screen shows), printed as the screen opens.
// The screens that choose a client put the selected client back on close.
// The reports go to the program's preview (zk::report::showPreview).

#include "catalogues/FichasEPI.h"
#include "catalogues/screens/OpcoesClienteSetor.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TDMBase;

class TfrmRelEPIs : public TelaOpcoesClienteSetor {
    Q_OBJECT
public:
    explicit TfrmRelEPIs(TDMBase& dm, QWidget* parent = nullptr);

    // "&Confirma": builds and shows the sheets; false when it failed.
    bool confirma();

private:
    void clienteMudou();
};

class TfrmRelatorioFicha_EPI : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelatorioFicha_EPI(TDMBase& dm, QWidget* parent = nullptr);

    // "&Imprime"; false when nothing was printed.
    bool imprime();
    // The confirmation; tests replace it (true: confirmed).
    std::function<bool(const QVector<FichasEPI::Impressao>&)> confirmacao;
    void done(int r) override;

private:
    void marcaTodos(bool marca);
    void procura(const QString& texto);

    TDMBase& m_dm;
    int ClienteAtual = 0;
    QVector<FichasEPI::Empregado> m_empregados;
    QTableWidget* dbgEmpregados = nullptr;
    QRadioButton* rbFicha = nullptr;
    QRadioButton* rbOrdem = nullptr;
};

class TfrmRelatorioFichaEpiSel : public QDialog {
    Q_OBJECT
public:
    TfrmRelatorioFichaEpiSel(const QVector<FichasEPI::Impressao>& lista, QWidget* parent = nullptr);
};

// The record's printouts: print on showing, then close.
class TfrmRelatorioFichaRegistro : public QDialog {
    Q_OBJECT
public:
    enum class Documento { Ficha, Ordem };
    TfrmRelatorioFichaRegistro(TDMBase& dm, Documento documento, QWidget* parent);

    int IdFicha = 0;
    // Prints for IdFicha; false when the record has no employee.
    bool processa();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    Documento m_documento;
    bool m_feito = false;
};

class TfrmRelatorioFICHAEPI : public TfrmRelatorioFichaRegistro {
    Q_OBJECT
public:
    explicit TfrmRelatorioFICHAEPI(TDMBase& dm, QWidget* parent = nullptr);
};

class TfrmRelatorioOrdemServico : public TfrmRelatorioFichaRegistro {
    Q_OBJECT
public:
    explicit TfrmRelatorioOrdemServico(TDMBase& dm, QWidget* parent = nullptr);
};

namespace RelatoriosEPI {
// The service orders of `lista`, each with its employee's risks, and the
// selected client's logo when the operator's parameter asks for it.
bool mostraOrdens(TDMBase& dm, const QVector<FichasEPI::Impressao>& lista, const QString& titulo);
bool mostraFichas(const QVector<FichasEPI::Impressao>& lista, const QString& titulo);
} // namespace RelatoriosEPI
