#pragma once
// The eSocial screens in the opener registry, the eSocial alert behind
// Geral::AlertaeSocial, and the eSocial routines in the service registry.
// Called once by the shell at start.

void registraTelasESocial();
