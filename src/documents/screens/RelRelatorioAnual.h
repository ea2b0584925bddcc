#pragma once
// `TfrmRelRelatorioAnual` ("Relatorio Anual (Quadro III)"): the selected
// client's annual report of a period, its clinical and complementary pages.

#include "documents/RelatorioAnual.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class TDMBase;

class TfrmRelRelatorioAnual : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelRelatorioAnual(TDMBase& dm, QWidget* parent = nullptr);

    void confirma();
    // Shows the report; the shared preview unless a test replaces it.
    std::function<void(const zk::report::PreparedReport&)> mostra;
    // The last run's counts (ExisteAnualClinico, ExisteAnualComplementar).
    const RelatorioAnual::Resultado& resultado() const { return m_resultado; }

private:
    TDMBase& m_dm;
    QLineEdit* edtDataIni = nullptr;
    QLineEdit* edtDataFim = nullptr;
    QCheckBox* cgAnual = nullptr;
    QCheckBox* cgComplementar = nullptr;
    RelatorioAnual::Resultado m_resultado;
};
