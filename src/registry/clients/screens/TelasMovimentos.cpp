/*
 * Registers one factory for each screen that splits clients, transfers employees, removes empty
 * clients or converts them in batches. All of them are built by the same helper around the data
 * module, and each notice screen has a key of its own, separate from the screen it belongs to.
 */
#include "registry/clients/screens/TelasMovimentos.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/ClienteTransferenciaEmpregado.h"
#include "registry/clients/screens/ClientesDivisao.h"
#include "registry/clients/screens/EliminacaoClientesZerados.h"

void registraTelasMovimentos()
{
    Telas::registra(Chaves::ClienteDivisaoAviso, Telas::fabricaComDM<TfrmClienteDivisaoAviso>());
    Telas::registra(Chaves::ClientesDivisao, Telas::fabricaComDM<TfrmClientesDivisao>());
    Telas::registra(Chaves::ClienteTransfEmpAviso, Telas::fabricaComDM<TfrmClienteTransfEmpAviso>());
    Telas::registra(Chaves::ClienteTransferenciaEmpregado, Telas::fabricaComDM<TfrmClienteTransferenciaEmpregado>());
    Telas::registra(Chaves::EliminacaoClientesZerados, Telas::fabricaComDM<TfrmEliminacaoClientesZerados>());
    Telas::registra(
        Chaves::ConversaoLoteClientesCoordenados, Telas::fabricaComDM<TfrmConversaoLoteClientesCoordenados>());
}
