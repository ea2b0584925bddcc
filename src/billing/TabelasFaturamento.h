#pragma once
// The billing run's work tables: one line per billed item (`mdTemp`) and the
// tables derived from it that the invoices, summaries and listings print,
// with the run totals. Plain values: the run (Faturamento.h) fills them, the
// screens and reports only read them. Money is Moeda (exact centavos); the
// texts keep the widths of the printed columns (cortaTexto).
//
// Text in the sort orders is compared as one collation, `comparaTexto`:
// case and accents ignored as the database's WIN_PTBR does ("é" == "E"),
// ties broken by the exact text (code points) so every order is total and
// repeatable; the sorts are stable.

#include "core/Moeda.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

namespace Faturamento {

// The collation of every sort of the run (see the header comment).
int comparaTexto(const QString& a, const QString& b);
// The first part of that comparison: the text in upper case without accents.
QString chaveColacao(const QString& texto);
// `texto` cut to `largura` characters.
QString cortaTexto(const QString& texto, int largura);

// Kind texts of a line (TIPO_PROC).
namespace Tipo {
inline const QString ExamesClinicos = QStringLiteral("EXAMES CLÍNICOS");
inline const QString AvaliacaoClinica = QStringLiteral("AVALIAÇÃO CLÍNICA");
inline const QString Atestado = QStringLiteral("ATESTADO APTIDÃO FÍSICA");
inline const QString Homologacao = QStringLiteral("HOMOLOGAÇÃO");
inline const QString Pne = QStringLiteral("PNE");
inline const QString Assessoria = QStringLiteral("ASSESSORIA");
inline const QString Apr = QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS");
inline const QString Complementares = QStringLiteral("EXAMES COMPLEMENTARES");
inline const QString Esporadicos = QStringLiteral("EXAMES ESPORÁDICOS");
inline const QString Repetidos = QStringLiteral("EXAMES REPETIDOS");
inline const QString Servicos = QStringLiteral("SERVIÇOS E OUTROS LANÇAMENTOS");
} // namespace Tipo

enum class GrupoTipo { Clinico, Complementar, Esporadico, Outro };
// Every total classifies a line by its kind text alone.
GrupoTipo grupoDoTipo(const QString& tipoProc);

// One line of mdTemp. Widths in characters as the column comments say.
struct LinhaFatura {
    int ID_CLIENTE = 0;
    QString DESC_SETOR; // 60
    QString NOME_CLIENTE; // 80
    QString ENDERECO; // 80
    QString BAIRRO; // 35
    QString CEP; // 9, "99999-999"
    QString CIDADE, ESTADO; // never filled by the run
    QString CNAE; // 15
    QString CNPJ; // 18, formatted by length
    QString TELEFONE; // 30
    int CODIGO_EMP = 0;
    QString DESC_FUNCAO; // 40
    QDate DATA_EXAME;
    QDate DATA_REALIZACAO;
    QString SITUACAO; // 30
    Moeda VALOR;
    QString MEDICO; // 50
    QDate DATA_MARCACAO;
    QString RESULTADO; // 15
    QString NOME_HOLDING; // 80
    QString Convenio; // 80
    int QtdExamesGuia = 0;
    int NumeroGuia = 0;
    int ID_USUARIO = 0;
    int ID_EMPREGADO = 0;
    int ID_RESPONSAVEL = 0;
    QString NomeResponsavel; // 60
    QString TIPO_PROC; // 80
    Moeda VALOR_CUSTO;
    int ID_FICHA = 0;
    int ID_CLIENTE_AVULSO = 0;
    QString EMAIL; // 100
    QString ID_EXAME; // 3
    QString CategoriaEsporadico; // 30
    QString OPTANTE_SIMPLES; // 3
    QString FATURAMENTO_EXTERNO; // 3
    QString CPF; // 14
    QString DESC_EXAME; // 256
    QString NOME_EMP; // 40
    int ID_SETOR = 0;
};

// The named orders of mdTemp.
enum class OrdemTemp {
    Index1, // NOME_CLIENTE; TIPO_PROC; DESC_EXAME; NOME_EMP
    Index2, // NOME_CLIENTE; NOME_EMP; DESC_EXAME; DATA_REALIZACAO
    Index3, // NumeroGuia; Convenio; NOME_CLIENTE; TIPO_PROC; DESC_EXAME; NOME_EMP
    Index4, // NumeroGuia; Convenio; NOME_EMP; DESC_EXAME; DATA_REALIZACAO
    Index5, // ID_CLIENTE; TIPO_PROC; DESC_EXAME; NOME_EMP
    Index6, // NOME_CLIENTE; DESC_SETOR; NOME_EMP; DESC_EXAME; DATA_REALIZACAO
};
void ordena(std::vector<LinhaFatura>& linhas, OrdemTemp ordem);

struct LinhaDiario {
    QString Empregado, Empresa, Exame; // 80, 80, 60
    QDate Data;
    QString Medico; // 80
    int IdCliente = 0; // never filled
    Moeda Valor;
    QString Avulso; // "S" on the walk-in client's rows
    Moeda ValorCusto;
};

struct LinhaResponsavel {
    QString Empregado, Empresa, Exame;
    QDate Data;
    QString Medico;
    int IdCliente = 0;
    Moeda Valor;
    QString Avulso; // never filled
    int IdResponsavel = 0;
    QString NomeResponsavel;
    Moeda ValorCusto;
    int IdFicha = 0;
    QString Desc_Setor; // 100
    QString Desc_Funcao; // 150
};

// mdTotaisClinicos / mdTotaisCompl (VLR_UNITARIO is VLR_UNIT in the second).
struct TotalExame {
    QString NOME_CLIENTE;
    QString DESC_EXAME;
    int TOTAL = 0;
    QString TIPO; // "2" clinical, "3" complementary
    Moeda VLR_TOTAL;
    Moeda VLR_UNITARIO;
    int ID_CLIENTE = 0;
    QString ID_EXAME;
};

// mdFaturaGeral and mdFaturamentoEspecifico (the second with its category).
struct LinhaFaturaGeral {
    QString Codigo;
    QString Descricao; // 100
    int QtdTotal = 0;
    Moeda VlrTotal;
    int IdCliente = 0;
    QString RazaoSocial; // 150
    QString Tipo; // 50
    QString CategoriaEsporadico; // specific billing only
};

struct LinhaAtendimento {
    int IdCliente = 0;
    QString RazaoSocial, NomeFuncao, NomeSetor;
    int IdMedico = 0;
    QString NomeMedico;
    int QtdTotal = 0; // never filled
    Moeda VlrTotal;
    int IdEmpregado = 0;
    QString TipoExame; // 3
    QDate DataExame;
    QString NomeEmpregado;
};

// mdResumo and mdResumoAvulsoParticular.
struct LinhaResumo {
    int ID_CLIENTE = 0;
    QString NOME_CLIENTE;
    int QTD_TOT_CLINICOS = 0, QTD_TOT_COMPLEMENT = 0, QTD_TOTAL = 0;
    Moeda VLR_TOTAL_CLINICOS, VLR_TOTAL_COMPLEMENT, VLR_TOTAL;
    int ID_HOLDING = 0;
    int ID_REPRESENTANTE = 0;
    QString NOME_REPRESENTANTE;
    double PORCENTO = 0;
    Moeda VALOR_TOTAL_REP;
    Moeda VLR_TOTAL_CUSTO;
};

// mdResumoHolding (and its temporary table, without `Holding`).
struct LinhaResumoHolding {
    int QTD_TOT_CLINICOS = 0, QTD_TOT_COMPLEMENT = 0, QTD_TOTAL = 0;
    Moeda VLR_TOTAL_CLINICOS, VLR_TOTAL_COMPLEMENT, VLR_TOTAL;
    int IdHolding = 0;
    QString NOME_HOLDING;
    QString Holding; // "S" a holding, "N" a client without one
    int IdCliente = 0;
    Moeda VLR_TOTAL_CUSTO;
};

struct LinhaFatVida {
    int IdCliente = 0;
    int IdEmpregado = 0;
    QString Nome;
    Moeda Valor;
    QString funcao;
};

struct LinhaServicoEventual {
    QString DescTipoServicoParte; // "SERV." or "EVENT."
    QString CodigoServicoParte;
    int Qtd = 0;
    Moeda Valor, Valor_Total;
    int IdCliente = 0;
    QString RazaoSocial;
    int NrParcela = 0; // never filled
    QString Descricao_Servico_Parte;
};

// One separate entry of the screen's list.
struct LancamentoParte {
    int IdCodigo = 0;
    bool Sel = false;
    QDate DataLancamento;
    QString Nome;
};

// One ASO numbering row of the period (ASO_NUMERO_CONTROLE), for the
// invoice's numbering page.
struct LinhaNumeracaoAso {
    int ID_ASOCONTROLE = 0;
    int ID_ASO = 0;
    int ID_FICHA = 0;
    int ID_USUARIO = 0;
    QDateTime DATA;
    int NUMERO_INICIAL = 0;
    int NUMERO_FINAL = 0;
};

// The walk-in client's daily totals of one kind code.
struct TotalAvulso {
    Moeda valor;
    int quantidade = 0;
};

// Everything a run leaves for the reports.
struct Tabelas {
    std::vector<LinhaFatura> mdTemp;
    OrdemTemp ordemTemp = OrdemTemp::Index1;
    std::vector<LinhaDiario> mdTempDiario;
    std::vector<LinhaResponsavel> mdTempResponsaveis;
    std::vector<TotalExame> mdTotaisClinicos;
    std::vector<TotalExame> mdTotaisCompl;
    std::vector<LinhaFaturaGeral> mdFaturaGeral;
    std::vector<LinhaFaturaGeral> mdFaturamentoEspecifico;
    std::vector<LinhaAtendimento> mdFaturaListaAtendimento;
    std::vector<LinhaResumo> mdResumo;
    std::vector<LinhaResumoHolding> mdResumoHolding;
    std::vector<LinhaResumo> mdResumoAvulsoParticular;
    std::vector<LinhaFatVida> mdFatVida;
    std::vector<LinhaServicoEventual> mdServicos_e_Eventuais;
    std::vector<LinhaNumeracaoAso> numeracaoAso; // with its option only, by DATA

    // Run totals.
    int TotCli = 0;
    Moeda VlrTotCli;
    int TotComp = 0;
    Moeda VlrTotComp;
    int V_TOT_EXAMES = 0;
    Moeda V_VLRTOT_EXAMES;
    Moeda VlrTotServicosEventuais;
    int _QtdVidas = 0;
    Moeda _VlrTotalVidas;
    // Walk-in daily totals by code: ADM PER MUD RET DEM AVA ESP ATE HOM PNE ASS EXA.
    QList<std::pair<QString, TotalAvulso>> totaisAvulso;
    int _QtdAvulsoTotal = 0;
    bool EnviaAoeSocial = false;
    QString chave_selecao; // "12,15,40": the ids of a run by selection
};

} // namespace Faturamento
