#pragma once
// Registers the reports of exams performed, requested and pending, of the
// employees without a record, the PCMSO audit, the documents due and the
// exam statistics, with their openers.

void registraTelasRelatoriosRealizados();
