#pragma once
// Registers the exam-management reports and the labels with their openers
// (called once by the shell at start-up).

void registraTelasRelatoriosExames();
