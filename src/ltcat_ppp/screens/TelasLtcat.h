#pragma once
// Registers the LTCAT screens with their openers (called once by the shell
// at start-up).

void registraTelasLtcat();
