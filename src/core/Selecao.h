#pragma once
// The fields pickers hand over: a picker (or a registry screen opened for a
// choice) writes the chosen key here, and the screen that opened it reads it
// back after the picker closed. One set per data module, reached through
// TDMBase::selecao(); kept apart from DMBase.h so a new field rebuilds only
// the screens that use it.

#include <QString>

struct Selecao {
    int IdPacienteSel = 0;
    int IdBancoSel = 0;
    int IdCategoriaExamesSel = 0;
    QString IdProcedimentoSel;
    QString IdTabela15Sel;
    QString IdTabela20Sel;
    QString IdTabela13Sel;
    QString idtabela14_15_AgenteCausadorSel;
    QString IdTabela17Sel;
    QString IdCidadeIbgeSel;
    QString IdPaisSel;
    int IdCronogramaSelPCMSO = 0;
    int IdCronogramaSelPPRA = 0;
    // The selected client's last PCMSO and its base year, as the employee,
    // sector and function registries open.
    int IdPCMSOSel = 0;
    int UltimoAnoBasePCMSO = 0;
    // The base year shown on the PCMSO scope screen may be edited (the last
    // one, or an older one the supervisor unlocked there).
    bool PCMSOValido = false;
    int IdPGRAcaoSel = 0;
    int IdSubContratadaSel = 0;
    int IdSubContratoSel = 0;
    int IdCertificadoSel = 0;
    int IdPCMATObraSel = 0;
    int IdTextoPadraoSelPGR = 0;
    int IdTextoPadraoSelPCMSO = 0;
    int IdPerigoSel = 0;
    QString IdEs1Tabela01Sel;
    int IdRiscoPadraoSel = 0;
    int IdAbsentEmissorSel = 0;
    int idAbsentTipoSel = 0;
    int IdAbsentMedicosSel = 0;
    int IdAbsentParecerSel = 0;
    int IdAbsentBairroSel = 0;
    int IdVacinaSel = 0;
    int IdAMBSel = 0;
    int IdMedicaoSel = 0;
    int IdResponsavelSel = 0;
    int IdEpiSel = 0;
    int IdEpcSel = 0;
    QString IdCIDSel;
    QString IdCIDSemPontoSel;
    int IdCID10Sel = 0;
    QString IdOcupacaoSel;
    int IdCriterioSel = 0;
    int IdAtividadeSel = 0;
    int IdEmpregadoSel = 0;
    int IdFuncionarioSel = 0;
    int IdLegislacaoSel = 0;
    int IdProfissaoSel = 0;
    QString IdTipoExameSel;
    QString IdExame; // the exam picker of the risk agents (a complementary exam's code)
    int IdFuncaoEmpresaSel = 0;
    QString IdCategoriaTrabSel;
    QString IdSetorEconomicoSel;
    int IdFuncaoClienteSel = 0;
    int IdFonteGeradoraSel = 0;
    int IdInstrumentoTrabalhoSel = 0;
    int IdInstrumentoMedicaoSel = 0;
    int IdSetorClienteSel = 0;
    int IdCentroCustoSel = 0;
    QString IdServicoSel;
    int IdInfAdicionalSel = 0;
    int IdSetorEmpresaSel = 0;
    int IdProfissionaisSel = 0;
    int IdContratoSel = 0;
    int IdFormaPgtoSel = 0;
    int IdContaSel = 0;
    int IdHistoricoSel = 0;
    int IdFornecSel = 0;
    int IdConvenioSel = 0;
    int IdAgenteSel = 0;
    int IdCidadeSel = 0;
    QString IdCNAE; // the CNAE picker's code
    bool IdRespPPRAValido = false; // the professional picked may sign environmental records
    int IdHoldingSel = 0;
    int IdGrupoeSocialSel = 0;
    int IdRepresentanteSel = 0;
    int IdPPRARecomendacaoSel = 0;
};
