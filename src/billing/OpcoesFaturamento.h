#pragma once
// The options of the billing screen that the billing run reads, as plain
// values: the screen fills one from its controls and hands it to
// Faturamento::fatura(). Filters that the screen offers by name (client,
// holding, representative, agreement, attendant, professional, clinic, cost
// centre, category) come as ids, 0 meaning "Todos"; exam boxes come as exam
// codes, empty meaning "Todos".

#include "core/Moeda.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace Faturamento {

// "Cliente / Holding / Seleção".
enum class Escopo { Cliente, Holding, Selecao };

// The exam box `cbExame`.
enum class CaixaExame {
    Todos,
    Clinicos, // "CLÍNICOS (OCUPACIONAIS)": kinds "0" to "4"
    Tipo, // one kind: `tipoExame` ("0".."4", "5", "7", "8", "9", "A", "P")
    Complementares, // "COMPLEMENTARES"
    Esporadicos, // "ESPORÁDICOS"
    Repetido, // "EXAME REPETIDO"
    Separador, // a "-----" line
};

enum class FiltroESocial { SemFiltro, GeraXml, GeraEEnvia, Toxicologico };
enum class TipoFatura { Todos, Faturar, NaoFaturar }; // rgFaturar
enum class Turno { Integral, Manha, Tarde }; // cgFatPorPeriodo
enum class Agrupamento { Exame, Empregado, Setor }; // rgTipoRel
enum class OrdemDiario { DataEmpregado, DataEmpresaEmpregado, EmpresaEmpregadoData, EmpregadoDataEmpresa };

struct OpcoesFaturamento {
    // Period: the days from `dataInicial` to `dataFinal`, both whole.
    QDate dataInicial;
    QDate dataFinal;

    Escopo escopo = Escopo::Cliente;
    int idCliente = 0; // run by client: 0 is "Todos"
    QString nomeCliente; // the client box's text (the per-life line)
    int idHolding = 0; // run by holding
    QString descricaoHolding; // its description, as the box shows it
    QList<int> selecao; // run by selection: the ticked clients

    CaixaExame exame = CaixaExame::Todos;
    QString tipoExame; // with CaixaExame::Tipo
    QSet<QString> tiposExcluidos; // clinical exclusion list (kind codes), with "Todos"
    bool mostrarComplementares = false;
    QString exameComplementar; // cbComplementar: exam code, empty "Todos"
    QSet<QString> complementaresExcluidos; // exam codes
    int idCategoriaExame = 0; // "Todas": 0
    int idConvenioExame = 0; // exam agreement box

    FiltroESocial filtroESocial = FiltroESocial::SemFiltro;
    bool somenteCortesia = false; // "Considerar somente com CORTESIA"
    bool naoMostrarCortesia = false;
    int idRepresentante = 0;
    int idRepresentanteAvulso = 0; // the walk-in representative box
    TipoFatura tipoFatura = TipoFatura::Todos;
    int idConvenio = 0;
    int idAtendente = 0;
    int idMedico = 0;
    int idResponsavel = 0;
    int idCentroCusto = 0;
    bool excluirAvulsos = false; // "Excluir os clientes tipo ..."
    Turno turno = Turno::Integral;
    bool naoFaturarPendentes = false;
    bool excluirExternos = false;
    bool naoMostrarZerados = false;
    bool mostrarCpf = false;
    Moeda valorPorAtendimento;

    bool faturarServicos = false; // "Faturar Serviços (Contratos)"
    bool incluirParte = false; // "Incluir Faturamento à Parte (Eventuais)"
    bool faturarEntradas = false; // "Faturar entradas lançadas nos contratos"
    bool somenteParte = false; // "Imprimir somente o(s) lançamento(s) eventuais"
    int idParteEscolhida = 0; // the entry chosen in the list for that option
    bool contasReceber = false; // "Imprimir o Contas a Receber"

    bool imprimirFaturamento = true; // "Imprimir Faturamento:"
    Agrupamento agrupamento = Agrupamento::Empregado;
    bool imprimirResponsaveis = false; // the clinic/responsible report
    bool imprimirResumo = false;
    bool agruparHoldings = false;
    bool imprimirComissao = false;
    bool resumoAvulsos = false; // cgResumoAvulsos
    bool imprimirDiario = false;
    OrdemDiario ordemDiario = OrdemDiario::DataEmpregado;
    bool numeracaoAso = false; // "Imprimir a Listagem da Numeração do Aso (Matricial)"

    // Switches only the reports read (the run records them, the printing
    // of the reports applies them).
    enum class TipoValor { Custo, Venda, Todos, NaoMostrar }; // cgTipoValorMostrar
    enum class OrdemLab { Data, Empresa }; // cgLabOrdenar
    enum class AgruparClinica { Setor, Funcao, NaoAgrupar }; // rgAgruparRelClinResp
    TipoValor tipoValorMostrar = TipoValor::Venda;
    OrdemLab ordemLaboratorial = OrdemLab::Data;
    AgruparClinica agruparClinica = AgruparClinica::NaoAgrupar;
    bool laboratorial = false;
    bool planilhaGeral = false;
    bool ocultarRazaoPlanilha = false;
    bool somenteSumario = false;
    bool ocultarSumario = false;
    bool ocultarPaginas = false;
    bool ordenarMaior = false;
    bool relInformativoGuias = false;
    bool mostrarValorDiario = false;
    bool faturamentoEspecifico = false;
    int categoriaEsporadico = 0; // cbCategoriaEsporadico's position
    bool listaAtendimento = false;
    bool listaAtendimentoSintetica = false;
    bool listaAtendimentoPorData = false;
    bool faturareSocial = false;
    bool mostrarProfFinanceiro = false;
    int idRespFinanceiro = 0;
    int idBanco = 0;
    Moeda valorDesconto;
    QString descricaoDesconto;

    // The per-life fee of the client box's client (set by the screen).
    bool fatPorQtdVida = false;
    QString labelValorVida;

    QString observacoesFatura; // mFatura
};

} // namespace Faturamento
