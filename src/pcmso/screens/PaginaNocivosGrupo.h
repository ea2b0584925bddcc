#pragma once
// The scope screen's page "S-2240 - Cond. Amb. Trab. - Agentes Nocivos".

#include "pcmso/screens/PaginaEscopo.h"

class TDMBase;
class QLabel;

class PaginaNocivosGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaNocivosGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

private:
    TDMBase& dm_;
    QLabel* aviso_ = nullptr;
};
