#pragma once
// Registers the employee registry's screens with the opener registry
// (Telas::registra) under their form names; the shell calls it once at
// start-up, after TDMBase exists. A screen opened before that gets no form.

void registraTelasEmpregados();
// The openers of those screens (Telas::registraAbridor).
void registraAberturasEmpregados();
