#pragma once
// The date prompt `TfrmConfData` (F4 of the main window, where the
// installation enables it): the operator sets the date the program works
// with until it starts again. "&Confirma" stores it in the operator's
// parameter row (PARAMETROS.DATA_ATUAL) and in TDMBase::Data_Atual; a text
// that is no date is refused and the window stays open; a save the database
// refuses is shown and changes nothing. The main window shows the new date.

#include <QDialog>

class QPushButton;
class TDMBase;

namespace zk::data {
class DataSet;
}
namespace zk::grid {
class DateEdit;
class FieldBinder;
} // namespace zk::grid

class TfrmConfData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfData(TDMBase& dm, QWidget* parent = nullptr);

    zk::grid::DateEdit* edtData;
    QPushButton* bbConfirma;

    void Confirma();
    void reject() override; // discards the edit

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();

    TDMBase& m_dm;
    zk::data::DataSet* m_ds;
    zk::grid::FieldBinder* m_binder;
    bool m_carregada = false;
};
