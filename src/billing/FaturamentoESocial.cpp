/*
 * Lists the eSocial events of a period, prices each by its client's contract and turns the marked
 * ones into the totals and history lines of the billing. Events enter through lista, which fixes
 * each event's configuration and prices when it reads the row; carregaListas gathers one list per
 * kind. From there totais and AlimentaFaturaeSocial work on the lists in memory alone, both
 * through precoEvento, so their amounts agree for the same marks and filters. The mark selFatura
 * decides what is billed: a change made only in memory counts at once in both, but reaches the
 * database only through gravaMarca.
 */
#include "billing/FaturamentoESocial.h"

#include "billing/Faturamento.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace FaturamentoESocial {

namespace {

// Table, key and own date of each kind (fixed names, never from input).
struct Tabela {
    // These names are spliced into the SQL text, since a table or column name cannot be a bound
    // parameter.
    const char* tabela;
    const char* chave;
    const char* data;
    const char* escolha; // PARAMETROS_GERAIS column
};

// S-2240 leaves the switch by break and shares the last return, so every path returns a row. A new
// kind needs its own case here, or it would silently read and write the S-2240 table.
Tabela tabela(Tipo t)
{
    switch (t) {
    case Tipo::S2210:
        return { "ES1_EVENTOS_S_2210", "ID_CODIGO", "DTACID", "FAT_2210_RECIBO" };
    case Tipo::S2220:
        return { "ES1_EVENTOS_S_2220", "ID_EVENTO", "ASO_DTASO", "FAT_2220_RECIBO" };
    case Tipo::S2221:
        return { "ES1_EVENTOS_S_2221", "ID_CODIGO", "TOXICOLOGICO_DTEXAME", "FAT_2221_RECIBO" };
    case Tipo::S2240:
        break;
    }
    return { "ES1_EVENTOS_S_2240", "ID_EVENTO", "INIEXPRISCO_DTINICONDICAO", "FAT_2240_RECIBO" };
}

// NULL becomes an empty text. The trim matters for the status, which precoEvento and statusLinha
// compare by exact equality: trailing blanks would turn an authorized event into an unpriced one.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Position of the kind in kTipos, used by totais to index geracao and envio. The kind must be in
// kTipos: otherwise find gives the end and the index falls one past the last position.
int indice(Tipo t)
{
    return int(std::find(kTipos.begin(), kTipos.end(), t) - kTipos.begin());
}

} // namespace

// Besides being shown, this text is the TipoEvento of the history lines and thus their second sort
// key.
QString nomeTipo(Tipo t)
{
    switch (t) {
    case Tipo::S2210:
        return QStringLiteral("S-2210");
    case Tipo::S2220:
        return QStringLiteral("S-2220");
    case Tipo::S2221:
        return QStringLiteral("S-2221");
    case Tipo::S2240:
        break;
    }
    return QStringLiteral("S-2240");
}

// A filter value without a case admits nothing, so it bills nothing.
bool admite(FiltroEventos f, Tipo t)
{
    switch (f) {
    case FiltroEventos::Todos:
        return true;
    case FiltroEventos::S2220:
        return t == Tipo::S2220;
    case FiltroEventos::S2240:
        return t == Tipo::S2240;
    case FiltroEventos::S2210:
        return t == Tipo::S2210;
    case FiltroEventos::S2221:
        return t == Tipo::S2221;
    }
    return false;
}

// With several contracts of the client in the company, the one with the lowest ID_CONTRATO gives
// the prices. Without a contract the default Precos comes back, not an error.
Precos precosCliente(zk::data::Connection& c, int idEmpresa, int idCliente)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ESOCIAL_VLR_GERAR_XML, ESOCIAL_VLR_ENVIAR_XML FROM CONTRATO "
                       "WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C ORDER BY ID_CONTRATO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), idCliente } });
    Precos p;
    if (r.empty())
        return p;
    // The text form is read first; the double stands in only when fromTexto yields no value. NULL
    // gives a default Moeda.
    const auto moeda = [](const QVariant& v) {
        return v.isNull() ? Moeda() : Moeda::fromTexto(v.toString()).value_or(Moeda::fromDouble(v.toDouble()));
    };
    p.gerar = moeda(r.front().value(0));
    p.enviar = moeda(r.front().value(1));
    return p;
}

// Sending counts only together with generating: flags 1 and 1 give GeraEEnvia, 1 and 0 give
// GeraXml, 0 and 1 give an empty text, which precoEvento does not price. S-2221 ignores both
// flags.
QString configuracao(Tipo t, int gerarEventos, int enviarAoGoverno)
{
    if (t == Tipo::S2221)
        return Texto::GeraEEnvia;
    if (gerarEventos >= 1 && enviarAoGoverno >= 1)
        return Texto::GeraEEnvia;
    if (gerarEventos >= 1)
        return Texto::GeraXml;
    return {};
}

// An event is charged for generation or for sending, never both. With gerar 5.00 and enviar 8.00,
// GeraXml gives 5.00 and 0; GeraEEnvia gives 0 and 8.00 once authorized, and nothing with any
// other status.
Preco precoEvento(Tipo t, const QString& config, const QString& status, const Precos& p)
{
    const QString efetiva = t == Tipo::S2221 ? Texto::GeraEEnvia : config;
    if (efetiva == Texto::GeraXml)
        return { p.gerar, Moeda() };
    if (efetiva == Texto::GeraEEnvia && status == Texto::Autorizado)
        return { Moeda(), p.enviar };
    return {};
}

// Under GeraEEnvia any status but Autorizado, an empty one included, reads as Rejeitado. Outside
// it the stored status is not looked at.
QString statusLinha(Tipo t, const QString& config, const QString& status)
{
    const QString efetiva = t == Tipo::S2221 ? Texto::GeraEEnvia : config;
    if (efetiva != Texto::GeraEEnvia)
        return Texto::XmlGerado;
    return status == Texto::Autorizado ? Texto::Autorizado : Texto::Rejeitado;
}

bool EscolhasData::porRecibo(Tipo t) const
{
    switch (t) {
    case Tipo::S2210:
        return porRecibo2210;
    case Tipo::S2220:
        return porRecibo2220;
    case Tipo::S2221:
        return porRecibo2221;
    case Tipo::S2240:
        break;
    }
    return porRecibo2240;
}

void EscolhasData::define(Tipo t, bool v)
{
    switch (t) {
    case Tipo::S2210:
        porRecibo2210 = v;
        return;
    case Tipo::S2220:
        porRecibo2220 = v;
        return;
    case Tipo::S2221:
        porRecibo2221 = v;
        return;
    case Tipo::S2240:
        porRecibo2240 = v;
        return;
    }
}

// Without a parameters row the defaults of EscolhasData stand. A column value above 0 means the
// period is matched by receipt date.
EscolhasData leEscolhas(zk::data::Connection& c)
{
    EscolhasData e;
    const ParametrosGerais g = ParametrosGerais::le(c);
    if (!g.existe())
        return e;
    e.porRecibo2210 = g.FAT_2210_RECIBO() > 0;
    e.porRecibo2220 = g.FAT_2220_RECIBO() > 0;
    e.porRecibo2221 = g.FAT_2221_RECIBO() > 0;
    e.porRecibo2240 = g.FAT_2240_RECIBO() > 0;
    return e;
}

// The column name comes from the fixed table above and only the value is bound. The UPDATE has no
// WHERE, so it sets every row of PARAMETROS_GERAIS.
void gravaEscolha(zk::data::Connection& c, Tipo t, bool porRecibo)
{
    zk::data::Transaction tr(c);
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(QLatin1String(tabela(t).escolha)),
        { { QStringLiteral("V"), porRecibo ? 1 : 0 } });
    tr.commit();
}

// Two groups of events can match: those of clients that only generate, taken by the event's own
// date, and those sent and answered, taken by the date chosen in cond.escolhas. The rows come
// ordered by client, employee and key, an order the later stable sort keeps among equal lines.
std::vector<Evento> lista(zk::data::Connection& c, Tipo t, int idCliente, const CondicoesLista& cond)
{
    const Tabela tb = tabela(t);
    const QString chave = QLatin1String(tb.chave);
    // The cast lets a column holding only a date compare with the timestamp bounds: such a day
    // counts as its 00:00.
    const QString propria = QStringLiteral("CAST(E.%1 AS TIMESTAMP)").arg(QLatin1String(tb.data));
    const QString faturamento = cond.escolhas.porRecibo(t) ? QStringLiteral("E.MENSAGERIA_DATA_HORA_RECIBO") : propria;
    // For the other kinds the inner joins drop an event whose employee, function or sector row is
    // missing. A kept S-2210 then has 0 and empty texts in those fields.
    const bool juntaEmpregado = t != Tipo::S2210; // an S-2210 keeps an employee without function or sector
    const QString junta = juntaEmpregado ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");

    // The test below 1 here and the test from 1 up in the sending branch exclude each other, so an
    // event matches at most one of them.
    QString geraSo = QStringLiteral("(COALESCE(CL.ESOCIAL_ENVIAR_AO_GOVERNO, 0) < 1 AND E.VALIDADO = 'S' AND "
                                    "E.GERADO = 'S' AND %1 >= :INI AND %1 < :FIM)")
                         .arg(propria);
    // The receipt date must be filled even when the period is matched by the event's own date.
    // S-2221 skips the client's sending flag, in line with configuracao, and S-2210 must also be
    // validated and generated.
    QString envia
        = QStringLiteral("(%1E.MENSAGERIA_STATUS_EVENTO IN (:AUT, :REJ) AND "
                         "E.MENSAGERIA_DATA_HORA_RECIBO IS NOT NULL AND %2 >= :INI AND %2 < :FIM%3)")
              .arg(t == Tipo::S2221 ? QString() : QStringLiteral("COALESCE(CL.ESOCIAL_ENVIAR_AO_GOVERNO, 0) >= 1 AND "),
                  faturamento,
                  t == Tipo::S2210 ? QStringLiteral(" AND E.VALIDADO = 'S' AND E.GERADO = 'S'") : QString());
    const QString condicao = t == Tipo::S2221 ? envia : QStringLiteral("(%1 OR %2)").arg(geraSo, envia);

    // The loop below reads the columns by position, as CODIGO and DESCRICAO each appear twice
    // (function and sector). A change to this column list must be matched in the indexes there.
    QString sql = QStringLiteral(
        "SELECT E.%1, E.ID_CLIENTE, E.ID_EMPREGADO, E.NOME_EMPREGADO, E.%2, E.MENSAGERIA_DATA_HORA_RECIBO, "
        "E.MENSAGERIA_STATUS_EVENTO, E.MENSAGERIA_NR_RECIBO, E.MENSAGERIA_NR_EVENTO, E.MENSAGERIA_COD_STATUS, "
        "E.MENSAGERIA_MENSAGEM, E.SEL_FATURA, CL.RAZAO_SOCIAL, CL.GERAR_EVENTOS_DO_ESOCIAL, "
        "CL.ESOCIAL_ENVIAR_AO_GOVERNO, F.CODIGO, F.DESCRICAO, S.CODIGO, S.DESCRICAO "
        "FROM %3 E JOIN CLIENTE CL ON CL.ID_CLIENTE = E.ID_CLIENTE "
        "%4 EMPREGADO EM ON EM.ID_CLIENTE = E.ID_CLIENTE AND EM.CODIGO = E.ID_EMPREGADO "
        "%4 CLIENTE_FUNCAO F ON F.ID_CLIENTE = EM.ID_CLIENTE AND F.CODIGO = EM.CODIGO_FUNCAO "
        "%4 CLIENTE_SETOR S ON S.ID_CLIENTE = EM.ID_CLIENTE AND S.CODIGO = EM.CODIGO_SETOR "
        "WHERE COALESCE(CL.GERAR_EVENTOS_DO_ESOCIAL, 0) > 0 AND %5")
                      .arg(chave, QLatin1String(tb.data), QLatin1String(tb.tabela), junta, condicao);
    // A period of 1 to 31 January gives INI = 1 January 00:00 and FIM = 1 February 00:00, hence
    // the >= and < in the conditions.
    const Faturamento::Periodo p = Faturamento::periodoDe(cond.inicio, cond.fim);
    // Without rejected events REJ repeats the authorized status, so the IN matches that one alone
    // and the SQL text stays the same.
    zk::data::Params params { { QStringLiteral("INI"), p.inicio }, { QStringLiteral("FIM"), p.fim },
        { QStringLiteral("AUT"), Texto::Autorizado },
        { QStringLiteral("REJ"), cond.incluirRejeitados ? Texto::Rejeitado : Texto::Autorizado } };
    // An id of 0 or less lists every client.
    if (idCliente > 0) {
        sql += QStringLiteral(" AND E.ID_CLIENTE = :C");
        params.insert(QStringLiteral("C"), idCliente);
    }
    sql += QStringLiteral(" ORDER BY CL.RAZAO_SOCIAL, E.NOME_EMPREGADO, E.%1").arg(chave);

    // Prices are looked up once per client in this call, not once per event.
    QHash<int, Precos> precos;
    std::vector<Evento> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, params)) {
        Evento e;
        e.tipo = t;
        e.id = l.value(0).toInt();
        e.idCliente = l.value(1).toInt();
        e.idEmpregado = l.value(2).toInt();
        e.nomeEmpregado = texto(l.value(3));
        e.dataPropria = l.value(4).toDateTime();
        // A value that gives no valid date-time but does give a date is taken as the start of that
        // day.
        if (!e.dataPropria.isValid() && l.value(4).toDate().isValid())
            e.dataPropria = l.value(4).toDate().startOfDay();
        e.recibo = l.value(5).toDateTime();
        e.status = texto(l.value(6));
        e.nrRecibo = texto(l.value(7));
        e.nrEvento = texto(l.value(8));
        e.codStatus = texto(l.value(9));
        e.mensagem = texto(l.value(10));
        e.selFatura = l.value(11).toInt();
        e.razaoSocial = texto(l.value(12));
        e.configuracao = configuracao(t, l.value(13).toInt(), l.value(14).toInt());
        e.idFuncao = l.value(15).toInt();
        e.descFuncao = texto(l.value(16));
        e.idSetor = l.value(17).toInt();
        e.descSetor = texto(l.value(18));
        if (!precos.contains(e.idCliente))
            precos.insert(e.idCliente, precosCliente(c, cond.idEmpresa, e.idCliente));
        e.precos = precos.value(e.idCliente);
        r.push_back(std::move(e));
    }
    return r;
}

// Client and key together must hit exactly one row. Any other count throws before the commit, so
// the mark is not confirmed.
void gravaMarca(zk::data::Connection& c, const Evento& e)
{
    const Tabela tb = tabela(e.tipo);
    zk::data::Transaction tr(c);
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE %1 SET SEL_FATURA = :M WHERE ID_CLIENTE = :C AND %2 = :K")
            .arg(QLatin1String(tb.tabela), QLatin1String(tb.chave)),
        { { QStringLiteral("M"), e.selFatura }, { QStringLiteral("C"), e.idCliente }, { QStringLiteral("K"), e.id } });
    if (n != 1)
        throw zk::Error(QStringLiteral("O evento %1 %2 não foi encontrado; a marca não foi gravada.")
                            .arg(nomeTipo(e.tipo))
                            .arg(e.id));
    tr.commit();
}

// The mark is written through a copy and e changes only afterwards: if gravaMarca throws, the
// event in memory keeps its old mark. A mark of 1 becomes 0, any other value becomes 1.
void alternaMarca(zk::data::Connection& c, Evento& e)
{
    Evento novo = e;
    novo.selFatura = e.selFatura == 1 ? 0 : 1;
    gravaMarca(c, novo);
    e.selFatura = novo.selFatura;
}

// Each mark has its own transaction, so one failure neither undoes nor stops the others. The
// result is the number of marks not written; an exception that is not a zk::Error ends the loop.
int gravaMarcas(zk::data::Connection& c, const std::vector<Evento>& eventos)
{
    int falhas = 0;
    for (const Evento& e : eventos) {
        try {
            gravaMarca(c, e);
        } catch (const zk::Error&) {
            ++falhas;
        }
    }
    return falhas;
}

// Returns the list itself, not a copy: carregaListas fills the lists through this reference.
std::vector<Evento>& Listas::de(Tipo t)
{
    switch (t) {
    case Tipo::S2210:
        return s2210;
    case Tipo::S2220:
        return s2220;
    case Tipo::S2221:
        return s2221;
    case Tipo::S2240:
        break;
    }
    return s2240;
}

const std::vector<Evento>& Listas::de(Tipo t) const
{
    // The cast relies on the other overload only choosing a member; it must not come to modify
    // anything.
    return const_cast<Listas*>(this)->de(t);
}

Listas carregaListas(zk::data::Connection& c, int idCliente, const CondicoesLista& cond)
{
    Listas l;
    for (Tipo t : kTipos)
        l.de(t) = lista(c, t, idCliente, cond);
    return l;
}

// Adds up marked events (selFatura above 0) of the admitted kinds, for every client in the lists.
// One event generated at 5.00 and another sent and authorized at 8.00 give 5.00 of generation,
// 8.00 of sending and 13.00 in all.
TValoresESocial totais(const Listas& l, FiltroEventos f)
{
    TValoresESocial v;
    for (Tipo t : { Tipo::S2240, Tipo::S2220, Tipo::S2221, Tipo::S2210 }) {
        if (!admite(f, t))
            continue;
        const int k = indice(t);
        for (const Evento& e : l.de(t)) {
            if (e.selFatura <= 0)
                continue;
            const Preco p = precoEvento(t, e.configuracao, e.status, e.precos);
            v.geracao[k] += p.geracao;
            v.envio[k] += p.envio;
            v.VlrTotGeracaoXML += p.geracao;
            v.VlrTotEnvioXML += p.envio;
        }
    }
    v.Vlr_TotalESocial = v.VlrTotGeracaoXML + v.VlrTotEnvioXML;
    // The subtotals cover three kinds; the S-2221 amounts enter the grand total and the arrays,
    // without a subtotal here.
    v.Vlr_TotalESocial2220 = v.geracao[indice(Tipo::S2220)] + v.envio[indice(Tipo::S2220)];
    v.Vlr_TotalESocial2240 = v.geracao[indice(Tipo::S2240)] + v.envio[indice(Tipo::S2240)];
    v.Vlr_TotalESocial2210 = v.geracao[indice(Tipo::S2210)] + v.envio[indice(Tipo::S2210)];
    return v;
}

// One line per marked event of the client (of all clients when idCliente is 0 or less). An event
// priced at zero, such as a rejected one, still gets its line.
std::vector<LinhaHistorico> AlimentaFaturaeSocial(const Listas& l, int idCliente, FiltroEventos f, bool enviaAoeSocial)
{
    std::vector<LinhaHistorico> r;
    for (Tipo t : { Tipo::S2220, Tipo::S2240, Tipo::S2210, Tipo::S2221 }) {
        if (!admite(f, t))
            continue;
        for (const Evento& e : l.de(t)) {
            if (e.selFatura <= 0 || (idCliente > 0 && e.idCliente != idCliente))
                continue;
            LinhaHistorico h;
            h.NomeEmpregado = e.nomeEmpregado;
            h.NomeCliente = e.razaoSocial;
            h.MENSAGERIA_NR_EVENTO = e.nrEvento;
            h.MENSAGERIA_NR_RECIBO = e.nrRecibo;
            h.MENSAGERIA_STATUS_EVENTO = e.status;
            h.CONFIGURACAO_ENVIO = e.configuracao;
            if (t == Tipo::S2221 || t == Tipo::S2240) {
                h.MENSAGERIA_COD_STATUS = e.codStatus;
                h.MENSAGERIA_MENSAGEM = e.mensagem;
            }
            // The date shown follows enviaAoeSocial, not the receipt choice that selected the
            // event in lista.
            h.MENSAGERIA_DATA_HORA_RECIBO = enviaAoeSocial ? e.recibo : e.dataPropria;
            // An S-2210 receipt keeps only its day: 14:30 on the 5th becomes 00:00 on the 5th.
            if (t == Tipo::S2210 && enviaAoeSocial && e.recibo.isValid())
                h.MENSAGERIA_DATA_HORA_RECIBO = e.recibo.date().startOfDay();
            const Preco p = precoEvento(t, e.configuracao, e.status, e.precos);
            h.VlrGerarXML = p.geracao;
            h.VlrEnviarXML = p.envio;
            h.STATUS = statusLinha(t, e.configuracao, e.status);
            h.TipoEvento = nomeTipo(t);
            h.TipoServico = Texto::TipoServico;
            h.IdEvento = e.id;
            r.push_back(std::move(h));
        }
    }
    // Sorts by client, kind, status, employee and service; the first key that differs decides.
    std::stable_sort(r.begin(), r.end(), [](const LinhaHistorico& a, const LinhaHistorico& b) {
        for (auto [x, y] :
            { std::pair { &a.NomeCliente, &b.NomeCliente }, { &a.TipoEvento, &b.TipoEvento }, { &a.STATUS, &b.STATUS },
                { &a.NomeEmpregado, &b.NomeEmpregado }, { &a.TipoServico, &b.TipoServico } }) {
            const int c = Faturamento::comparaTexto(*x, *y);
            if (c != 0)
                return c < 0;
        }
        // Lines equal in all keys must compare false, as the sort requires a strict order; they
        // then stay in the order they were added.
        return false;
    });
    return r;
}

} // namespace FaturamentoESocial
