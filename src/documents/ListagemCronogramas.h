#pragma once
// The listing of PCMSO and PPRA schedule actions across clients
// (`TfrmRelCronograma`): the entries of its "Cronograma" list, the filter
// it applies, the text of that filter printed on the report and the rows.
// The report itself is ImpressaoCronogramas::listagem.

#include "documents/Cronogramas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>

namespace ListagemCronogramas {

// One entry of the "Cronograma" list: "0012-DESCRIÇÃO…-2024-2025<<<>>>0003-RAZÃO…<<<>>>PCMSO".
struct Entrada {
    int codigo = 0;
    Cronogramas::Tipo tipo = Cronogramas::Tipo::PCMSO;
    QString texto;
};
QString textoEntrada(int codigo, const QString& descricao, int anoIni, int anoFim, int idCliente,
    const QString& razaoSocial, Cronogramas::Tipo tipo);
// The client's PCMSO headers, then its PPRA headers, of any company; with
// idCliente 0 those of every active client by legal name.
QList<Entrada> entradas(zk::data::Connection& c, int idCliente);

enum class ConsiderarClientes { Ativos, Inativos, Todos };
enum class Servico { Todos, PPRA, PCMSO };
enum class Situacao { Realizadas, NaoRealizadas, Todas };

struct Filtro {
    int idCliente = 0; // 0: "Todos"
    QString nomeCliente;
    ConsiderarClientes clientes = ConsiderarClientes::Todos;
    std::optional<Entrada> cronograma; // nothing: "Todos"
    QDate dataInicial;
    QDate dataFinal;
    bool considerarFinal = false; // "Considerar": the action's final date
    bool analitico = false; // "Agrupamento": "Analítico", else "Por Cliente"
    Servico servico = Servico::Todos;
    QString tipoAtividade; // empty: "Todos"; N, C, T or P
    QString profissional; // empty: "Todos"
    int idProfissional = 0; // the one chosen; 0: the active one of that name
    Situacao situacao = Situacao::Todas;
};

// The filter's lines, each ended by a carriage return; empty for none.
QString textoFiltro(const Filtro& f);
// "S E M   F I L T R O" for an empty filter text.
QString filtroImpresso(const QString& texto);
// "ANALÍTICO - ORDEM: DATA INICIAL" and the other three.
QString titulo(const Filtro& f);
QString tituloVisualizador(const Filtro& f);

struct Linha {
    QString tipoServico; // "PPRA" or "PCMSO"
    int idCliente = 0;
    QString descricaoCliente;
    int codigo = 0;
    int codItem = 0;
    QString descricao;
    int anoIni = 0;
    int anoFim = 0;
    QString descAtiv;
    int codAtiv = 0;
    QDate dataIni;
    QDate dataFim;
    QString tipoAtiv;
    QDateTime dataRealizacao;
    QString responsavel;
    QString palestrante;
    int qtdParticipantes = 0;
};
// One row of Cronogramas::selecaoAcoes: the action's whole text, its kind as stored.
Linha linhaDe(const QSqlRecord& r, Cronogramas::Tipo tipo);
// The PPRA rows, then the PCMSO rows, of the company's headers, sorted as
// the layout asks. A chosen schedule filters only the kind its entry names.
QList<Linha> linhas(zk::data::Connection& c, int idEmpresa, const Filtro& f);

} // namespace ListagemCronogramas
