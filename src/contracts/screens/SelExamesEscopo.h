#pragma once
// `TfrmSelExamesEscopo` ("Seleção de Exames do PCMSO"): the tick list of the
// complementary exams of a client's PCMSO scope, each code once, sorted by
// description. "&Confirma" accepts; the marked exams are read afterwards.

#include "contracts/ServicosContrato.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

class TfrmSelExamesEscopo : public QDialog {
    Q_OBJECT
public:
    TfrmSelExamesEscopo(const QList<ServicosContrato::ExameEscopo>& exames, QWidget* parent = nullptr);

    // The marked exams, in the list's order.
    QList<ServicosContrato::ExameEscopo> marcados() const;
    void marcaTodos(bool marcado);

private:
    QTableWidget* m_grade;
    QLineEdit* m_procura;
};
