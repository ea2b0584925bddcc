#pragma once
// "Encaminhamento": blank referral forms to fill by hand, two side by side
// per landscape page; the operator chooses how many (4 by default).

#include <QDialog>

class QLineEdit;
class TDMBase;

class TfrmRelEncameinhamento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEncameinhamento(TDMBase& dm, QWidget* parent = nullptr);
    bool confirma();

private:
    TDMBase& m_dm;
    QLineEdit* edtQtdCopias = nullptr;
};
