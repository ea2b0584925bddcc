#include "contracts/screens/TelasContratos.h"

#include "contracts/screens/ServicosCad.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"

void registraTelasContratos()
{
    Telas::registraTela<TfrmServicosCad>(Chaves::Servicos);
    Telas::Abridor servicos;
    servicos.empresa = true;
    servicos.semSelecao = true;
    Telas::registraAbridor(Chaves::Servicos.texto(), servicos);
}
