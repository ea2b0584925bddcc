#pragma once
// The delivered exams of the record's client ("ASO - Exames Entregues"):
// the client, the period ("Data Inicial", "Data Final") with its presets
// ("Semanal" from Sunday to Thursday, "Quinzenal", "Mensal") and
// "Confirma", which checks the period and previews the client's records of
// it by employee name. Every refusal has the title "Erro" and puts the focus
// on the start date.

#include "platform/report/PreparedReport.h"
#include "printing/ExamesEntregues.h"
#include "printing/screens/TelaImpressaoFicha.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAsoExamesEntregues : public TelaImpressaoFicha {
    Q_OBJECT
public:
    explicit TfrmAsoExamesEntregues(TDMBase& dm, QWidget* parent = nullptr);

    // The preset of `rgMostrar` written into the two dates.
    void aplicaPeriodo(ImpressaoFicha::PeriodoEntregues p);
    zk::report::PreparedReport monta(
        const QDate& inicio, const QDate& fim, const QVector<ImpressaoFicha::FichaEntregue>& fichas) const;
    bool confirma();

    QLabel* lCliente = nullptr;
    QLineEdit* edtDataIni = nullptr;
    QLineEdit* edtDataFim = nullptr;
    QGroupBox* rgMostrar = nullptr;
    QButtonGroup* grupoMostrar = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFechar = nullptr;

protected:
    void aoDefinirContexto() override;
};
