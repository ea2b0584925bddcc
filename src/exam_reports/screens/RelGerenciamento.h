#pragma once
// `TfrmRelGerenciamento` ("Auditoria dos Exames do PCMSO/Ficha Médica"): the
// client, the finding filter and the missing-only choice of the audit, the
// run and the preview of RelGerenciamento::relatorio. A run leaves the
// audited client selected. "Holding" audits nothing and is shown disabled.

#include "exam_reports/RelGerenciamento.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class TDMBase;

class TfrmRelGerenciamento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelGerenciamento(TDMBase& dm, QWidget* parent = nullptr);

    RelGerenciamento::Opcoes opcoes() const;
    bool confirma();

private:
    TDMBase& m_dm;
    QButtonGroup* rgOpcao = nullptr;
    QComboBox* cbCliente = nullptr;
    QButtonGroup* cgFiltro = nullptr;
    QCheckBox* cgExamesFaltando = nullptr;
};
