#pragma once
// The hand-over fields left: a picker (or a registry screen opened for a
// choice) writes the chosen key here, and the screen that opened it reads it
// back after the picker closed. Screens opened through a typed key
// (core/screens/Telas.h, Telas::Chave) take their input and give their
// output directly; the fields here go as their pickers move to keys. One set
// per data module, reached through TDMBase::selecao().

#include <QString>

struct Selecao {
    int IdCategoriaExamesSel = 0;
    QString IdProcedimentoSel;
    int IdCronogramaSelPCMSO = 0;
    int IdCronogramaSelPPRA = 0;
    // The selected client's last PCMSO and its base year, as the employee,
    // sector and function registries open.
    int IdPCMSOSel = 0;
    int UltimoAnoBasePCMSO = 0;
    // The base year shown on the PCMSO scope screen may be edited (the last
    // one, or an older one the supervisor unlocked there).
    bool PCMSOValido = false;
    int IdSubContratadaSel = 0;
    int IdSubContratoSel = 0;
    int IdPerigoSel = 0;
    QString IdEs1Tabela01Sel;
    int IdEpiSel = 0;
    int IdEpcSel = 0;
    QString IdSetorEconomicoSel;
    int IdFuncaoClienteSel = 0;
    int IdFonteGeradoraSel = 0;
    int IdInstrumentoTrabalhoSel = 0;
    int IdInstrumentoMedicaoSel = 0;
    int IdSetorClienteSel = 0;
    int IdInfAdicionalSel = 0;
    int IdConvenioSel = 0;
};
