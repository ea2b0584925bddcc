#pragma once
// The graphic labels on A4 label sheets: the mail merge of the client's
// queued admissions with the employees' postal addresses
// (`TfrmRelEtiquetasGrafica`) and the folder labels of ticked employees of
// the client, after as many empty labels as the operator skips on a partly
// used sheet (`TfrmRelEtiquetasGraf`). Both show the sheet in the shared
// report preview, where it is printed or exported.

#include <QDialog>

class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmRelEtiquetasGrafica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetasGrafica(TDMBase& dm, QWidget* parent = nullptr);

private:
    void confirma();

    TDMBase& m_dm;
    QLineEdit* edtCopias = nullptr;
    QLineEdit* edtNome = nullptr;
};

class TfrmRelEtiquetasGraf : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiquetasGraf(TDMBase& dm, QWidget* parent = nullptr);

private:
    void confirma();

    TDMBase& m_dm;
    QTableWidget* grade = nullptr;
    QLineEdit* edtSaltar = nullptr;
    QLineEdit* edtNome = nullptr;
};
