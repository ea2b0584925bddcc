/*
 * Registers a factory for each client registry screen under its class name, so that a screen can
 * be opened by name. Registration builds no window; the data module is looked up when a factory
 * runs.
 */
#include "registry/clients/TelasClientes.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/clients/CNAECad.h"
#include "registry/clients/CidadesCad.h"
#include "registry/clients/GrupoeSocialCad.h"
#include "registry/clients/HoldingsCad.h"
#include "registry/clients/RepresentanteCad.h"
#include "registry/clients/SetorEconomicoCad.h"

namespace {
template <class Tela>
Telas::Fabrica fabrica()
{
    // Without a data module the factory returns nullptr, so the caller must test the result. The
    // screen keeps its constructor's (data module, parent) order.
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
