#pragma once
// Registers the vaccine screens in the opener registry: the catalogue, the
// vaccination calendar with its reference table, and the report.
void registraTelasVacinas();
