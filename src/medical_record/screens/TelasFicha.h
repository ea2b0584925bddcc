#pragma once
// The medical record's screens in the opener registry. Called once by the
// shell at start.

void registraTelasFicha();
