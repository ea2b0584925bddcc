#pragma once
// Registers the maintenance screens (the database backup "TFrmBackupRestore"
// and the employee spreadsheet imports "TfrmImportacaoDados" and
// "TfrmImportacaoMedicoes") with the opener
// registry; the shell calls registraTelasManutencao() once at start-up,
// after TDMBase exists. Without a TDMBase the openers open nothing.

void registraTelasManutencao();
// The openers of those screens.
void registraAberturasManutencao();
