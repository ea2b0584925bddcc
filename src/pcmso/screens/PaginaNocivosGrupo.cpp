#include "pcmso/screens/PaginaNocivosGrupo.h"

#include <QLabel>
#include <QVBoxLayout>

PaginaNocivosGrupo::PaginaNocivosGrupo(TDMBase& dm, QWidget* parent) : PaginaEscopo(parent), dm_(dm)
{
    auto* l = new QVBoxLayout(this);
    aviso_ = new QLabel(QStringLiteral("Esta página ainda não está disponível nesta versão."), this);
    l->addWidget(aviso_);
    l->addStretch();
}

void PaginaNocivosGrupo::mostra(const ContextoEscopo&)
{
}
