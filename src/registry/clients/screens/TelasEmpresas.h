#pragma once
// Registers the client-company screens with the opener registry
// (Telas::registra): the client registry and the partner companies. The
// shell calls it once at start-up, after TDMBase exists; a screen opened
// before that gets no form. The partner-contract screen is not registered:
// it exists only as the client screen's picker of that client's contracts.

void registraTelasEmpresas();
// The opener of the client registry.
void registraAberturasEmpresas();
