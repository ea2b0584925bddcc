#pragma once
// The filter window the payables-based reports share (the cost report and
// the open and paid payables reports): the period, the document (when the
// report has it), the supplier, account, cost centre and history lists
// (loaded on show, "Todos" first), the grouping, "&Confirma" and the close
// button. Each report runs its own "&Confirma".
#include "finance/RelatorioCustos.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class TDMBase;

namespace zk::report {
class PreparedReport;
}

// "&Confirma" (running `confirma`) and the close button of a report window,
// added to `v`.
void botoesConfirmaFecha(QDialog* janela, QBoxLayout* v, std::function<void()> confirma);

// Under the wait window with `espera`: `monta` gives the report, or nothing
// when there is no row; then the report goes to the viewer titled `titulo`,
// or `semRegistros` is shown under "Atenção". A failure is shown.
void mostraRelatorio(const QString& espera, const QString& semRegistros, const QString& titulo,
    const std::function<std::optional<zk::report::PreparedReport>()>& monta);

namespace zk::grid {
class DateEdit;
class FormBuilder;
}

class TfrmRelFiltroPagar : public QDialog {
    Q_OBJECT
public:
    // `agrupamentos`: the grouping's items, "Analítico (sem agrupamento)" first.
    TfrmRelFiltroPagar(TDMBase& dm, const QString& titulo, const QString& rotuloAgrupamento,
        const QStringList& agrupamentos, bool comDocumento, QWidget* parent = nullptr);

    // The filter as chosen, its names resolved to the company's ids.
    RelatorioCustos::Filtro filtro();
    int agrupamento() const;

protected:
    void showEvent(QShowEvent* e) override;
    virtual void confirma() = 0;
    // Boxes of the report's own, laid out after the lists.
    virtual void montaExtras(zk::grid::FormBuilder&) { }
    void constroi();
    TDMBase& m_dm;

private:
    void carregaListas();

    QString m_rotuloAgrupamento;
    QStringList m_agrupamentos;
    bool m_comDocumento;
    bool m_carregado = false;
    zk::grid::DateEdit* edtDataIni = nullptr;
    zk::grid::DateEdit* edtDataFim = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QComboBox* cbFornec = nullptr;
    QComboBox* cbConta = nullptr;
    QComboBox* cbCentroCusto = nullptr;
    QComboBox* cbHistorico = nullptr;
    QList<QRadioButton*> m_grupos;
};
