#pragma once
// Registers the finance screens with their openers (called once by the shell
// at start-up).

void registraTelasFinanceiro();
// The openers of the payables (called with the system's openers).
void registraAberturasFinanceiro();
