#pragma once
// The typed keys of the administration's screens (admin registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The clinic's staff; opened from another modal screen it is a picker and
// gives the chosen member's code.
inline const Telas::Chave<Telas::Nada, int> Funcionarios { "TfrmFuncionarioCad" };
// The own company's departments and staff positions; as pickers, the
// chosen code.
inline const Telas::Chave<Telas::Nada, int> SetoresEmpresa { "TfrmSetoresEmpresaCad" };
inline const Telas::Chave<Telas::Nada, int> FuncoesEmpresa { "TfrmFuncoesEmpresaCad" };

// The parameters, opened on the page of one field and with the focus on it
// (its object name, e.g. "cbMedicoPcmso"); empty: the first page.
struct CampoParametros {
    QString campo;
    bool operator==(const CampoParametros&) const = default;
};
inline const Telas::Chave<CampoParametros, Telas::Nada> Parametros { "TfrmParametros" };

// Screens that take nothing and give nothing back.
inline const Telas::ChaveSimples ModelosCores { "TfrmPadroes" };
inline const Telas::ChaveSimples Empresas { "TfrmEmpresaCad" };
inline const Telas::ChaveSimples Agenda { "TfrmAgendaCad" };
inline const Telas::ChaveSimples VersaoAlteracoes { "TfrmVersaoAlteracoes" };
inline const Telas::ChaveSimples DownloadKuvr { "TfrmDownloadKuvr" };
inline const Telas::ChaveSimples BackupRestore { "TFrmBackupRestore" };
inline const Telas::ChaveSimples ImportacaoDados { "TfrmImportacaoDados" };
inline const Telas::ChaveSimples ImportacaoMedicoes { "TfrmImportacaoMedicoes" };

// The catalogues the parameters screen opens (catalogues registers them):
// the anamnesis questions and the vaccines, nothing handed either way.
inline const Telas::ChaveSimples ConfiguraAnamnese { "TfrmConfiguraAnamnese" };
inline const Telas::ChaveSimples Vacinas { "TfrmVacinasCad" };

} // namespace Chaves
