#pragma once
// The billing of a client's eSocial events: the four event lists of a period
// (S-2210, S-2220, S-2221, S-2240), the contract prices, the one pricing rule
// that both the screen's totals and the invoice's event lines use, the
// billing marks (SEL_FATURA) and the four billing-date choices of
// PARAMETROS_GERAIS. Rules only: the eSocial billing screen and the invoice
// reports call them. Every write is its own transaction; a failed write
// throws (zk::DbError), a mark that reaches no row throws zk::Error.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace FaturamentoESocial {

enum class Tipo { S2210, S2220, S2221, S2240 };
inline constexpr std::array<Tipo, 4> kTipos { Tipo::S2210, Tipo::S2220, Tipo::S2221, Tipo::S2240 };
QString nomeTipo(Tipo t); // "S-2210" ...

// "Faturar eventos:".
enum class FiltroEventos { Todos, S2220, S2240, S2210, S2221 };
bool admite(FiltroEventos f, Tipo t);

namespace Texto {
inline const QString GeraXml = QStringLiteral("GERA XML");
inline const QString GeraEEnvia = QStringLiteral("GERA E ENVIA");
inline const QString Autorizado = QStringLiteral("AUTORIZADO");
inline const QString Rejeitado = QStringLiteral("REJEITADO");
inline const QString XmlGerado = QStringLiteral("XML GERADO");
inline const QString TipoServico = QStringLiteral("Envio do XML ao eSocial");
} // namespace Texto

// The contract's two prices (the client's contract in the own company, of
// lowest ID_CONTRATO, whatever its state; none: both 0).
struct Precos {
    Moeda gerar;
    Moeda enviar;
};
Precos precosCliente(zk::data::Connection& c, int idEmpresa, int idCliente);

// "GERA XML", "GERA E ENVIA" or empty, from the client's two flags; S-2221
// is always "GERA E ENVIA".
QString configuracao(Tipo t, int gerarEventos, int enviarAoGoverno);

// What one event bills: "GERA XML" the generation price (whatever the
// status); "GERA E ENVIA" authorised the sending price; otherwise nothing.
struct Preco {
    Moeda geracao;
    Moeda envio;
};
Preco precoEvento(Tipo t, const QString& configuracao, const QString& status, const Precos& p);
// The status of an event line: "XML GERADO", "AUTORIZADO" or "REJEITADO".
QString statusLinha(Tipo t, const QString& configuracao, const QString& status);

struct Evento {
    Tipo tipo = Tipo::S2220;
    int id = 0; // ID_EVENTO or ID_CODIGO
    int idCliente = 0;
    QString razaoSocial;
    int idEmpregado = 0;
    QString nomeEmpregado;
    QDateTime dataPropria; // ASO, start of conditions, accident, exam
    QDateTime recibo;
    QString status; // MENSAGERIA_STATUS_EVENTO
    QString nrRecibo, nrEvento, codStatus, mensagem;
    int selFatura = 0;
    QString configuracao;
    Precos precos;
    int idFuncao = 0, idSetor = 0;
    QString descFuncao, descSetor;
};

// The billing-date choices: true bills the kind by the receipt date.
struct EscolhasData {
    bool porRecibo2210 = false, porRecibo2220 = false, porRecibo2221 = false, porRecibo2240 = false;
    bool porRecibo(Tipo t) const;
    void define(Tipo t, bool porRecibo);
};
EscolhasData leEscolhas(zk::data::Connection& c);
void gravaEscolha(zk::data::Connection& c, Tipo t, bool porRecibo);

struct CondicoesLista {
    int idEmpresa = 1; // IdEmpresaSel: whose contract prices the events
    QDate inicio, fim; // both days whole
    EscolhasData escolhas;
    bool incluirRejeitados = false; // "Mostrar tb os enviados e rejeitados"
};

// The events of one kind billable in the period: for a client that only
// generates, validated and generated with their own date in the period; for
// one that sends (and every S-2221), authorised (or rejected too) with a
// receipt and the billing date in the period. These conditions hold for one
// client (idCliente > 0) and for all (0) alike. S-2220, S-2221 and S-2240
// need the employee's current function and sector. Ordered by company name,
// employee name and key.
std::vector<Evento> lista(zk::data::Connection& c, Tipo t, int idCliente, const CondicoesLista& cond);

// One statement: the event row's SEL_FATURA. Throws when it reaches no row.
void gravaMarca(zk::data::Connection& c, const Evento& e);
// Toggles the mark (1 becomes 0, anything else 1) and stores it; the list
// keeps the old mark when the write fails.
void alternaMarca(zk::data::Connection& c, Evento& e);
// Stores every row's mark, each in its own transaction; returns the number
// of rows whose write failed (the others are stored).
int gravaMarcas(zk::data::Connection& c, const std::vector<Evento>& eventos);

// The four lists of a client.
struct Listas {
    std::vector<Evento> s2210, s2220, s2221, s2240;
    std::vector<Evento>& de(Tipo t);
    const std::vector<Evento>& de(Tipo t) const;
};
Listas carregaListas(zk::data::Connection& c, int idCliente, const CondicoesLista& cond);

struct TValoresESocial {
    Moeda Vlr_TotalESocial;
    Moeda Vlr_TotalESocial2220, Vlr_TotalESocial2240, Vlr_TotalESocial2210;
    Moeda geracao[4], envio[4]; // by kind, kTipos order
    Moeda VlrTotGeracaoXML, VlrTotEnvioXML;
};
// The marked events of the admitted kinds, priced by precoEvento.
TValoresESocial totais(const Listas& l, FiltroEventos f);

// One line of mdHistorico.
struct LinhaHistorico {
    QString MENSAGERIA_NR_EVENTO, MENSAGERIA_NR_RECIBO;
    QDateTime MENSAGERIA_DATA_HORA_RECIBO;
    QString MENSAGERIA_STATUS_EVENTO, MENSAGERIA_COD_STATUS, MENSAGERIA_MENSAGEM;
    int IdEvento = 0;
    QString NomeEmpregado, NomeCliente, TipoEvento, TipoServico;
    Moeda VlrGerarXML, VlrEnviarXML;
    QString CONFIGURACAO_ENVIO, STATUS;
};
// The invoice's event lines: the marked events of the admitted kinds (of the
// client when idCliente > 0), in the order S-2220, S-2240, S-2210, S-2221,
// then sorted by client, kind, status, employee. The date is the receipt's
// when `enviaAoeSocial`, the event's own otherwise.
std::vector<LinhaHistorico> AlimentaFaturaeSocial(const Listas& l, int idCliente, FiltroEventos f, bool enviaAoeSocial);

} // namespace FaturamentoESocial
