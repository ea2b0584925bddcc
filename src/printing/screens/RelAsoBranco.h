#pragma once
// "ASO em Branco": the certificate with every personal and exam field blank,
// two copies side by side per landscape sheet and, with the three-copy
// parameter, a third copy on the sheet after; as many prints as the copy
// count. Needs no selected client.

#include <QDialog>

class QLineEdit;
class TDMBase;

class TfrmRelAsoBranco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAsoBranco(TDMBase& dm, QWidget* parent = nullptr);
    // "&Confirma": false when refused or nothing was shown.
    bool confirma();

private:
    TDMBase& m_dm;
    QLineEdit* edtQtdCopias = nullptr;
};
