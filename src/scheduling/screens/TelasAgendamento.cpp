/*
 * Fills the Telas registry in two parts: factories that build the screens, stored by key, and
 * openers that set the conditions and follow-up steps of opening one, stored by class name. The
 * two are matched by those names and keys, so renaming a screen class means changing its texts
 * here as well. Several screens get a factory but no opener in this code, among them the booking
 * dialog and the weekly view.
 */
#include "scheduling/screens/TelasAgendamento.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAgendamento.h"
#include "scheduling/screens/AbsentCadastros.h"
#include "scheduling/screens/AbsentMovimentacao.h"
#include "scheduling/screens/AbsentRelatorios.h"
#include "scheduling/screens/Agendamento.h"
#include "scheduling/screens/AgendamentoImp.h"
#include "scheduling/screens/AgendamentoSemanal.h"
#include "scheduling/screens/EmpregadoClinicaMedica.h"
#include "scheduling/screens/EmpregadoClinicaMedicaCons.h"

#include <QWidget>

void registraAberturasAgendamento()
{
    Telas::Abridor agendamento;
    agendamento.empresa = true;
    agendamento.cliente = true;
    agendamento.mantida = true;
    // The guard decides whether the opening goes on: with no professional selected (0) it shows
    // the message and returns false. It captures nothing, so it stays valid after this function
    // returns.
    agendamento.guarda = [](Telas::Pedido& p) {
        if (p.dm.IdMedicoSel != 0)
            return true;
        Dialogos::erro(QStringLiteral("Escolha um profissional através da opção F8."));
        return false;
    };
    // Every opening runs the show step again: the professionals, today.
    agendamento.depois = [](Telas::Pedido&) {
        // The window is found by name, which must equal the one registered below. If none is open,
        // nothing happens; a window of another type is still maximized but not prepared.
        if (QWidget* w = Telas::aberta(QStringLiteral("TfrmAgendamento"))) {
            if (auto* a = qobject_cast<TfrmAgendamento*>(w))
                a->preparaExibicao();
            w->showMaximized();
        }
    };
    Telas::registraAbridor(QStringLiteral("TfrmAgendamento"), agendamento);

    // The absence records belong to the selected client; the lookup
    // registries open from the menu for maintenance.
    Telas::Abridor movimentacao;
    movimentacao.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmAbsent_Movimentacao"), movimentacao);
    Telas::Abridor cadastro;
    // One opener, with the same settings, serves all five registries in the list.
    cadastro.semSelecao = true;
    for (const char* tela :
        { "TfrmAbsent_Tipos", "TfrmAbsent_Bairros", "TfrmAbsent_Parecer", "TfrmAbsent_Medicos", "TfrmAbsent_Emissor" })
        Telas::registraAbridor(QString::fromLatin1(tela), cadastro);
}

void registraTelasAgendamento()
{
    // The only registration here that passes the extra true argument.
    Telas::registra(Chaves::Agendamento, Telas::fabricaComDM<TfrmAgendamento>(), true);
    // The factory has only the data module to give, so a screen built this way starts with the
    // defaults of its constructor; a slot has to be supplied afterwards through defineContexto.
    Telas::registra(Chaves::EmpregadoClinicaMedica, Telas::fabricaComDM<TfrmEmpregadoClinicaMedica>());
    Telas::registra(Chaves::AgendamentoSemanal, Telas::fabricaComDM<TfrmAgendamentoSemanal>());
    Telas::registra(Chaves::EmpregadoClinicaMedicaCons, Telas::fabricaComDM<TfrmEmpregadoClinicaMedicaCons>());
    Telas::registra(Chaves::AgendamentoImp, Telas::fabricaComDM<TfrmAgendamentoImp>());
    Telas::registra(Chaves::Absent_Tipos, Telas::fabricaComDM<TfrmAbsent_Tipos>());
    Telas::registra(Chaves::Absent_Bairros, Telas::fabricaComDM<TfrmAbsent_Bairros>());
    Telas::registra(Chaves::Absent_Parecer, Telas::fabricaComDM<TfrmAbsent_Parecer>());
    Telas::registra(Chaves::Absent_Medicos, Telas::fabricaComDM<TfrmAbsent_Medicos>());
    Telas::registra(Chaves::Absent_Emissor, Telas::fabricaComDM<TfrmAbsent_Emissor>());
    Telas::registra(Chaves::Absent_Movimentacao, Telas::fabricaComDM<TfrmAbsent_Movimentacao>());
    Telas::registra(Chaves::Absent_MovimentacaoBaixa, Telas::fabricaComDM<TfrmAbsent_MovimentacaoBaixa>());
    // Registered by type through registraTela, unlike its neighbours, which use fabricaComDM.
    Telas::registraTela<TfrmAbsent_Impressao>(Chaves::ImpressaoAbsenteismo);
    Telas::registra(Chaves::RelAbsentPorAcidente, Telas::fabricaComDM<TfrmRelAbsentPorAcidente>());
}
