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

// Screens that take nothing and give nothing back.
inline const Telas::Chave<Telas::Nada, Telas::Nada> Parametros { "TfrmParametros" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> ModelosCores { "TfrmPadroes" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Empresas { "TfrmEmpresaCad" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Agenda { "TfrmAgendaCad" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> VersaoAlteracoes { "TfrmVersaoAlteracoes" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> DownloadKuvr { "TfrmDownloadKuvr" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> BackupRestore { "TFrmBackupRestore" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> ImportacaoDados { "TfrmImportacaoDados" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> ImportacaoMedicoes { "TfrmImportacaoMedicoes" };

// The catalogues the parameters screen opens (catalogues registers them):
// the anamnesis questions and the vaccines, nothing handed either way.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ConfiguraAnamnese { "TfrmConfiguraAnamnese" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Vacinas { "TfrmVacinasCad" };

} // namespace Chaves
