#pragma once
// The openers of the client listing's screens and the employee spreadsheet.
void registraTelasListagens();
