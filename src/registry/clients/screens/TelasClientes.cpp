#include "registry/clients/screens/TelasClientes.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/GrupoeSocialCad.h"
#include "registry/clients/screens/HoldingsCad.h"
#include "registry/clients/screens/RepresentanteCad.h"
#include "registry/clients/screens/SetorEconomicoCad.h"

namespace {
template <class Tela>
Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasClientes()
{
    Telas::registra(QStringLiteral("TfrmCNAECad"), fabrica<TfrmCNAECad>());
    Telas::registra(QStringLiteral("TfrmSetorEconomicoCad"), fabrica<TfrmSetorEconomicoCad>());
    Telas::registra(QStringLiteral("TfrmHoldingsCad"), fabrica<TfrmHoldingsCad>());
    Telas::registra(QStringLiteral("TfrmRepresentanteCad"), fabrica<TfrmRepresentanteCad>());
    Telas::registra(QStringLiteral("TfrmCidadesCad"), fabrica<TfrmCidadesCad>());
    registraTelaGrupoeSocial();
}

void registraAberturasClientes()
{
    Telas::Abridor a;
    a.semSelecao = true;
    for (const char* tela : {"TfrmCNAECad", "TfrmSetorEconomicoCad", "TfrmHoldingsCad", "TfrmCidadesCad"})
        Telas::registraAbridor(QString::fromLatin1(tela), a);
}
