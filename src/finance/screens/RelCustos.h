#pragma once
// TfrmRelCustos, "Relatório de Custos": the paid and open cost lines of a
// period in one of four groupings, with the summaries by account and cost
// centre and the costs per covered life. The lives are counted once, when
// the screen is first shown, before any report.
#include "finance/screens/RelFiltroPagar.h"

class QCheckBox;

class TfrmRelCustos : public TfrmRelFiltroPagar {
    Q_OBJECT
public:
    explicit TfrmRelCustos(TDMBase& dm, QWidget* parent = nullptr);
    int totalVidas() const { return m_vidas; }

protected:
    void showEvent(QShowEvent* e) override;
    void confirma() override;
    void montaExtras(zk::grid::FormBuilder& f) override;

private:
    QCheckBox* cgResumo = nullptr;
    int m_vidas = 0;
    bool m_contou = false;
};
