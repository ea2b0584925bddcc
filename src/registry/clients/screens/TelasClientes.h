#pragma once
// Registers the client registry's screens with the opener registry
// (Telas::registra) under their form names; the shell calls it once at
// start-up, after TDMBase exists. A screen opened before that gets no form.

void registraTelasClientes();
// The openers of those screens.
void registraAberturasClientes();
