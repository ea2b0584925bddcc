#pragma once
// The operator's rights: the 400-character string of OPERADORES.ACESSO read
// into one named flag per position ("S" grants; any other character, and any
// position past the end of a shorter string, does not), the derived flags,
// and the tables that say which main-window menu items and toolbar buttons
// the flags show. The main window applies them after every login and change
// of operator; screens read the flags of the session (Sessao::Direitos). Reading a string
// never fails. AjustaBaseSenhaUsuario writes the stored string and lets
// database errors through (the rights then apply from the string as loaded).

#include <QHash>
#include <QList>
#include <QString>

class Sessao;

// Position and flag name, in position order. Positions not listed grant
// nothing.
#define ZK_DIREITOS_POSICOES(X) \
    X(1, VerifClientes) \
    X(2, VerifEmpregados) \
    X(3, VerifSetoresParcial) \
    X(4, VerifSetoresTotal) \
    X(5, VerifFuncoesParcial) \
    X(6, VerifFuncoesTotal) \
    X(7, VerifFuncionarios) \
    X(8, VerifDepartamentos) \
    X(9, VerifCargos) \
    X(10, VerifCentroCustos) \
    X(11, VerifFornecedores) \
    X(12, VerifProfissionais) \
    X(13, VerifTiposExames) \
    X(14, VerifAgentes) \
    X(15, VerifServicos) \
    X(16, VerifEPI) \
    X(17, VerifEPC) \
    X(18, VerifContas) \
    X(19, VerifBancos) \
    X(20, VerifHistoricos) \
    X(21, VerifInfAdicionais) \
    X(22, VerifAtividades) \
    X(23, VerifAtividadesPPRA) \
    X(24, VerifCidades) \
    X(25, VerifHoldings) \
    X(26, VerifSetorEconomico) \
    X(27, VerifConvenios) \
    X(28, VerifCNAE) \
    X(29, VerifRepresentantes) \
    X(30, VerifClienteAvulso) \
    X(31, VerifCategoriaExames) \
    X(41, VerifPagar) \
    X(42, VerifReceber) \
    X(43, VerifFluxoCaixa) \
    X(44, VerifNotasFiscais) \
    X(45, VerifContratos) \
    X(81, VerifEscopoPCMSO) \
    X(82, VerifGeracaoAutomatica) \
    X(83, VerifCronograma) \
    X(116, VerifFormatacaoLTCAT) \
    X(121, VerifMed_PlanoAnualPCMSO) \
    X(122, VerifMed_FichaMedicaEmBranco) \
    X(123, VerifMed_FichaPreenchida) \
    X(124, VerifMed_AsoEmBranco) \
    X(125, VerifMed_AsoExterno) \
    X(126, VerifMed_AtestadoFono) \
    X(128, VerifMed_RelatorioAnual) \
    X(129, VerifMed_ExamesPendentes) \
    X(130, VerifMed_SemFichaMedica) \
    X(131, VerifMed_ProximoPeriodico) \
    X(132, VerifMed_ProgramacaoExamesCompl) \
    X(133, VerifMed_ExamesRealizados) \
    X(134, VerifMed_ComplemRealizados) \
    X(135, VerifMed_ListagemFormatacao) \
    X(136, VerifMed_RelatorioFormatacao) \
    X(137, VerifMed_RelCronograma) \
    X(138, VerifControleEnvio) \
    X(140, VerifRelPPP) \
    X(141, VerifRelEPI) \
    X(142, VerifRelEPC) \
    X(143, VerifMed_RelatorioLTCAT) \
    X(144, Verif_RelVacinacao) \
    X(145, Verif_GerenciamentoExames) \
    X(146, Verif_RelAudiAso) \
    X(147, Verif_FormularioEncaminhamento) \
    X(148, Verif_FormularioAudio) \
    X(161, VerifControlePlanejamento) \
    X(162, VerifControleManutPlanejamento) \
    X(163, VerifControleManutPlanejamentoTotal) \
    X(164, VerifMarcacaoExames) \
    X(165, VerifAgenda) \
    X(166, VerifAgendaParcial) \
    X(167, VerifAgendaTotal) \
    X(168, VerifAcessos) \
    X(169, VerifTrocaUsuarios) \
    X(170, VerifParametros) \
    X(171, VerifParametrosTotal) \
    X(172, VerifEstatisticas) \
    X(173, VerifDesmembramento) \
    X(174, Verif_TransfEmpregado) \
    X(175, VerifImportacao) \
    X(176, VerifAjuste) \
    X(177, VerifBaixaAutomaticaFichas) \
    X(178, Verif_IntegridadeEmpFichas) \
    X(179, Verif_Compactacao_PCMSO) \
    X(180, VerifImportacaoAvaliacoes) \
    X(181, VerifImportacaoRiscos) \
    X(182, Verif_AjusteAgentes) \
    X(183, Verif_ElininacaoFicha) \
    X(184, Verif_EliminaClientesZerados) \
    X(185, Verif_Importando_do_Velmorawork) \
    X(186, VerifConversaoCoordenado) \
    X(201, VerifCadEmp_FichaMedica) \
    X(202, VerifCadEmp_Demitidos) \
    X(203, VerifCadEmp_Readmitidos) \
    X(204, VerifCadEmp_SemFicha) \
    X(205, VerifCadEmp_DemitirEmLote) \
    X(206, VerifCadEmp_Elimina) \
    X(207, VerifCadEmp_EliminaLote) \
    X(208, VerifFichaMedicaParcial) \
    X(209, VerifFichaMedicaFull) \
    X(210, VerifValorExame) \
    X(211, Verif_Vacinacao) \
    X(212, Verif_ExcluirAso) \
    X(213, Verif_AjustarPastas_Cadastro) \
    X(214, Verif_Assinatura_PPRA) \
    X(215, Verif_ReajusteContratos) \
    X(216, Verif_EliminaRecibo) \
    X(217, Verif_AlteraRecibo) \
    X(218, Verif_PermiteIgnorarPeriodicidade) \
    X(219, Verif_AlterarDataConvenio) \
    X(220, Verif_PermitirAlterarCabecalhoFicha) \
    X(221, VerifBaixaAutoFichasLote) \
    X(241, VerifFin_Pagar) \
    X(242, VerifFin_Pagas) \
    X(243, VerifFin_Receber) \
    X(244, VerifFin_Recebidas) \
    X(245, VerifFin_Custos) \
    X(246, VerifFin_Cheques) \
    X(247, VerifAdm_Etiquetas) \
    X(248, VerifAdm_EtiqAniv) \
    X(249, VerifAdm_EtiquetasClientes) \
    X(250, VerifAdm_ClientesSemContratos) \
    X(251, VerifAdm_ContratosVencidos) \
    X(252, VerifAdm_DescritivoContratos) \
    X(253, VerifAdm_ListagemEmpregados) \
    X(254, Verif_EmissaoRecibo) \
    X(255, Verif_RelCustoExamesCliente) \
    X(281, VerifConveniosMov) \
    X(282, Verif_Convenio_Elimina) \
    X(283, Verif_Cortesia) \
    X(291, Verif_Absente_Tipos) \
    X(292, Verif_Absente_Bairros) \
    X(293, Verif_Absente_Medicos) \
    X(294, Verif_Absente_Parecer) \
    X(295, Verif_Absente_Emissor) \
    X(296, Verif_Absente_Movimentacao) \
    X(297, Verif_Absente_Relatorio) \
    X(311, Verif_eSocial) \
    X(312, Verif_eSocial_Cad_Cliente) \
    X(321, Verif_InventarioRiscos) \
    X(322, Verif_PlanoRespostaEmergencia) \
    X(323, Verif_DeclaracaoAusenciaRisco) \
    X(324, Verif_PGR)

struct Rights {
    static constexpr int Tamanho = 400;

#define ZK_DIREITO_MEMBRO(posicao, nome) bool nome = false;
    ZK_DIREITOS_POSICOES(ZK_DIREITO_MEMBRO)
#undef ZK_DIREITO_MEMBRO

    // Derived: the billing button follows the billing right.
    bool VerifMed_FaturamentoASO = false;
    // Not a position: set by the vaccine registry when it is opened.
    bool Verif_VacinaCad = false;

    // The flags of `chave`, derived flags included.
    static Rights daChave(const QString& chave);

    // Raw test of one position (1-based) of the string the flags came from.
    bool posicao(int p) const;
    // Value of a flag by name; false for an unknown name.
    bool flag(const QString& nome) const;
    // Every positional flag name with its position.
    static const QList<QPair<int, QString>>& nomes();

    QString chave;
};

namespace Direitos {

// 400 times "S": the SUPERVISOR's string and the level "Todos".
QString chaveTotal();
// "." filled unused positions of older strings; they are stored as "N".
QString normaliza(const QString& chave);

// Visibility of the main window's menu items and groups by object name.
// `loginMestre` shows mEmpresas; `usarCid` (PARAMETROS.USAR_CID = 1) shows mCID.
QHash<QString, bool> visibilidadeMenus(const Rights& r, bool loginMestre, bool usarCid);
// Visibility of the toolbar buttons by object name (sbCid always shown).
QHash<QString, bool> visibilidadeBotoes(const Rights& r);
// The F7 condition: record rights that open the call list.
bool podeListaChamada(const Rights& r);

} // namespace Direitos

namespace zk::data {
class Connection;
}

namespace Geral {
// Whether operator `idUsuario` is the SUPERVISOR: read by id from
// OPERADORES, never from a typed or remembered name. False for an unknown
// id; a database error is thrown (zk::DbError).
bool UsuarioSupervisor(zk::data::Connection& c, int idUsuario);
// The same for the session's operator.
bool UsuarioSupervisor(const Sessao& s);
// Normalises the stored string of the session's operator, a part of building
// the session: the operator named "SUPERVISOR" gets 400 "S" (stored and in
// ChaveUsuario), any other has its "." stored as "N". A database error is
// rolled back and thrown; the supervisor's ChaveUsuario is set all the same.
void AjustaBaseSenhaUsuario(Sessao& s);
// ChaveUsuario into the session's Direitos.
void AplicaDireitos(Sessao& s);
} // namespace Geral
