#pragma once
// `TfrmRespRegAmb`: the selected client's environmental-records
// responsibles and the installation-wide start date of the harmful-agent
// conditions, over the rules of esocial/RespRegAmb.h. Opened by the PCMSO
// scope screen (its "Resp. Registros" button and when its S-2240 page is
// refused) through the opener registry.

#include "esocial/RespRegAmb.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRespRegAmb : public QDialog {
    Q_OBJECT
public:
    TfrmRespRegAmb(TDMBase& dm, QWidget* parent = nullptr);

    // Set by the check.
    QDate DataIni_Nocivo;
    int AnoBase_Nocivo = 0;

    void listaResponsaveis();
    void incluiResponsavel();
    void eliminaResponsavel();
    void confirma();

    zk::grid::DateEdit* edtDataIniCond;
    QTableWidget* dbgResponsaveis;
    QPushButton* bbIncluiResp;
    QPushButton* bbEliminaResp;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    QVector<eSocial::ResponsavelRegAmb> m_lista;
};
