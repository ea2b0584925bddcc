#pragma once
// Registers the contract screens with their openers (called once by the
// shell at start-up).

void registraTelasContratos();
