#pragma once
// The PCMSO scope's screens in the opener registry, and the openers of those
// the main window opens. Called once by the shell at start.

void registraTelasPcmso();

// Each area registers its own screens (TelasEscopo.cpp, TelasGrupos.cpp,
// TelasRiscos.cpp).
void registraTelasEscopo();
void registraTelasGrupos();
void registraTelasRiscos();
void registraTelasLotes();
void registraTelasRelatorios();
