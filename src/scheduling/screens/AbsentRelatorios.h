#pragma once
// "Absenteísmo - Impressão" (TfrmAbsent_Impressao): the selected client's
// absences filtered by code and date range, as "RELATÓRIO DO ABSENTEÍSMO".
// "Relatório do Absenteísmo" (TfrmRelAbsentPorAcidente): the work-accident
// index of a client for a period; the client chosen here becomes the
// selected one while the screen is open and the previous one comes back
// when it closes.

#include "scheduling/IndiceAbsenteismo.h"
#include "scheduling/ListagemAbsenteismo.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmAbsent_Impressao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsent_Impressao(TDMBase& dm, QWidget* parent = nullptr);

    // The filters as typed; nullopt (with its message and the focus on the
    // field) when a date is refused.
    std::optional<ListagemAbsenteismo::Filtro> filtro();
    // "&Ok": the report in the preview; false when refused.
    bool imprime();

    zk::grid::LookupBox* edtEmpregado = nullptr;
    zk::grid::LookupBox* edtTipo = nullptr;
    zk::grid::LookupBox* edtBairro = nullptr;
    QComboBox* cbEstado = nullptr;
    zk::grid::LookupBox* edtCidade = nullptr;
    zk::grid::LookupBox* edtMedico = nullptr;
    zk::grid::LookupBox* edtParecer = nullptr;
    zk::grid::LookupBox* edtEmissor = nullptr;
    zk::grid::LookupBox* edtCid10 = nullptr;
    zk::grid::DateEdit* edtSaidaInicio = nullptr;
    zk::grid::DateEdit* edtSaidaFim = nullptr;
    zk::grid::DateEdit* edtRetornoInicio = nullptr;
    zk::grid::DateEdit* edtRetornoFim = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
private:
    TDMBase& m_dm;
};

class TfrmRelAbsentPorAcidente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAbsentPorAcidente(TDMBase& dm, QWidget* parent = nullptr);

    // "&Confirma": the index in the preview; the lines, or nullopt when the
    // dates were refused.
    std::optional<QVector<IndiceAbsenteismo::Linha>> confirma();

    QComboBox* cbCliente = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QRadioButton* rbDetalhado = nullptr;
    QRadioButton* rbResumo = nullptr;
    QRadioButton* rbAcidente = nullptr;
    QRadioButton* rbDoenca = nullptr;
    QPushButton* bbObservacoes = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;

    void done(int r) override;

protected:
private:
    TDMBase& m_dm;
    int m_clienteAnterior = 0;
};
