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

namespace eSocial {
// The check of the S-2240 configuration (checaCondicoes) with its messages
// and its question through the dialog service; false when a check failed or
// the question was refused. `condicoes` gets the start date when it is set
// and accepted.
bool ChecaRespRegAmb_DtIniCondicoes(zk::data::Connection& c, int anoBase, const QDate& inicioObrigacoes,
    const QDate& hoje, CondicoesNocivos* condicoes = nullptr);
} // namespace eSocial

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
