#pragma once
// The small month-and-year dialog `TfrmInputVelmora`. In the revision mode
// (Tipo "REVISAO", the only one) it asks the new PGR revision's month, year
// and description and checks them against the latest revision
// (UltimoAnoMesRevisao); Tag is 1 when confirmed, 0 otherwise.

#include <QDialog>

class QLineEdit;

class TfrmInputVelmora : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputVelmora(QWidget* parent = nullptr);

    QString Tipo;
    QString UltimoAnoMesRevisao;
    int Tag = 0;

    int mes() const;
    int ano() const;
    QString descricao() const;

    // "&Confirma": the checks, each refusal leaving the dialog open.
    void bConfirmaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edtMes = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtDescricao = nullptr;
};
