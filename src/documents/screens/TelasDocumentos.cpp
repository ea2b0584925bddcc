/*
 * Fills the screen registry: a factory goes in under each screen's key, and for those the main
 * window opens, a set of opening rules goes in under the same key's text. The factories build a
 * screen on demand, while the openers carry flags and callbacks that apply around the opening. The
 * assistant and the PCMSO revisions get a factory here but no opener.
 */
#include "documents/screens/TelasDocumentos.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/TabelaParametros.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesDocumentos.h"
#include "documents/screens/AnexosCad.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/AtividadesCad.h"
#include "documents/screens/CronogramaCad.h"
#include "documents/screens/DocumentoPCMSO.h"
#include "documents/screens/RelCronograma.h"
#include "documents/screens/RelRelatorioAnual.h"
#include "documents/screens/RevisaoSetores.h"

#include <QWidget>

void registraTelasDocumentos()
{
    Telas::registraTela<TfrmAtividadesCad>(Chaves::AtividadesPCMSO);
    Telas::registraTela<TfrmAtividadesPPRACad>(Chaves::AtividadesPPRA);
    Telas::registraTela<TfrmCronogramaCad>(Chaves::Cronogramas);
    Telas::registra(Chaves::RelCronograma, Telas::fabricaComDM<TfrmRelCronograma>());
    // Its opener's guard (configuration rows, delivery month) stays with the
    // shell's maintenance routines.
    Telas::registra(Chaves::AssistenteDocumentos, [](QWidget* parent) -> QWidget* {
        // The data module is looked up when the screen is opened, not at registration; without one
        // the factory returns null, so its caller must allow for that.
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return nullptr;
        auto* t = new TfrmRelRelatorioAnualAssistentePPRA(*dm, parent);
        // Connected after construction because liga works on the finished assistant.
        DocumentoPCMSO::liga(*t);
        return t;
    });
    Telas::registra(Chaves::RevisaoPCMSO, Telas::fabricaComDM<TfrmRevisaoPCMSO>());
    Telas::registra(Chaves::RelatorioAnual, Telas::fabricaComDM<TfrmRelRelatorioAnual>());

    // The main window's openers.
    Telas::Abridor catalogo;
    // One set of rules serves both activity catalogues.
    catalogo.semSelecao = true;
    Telas::registraAbridor(Chaves::AtividadesPCMSO.texto(), catalogo);
    Telas::registraAbridor(Chaves::AtividadesPPRA.texto(), catalogo);
    // The editor may change the selected client's schedules: its head count
    // is read again afterwards.
    Telas::Abridor editor;
    editor.semSelecao = true;
    editor.atualiza = Telas::QtdVidas;
    Telas::registraAbridor(Chaves::Cronogramas.texto(), editor);
    Telas::Abridor listagem;
    listagem.cliente = true;
    // Runs on the built widget and marks it with a dynamic property, so the screen can tell this
    // way of opening from others.
    listagem.prepara = [](Telas::Pedido&, QWidget* w) { w->setProperty("ChamouDoPrincipal", true); };
    Telas::registraAbridor(Chaves::RelCronograma.texto(), listagem);
    // The annual report needs the coordinator physician of the parameters.
    Telas::Abridor anual;
    // Reads the parameters at each opening for the company and user then selected, so a physician
    // configured meanwhile counts at once. An id of 0 refuses with the message.
    anual.guarda = [](Telas::Pedido& p) {
        const Sessao& s = p.dm.sessao();
        if (ParametrosUsuario::le(p.dm.dbTolvane(), s.IdEmpresaSel, s.IdUsuarioSel).MEDICO_COORDENADOR() > 0)
            return true;
        Dialogos::erro(QStringLiteral("Médico Coordenador não configurado.\nConfigure-o em Parâmetros do Sistema"));
        return false;
    };
    Telas::registraAbridor(Chaves::RelatorioAnual.texto(), anual);

    // "Ane&xos": company 1 when none is selected.
    Telas::registraTela<TfrmInformacoesAdicionaisCad>(Chaves::Anexos);
    Telas::Abridor anexos;
    anexos.empresa = true;
    Telas::registraAbridor(Chaves::Anexos.texto(), anexos);
}
