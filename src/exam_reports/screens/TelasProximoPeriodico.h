#pragma once
// Registers the next-periodic report and the complementary-exam programming.

void registraTelasProximoPeriodico();
