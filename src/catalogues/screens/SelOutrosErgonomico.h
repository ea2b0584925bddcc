#pragma once
// `TfrmSelOutrosErgonomico` ("Seleção do tipo de Agente ERGONÔMICO"): the
// ergonomic sub-group an agent is converted to, the first one preselected;
// accepted only by "&Confirma".

#include <QDialog>

class QButtonGroup;

class TfrmSelOutrosErgonomico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelOutrosErgonomico(QWidget* parent = nullptr);
    int subgrupo() const; // 0 to 4

private:
    QButtonGroup* m_tipo;
};
