#include "ltcat_ppp/screens/TelasLtcat.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesLtcat.h"
#include "ltcat_ppp/screens/FormatacaoLTCAT.h"
#include "ltcat_ppp/screens/RelRelatorioAssistenteLTCAT.h"
#include "ltcat_ppp/screens/RelatorioPPP.h"

void registraTelasLtcat()
{
    Telas::registraTela<TfrmFormatacaoLTCAT>(Chaves::FormatacaoLTCAT);
    Telas::registraTela<TfrmRelRelatorioAssistenteLTCAT>(Chaves::AssistenteLTCAT);

    // The menu entries and the toolbar buttons all come through here: the
    // editor writes the client's LTCAT, so the right is checked on every path.
    Telas::Abridor a;
    a.guarda = [](Telas::Pedido& p) {
        if (!p.dm.sessao().Direitos.VerifFormatacaoLTCAT) {
            Dialogos::erro(QStringLiteral("Acesso negado"));
            return false;
        }
        return true;
    };
    Telas::registraAbridor(Chaves::FormatacaoLTCAT.texto(), a);

    // The PPP shows employees' social-security data: its right is checked on
    // the toolbar button as on the menu entry, and again by the routine the
    // record print dispatcher and the dismissed list call.
    Telas::registraTela<TfrmRelatorioPPP>(Chaves::RelatorioPPP);
    ProcessaPPP::registraServico();
    Telas::Abridor ppp;
    ppp.guarda = [](Telas::Pedido& p) {
        if (!p.dm.sessao().Direitos.VerifRelPPP) {
            Dialogos::erro(QString::fromUtf8(ProcessaPPP::kSemDireito));
            return false;
        }
        return true;
    };
    ppp.atualiza = Telas::QtdVidas | Telas::StatusLinha;
    Telas::registraAbridor(Chaves::RelatorioPPP.texto(), ppp);
}
