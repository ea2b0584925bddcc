#pragma once
// `TfrmrelfaturamentoConvenio`: the health-plan billing sheet of a period,
// filtered by agreement, patient, attendant, physician, procedure and
// billing type (FaturamentoConvenios). While it is open the e-mail composer
// offers the agreements as destinations.

#include "contracts/FaturamentoConvenios.h"

#include <QDialog>

class QComboBox;
class QLabel;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmrelfaturamentoConvenio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmrelfaturamentoConvenio(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmrelfaturamentoConvenio() override;

    // "&Confirma": reads the database again and shows the sheet.
    void confirma();
    FaturamentoConvenios::Escolhas escolhas() const;

private:
    void mudouFiltroExame();
    void mostraEco();

    TDMBase& m_dm;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QComboBox* cbConvenio = nullptr;
    QComboBox* cbPaciente = nullptr;
    QComboBox* cbAtendente = nullptr;
    QComboBox* cbProfissional = nullptr;
    QComboBox* rgFiltroExame = nullptr;
    QComboBox* cbExame = nullptr;
    QComboBox* cbProcedimento = nullptr;
    QLabel* lExame = nullptr;
    QLabel* lProcedimento = nullptr;
    QComboBox* rgFaturar = nullptr;
};
