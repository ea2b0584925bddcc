#pragma once
// The typed keys of the scheduling screens (scheduling registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The absenteeism reports.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ImpressaoAbsenteismo { "TfrmAbsent_Impressao" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Bairros { "TfrmAbsent_Bairros" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Emissor { "TfrmAbsent_Emissor" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Medicos { "TfrmAbsent_Medicos" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Movimentacao { "TfrmAbsent_Movimentacao" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Parecer { "TfrmAbsent_Parecer" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_Tipos { "TfrmAbsent_Tipos" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Agendamento { "TfrmAgendamento" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AgendamentoImp { "TfrmAgendamentoImp" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> AgendamentoSemanal { "TfrmAgendamentoSemanal" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> EmpregadoClinicaMedica { "TfrmEmpregadoClinicaMedica" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> RelAbsentPorAcidente { "TfrmRelAbsentPorAcidente" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Absent_MovimentacaoBaixa { "TfrmAbsent_MovimentacaoBaixa" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> EmpregadoClinicaMedicaCons { "TfrmEmpregadoClinicaMedicaCons" };

} // namespace Chaves
