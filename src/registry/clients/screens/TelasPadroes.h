#pragma once
// Registers the standard sector and function catalogues, the occupation
// search and the sector work-instrument and listing dialogs with the opener
// registry (Telas::registra).

void registraTelasPadroes();
