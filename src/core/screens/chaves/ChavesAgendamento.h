#pragma once
// The typed keys of the scheduling screens (scheduling registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The absenteeism reports.
inline const Telas::ChaveSimples ImpressaoAbsenteismo { "TfrmAbsent_Impressao" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples Absent_Bairros { "TfrmAbsent_Bairros" };
inline const Telas::ChaveSimples Absent_Emissor { "TfrmAbsent_Emissor" };
inline const Telas::ChaveSimples Absent_Medicos { "TfrmAbsent_Medicos" };
inline const Telas::ChaveSimples Absent_Movimentacao { "TfrmAbsent_Movimentacao" };
inline const Telas::ChaveSimples Absent_Parecer { "TfrmAbsent_Parecer" };
inline const Telas::ChaveSimples Absent_Tipos { "TfrmAbsent_Tipos" };
inline const Telas::ChaveSimples Agendamento { "TfrmAgendamento" };
inline const Telas::ChaveSimples AgendamentoImp { "TfrmAgendamentoImp" };
inline const Telas::ChaveSimples AgendamentoSemanal { "TfrmAgendamentoSemanal" };
inline const Telas::ChaveSimples EmpregadoClinicaMedica { "TfrmEmpregadoClinicaMedica" };
inline const Telas::ChaveSimples RelAbsentPorAcidente { "TfrmRelAbsentPorAcidente" };
inline const Telas::ChaveSimples Absent_MovimentacaoBaixa { "TfrmAbsent_MovimentacaoBaixa" };
inline const Telas::ChaveSimples EmpregadoClinicaMedicaCons { "TfrmEmpregadoClinicaMedicaCons" };

} // namespace Chaves
