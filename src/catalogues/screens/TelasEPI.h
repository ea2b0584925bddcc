#pragma once
// The protective-equipment, generating-source and instrument screens and
// their printouts in the opener registry (the main window's openers of them
// are the shell's). Called by registraTelasCatalogos().

void registraTelasEPI();
