#pragma once
// Registers the programme documents' screens with their openers (called once
// by the shell at start-up).

void registraTelasDocumentos();
