#pragma once
// The openers of the forms printed without a saved record, under their form
// names. Called once at start by the printouts' registration.

void registraTelasFormularios();
