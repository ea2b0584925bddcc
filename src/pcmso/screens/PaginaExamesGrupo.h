#pragma once
// The scope screen's page "Exames Complem. / Periodicidade".

#include "pcmso/screens/PaginaEscopo.h"

class TDMBase;
class QLabel;

class PaginaExamesGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaExamesGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

private:
    TDMBase& dm_;
    QLabel* aviso_ = nullptr;
};
