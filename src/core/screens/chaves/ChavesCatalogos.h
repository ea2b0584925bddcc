#pragma once
// The typed keys of the catalogues' screens (catalogues registers them).

#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// An ICD-10 code as the pickers use it.
struct Cid {
    QString codigo; // "A00.1"
    QString semPonto; // "A001"
    int id = 0; // CID10.ID_CID
    bool operator==(const Cid&) const = default;
};
// The ICD-10 browser, always a picker: the chosen code.
inline const Telas::Chave<Telas::Nada, Cid> Cids { "TfrmCIDCad" };

// A professional chosen, and whether he may sign environmental records.
struct Profissional {
    int id = 0;
    bool respPPRAValido = false;
    bool operator==(const Profissional&) const = default;
};
// The professionals; as a picker, the chosen one.
inline const Telas::Chave<Telas::Nada, Profissional> Profissionais { "TfrmMedicosCad" };
// The own company's exam types; as a picker, the chosen exam's code.
inline const Telas::Chave<Telas::Nada, QString> TiposExames { "TfrmCadExames" };
// The complementary exams of the risk agents' picker: the chosen exam's code.
inline const Telas::Chave<Telas::Nada, QString> ExamesBusca { "TfrmExamesBusca" };
// Those responsible for exams; as a picker, the chosen one's id.
inline const Telas::Chave<Telas::Nada, int> Responsaveis { "TfrmCadResponsaveis" };
// The risk agents; as a picker, the chosen agent's number.
inline const Telas::Chave<Telas::Nada, int> Agentes { "TfrmAgentesCad" };
// The exam categories; as a picker, the chosen category's id.
inline const Telas::Chave<Telas::Nada, int> CategoriasExames { "TfrmCategoriaExames" };
// The eSocial table 27 (diagnostic procedures), a picker of the code.
inline const Telas::Chave<Telas::Nada, QString> Procedimentos { "TfrmeSocial_Tabela27" };
// The protective equipment, individual and collective; as pickers, the id.
inline const Telas::Chave<Telas::Nada, int> Epis { "TfrmEPICad" };
inline const Telas::Chave<Telas::Nada, int> Epcs { "TfrmEPCCad" };
// The generating sources, the work and the measuring instruments; as
// pickers, the chosen row's id.
inline const Telas::Chave<Telas::Nada, int> FontesGeradoras { "TfrmPPRAFonteGeradoraCad" };
inline const Telas::Chave<Telas::Nada, int> InstrumentosTrabalho { "TfrmPPRAInstrumentoTrabalhoCad" };
inline const Telas::Chave<Telas::Nada, int> InstrumentosMedicao { "TfrmPPRAInstrumentoMedicaoCad" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples AgentesAjustes { "TfrmAgentesAjustes" };
inline const Telas::ChaveSimples AgentesCadAssocNocivos { "TfrmAgentesCadAssocNocivos" };
inline const Telas::ChaveSimples CalendarioVacinacao { "TfrmCalendarioVacinacao" };
inline const Telas::ChaveSimples ConsultaCalendarioVac { "TfrmConsultaCalendarioVac" };
inline const Telas::ChaveSimples RelEPIs { "TfrmRelEPIs" };
inline const Telas::ChaveSimples RelVacinacao { "TfrmRelVacinacao" };
inline const Telas::ChaveSimples RelatorioFICHAEPI { "TfrmRelatorioFICHAEPI" };
inline const Telas::ChaveSimples RelatorioFicha_EPI { "TfrmRelatorioFicha_EPI" };
inline const Telas::ChaveSimples RelatorioOrdemServico { "TfrmRelatorioOrdemServico" };

} // namespace Chaves
