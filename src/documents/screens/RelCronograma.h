#pragma once
// `TfrmRelCronograma` ("Listagem do Cronograma (PCMSO)"): the actions of the
// PCMSO and PPRA schedules across clients, filtered and grouped by client or
// in one analytic list. Opened from the main window (`ChamouDoPrincipal`,
// set by its opener) or from the schedule editor's "Im&prime".

#include "documents/ListagemCronogramas.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelCronograma : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool ChamouDoPrincipal MEMBER ChamouDoPrincipal)
public:
    explicit TfrmRelCronograma(TDMBase& dm, QWidget* parent = nullptr);
    bool ChamouDoPrincipal = false;
    // From the editor: its own buttons to the editor are hidden.
    void abertoPeloEditor();
    // The filter of the options chosen.
    ListagemCronogramas::Filtro filtro() const;
    // "&Confirma": the report, or the message when nothing matches.
    void confirma();
    void preencheCronogramas();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    bool m_mostrado = false;
    QList<ListagemCronogramas::Entrada> m_entradas;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbCronograma = nullptr;
    zk::grid::DateEdit* dtDataInicial = nullptr;
    zk::grid::DateEdit* dtDataFinal = nullptr;
    QComboBox* cbConsiderar = nullptr;
    QComboBox* cbConsiderarClientes = nullptr;
    QComboBox* cbAgrupamento = nullptr;
    QComboBox* cbImprimir = nullptr;
    QComboBox* cbTipoAtividade = nullptr;
    QComboBox* cbProfissional = nullptr;
    QComboBox* cbSituacao = nullptr;
    QPushButton* bbCronogramaPCMSO = nullptr;
    QPushButton* bbCronogramaPPRA = nullptr;
};
