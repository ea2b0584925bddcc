// Generated from the menu wiring of the main window; edit the table, not the shape.
#include "shell/MenuPrincipal.h"

namespace MenuPrincipal {

const QList<Menu>& menus()
{
    // A menu row is nome, caption, the nome of another menu or an empty string, and the entries.
    // An entry is nome, caption, action name, flag, routine name and form class name. The flag is
    // true in exactly the six entries whose action name ends in Click, such as mEPIClick, so keep
    // the two in step when adding a row. Three menus fill their third string: mAbsenteismo names
    // mAdicionais, which stands just before it, and the two report menus name mRelatorios, which
    // has no row of its own, so a search of this list by nome does not find it.
    static const QList<Menu> t = {
        {QStringLiteral("mCadastros"), QStringLiteral("&Cadastros"), QString(), {
            {QStringLiteral("mClientes"), QStringLiteral("&Clientes"), QStringLiteral("Cadastro_Clientes"), false, QStringLiteral("AtivaCliente"), QStringLiteral("TfrmClienteCad")},
            {QStringLiteral("mEmpregados"), QStringLiteral("&Empregados"), QStringLiteral("Cadastro_Empregados"), false, QStringLiteral("AtivaEmpregado"), QStringLiteral("TfrmEmpregadoCad")},
            {QStringLiteral("mSetores"), QStringLiteral("&Setores"), QStringLiteral("Cadastro_Setores"), false, QStringLiteral("AtivaSetoresCliente"), QStringLiteral("TfrmSetoresClienteCad")},
            {QStringLiteral("mFuncoes"), QStringLiteral("&Funções"), QStringLiteral("Cadastro_Funcoes"), false, QStringLiteral("AtivaFuncoesCliente"), QStringLiteral("TfrmFuncoesClienteCad")},
            {QStringLiteral("mEmpresas"), QStringLiteral("Em&presas"), QStringLiteral("Cadastro_Empresas"), false, QStringLiteral("AtivaEmpresa"), QStringLiteral("TfrmEmpresaCad")},
            {QStringLiteral("mfuncionarios"), QStringLiteral("&Usuários"), QStringLiteral("Cadastro_Funcionarios"), false, QStringLiteral("AtivaFuncionario"), QStringLiteral("TfrmFuncionarioCad")},
            {QStringLiteral("mDepartamentos"), QStringLiteral("&Departamentos"), QStringLiteral("Cadastro_Departamentos"), false, QStringLiteral("AtivaSetores"), QStringLiteral("TfrmSetoresEmpresaCad")},
            {QStringLiteral("mCargos"), QStringLiteral("Car&gos"), QStringLiteral("Cadastro_Cargos"), false, QStringLiteral("AtivaFuncoesEmpresa"), QStringLiteral("TfrmFuncoesEmpresaCad")},
            {QStringLiteral("mCentroCustos"), QStringLiteral("Centro de Cus&tos da Empresa"), QStringLiteral("Cadastro_Centro_Custos"), false, QStringLiteral("AtivaCentroCustos"), QStringLiteral("TfrmCentroCustosCad")},
            {QStringLiteral("mFornecedores"), QStringLiteral("F&ornecedores"), QStringLiteral("Cadastro_Fornecedores"), false, QStringLiteral("AtivaFornecedores"), QStringLiteral("TfrmFornecCad")},
            {QStringLiteral("mProfissionais"), QStringLiteral("&Profissionais"), QStringLiteral("Cadastro_Profissionais"), false, QStringLiteral("AtivaMedico"), QStringLiteral("TfrmMedicosCad")},
            {QStringLiteral("mTiposExames"), QStringLiteral("E&xames Complementares"), QStringLiteral("Cadastro_Exames"), false, QStringLiteral("ATivatiposExames"), QStringLiteral("TfrmCadExames")},
            {QStringLiteral("mAgentes"), QStringLiteral("&Agentes (Fatores de Risco)"), QStringLiteral("Cadastro_Agentes"), false, QStringLiteral("AtivaAgentes"), QStringLiteral("TfrmAgentesCad")},
            {QStringLiteral("mServicos"), QStringLiteral("Ser&viços Prestados"), QStringLiteral("Cadastro_Servicos"), false, QStringLiteral("AtivaServicos"), QStringLiteral("TfrmServicosCad")},
            {QStringLiteral("mEPI"), QStringLiteral("&Epi"), QStringLiteral("mEPIClick"), true, QStringLiteral("AtivaEPI"), QStringLiteral("TfrmEPICad")},
            {QStringLiteral("mEPC"), QStringLiteral("Ep&c"), QStringLiteral("mEPCClick"), true, QStringLiteral("AtivaEPC"), QStringLiteral("TfrmEPCCad")},
            {QStringLiteral("mContas"), QStringLiteral("Co&ntas"), QStringLiteral("Cadastro_Contas"), false, QStringLiteral("AtivaContas"), QStringLiteral("TfrmContasCad")},
            {QStringLiteral("mBancos"), QStringLiteral("&Bancos"), QStringLiteral("Cadastro_Bancos"), false, QStringLiteral("AtivaBancos"), QStringLiteral("TfrmBancosCad")},
            {QStringLiteral("mHistorico"), QStringLiteral("&Historicos"), QStringLiteral("Cadastro_Historicos"), false, QStringLiteral("AtivaHistorico"), QStringLiteral("TfrmHistoricoCad")},
            {QStringLiteral("mInformacoesAdicionais"), QStringLiteral("Ane&xos"), QStringLiteral("Cadastro_Inf_Adicionais"), false, QStringLiteral("AtivaInformacoesAdicionais"), QStringLiteral("TfrmInformacoesAdicionaisCad")},
            {QStringLiteral("mAtividades"), QStringLiteral("Ações do PCMSO"), QStringLiteral("Cadastro_Atividades"), false, QStringLiteral("AtivaAtividades"), QStringLiteral("TfrmAtividadesCad")},
            {QStringLiteral("mAtividadesPPRA"), QStringLiteral("Ações do PPRA"), QStringLiteral("Cadastro_Atividades_PPRA"), false, QStringLiteral("AtivaAtividadesPPRA"), QStringLiteral("TfrmAtividadesPPRACad")},
            {QStringLiteral("mCidades"), QStringLiteral("Cidades"), QStringLiteral("Cadastro_Cidades"), false, QStringLiteral("AtivaCidades"), QStringLiteral("TfrmCidadesCad")},
            {QStringLiteral("mHoldings"), QStringLiteral("Holdings"), QStringLiteral("Cadastro_Holdings"), false, QStringLiteral("AtivaHoldings"), QStringLiteral("TfrmHoldingsCad")},
            {QStringLiteral("mSetorEconomico"), QStringLiteral("&Setor Econômico"), QStringLiteral("mSetorEconomicoClick"), true, QStringLiteral("AtivaSetorEconomico"), QStringLiteral("TfrmSetorEconomicoCad")},
            {QStringLiteral("mConvenio"), QStringLiteral("Convênios"), QStringLiteral("Cadastro_Convenios"), false, QStringLiteral("AtivaConvenios"), QStringLiteral("TfrmConvenioCad")},
            {QStringLiteral("mCnae"), QStringLiteral("CNAE"), QStringLiteral("Cadastro_Cnae"), false, QStringLiteral("AtivaCNAE"), QStringLiteral("TfrmCNAECad")},
            {QStringLiteral("mClienteAvulso"), QStringLiteral("Cliente Avulso"), QStringLiteral("Cadastro_Cliente_Avulso"), false, QStringLiteral("AtivaCadastroClienteAvulso"), QStringLiteral("TfrmClienteAvulsoCad")},
            {QStringLiteral("mCategoriaExames"), QStringLiteral("Categoria de Exames"), QStringLiteral("Categoria_de_Exames"), false, QStringLiteral("AtivaCategoriaExames"), QStringLiteral("TfrmCategoriaExames")},
            {QStringLiteral("ListadeChamada1"), QStringLiteral("Lista de Atendimento"), QStringLiteral("Cadastro_ListaChamada"), false, QStringLiteral("AtivaListaChamada"), QStringLiteral("TfrmEmpregadoListaChamada")},
        }},
        {QStringLiteral("mFinanceiro"), QStringLiteral("&Financeiro"), QString(), {
            {QStringLiteral("mPagar"), QStringLiteral("Contas a &Pagar"), QStringLiteral("Financeiro_ContasPagar"), false, QStringLiteral("AtivaPagar"), QStringLiteral("TfrmPagarCad")},
            {QStringLiteral("mReceber"), QStringLiteral("Contas a &Receber"), QStringLiteral("Financeiro_ContasReceber"), false, QStringLiteral("AtivaReceber"), QStringLiteral("TfrmReceberCad")},
            {QStringLiteral("mFluxoCaixa"), QStringLiteral("&Fluxo de Caixa"), QStringLiteral("Financeiro_FluxoCaixa"), false, QStringLiteral("AtivaFluxoCaixa"), QStringLiteral("TfrmFluxoCaixaCad")},
            {QStringLiteral("mFatNotasFiscais"), QStringLiteral("Faturamento"), QStringLiteral("Rel_MedOcup_FaturamentoAso"), false, QStringLiteral("AtivaRelFaturamentoAso"), QStringLiteral("TfrmRelFaturamentoTipo")},
            {QStringLiteral("mFatContratos"), QStringLiteral("&Contratos"), QStringLiteral("Financeiro_Faturamento_Contratos"), false, QStringLiteral("AtivaContratos"), QStringLiteral("TfrmContratoCad")},
        }},
        {QStringLiteral("mPCMSO"), QStringLiteral("PCMS&O / s-2220 / s-2240"), QString(), {
            {QStringLiteral("mEscopoPCMSO"), QStringLiteral("&Formatação do PCMS&O / s-2220 / s-2240"), QStringLiteral("PCMSO_Formatacao"), false, QStringLiteral("AtivaEscopoPCMSO"), QStringLiteral("TfrmEscopoPCMSO")},
            {QStringLiteral("mGeracao"), QStringLiteral("&Geração Automática"), QStringLiteral("PCMSO_GeracaoAutomatica"), false, QStringLiteral("AtivaGeracao"), QStringLiteral("TfrmEscopoGeracaoMens")},
            {QStringLiteral("mCronograma"), QStringLiteral("&Cronograma"), QStringLiteral("PCMSO_Cronograma"), false, QStringLiteral("AtivaCronograma"), QStringLiteral("TfrmCronogramaCad")},
            {QStringLiteral("mAssistente"), QStringLiteral("&Assistente (IMPRESSÃO)"), QStringLiteral("mAssistenteClick"), true, QStringLiteral("AtivaRelEscopo"), QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA")},
        }},
        {QStringLiteral("mLTCAT"), QStringLiteral("LTCA&T"), QString(), {
            {QStringLiteral("mFormatacaoLTCAT"), QStringLiteral("Formatação e Assistente"), QStringLiteral("mLTCAT_Formatacao"), false, QStringLiteral("AtivaLTCAT"), QStringLiteral("TfrmFormatacaoLTCAT")},
        }},
        {QStringLiteral("mPGR_GRO"), QStringLiteral("P&GR / GRO"), QString(), {
            {QStringLiteral("mPGR_Inventario"), QStringLiteral("Inventário de Riscos  e Plano de Ação"), QStringLiteral("PGR_AtivaPGRInventario"), false, QStringLiteral("AtivaPGR_Inventario"), QStringLiteral("TfrmPGR_InventarioRiscos")},
            {QStringLiteral("mPGR_PlanoRespostaEmergencia"), QStringLiteral("P&lano de Resposta de Emergência"), QString(), false, QString(), QString()},
            {QStringLiteral("mPGR_DeclaracaoAusenciaRisco"), QStringLiteral("Declaração de Ausencia de Riscos"), QStringLiteral("PGR_Declaracao_Ausencia_Riscos"), false, QStringLiteral("AtivaPGR_DeclaracaoAusenciaRiscos"), QStringLiteral("TfrmPGR_DeclaracaoAusenciaRisco")},
            {QStringLiteral("mPGR_Assistente"), QStringLiteral("Assistente (IMPRESSÃO)"), QStringLiteral("mPGR_AssistenteClick"), true, QStringLiteral("AtivaRelEscopo"), QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA")},
        }},
        {QStringLiteral("mRelMedicinaTrab"), QStringLiteral("&Medicina e Segurança"), QStringLiteral("mRelatorios"), {
            {QStringLiteral("mRelEscopo"), QStringLiteral("&Plano Anual do PCMSO"), QStringLiteral("Relatorios_MedOcup_PlanoAnual"), false, QStringLiteral("AtivaRelEscopo"), QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA")},
            {QStringLiteral("mFichaMedicaEmBranco"), QStringLiteral("&Ficha Médica em Branco"), QStringLiteral("Relatorios_MedOcup_FichaMedicaBranco"), false, QStringLiteral("AtivaRelFichaMedicaBranco"), QStringLiteral("TfrmRelFichaMedicaBranco")},
            {QStringLiteral("mFichaMdicaPreenchida"), QStringLiteral("Ficha Médica Preench&ida"), QStringLiteral("Relatorios_MedOcup_FichaPreenchida"), false, QStringLiteral("AtivaFichaMedicaPreenchida"), QStringLiteral("TfrmRelFichaMedicaPreenchida")},
            {QStringLiteral("mASOemBranco"), QStringLiteral("Aso em &Branco"), QStringLiteral("Relatorios_MedOcup_AsoEmBranco"), false, QStringLiteral("AtivaRelAsoEmBranco"), QStringLiteral("TfrmRelAsoBranco")},
            {QStringLiteral("mAsoExterno"), QStringLiteral("Aso Preenc&hido"), QStringLiteral("Relatorios_MedOcup_AsoExterno"), false, QStringLiteral("AtivaAsoExterno"), QStringLiteral("TfrmRelAsoExterno")},
            {QStringLiteral("FormulrioAtestadoFonoaudiolgico1"), QStringLiteral("Formulário - Atestado Fonoaudiológico"), QStringLiteral("Relatorios_MedOcup_AtestadoFonoaudiologico"), false, QStringLiteral("AtivaAtestadoFonoaudiologico"), QStringLiteral("TfrmRelAtestadoFono")},
            {QStringLiteral("mFichaEpiPreenchida"), QStringLiteral("Ficha de Epi / Ordem de Serviço - Preenchidas"), QStringLiteral("mFichaEpi"), false, QStringLiteral("AtivaFichaEpi"), QStringLiteral("TfrmRelatorioFicha_EPI")},
            {QStringLiteral("mPlanilhasEPI"), QStringLiteral("Planilhas do EP&I"), QStringLiteral("mPlanilhasEpi"), false, QStringLiteral("AtivaPlanilhasEpi"), QStringLiteral("TfrmRelEPIs")},
            {QStringLiteral("mRelatorioAnual"), QStringLiteral("&Relatório Anual do PCMSO (Quadro  III)"), QStringLiteral("Relatorios_MedOcup_RelatorioAnual"), false, QStringLiteral("AtivaRelAnual"), QStringLiteral("TfrmRelRelatorioAnual")},
            {QStringLiteral("mExamesPendentes"), QStringLiteral("E&xames Pendentes"), QStringLiteral("Relatorios_MedOcup_ExamesPendentes"), false, QStringLiteral("AtivaExamesPendentes"), QStringLiteral("TfrmRelExamesPendentes")},
            {QStringLiteral("mSemFichaMedica"), QStringLiteral("&Sem Ficha Médica"), QStringLiteral("Relatorios_MedOcup_SemFichaMedica"), false, QStringLiteral("AtivaRelSemFicha"), QStringLiteral("TfrmRelSemFichaMedica")},
            {QStringLiteral("mProximoPeriodico"), QStringLiteral("Próximo Periód&ico"), QStringLiteral("Relatorios_MedOcup_ProxPeriodico"), false, QStringLiteral("AtivaRelProxPeriodico"), QStringLiteral("TfrmRelProxPeriodico")},
            {QStringLiteral("mProgramaoExamesComplementares"), QStringLiteral("Pr&ogramação de Exames Complementares"), QStringLiteral("Relatorios_MedOcup_ProgExamesComplem"), false, QString(), QStringLiteral("TfrmRelProgExComp")},
            {QStringLiteral("mExamesRealizados"), QStringLiteral("&Exames Clínicos Realizados"), QStringLiteral("Relatorios_MedOcup_ExamesClinicosRealizados"), false, QString(), QStringLiteral("TfrmRelatorioCliComp")},
            {QStringLiteral("mComplemRealizados"), QStringLiteral("Exames Complementares &Solicitados"), QStringLiteral("Relatorios_MedOcup_ExamesComplSolicitados"), false, QString(), QStringLiteral("TfrmRelatorioCliComp")},
            {QStringLiteral("mListagemFormatacao"), QStringLiteral("&Listagem da Formatação"), QStringLiteral("Relatorios_MedOcup_Listagem_Formatacao"), false, QStringLiteral("AtivaListagemFormatacao"), QStringLiteral("TfrmRelListagemFormatacao")},
            {QStringLiteral("mRelatorioFormatacao"), QStringLiteral("Relatório da Formatação"), QStringLiteral("Relatorios_MedOcup_Relatorio_Formatacao"), false, QStringLiteral("AtivaRelatorioFormatacao"), QStringLiteral("TfrmRelFormatacao")},
            {QStringLiteral("mRelCronograma"), QStringLiteral("Listagem dos Cronogramas (PPRA e PCMSO)"), QStringLiteral("Relatorios_MedOcup_Cronograma"), false, QStringLiteral("AtivaRelCronograma"), QStringLiteral("TfrmRelCronograma")},
            {QStringLiteral("mDocEntregues"), QStringLiteral("Documentos Entregues e Contratos a Vencer"), QStringLiteral("mRelDocEntregues"), false, QStringLiteral("AtivaControleDeEnvios"), QStringLiteral("TfrmRelDocumentosEntregues")},
            {QStringLiteral("mRelLTCAT"), QStringLiteral("LTCAT"), QStringLiteral("Relatorios_MedOcup_LTCAT"), false, QStringLiteral("AtivaLTCAT"), QStringLiteral("TfrmFormatacaoLTCAT")},
            {QStringLiteral("mRelPPP"), QStringLiteral("&PPP"), QStringLiteral("RelPPP"), false, QStringLiteral("AtivaRelPPP"), QStringLiteral("TfrmRelatorioPPP")},
            {QStringLiteral("mRelatorioVacinacao"), QStringLiteral("Relatório de Vacinação"), QStringLiteral("mRelVacinacao"), false, QStringLiteral("AtivaRelVacinacao"), QStringLiteral("TfrmRelVacinacao")},
            {QStringLiteral("mGerenciamentoExames"), QStringLiteral("Auditoria dos Exames do PCMSO/Ficha Médica"), QStringLiteral("Gerenciamento_exames"), false, QStringLiteral("AtivaGerenciamento"), QStringLiteral("TfrmRelGerenciamento")},
            {QStringLiteral("mEstExames"), QStringLiteral("Estatística de Exames"), QStringLiteral("Rel_MedOcup_Est_Exames"), false, QStringLiteral("AtivaEstExames"), QStringLiteral("TfrmRelEstExames")},
            {QStringLiteral("mAudiAso"), QStringLiteral("Auditoria"), QStringLiteral("AuditoriaEmissaoAso"), false, QStringLiteral("AtivaAudiAso"), QStringLiteral("TfrmAudiAso")},
            {QStringLiteral("mFormularioEncaminhamento"), QStringLiteral("Formulário de Encaminhamento"), QStringLiteral("Rel_MedOcup_Encaminhamento"), false, QStringLiteral("AtivaRelEncaminhamento"), QStringLiteral("TfrmRelEncameinhamento")},
            {QStringLiteral("mFormAudio"), QStringLiteral("Ficha de Audiometria"), QStringLiteral("Ficha_Audiometria"), false, QStringLiteral("AtivaFichaAudiometria"), QStringLiteral("TfrmFichaAudiometria")},
        }},
        {QStringLiteral("mRelFinanceiro"), QStringLiteral("&Financeiros e Administrativos"), QStringLiteral("mRelatorios"), {
            {QStringLiteral("mContasAPagar"), QStringLiteral("Contas a &Pagar"), QStringLiteral("Relatorios_Fin_A_Pagar"), false, QStringLiteral("AtivaRelAPagar"), QStringLiteral("TfrmRelContasAPagar")},
            {QStringLiteral("mContasPagas"), QStringLiteral("Contas Paga&s"), QStringLiteral("Relatorios_Fin_Pagas"), false, QStringLiteral("AtivaRelPagas"), QStringLiteral("TfrmRelContasPagas")},
            {QStringLiteral("mContasAReceber"), QStringLiteral("Contas a R&eceber"), QStringLiteral("Relatorios_Fin_A_Receber"), false, QString(), QString()},
            {QStringLiteral("mContasRecebidas"), QStringLiteral("Contas Receb&idas"), QStringLiteral("Relatorios_Fin_Recebidas"), false, QString(), QString()},
            {QStringLiteral("mRelatorioCustos"), QStringLiteral("C&ustos"), QStringLiteral("Relatorios_Fin_Custos"), false, QStringLiteral("AtivaRelCustos"), QStringLiteral("TfrmRelCustos")},
            {QStringLiteral("mEmissaoCheque"), QStringLiteral("Emissão eletrônica de cheque"), QStringLiteral("mEmissaoEletronicaCheque"), false, QString(), QString()},
            {QStringLiteral("mEtiquetas"), QStringLiteral("&Etiquetas de Empregados"), QStringLiteral("Relatorios_Adm_Etiquetas"), false, QStringLiteral("AtivaEtiquetas"), QStringLiteral("TfrmRelEtiq")},
            {QStringLiteral("mEtiquetasClientes"), QStringLiteral("Etiquetas de Clientes"), QStringLiteral("Relatorios_Adm_Etiquetas_Clientes"), false, QStringLiteral("AtivaEtiquetasClientes"), QStringLiteral("TfrmRelEtiquetasClientes")},
            {QStringLiteral("mClientesSemContratos"), QStringLiteral("Clientes &Sem Contratos"), QStringLiteral("Relatorios_Adm_ClientesSemContratos"), false, QStringLiteral("AtivaSemContratos"), QStringLiteral("TfrmRelClientesSemContratos")},
            {QStringLiteral("mContratosVencidos"), QStringLiteral("Contratos a vencer"), QStringLiteral("Relatorios_Adm_ContratosVencidos"), false, QStringLiteral("AtivaContratosVencidos"), QStringLiteral("TfrmRelContratosVencidos")},
            {QStringLiteral("mDescritivoContratos"), QStringLiteral("Descritivo dos Contratos"), QStringLiteral("Relatorios_Adm_Descritivo_Contratos"), false, QStringLiteral("AtivaRelDescritivoContratos"), QStringLiteral("TfrmRelDescritivoContratos")},
            {QStringLiteral("mListagemEmpregados"), QStringLiteral("&Listagem de Empregados / Aniversariantes"), QStringLiteral("Relatorios_Adm_ListagemEmpregados"), false, QStringLiteral("AtivaListEmpregados"), QStringLiteral("TfrmEmpregadosCadImpCli")},
            {QStringLiteral("mEmissaoRecibo"), QStringLiteral("Emissão de Recibo"), QStringLiteral("mRecibo"), false, QStringLiteral("AtivaRecibo"), QStringLiteral("TfrmRelRecibo")},
            {QStringLiteral("mCustoExamesCliente"), QStringLiteral("Valor de Exames pela formatação do Cliente"), QStringLiteral("Relatorios_Fin_Custos_ExamesCli"), false, QString(), QStringLiteral("TfrmRelCustosExamesCliente")},
        }},
        {QStringLiteral("mAdicionais"), QStringLiteral("A&dicionais"), QString(), {
            {QStringLiteral("mConveniosMovimento"), QStringLiteral("Convênios"), QStringLiteral("ConveniosLanc"), false, QStringLiteral("AtivaConveniosMovi"), QStringLiteral("TfrmPacienteCad")},
        }},
        {QStringLiteral("mAbsenteismo"), QStringLiteral("Absenteísmo"), QStringLiteral("mAdicionais"), {
            {QStringLiteral("mAbsent_Tipos"), QStringLiteral("Cadastro de Tipos"), QStringLiteral("Absente_Tipos"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Tipos")},
            {QStringLiteral("mAbsent_Bairros"), QStringLiteral("Cadastro de Bairros"), QStringLiteral("Absente_Bairros"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Bairros")},
            {QStringLiteral("mAbsent_Medicos"), QStringLiteral("Cadastro de Médicos"), QStringLiteral("Absente_Medicos"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Medicos")},
            {QStringLiteral("mAbsent_Parecer"), QStringLiteral("Cadastro de Parecer"), QStringLiteral("Absente_Parecer"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Parecer")},
            {QStringLiteral("mAbsent_Emissor"), QStringLiteral("Cadastro de Emissor"), QStringLiteral("Absente_Emissor"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Emissor")},
            {QStringLiteral("mAbsent_Movimentacao"), QStringLiteral("Movimentação"), QStringLiteral("Absente_Movimentacao"), false, QStringLiteral("AtivaAbsenteismo"), QStringLiteral("TfrmAbsent_Movimentacao")},
            {QStringLiteral("mAbsentRelatorio"), QStringLiteral("&Relatório"), QStringLiteral("mAbsentRelatorioClick"), true, QStringLiteral("AtivaRelAbsenteismo"), QStringLiteral("TfrmRelAbsentPorAcidente")},
        }},
        {QStringLiteral("mUtilitarios"), QStringLiteral("&Extras"), QString(), {
            {QStringLiteral("mMarcacao"), QStringLiteral("&Agendamento"), QStringLiteral("Utilitarios_Agendamento"), false, QStringLiteral("AtivaAgendamento"), QStringLiteral("TfrmAgendamento")},
            {QStringLiteral("mAgenda"), QStringLiteral("A&genda"), QStringLiteral("Utilitarios_Agenda"), false, QStringLiteral("AtivaAgenda"), QStringLiteral("TfrmAgendaCad")},
            {QStringLiteral("mAcesso"), QStringLiteral("Con&trole de Acessos"), QStringLiteral("Utilitarios_Acesso"), false, QStringLiteral("AtivaAcessos"), QStringLiteral("TfrmUsuariosCad")},
            {QStringLiteral("mTroca"), QStringLiteral("Troca de Usuários"), QStringLiteral("Utilitarios_TrocaDeUsuarios"), false, QStringLiteral("AtivaTroca"), QString()},
            {QStringLiteral("mParametros"), QStringLiteral("&Parametros"), QStringLiteral("Utilitarios_Parametros"), false, QStringLiteral("AtivaParametros"), QStringLiteral("TfrmParametros")},
            {QStringLiteral("mDesmembramento"), QStringLiteral("Desmembramento de Clientes (Move todos os dados do empregado)"), QStringLiteral("Desmembramento_Clientes"), false, QStringLiteral("AtivaDesmembramento"), QStringLiteral("TfrmClienteDivisaoAviso")},
            {QStringLiteral("mTransfEmpregados"), QStringLiteral("Transferência de Empregados (Copia apenas os dados cadastrais do empregado)"), QStringLiteral("Utilitarios_TransfEmpregados"), false, QStringLiteral("AtivaTransfEmpregados"), QStringLiteral("TfrmClienteTransfEmpAviso")},
            {QStringLiteral("mImportacaoDados"), QStringLiteral("Importação de Dados"), QStringLiteral("Importar_Dados"), false, QStringLiteral("AtivaImportacaoDados"), QStringLiteral("TfrmImportacaoDados")},
            {QStringLiteral("mAjuste"), QStringLiteral("Ajuste do PCMSO"), QStringLiteral("mAjustePCMSO"), false, QStringLiteral("AtivaAjustePCMSO"), QStringLiteral("TfrmAjustePCMSO")},
            {QStringLiteral("mBaixaAutomaticaFichasMedicas"), QStringLiteral("Baixas Automáticad e Fichas Médicas"), QStringLiteral("mBaixaAutomaticaFichas"), false, QStringLiteral("AtivaBaixaAutomaticaFichasMedicas"), QStringLiteral("TfrmBaixaAutomaticaFichas")},
            {QStringLiteral("mAjustesIntegridadeEmpregadosFichas"), QStringLiteral("Ajustes na Integridade - Empregados e Fichas Médicas"), QStringLiteral("mIntegridadeFichasMedicas"), false, QStringLiteral("AjustesIntegridadeEmpFicha"), QString()},
            {QStringLiteral("mCompactacao"), QStringLiteral("Compactação da Formatação do PCMSO"), QStringLiteral("Utilitarios_Compactacao_Formatacao"), false, QStringLiteral("AtivaCompactacaoPCMSO"), QStringLiteral("TfrmCompactacaoPCMSO")},
            {QStringLiteral("mUtilitarios_Importacao_Avaliacoes"), QStringLiteral("Importação de Avaliações"), QStringLiteral("mUtilitarios_ImportaMedicoes"), false, QStringLiteral("AtivaImportacaoMedicoes"), QStringLiteral("TfrmImportacaoMedicoes")},
            {QStringLiteral("mUtilitarios_Importacao_Riscos"), QStringLiteral("Importação de Riscos"), QStringLiteral("mUtilitarios_ImportaRiscos"), false, QStringLiteral("AtivaImportacaoRiscos"), QString()},
            {QStringLiteral("mAjustesAgentes"), QStringLiteral("Ajustes de Agentes"), QStringLiteral("Utilitarios_Ajustes_Agentes"), false, QStringLiteral("AtivaAjustesAgentes"), QStringLiteral("TfrmAgentesAjustes")},
            {QStringLiteral("mEliminacaoEmpregados"), QStringLiteral("Ajustes - Elimina empregados sem ficha médica"), QStringLiteral("ManutEliminaSemFicha"), false, QStringLiteral("EliminaSemFichaMedica"), QStringLiteral("TfrmAjustesEliminaSemFicha")},
            {QStringLiteral("MenuDeletaClientesZerado"), QStringLiteral("Ajustes - Elimina Clientes  com 0 Vidas"), QStringLiteral("ManutEliminaClientesZerado"), false, QString(), QStringLiteral("TfrmEliminacaoClientesZerados")},
            {QStringLiteral("mImportandoVelmora"), QStringLiteral("Importando do VELMORAWORK"), QStringLiteral("Extras_Importando_Velmora"), false, QStringLiteral("ImportandoVelmorawork"), QString()},
            {QStringLiteral("mConversaoLoteCoordenado"), QStringLiteral("Conversão em Lote Clientes Cood."), QStringLiteral("Extra_Conversao_Lote_Cliente_Coordeandos"), false, QStringLiteral("AtivaConversaoCoordeandoNaoCoordenado"), QStringLiteral("TfrmConversaoLoteClientesCoordenados")},
        }},
        {QStringLiteral("mAjuda"), QStringLiteral("A&juda"), QString(), {
            {QStringLiteral("mAjudaOnline"), QStringLiteral("&Ajuda"), QStringLiteral("Ajuda_Conteudo"), false, QStringLiteral("AtivaAjuda"), QString()},
            {QStringLiteral("mSobre"), QStringLiteral("Sobre o &Velmorawork"), QStringLiteral("Ajuda_SobreOWork"), false, QStringLiteral("AtivaSobreWork"), QStringLiteral("TfrmSobreVelmoraWork")},
            {QStringLiteral("mSair"), QStringLiteral("&Sair"), QStringLiteral("Ajuda_Sair"), false, QString(), QString()},
        }},
    };
    // Look entries up by nome, because the other strings repeat. The caption "Contas a &Pagar"
    // belongs to both mPagar and mContasAPagar, and AtivaAbsenteismo serves six entries. The
    // routine or the form may also be empty: mTroca has a routine and no form, mExamesRealizados a
    // form and no routine, and mSair has neither. Code that reads a row has to cope with each of
    // these shapes. Captions keep the ampersand with which Qt marks the shortcut letter, so a
    // comparison with visible text has to allow for it.
    return t;
}

const Item& itemeSocial()
{
    // The fields follow the same order as an entry in menus(). The flag is false because the
    // action name, eSocialGerencia, does not end in Click. The routine AtivaeSocial is also named
    // by the sbeSocial button in botoes(), so a rename has to be made in both tables or the button
    // and the menu entry part ways.
    static const Item i = {QStringLiteral("meSocial"), QStringLiteral("eSocial"), QStringLiteral("eSocialGerencia"), false, QStringLiteral("AtivaeSocial"), QStringLiteral("TfrmeSocial")};
    // The object is static, so the reference stays valid after the call and repeated calls give
    // the same Item. A caller that wants to alter a field has to take a copy, since the reference
    // is const.
    return i;
}

// Lists the twenty shortcut buttons, each row carrying the page it sits on. It is a flat list,
// unlike menus(), so pages are not objects of their own: a reader finds where a page begins by
// watching the first string change. The routine names are the same ones the menu entries use,
// which lets a button and a menu entry lead to the same routine without either table referring to
// the other.
const QList<Botao>& botoes()
{
    // A row is page nome, page caption, button nome, button caption, routine name and form class
    // name. The rows of one page stand together: ten for tsExpediente, five for tsProgramas, two
    // each for tsRelatorios and tsExtras, and one for tsOutros. Put a new button inside its page's
    // block and repeat the page caption exactly, or a reader that groups by consecutive rows would
    // see the page twice. The form is filled just for sbCid and sbBackup, which have no routine,
    // while sbSair has neither and needs handling by its nome.
    static const QList<Botao> t = {
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbEmpregado"), QStringLiteral("ASO"), QStringLiteral("AtivaEmpregado"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbClientes"), QStringLiteral("Clientes"), QStringLiteral("AtivaCliente"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbeSocial"), QStringLiteral("eSocial"), QStringLiteral("AtivaeSocial"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbAgenda"), QStringLiteral("Telefones"), QStringLiteral("AtivaAgenda"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbPagar"), QStringLiteral("Contas a Pagar"), QStringLiteral("AtivaPagar"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbContratos"), QStringLiteral("Contratos"), QStringLiteral("AtivaContratos"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbFatAso"), QStringLiteral("Faturamento"), QStringLiteral("AtivaRelFaturamentoAso"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbParametros"), QStringLiteral("Parâmetros"), QStringLiteral("AtivaParametros"), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbSair"), QStringLiteral("Sair"), QString(), QString()},
        {QStringLiteral("tsExpediente"), QStringLiteral("Expediente"), QStringLiteral("sbPGR"), QStringLiteral("PGR/GRO"), QStringLiteral("AtivaPGR_Inventario"), QString()},
        {QStringLiteral("tsProgramas"), QStringLiteral("Programas"), QStringLiteral("sbFormataPCMSO"), QStringLiteral("PCMSO"), QStringLiteral("AtivaEscopoPCMSO"), QString()},
        {QStringLiteral("tsProgramas"), QStringLiteral("Programas"), QStringLiteral("sbFormataLTCAT"), QStringLiteral("LTCAT"), QStringLiteral("AtivaLTCAT"), QString()},
        {QStringLiteral("tsProgramas"), QStringLiteral("Programas"), QStringLiteral("sbRelPCMSO"), QStringLiteral("PCMSO"), QStringLiteral("AtivaRelEscopo"), QString()},
        {QStringLiteral("tsProgramas"), QStringLiteral("Programas"), QStringLiteral("sbRelLTCAT"), QStringLiteral("LTCAT"), QStringLiteral("AtivaLTCAT"), QString()},
        {QStringLiteral("tsProgramas"), QStringLiteral("Programas"), QStringLiteral("sbPPP"), QStringLiteral("PPP"), QStringLiteral("AtivaRelPPP"), QString()},
        {QStringLiteral("tsRelatorios"), QStringLiteral("Relatórios"), QStringLiteral("sbAsoPreenchido"), QStringLiteral("Aso Preenchido"), QStringLiteral("AtivaAsoExterno"), QString()},
        {QStringLiteral("tsRelatorios"), QStringLiteral("Relatórios"), QStringLiteral("sbRelAnual"), QStringLiteral("Rel.Anual"), QStringLiteral("AtivaRelAnual"), QString()},
        {QStringLiteral("tsExtras"), QStringLiteral("Extras"), QStringLiteral("sbCid"), QStringLiteral("CID10"), QString(), QStringLiteral("TfrmCIDCad")},
        {QStringLiteral("tsExtras"), QStringLiteral("Extras"), QStringLiteral("sbBackup"), QStringLiteral("Backup"), QString(), QStringLiteral("TFrmBackupRestore")},
        {QStringLiteral("tsOutros"), QStringLiteral("Outros"), QStringLiteral("sbAgendamento"), QStringLiteral("Agendamento"), QStringLiteral("AtivaAgendamento"), QString()},
    };
    // Button captions are not unique, so use the button's nome to tell rows apart. "PCMSO" labels
    // both sbFormataPCMSO and sbRelPCMSO, which name different routines, AtivaEscopoPCMSO and
    // AtivaRelEscopo. "LTCAT" labels sbFormataLTCAT and sbRelLTCAT, which name the same one,
    // AtivaLTCAT. A lookup by routine would therefore merge the last two, and a lookup by caption
    // would merge both pairs.
    return t;
}

// Tells whether an entry is one of those shown disabled. The answer comes from a fixed list of
// names and not from the entry's empty fields, because the fields cannot decide it:
// mContasAReceber has an action name but no routine and no form, and mSair has exactly the same
// shape without being listed here. An entry that gains a handler has to be taken out of the list
// by hand, as filling in its row in menus() does not change the answer.
bool semAcao(const Item& item)
{
    // Entries whose action has no handler are shown disabled.
    static const QStringList t = {QStringLiteral("mContasAReceber"),
                                  QStringLiteral("mContasRecebidas"), QStringLiteral("mEmissaoCheque")};
    // The whole nome is compared and case counts, so a rename in menus() has to be repeated in the
    // list above; otherwise the entry quietly stops matching and the function returns false. An
    // Item with an empty nome matches nothing. The other fields are not looked at, so a copy of an
    // entry with another caption gets the same answer.
    return t.contains(item.nome);
}

// Tells whether an entry is one of three that do nothing when chosen. It is a separate question
// from semAcao(): the two lists have no name in common, so no entry gets true from both, and a
// caller that needs to know whether an entry leads anywhere has to ask both functions.
bool naoFazNada(const Item& item)
{
    // These names cannot be worked out from the table either. mPGR_PlanoRespostaEmergencia has no
    // action, routine or form, but the other two do carry an action name and a routine name, for
    // example ImportandoVelmorawork. mTroca has that same shape, with a routine and no form, and
    // is not listed. So a routine name in menus() is no proof that the entry does something; check
    // this list as well.
    static const QStringList t = {QStringLiteral("mPGR_PlanoRespostaEmergencia"),
                                  QStringLiteral("mUtilitarios_Importacao_Riscos"), QStringLiteral("mImportandoVelmora")};
    // As in semAcao(), just the exact nome decides. The list is static, so it is built on the
    // first call and reused, which keeps the check cheap when it is asked once for each entry of a
    // menu.
    return t.contains(item.nome);
}

// Flattens the entries of menus() and the separate eSocial entry into one list of 116, in menu
// order. Menu names, captions and nesting are lost on the way, so a caller that needs to know
// which menu an entry came from has to walk menus() itself. Disabled entries and those that do
// nothing are included; filter them with semAcao() and naoFazNada() where they are not wanted.
QList<Item> todosItens()
{
    // Unlike menus(), this builds a new list on each call and returns it by value. The caller owns
    // the result and may sort or filter it without touching the tables, but a reference or
    // iterator into it is good just as long as that list lives. Keep the result in a variable
    // instead of calling again inside a loop.
    QList<Item> r;
    // The menus are walked in table order, and a menu that names another one gets no special
    // treatment: the entries of mAbsenteismo follow the single entry of mAdicionais simply because
    // its row comes next. Moving a menu in the table therefore moves its whole block of entries
    // here too.
    for (const Menu& mn : menus()) {
        // The eSocial entry goes in before the entries of mAjuda are appended. The 112 entries of
        // the ten earlier menus take positions 0 to 111, meSocial lands at 112 and mAjudaOnline at
        // 113. The test hangs on the menu's nome: if mAjuda were renamed or removed, meSocial
        // would drop out of the result without an error, and a second menu with that nome would
        // add it twice.
        if (mn.nome == u"mAjuda")
            r << itemeSocial();
        // Given a whole list, this operator appends its elements one by one, so a menu without
        // entries adds nothing and the loop needs no check for it. No duplicates are removed: an
        // entry placed in two menus would appear twice.
        r << mn.itens;
    }
    // The total is a handy check after editing the table: 115 entries from the menus plus meSocial
    // make 116. A new entry in any menu shows up here without a change to this function, while an
    // entry kept outside menus(), as eSocial is, needs its own insertion in the loop.
    return r;
}

} // namespace MenuPrincipal
