#pragma once
// The inclusion dialog of the standard risk list `TfrmRiscosPadraoInclusao`
// ("Inclusão de Riscos Padrão"): the agent the scope screen exports, and the
// category it goes under (`edtCategoria`, its picker `bCategoria` over the
// category registry, its description `lCategoria`). "&Confirmar" adds the
// agent and closes; a refusal or a failure keeps the dialog open.

#include "pcmso/screens/DialogoRisco.h"

class QLabel;
class QLineEdit;
class TDMBase;

class TfrmRiscosPadraoInclusao : public DialogoRisco {
    Q_OBJECT
public:
    explicit TfrmRiscosPadraoInclusao(TDMBase& dm, QWidget* parent = nullptr);

    void defineAgente(int idAgente, const QString& letra, const QString& descricao);
    void confirma();

    QLabel* pRisco;
    QLineEdit* edtCategoria;
    QPushButton* bbGrava;

private:
    TDMBase& m_dm;
    int m_idAgente = 0;
};
