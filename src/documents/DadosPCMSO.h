#pragma once
// The data the PCMSO document prints, assembled before any page is laid out,
// from this client's rows only: the planning rows per sector, group and
// function, each group's functions, exams and risks, the risk-factor matrix,
// the annual report's two tables (toxicological rows left out), the
// vaccination calendar, the employee list, the one-row table of an NR-7-only
// print, the partner row, the pre-annex pages and the schedule period. Every
// table is a report memory table under the name the pages know it by, with
// the field names they read. Rules only: nothing here writes.
//
// Table and field names (the pages' contract):
//   mdRelatorio   CODIGO, DESC_SETOR, DESCRICAO_DETALHADA, PRONTO_IMPRESSAO,
//                 ID_ESCOPO, DESCFORMATACAO, ANO_BASE, ID_CLIENTE, ID_SETOR,
//                 TURNO_TRABALHO_1, TURNO_TRABALHO_2, JORNADA_TRABALHO_1,
//                 JORNADA_TRABALHO_2, ID_FUNCAO, DESC_FUNCAO,
//                 DESC_SETOR_DESC_FUNCAO, INFORMACOES_PARA_O_SETOR,
//                 OBS_FORMATACAO_PCMSO
//                 sorted DESC_SETOR, DESCFORMATACAO, DESC_FUNCAO, or
//                 DESC_SETOR, DESC_SETOR_DESC_FUNCAO with "cgSaltarFuncaoPCMSO"
//   mdVirtual     virtual (one row, 1)
//   mdFuncao      DESCRICAO_ATIVIDADES, ID_FUNCAO, ID_SETOR, ID_ESCOPO,
//                 DESCRICAO                     (per group, by DESCRICAO)
//   qExames       ID_ESCOPO, ID_EXAME, NomeExame, ADMISSIONAL, PERIODICO,
//                 MUDANCA, RETORNO, DEMISSIONAL ("S"/"N"),
//                 MESES_APOS_ADMISSAO, MESES_PERIODICIDADE
//                                               (per group, by exam description)
//   mdRiscos      IdRisco, NomeRisco, IdAgente, CodeSocial, DescAgente,
//                 Ocorrencia, GrauRisco         (per group, NomeRisco; DescAgente)
//   mdPossiveisDanos (the matrix's list, one row per sector and agent;
//                 DescSetor; DescFuncao; NomeRisco; DescAgenteOrdenada) and
//                 mdPossiveisDanosSetor (per group, NomeRisco; DescAgenteOrdenada)
//                 Danos, IdSetor, DescSetor, IdFuncao, DescFuncao, IdRisco,
//                 NomeRisco, IdAgente, CodeSocial, DescAgente, Ocorrencia,
//                 GrauRisco, DescAgenteOrdenada, PAGINA, COLUNA, IdEscopo
//   mdColunaSetores ID_SETOR, COLUNA, PAGINA, ITEM, DESC
//   mdDanos       Danos, IdSetor, DescSetor, IdFuncao, DescFuncao, IdRisco,
//                 NomeRisco, IdAgente, CodeSocial, DescAgente, Ocorrencia,
//                 GrauRisco, DescAgenteOrdenada, PAGINA_GRUPO,
//                 ST_01_ITEM, ST_01_DESC, ST_01_CHECK ... ST_10_ITEM,
//                 ST_10_DESC, ST_10_CHECK  (PAGINA_GRUPO; NomeRisco; DescAgenteOrdenada)
//   mdTemp, mdTemp1 ID_CLIENTE, DESC_SETOR, DESC_TIPO_EXAME,
//                 TOTAL_EXAMES_REALIZADOS, TOTAL_APTOS, TOTAL_INAPTOS,
//                 TOTAL_ANO_SEGUINTE, NOME_CLIENTE, ENDERECO, BAIRRO, CIDADE,
//                 ESTADO, CNAE, CNPJ, TOTAL_100_ANUAL_EXAMES, CEP, TELEFONE,
//                 ID_SETOR                      (DESC_SETOR; DESC_TIPO_EXAME)
//   mdCalendarioVacinacao Funcao, HepatiteA, HepatiteB, FebreAmarela, Gripe,
//                 FebreTifoide, DuplaAdulto, TripliceViral,
//                 TripliceBacteriana (Booleans) (by Funcao)
//   qEmpregado    ID_CLIENTE, CODIGO, NOME, DESCRICAO, CBO, DESCRICAO_1 (by NOME)
//   mdSubContratada sub_razao_social, sub_cnpj, sub_ramo_ativi, sub_CNAE,
//                 sub_grau_risco, Sub_endereco, Sub_cep, sub_cont_razao_social,
//                 Sub_Cont_cnpj, Sub_Cont_RamoAtiv, Sub_Cont_CNAE,
//                 Sub_Cont_Grau_risco, Sub_Cont_Endereco, Sub_Cont_cep,
//                 Contratante_Razao_Social, Contratante_cnpj,
//                 Contratante_ramo_ativ, Contratante_cnae,
//                 Contratante_grau_risco, Contratante_endereco,
//                 Contratante_cep, nr_contrato, Vigencia_Contrato,
//                 Objetivo_contrato, preposto_empresa, email_preposto,
//                 gerente_contrato, email_gerente, gestor_contrato,
//                 email_gestor; and the four block flags MostraSubcontratada,
//                 MostraContratada, MostraContratante, MostraContrato (one row)
//   mdPDFs        Item, Imagem (QImage), CaminhoDaFoto (always null: the
//                 pages stay in memory)          (by Item)
//   mdInfAdicSelecionadoPCMSO IdAnexo, Descricao, Ordem (the chosen annexes,
//                 in print order)
//   qCronogramaAtivItens the columns of CRONOGRAMA_DE_ATIV_ITENS of the
//                 schedule, by DATA_INICIAL
//   qNR7          the columns of CONFIGURA_NR7
//   qBiografia    the columns of BIOGRAFIA "BIBLIOGRAFIA PCMSO"
//   qPCMSOControleRevisoes the client's revision rows, by ITEM_REVISAO
//                 (empty unless "cgMostrarRevisoesPCMSO")
//   qIntroducao   TEXTO, TITULO_SUMARIO: the client's chosen PCMSO
//                 pre-introduction (one row, or none)
//
// Report data sets (template name -> table): conjuntos() below.

#include "core/Progresso.h"
#include "documents/Assistente.h"
#include "documents/Conteudos.h"
#include "documents/PaginasPCMSO.h"
#include "documents/PreAnexosPCMSO.h"
#include "documents/RelatorioAnual.h"
#include "platform/report/DataSource.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zk::data {
class Connection;
}

namespace DadosPCMSO {

using zk::data::Connection;
using Tabela = std::shared_ptr<zk::report::MemoryTable>;

// The delivery protocol printed after the document.
enum class Protocolo {
    Nenhum, // "cgImprimirProtocolo" not ticked
    Completo, // frxProtocoloPCMSO
    Resumido, // frxProtocoloPCMSO2 (installation setting ProtocoloPCMSOResumido)
    Combinado, // the assistant's frxProtocoloPCMSO_PGR ("cg2em1")
};

struct Pedido {
    int idCliente = 0;
    int idEmpresa = 1; // the selected own company
    int idUsuario = 0; // the operator (the protocol logo's parameter row)
    // The run's own base year: the program-wide PCMSO context is neither
    // read nor written.
    int anoBase = 0;
    Assistente::Partes partes;
    const Assistente::Opcoes* opcoes = nullptr;
    // "Todos": every sector; "Seleção": only `setores` (bound, never pasted).
    bool todosSetores = true;
    QVector<int> setores;
    // The annual report's filter period and its two parts ("cgImprimir").
    RelatorioAnual::Pedido relatorioAnual;
    // The pre-annex pages prepared by the print (PreAnexosPCMSO::prepara).
    PreAnexosPCMSO::Resultado preAnexos;
    // The client's PCMSO annexes in print order (ImpressaoPCMSO::anexos).
    QVector<AnexosSel::Selecionado> anexos;
    // The schedule the print found for the programme years (0: none).
    int idCronograma = 0;
    bool protocoloResumido = false; // installation setting ProtocoloPCMSOResumido
};

// The contents of one planning group, in the tables' orders.
struct Grupo {
    QString periodicidade; // PeriodicidadeFuncao (the variable "Memo")
    std::vector<QVariantList> funcoes, exames, riscos, danosSetor; // rows of the four per-group tables
};

struct Dados {
    // Every table above by its name.
    std::map<QString, Tabela> tabelas;
    Tabela tabela(const QString& nome) const; // throws zk::Error for an unknown name

    PaginasPCMSO::Paginas paginas;
    // Only "5 - NR7" ticked: frxdsEscopo reads mdVirtual.
    bool somenteNR7 = false;
    bool saltarFuncao = false; // "cgSaltarFuncaoPCMSO"
    // The schedule columns: DataIniCrono, DataFimCrono and the month count
    // (the 13th column prints above 12).
    QDate dataIniCrono, dataFimCrono;
    int qtdMesesOcorridos = 0;
    bool mostraMes13() const { return qtdMesesOcorridos > 12; }
    // The matrix's page-group count (tot_paginas_danos).
    int paginasDanos = 0;
    Protocolo protocolo = Protocolo::Nenhum;
    // The protocol's logo: MOSTRAR_LOGOTIPO_OUTROS_REL 1 and a stored
    // LOGOTIPO_EMPRESA; null otherwise (the picture hidden).
    QImage logoProtocolo;

    // Per (ID_SETOR, ID_ESCOPO) of mdRelatorio.
    std::map<std::pair<int, int>, Grupo> grupos;
};

// Assembles every table. Throws zk::Error for a request without client or
// options; database errors go through; cancelling the progress throws
// zk::AbortoSilencioso. With the vaccination calendar asked for, the
// progress reads "Processando calendário..." while it is read, then
// "Processando PCMSO..." again, the print's text while the document is read.
Dados prepara(Connection& c, const Pedido& p, const zk::Progresso& progresso = {});

// As the planning group header of mdRelatorio's row `linha` prints: refills
// mdFuncao, qExames, mdRiscos and mdPossiveisDanosSetor with that group's
// rows (with "cgSaltarFuncaoPCMSO" mdFuncao holds the row's function only)
// and returns PeriodicidadeFuncao. The shared tables keep their identity, so
// a report bound to them reads the new rows.
QString posicionaGrupo(Dados& d, int linha);

// The report data sets of the template with their tables: frxdsEscopo
// (mdRelatorio or, NR-7 only, mdVirtual), frxdsFuncoes, frxdsExames,
// frxdsRiscos, frxDanos, frxdsPossiveisDanosSetor, frxdsFicha (mdTemp),
// frxdsFicha1 (mdTemp1), frxdsCalendarioVacinacao, frxdsListagemEmpregados
// (qEmpregado), frxSubContratada, frdsPDFs, frxNR7, frxdsBiografiaPCMSO,
// frxRevisoesPCMSO, frxdsInfAdic (mdInfAdicSelecionadoPCMSO), frxdsCronograma
// (qCronogramaAtivItens), frxdsIntroducao (qIntroducao).
std::vector<std::pair<QString, Tabela>> conjuntos(const Dados& d);

// The pre-introduction the PCMSO prints: of the client's chosen PCMSO
// introductions, the first by description that still exists, with its
// stored text (placeholders are replaced as the page prints) and its
// contents title. Empty when none is chosen.
Tabela introducao(Connection& c, int idCliente);

// ---- Pieces of the assembly, for their own tests ----

// The clinical periodicity text of a group: "P" or empty gives the age bands.
QString periodicidade(const QString& codigo);
// "C" Contínuo, "I" Intermitente, "E" Eventual; "P" Pequeno, "M" Médio,
// "G" Grande; anything else empty.
QString ocorrencia(const QString& intensidade);
QString grauRisco(const QString& grau);
// A complementary-exam kind that never reaches Quadro III ("Toxicológico",
// any accents or case).
bool toxicologico(const QString& descTipoExame);

} // namespace DadosPCMSO
