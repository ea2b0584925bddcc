#pragma once
// The scope screen's page "Fatores de Risco Ocupacionais".

#include "pcmso/screens/PaginaEscopo.h"

class TDMBase;
class QLabel;

class PaginaRiscosGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaRiscosGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

private:
    TDMBase& dm_;
    QLabel* aviso_ = nullptr;
};
