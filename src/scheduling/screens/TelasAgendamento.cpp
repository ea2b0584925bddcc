#include "scheduling/screens/TelasAgendamento.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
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
    agendamento.guarda = [](Telas::Pedido& p) {
        if (p.dm.IdMedicoSel != 0)
            return true;
        Dialogos::erro(QStringLiteral("Escolha um profissional através da opção F8."));
        return false;
    };
    // Every opening runs the show step again: the professionals, today.
    agendamento.depois = [](Telas::Pedido&) {
        if (QWidget* w = Telas::aberta(QStringLiteral("TfrmAgendamento"))) {
            if (auto* a = qobject_cast<TfrmAgendamento*>(w))
                a->preparaExibicao();
            w->showMaximized();
        }
    };
    Telas::registraAbridor(QStringLiteral("TfrmAgendamento"), agendamento);
}

void registraTelasAgendamento()
{
    Telas::registra(QStringLiteral("TfrmAgendamento"), Telas::fabricaComDM<TfrmAgendamento>(), true);
    Telas::registra(QStringLiteral("TfrmEmpregadoClinicaMedica"), Telas::fabricaComDM<TfrmEmpregadoClinicaMedica>());
    Telas::registra(QStringLiteral("TfrmAgendamentoSemanal"), Telas::fabricaComDM<TfrmAgendamentoSemanal>());
    Telas::registra(
        QStringLiteral("TfrmEmpregadoClinicaMedicaCons"), Telas::fabricaComDM<TfrmEmpregadoClinicaMedicaCons>());
    Telas::registra(QStringLiteral("TfrmAgendamentoImp"), Telas::fabricaComDM<TfrmAgendamentoImp>());
}
