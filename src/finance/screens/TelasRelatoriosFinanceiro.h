#pragma once
// Registers the finance report screens and their openers (called by the
// finance registration).

void registraTelasRelatoriosFinanceiro();
