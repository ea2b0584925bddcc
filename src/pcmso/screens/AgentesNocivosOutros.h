#pragma once
// The picker `TfrmAgentesNocivosOutros` ("Outros Agentes Nocivos Associados
// (05.01.001)") of the S-2240 page: the catalogue agents linked to
// "05.01.001" that the caller hands in, painted by their letters.
// "&Seleciona" or a double click keeps the row's agent in
// AgenteNocivoAssociado_a_Outros (0 = nothing chosen) and closes.

#include "pcmso/NocivosGrupo.h"
#include "pcmso/screens/DialogoRisco.h"

#include <vector>

class QTableWidget;

class TfrmAgentesNocivosOutros : public DialogoRisco {
    Q_OBJECT
public:
    explicit TfrmAgentesNocivosOutros(QWidget* parent = nullptr);

    void preenche(const std::vector<NocivosGrupo::AgenteAssociado>& agentes);
    void seleciona();

    int AgenteNocivoAssociado_a_Outros = 0;
    QTableWidget* dbgAgentes;
    QPushButton* bbSeleciona;

private:
    std::vector<NocivosGrupo::AgenteAssociado> m_agentes;
};
