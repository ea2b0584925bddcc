#pragma once
// Registers the scheduling and absenteeism screens and their openers
// (called once by the shell at start-up).

void registraTelasAgendamento();
// The openers of the main window's menu entries (the guard, the markers).
void registraAberturasAgendamento();
