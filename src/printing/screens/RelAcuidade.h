#pragma once
// The visual acuity form of a saved record ("Acuidade Visual"), for the
// installation that prints it through this screen: "Imprimir em folha
// timbrada" (unticked at every opening) chooses between the full form
// (frAcuidade1) and the letterhead one (frAcuidade2), printed by the report
// host; "&Confirma" previews it and closes the screen.

#include "printing/screens/TelaImpressaoFicha.h"

class QCheckBox;
class QPushButton;

class TfrmRelAcuidade : public TelaImpressaoFicha {
    Q_OBJECT
public:
    explicit TfrmRelAcuidade(TDMBase& dm, QWidget* parent = nullptr);

    QString modelo() const;
    bool confirma();

    QCheckBox* cgImprimirTimbrado = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFechar = nullptr;
};
