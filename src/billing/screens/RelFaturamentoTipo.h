#pragma once
// The billing type chooser the main window's billing opener shows first:
// "ASO, Serviços e Fat. À Parte." (tag 10, the billing screen) or
// "Convênios" (tag 20, the health-plan billing); 0 when cancelled or closed.
// The opener reads the property "tag".

#include <QDialog>

class QRadioButton;

class TfrmRelFaturamentoTipo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelFaturamentoTipo(QWidget* parent = nullptr);
    int tag() const { return property("tag").toInt(); }

private:
    QRadioButton* m_aso = nullptr;
    QRadioButton* m_convenios = nullptr;
};
