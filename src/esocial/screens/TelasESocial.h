#pragma once
// The eSocial screens in the opener registry, the eSocial alert behind
// Geral::AlertaeSocial, and the eSocial routines in the service registry.
// Called once by the shell at start.

#include <QString>

void registraTelasESocial();

// One block in the error log (ErrosVelmora.txt), as the program's handler
// writes it: the eSocial runs' failures that the operator is also shown.
void registraErroESocial(const QString& formulario, const QString& unit, const QString& classe, const QString& texto);
