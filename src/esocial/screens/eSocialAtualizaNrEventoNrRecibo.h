#pragma once
// `TfrmeSocialAtualizaNrEventoNrRecibo`: the event id and receipt of one
// event typed by hand, for an event the government holds while the panel
// does not show it authorised (an answer that never arrived). Opened by the
// panel's "Corrigir Nr. Evento/Nr. Recibo" for the current row; the rules
// are in esocial/FerramentasEventos.h.

#include "esocial/PainelESocial.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDMBase;

class TfrmeSocialAtualizaNrEventoNrRecibo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmeSocialAtualizaNrEventoNrRecibo(TDMBase& dm, QWidget* parent = nullptr);

    // Set by the opener before showing.
    QString TipoEvento; // "S-2220", "S-2240", "S-2221" or "S-2210"
    QString EventoAnterior;
    QString ReciboAnterior;
    QString IdEmpregado;
    int IdEvento = 0; // ID_EVENTO, or ID_CODIGO for S-2221 and S-2210
    QString NomeEmpregado;
    QString CPFEmpregado;
    QString MatriculaEmpregado;

    // "&Confirma": the right, the two forms, then the write; closes
    // (accepted) once written, stays open on a refusal or an error.
    void bbConfirmaClick();

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtMatricula = nullptr;
    QLineEdit* edtEventoAnterior = nullptr;
    QLineEdit* edtReciboAnterior = nullptr;
    QLineEdit* edtEventoAtual = nullptr;
    QLineEdit* edtReciboAtual = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TDMBase& m_dm;
};
