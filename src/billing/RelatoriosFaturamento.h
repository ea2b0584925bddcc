#pragma once
// The reports of a billing run: the invoice in its three groupings, the
// summaries, the daily and clinic/responsible reports, the general sheet, the
// specific billing and the attendance list, laid out on the templates shipped
// with the billing rules. Everything a report prints is gathered from the
// run's tables and the database before the report is built (`reune`), so the
// variable resolver and the per-object handler only read: two builds of one
// report give the same pages and the printed totals equal the run's. Lookups
// that find no row give empty texts; an unreadable logo an empty picture.
// Database errors propagate (zk::DbError); a broken template throws zk::Error.

#include "billing/Faturamento.h"
#include "billing/FaturamentoESocial.h"
#include "platform/report/Engine.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"

#include <QByteArray>
#include <QHash>

#include <optional>
#include <vector>

namespace RelatoriosFaturamento {

// What the reports read of the billing screen beyond the run's options.
struct OpcoesRelatorio {
    QString textoCliente; // the client box ("Todos")
    QString textoAtendente = QStringLiteral("Todos");
    QString textoConvenio = QStringLiteral("Todos");
    QString textoRepresentante = QStringLiteral("Todos");
    QString banco; // the bank box: a BANCOS.DESCRICAO_BANCO
    Moeda desconto;
    QString descricaoDesconto;
    bool incluirESocial = false; // "Incluir Faturamento do eSocial"
    bool somenteESocial = false; // "Mostrar somente o Faturamento do eSocial"
    bool mostrarRejeitados = false; // "Mostrar tb os enviados e rejeitados"
    FaturamentoESocial::FiltroEventos filtroEventos = FaturamentoESocial::FiltroEventos::Todos;
    bool laboratorial = false; // "Imprimir como Faturamento Laboratorial"
    bool ocultarRazaoPlanilha = false;
    bool mostrarValorDiario = false; // daily report values
    bool ocultarSumario = false;
    bool somenteSumario = false; // "Imprimir somente o Sumário do Faturamento."
    bool ocultarPaginas = false; // "Ocultar o número de páginas do faturamento"
    bool planilhaGeral = false, faturamentoEspecifico = false, listaAtendimento = false;
    bool listaSintetica = false, listaPorData = false;
    bool ordenarMaior = false; // "Ordenar faturamento maior"
    QString responsavelFinanceiro; // empty: the child band is not printed
};

// The run-time state the reports read (TDMBase's).
struct Sessao {
    int idEmpresa = 1;
    QString razaoSocialEmpresa;
    int idClientePrincipal = 0; // the main window's client list
    int idClienteSel = 0;
    QString clienteAvulso;
};

struct DadosCliente {
    bool existe = false;
    int id = 0;
    QString razaoSocial, email, cnae, endereco, cepCidadeEstado, telefone, contato, cnpj;
    int vencimento = 0;
};

struct NumeracaoAso {
    QDateTime data;
    int inicial = 0, final_ = 0;
};

// One event line of the invoice with its client.
struct LinhaEvento {
    int idCliente = 0;
    FaturamentoESocial::LinhaHistorico linha;
};

// Everything the reports print, read before any report is built.
struct Dados {
    Faturamento::Tabelas t;
    Faturamento::OpcoesFaturamento o;
    OpcoesRelatorio r;
    Sessao s;
    QString enderecoClinica, cepCidadeEstadoClinica, telefoneClinica;
    QByteArray logoClinica; // empty: the clinic logos stay empty
    DadosCliente principal;
    QHash<int, DadosCliente> clientes; // the clients of mdTemp
    bool bancoOculto = false; // LOGO_BANCO_NAO_MOSTRAR
    QString bancoNome, bancoAgencia, bancoCC, bancoPix;
    QByteArray logoBanco;
    QString obsBoleto;
    int mostrarFatExterno = 0, mostrarOptante = 0, soRazaoCnpj = 0, porConvenios = 0;
    bool varianteFaturarExceto = false;
    QStringList servicos; // SERVICOS.DESCRICAO, trimmed
    std::vector<NumeracaoAso> numeracao;
    // The eSocial events of the billed clients: each client's total and the lines.
    QHash<int, Moeda> eSocialPorCliente;
    Moeda eSocialTotal;
    std::vector<LinhaEvento> eventos;
};

// Reads the database for the reports of a run.
Dados reune(zk::data::Connection& c, const Faturamento::Tabelas& t, const Faturamento::OpcoesFaturamento& o,
    const OpcoesRelatorio& r, const Sessao& s);

// "Cidade-99999-999-UF" from a client's or the clinic's columns.
QString cepCidadeEstado(const QString& cidade, const QString& cep, const QString& estado);
// "99.999.999/9999-99" from the 14 characters of a CNPJ.
QString formataCnpj(const QString& cnpj);
// "Vencimento: dd/mm/yyyy" (the period's end plus the due days), or empty.
QString vencimento(const DadosCliente& c, const QDate& fimPeriodo);

// The variable resolver of every layout: a value, or nullopt for a name it
// does not know. Reads the current rows of the report's data sets.
std::optional<QVariant> frRelatorioGetValue(const Dados& d, const QString& nome, const zk::report::ReportData& rd);
// The per-object handler of every layout.
void frRelatorioBeforePrint(const Dados& d, zk::report::ObjectEvent& e);
// The per-band handler (children of the invoices and the daily reports).
void frRelatorioBeforeBand(const Dados& d, const QString& layout, zk::report::BandEvent& e);

// The template of a layout with the run's layout and page switches applied.
zk::report::Template modelo(const Dados& d, const QString& layout);
// The data sets of a layout.
void ligaDados(const Dados& d, const QString& layout, zk::report::ReportData& rd);
zk::report::PreparedReport prepara(const Dados& d, const QString& layout, const QDateTime& agora = {});

// The reports a run shows, in order: the layout and the viewer title.
struct Pedido {
    QString layout;
    QString titulo;
};
std::vector<Pedido> pedidos(const Dados& d, const Faturamento::Relatorios& rel);

// The names every layout is expected to hold (the contract with the code).
QStringList layouts();

} // namespace RelatoriosFaturamento
