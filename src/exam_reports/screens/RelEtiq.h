#pragma once
// `TfrmRelEtiq`: the label-kind chooser ("Etiquetas de Empregados"). Its
// "Tipo de Impressão" opens the chosen label screen modally.

#include <QDialog>

class QButtonGroup;
class TDMBase;

class TfrmRelEtiq : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEtiq(TDMBase& dm, QWidget* parent = nullptr);

    // The screens of the entries, in their order.
    static const QStringList& telas();

private:
    QButtonGroup* m_tipo = nullptr;
};
