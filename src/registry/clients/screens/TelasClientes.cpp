/*
 * Ties screen keys to factories that build the forms, then gives four of those forms a shared
 * opener, looked up by class name. Registration also calls the registration functions of the
 * eSocial group, movement and listing screens, so one call covers them too.
 */
#include "registry/clients/screens/TelasClientes.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/GrupoeSocialCad.h"
#include "registry/clients/screens/HoldingsCad.h"
#include "registry/clients/screens/RepresentanteCad.h"
#include "registry/clients/screens/SetorEconomicoCad.h"
#include "registry/clients/screens/TelasListagens.h"
#include "registry/clients/screens/TelasMovimentos.h"

void registraTelasClientes()
{
    Telas::registra(Chaves::CNAECad, Telas::fabricaComDM<TfrmCNAECad>());
    Telas::registraTela<TfrmSetorEconomicoCad>(Chaves::SetoresEconomicos);
    Telas::registra(Chaves::HoldingsCad, Telas::fabricaComDM<TfrmHoldingsCad>());
    Telas::registra(Chaves::RepresentanteCad, Telas::fabricaComDM<TfrmRepresentanteCad>());
    Telas::registraTela<TfrmCidadesCad>(Chaves::Cidades);
    registraTelaGrupoeSocial();
    registraTelasMovimentos();
    registraTelasListagens();
}

void registraAberturasClientes()
{
    Telas::Abridor a;
    a.semSelecao = true;
    // The same opener settings are registered under each name. The names are plain strings, so
    // renaming a class means changing its entry here as well.
    for (const char* tela : { "TfrmCNAECad", "TfrmSetorEconomicoCad", "TfrmHoldingsCad", "TfrmCidadesCad" })
        Telas::registraAbridor(QString::fromLatin1(tela), a);
}
