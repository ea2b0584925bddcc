#pragma once
// `TfrmRelSemFichaMedica` ("Sem Ficha Médica"): the client (by the id its
// list carries) and the layout of the employees without a medical record,
// and the preview of RelSemFichaMedica::relatorio (shown also when empty,
// after the message).

#include <QDialog>

class QButtonGroup;
class QComboBox;
class TDMBase;

class TfrmRelSemFichaMedica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelSemFichaMedica(TDMBase& dm, QWidget* parent = nullptr);

    int idCliente() const;
    bool porSetor() const;
    void confirma();

private:
    TDMBase& m_dm;
    QComboBox* cbCliente = nullptr;
    QButtonGroup* rgTipo = nullptr;
};
