#pragma once
// Registers the employee and client label screens with their openers.

void registraTelasEtiquetas();
