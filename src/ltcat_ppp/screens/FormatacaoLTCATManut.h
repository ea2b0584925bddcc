#pragma once
// The LTCAT header dialog `TfrmFormatacaoLTCATManut` ("LTCAT"): the client
// and the base year of a new LTCAT, or the new year of the selected one.

#include <QDialog>

class QLabel;
class QLineEdit;
class TDMBase;

class TfrmFormatacaoLTCATManut : public QDialog {
    Q_OBJECT
public:
    // `idLtcat` 0: a new LTCAT of the selected client; else its year changes
    // from `anoCarregado`.
    TfrmFormatacaoLTCATManut(TDMBase& dm, int idLtcat, int anoCarregado, QWidget* parent = nullptr);

    // The LTCAT written (the new one's number); 0 when nothing was saved.
    int gravado() const { return m_gravado; }

private:
    void grava();

    TDMBase& m_dm;
    int m_idLtcat;
    int m_anoCarregado;
    int m_gravado = 0;
    QLabel* lCliente = nullptr;
    QLineEdit* edtAno = nullptr;
};
