#pragma once
// The paper side of audiometry: the blank occupational audiometry sheet in
// copies (TfrmFichaAudiometria, "Ficha de Audiometria", from the main
// window's reports menu) and the declaration of awareness of hearing loss
// (TfrmDelcaracaoCienciaPerdaAuditiva, from the print selection of a saved
// record), whose confirmed findings and exam date go to the print run's
// declaration (medical_record/PerdaAuditiva.h) only once every check passed.
// Neither writes to the database.

#include "medical_record/PerdaAuditiva.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmFichaAudiometria : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFichaAudiometria(TDMBase& dm, QWidget* parent = nullptr);
    void bbConfirmaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    QLineEdit* edtQtdCopias = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;
};

class TfrmDelcaracaoCienciaPerdaAuditiva : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDelcaracaoCienciaPerdaAuditiva(TDMBase& dm, QWidget* parent = nullptr);
    // Rebuilds the 25 findings, none ticked.
    void LancaDadosPerda();
    void bbConfirmaClick();
    // The findings as ticked on the grid.
    QVector<PerdaAuditiva::Achado> achados() const;

protected:
private:
    QTableWidget* dbgPerdas = nullptr;
    zk::grid::DateEdit* edtDataExame = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;
};
