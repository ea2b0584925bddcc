#pragma once
// Registers the sector, function and cost-centre screens of the client
// registry with the opener registry (Telas::registra) under their form
// names. The shell calls it once at start-up, after TDMBase exists.

void registraTelasSetores();
// The openers of the client's sector and function registries.
void registraAberturasSetores();
