#pragma once
// `TfrmRelDocumentosEntregues` ("Documentos Entregues e a Vencer"): the
// client, client type, document, date mode (limit date, by default the last
// day of next month, or a period) with its situation list and the order of
// the documents-due report; the run and the preview (also when empty).

#include "exam_reports/RelDocumentosEntregues.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmRelDocumentosEntregues : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelDocumentosEntregues(TDMBase& dm, QWidget* parent = nullptr);

    RelDocumentosEntregues::Filtro filtro() const;
    bool confirma();

private:
    void preencheClientes();
    void mudaModo();

    TDMBase& m_dm;
    QComboBox* dblcbClientes = nullptr;
    QLabel* LabelCodCli = nullptr;
    QButtonGroup* cgTipoCliente = nullptr;
    QButtonGroup* rgFiltro = nullptr;
    QButtonGroup* cgOpcaoData = nullptr;
    zk::grid::DateEdit* edtDataLimite = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QWidget* m_limite = nullptr;
    QWidget* m_periodo = nullptr;
    QButtonGroup* rgTipoFiltroDataLimite = nullptr;
    QButtonGroup* rgTipoFiltroPeriodo = nullptr;
    QButtonGroup* rgOrdem = nullptr;
};
