#pragma once
// The data of the vaccination report: for the active employees of one
// client or of every active client of a holding, the status of each
// controlled vaccine (Geral::ChecaSituacao), a quantitative and percentage
// summary per vaccine and the chart's series. Each client's individual
// lists are brought up to date first (Geral::ProcessaVacinas); and the
// report's pages. No widgets: TfrmRelVacinacao gathers the options, calls
// gera and shows what monta returns (the pages with the chart).
//
// In holding mode each client's employees are matched to the groups of that
// client's own last base year. Database errors go through as zk::DbError;
// the run stops between employees when Geral::CancelaProcesso is set.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace RelVacinacao {

constexpr int kColunas = 6; // vaccine columns of the detail and chart series
constexpr int kSituacoes = 6; // status codes 1 to 6

struct Filtro {
    bool holding = false;
    int idCliente = 0; // "Cliente"
    int idHolding = 0; // "Holding"
    QString descHolding; // the holding list's text
    int idVacina = 0; // 0: "Todas"
    int situacao = 0; // 0: "Todos", else the status code listed alone
    bool resumo = true; // "Imprimir resumo"
};

struct Detalhe {
    int idCliente = 0, idEmpregado = 0;
    QString nome, razaoSocial, cnpj;
    int idSetor = 0, idFuncao = 0;
    QString descSetor, descFuncao;
    QString situacao; // short text of the last vaccine written
    int idVacina = 0;
    QString descVacina;
    QDate nascimento;
    int idHolding = 0;
    QString descHolding;
    std::array<QString, kColunas> vacinas; // short status per vaccine column
};

struct Resumo {
    int idCliente = 0;
    QString razaoSocial;
    int idVacina = 0;
    QString descVacina;
    int idHolding = 0;
    QString descHolding;
    std::array<int, kSituacoes + 1> contagem {}; // by status code; [0] unused
    int total = 0; // the six counters' sum
    // count × 100 / total; 0 when total is 0.
    double percentual(int situacao) const;
};

struct Dados {
    QStringList colunas; // six titles, sorted, filled ones first
    QList<Detalhe> detalhe; // by client legal name and employee name
    QList<Resumo> resumo; // by vaccine description
    QList<Resumo> grafico; // the first six vaccines in the order processed
    bool cancelado = false;
};

struct Progresso {
    QString cliente; // the client's legal name
    QString linha; // the status line
    int porcento = 0; // employees done of the vaccine
    int porcentoHolding = 0;
};

// "S.L.", "C.T.", "E.D.", "V.C.", "R.I.", "C.I."; empty for 0.
QString textoCurto(int situacao);
// "Filtro por SITUAÇÃO: TODOS" and the like.
QString textoFiltro(int situacao);
// A percentage as the summary prints it: blank for 0.
QString textoPercentual(double valor);
// A count as the summary prints it: blank for 0.
QString textoContagem(int valor);
// 99.999.999/9999-99 from the digits of a CNPJ; other texts as they are.
QString formataCNPJ(const QString& cnpj);
// The column titles for the chosen vaccine (0: every controlled one): at
// most six, sorted, filled ones first, always six entries.
QStringList colunasVacinas(zk::data::Connection& c, int idVacina);

struct Opcao {
    int id = 0;
    QString descricao;
};
// The controlled vaccines, and the holdings, by description.
QList<Opcao> vacinasControladas(zk::data::Connection& c);
QList<Opcao> holdings(zk::data::Connection& c);
// The clinic's company as the page footer shows it: the legal name, a line
// break, then address, district, city, state and telephone joined by "-".
QString nomeEmpresa(zk::data::Connection& c, int idEmpresa);

Dados gera(zk::data::Connection& c, const Filtro& filtro, const QDate& hoje, bool silencioso,
    const std::function<void(const Progresso&)>& progresso = {});

// The report of the data on its template: employee lines with a coloured
// status per vaccine column under vertical titles, flat or (`agrupado`)
// grouped by client, then with `f.resumo` the summary pages and `grafico`,
// the chart's picture (none: the chart stays empty).
zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, bool agrupado, const QString& nomeEmpresa, const QImage& grafico = {});

// The summary's bar chart (1600x1000): "Levantamento estatístico (%)", the
// percentage of each vaccine (one bar colour each, keyed below) per status,
// 0 to 100. Drawn with QPainter.
QImage grafico(const QList<Resumo>& series);
// relatorio() with that chart when the summary is printed.
zk::report::PreparedReport monta(const Dados& d, const Filtro& f, bool agrupado, const QString& nomeEmpresa);

} // namespace RelVacinacao
