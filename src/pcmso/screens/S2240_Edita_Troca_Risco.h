#pragma once
// The choice `TfrmS2240_Edita_Troca_Risco` ("Edição / Susbstituição de
// Riscos") of the S-2240 page's launched list: edit the harmful agent's
// evaluation and equipment, or replace its code by another in the client's
// groups. "&Confirma" sets tag() to 1; the caller reads it and item().

#include "pcmso/screens/DialogoRisco.h"

class QButtonGroup;
class QLabel;

class TfrmS2240_Edita_Troca_Risco : public DialogoRisco {
    Q_OBJECT
public:
    explicit TfrmS2240_Edita_Troca_Risco(QWidget* parent = nullptr);

    // The launched row's description, code and group (for its colour).
    void prepara(const QString& descricaoOrdenada, const QString& codigo, const QString& grupo);

    int tag() const { return m_tag; }
    int item() const; // 0 "Edição do Risco", 1 "Substituição do Risco Atual por Outro"
    void escolhe(int item);

    QLabel* pRisco;
    QPushButton* bbConfirma;

private:
    QButtonGroup* m_tipo;
    int m_tag = 0;
};
