#include "registry/clients/screens/TelasMovimentos.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "registry/clients/screens/ClienteTransferenciaEmpregado.h"
#include "registry/clients/screens/ClientesDivisao.h"
#include "registry/clients/screens/EliminacaoClientesZerados.h"

void registraTelasMovimentos()
{
    Telas::registra(QStringLiteral("TfrmClienteDivisaoAviso"), Telas::fabricaComDM<TfrmClienteDivisaoAviso>());
    Telas::registra(QStringLiteral("TfrmClientesDivisao"), Telas::fabricaComDM<TfrmClientesDivisao>());
    Telas::registra(QStringLiteral("TfrmClienteTransfEmpAviso"), Telas::fabricaComDM<TfrmClienteTransfEmpAviso>());
    Telas::registra(
        QStringLiteral("TfrmClienteTransferenciaEmpregado"), Telas::fabricaComDM<TfrmClienteTransferenciaEmpregado>());
    Telas::registra(
        QStringLiteral("TfrmEliminacaoClientesZerados"), Telas::fabricaComDM<TfrmEliminacaoClientesZerados>());
    Telas::registra(QStringLiteral("TfrmConversaoLoteClientesCoordenados"),
        Telas::fabricaComDM<TfrmConversaoLoteClientesCoordenados>());
}
