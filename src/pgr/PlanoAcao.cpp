/*
 * Reads and writes action-plan rows through a key of client, code, revision month, sector, group
 * and agent, with the action id picking one item under it. The lists come from a single joined
 * query whose rows are turned into a PDCA and a 5W2H line together, then split into risk items and
 * generic actions by the key's markers. For editing, carregaItem hands out the raw columns along
 * with the item, and grava needs that same map back to detect a change made meanwhile. The three
 * writers open the transaction first and check the revision inside it, so a throw at any later
 * step leaves before the commit.
 */
#include "pgr/PlanoAcao.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "pgr/CamposPendentes.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace PlanoAcao {

namespace {

const QString kTabela = QStringLiteral("PGR_PLANO_ACAO");
// Leaves the agent out, so a read covers the whole group; callers sort out agents or generic rows
// afterwards. The P alias ties it to kSelect.
const QString kDoRisco = QStringLiteral("P.ID_CLIENTE = :C AND P.ID_CODIGO = :R AND P.REVISAO_ANO_MES = :M AND "
                                        "P.ID_SETOR = :S AND P.ID_GHE = :G");
// Adds the agent but not the action, so statements aimed at one item append ID_ACAO themselves. It
// carries no alias because it also filters PGR_INVENTARIO_PERIGOS_RISCOS in adicionaRiscos; the
// column names must exist in both tables.
const QString kDaChave = QStringLiteral("ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND "
                                        "ID_SETOR = :S AND ID_GHE = :G AND ID_AGENTE = :A");

// The columns an item's save writes besides the key, in this order.
const QStringList kColunas = {
    QStringLiteral("META"),
    QStringLiteral("OBS"),
    QStringLiteral("NOME_RESPONSAVEL"),
    QStringLiteral("TIPO_5W2H_ONDE"),
    QStringLiteral("TIPO_5W2H_COMO"),
    QStringLiteral("TIPO_5W2H_QUANTO"),
    QStringLiteral("TIPO_5W2H_QUANDO_INI"),
    QStringLiteral("TIPO_5W2H_QUANDO_FIM"),
    QStringLiteral("TIPO_5W2H_QUANDO_NOVO_PRAZO"),
    QStringLiteral("TIPO_5W2H_QUANDO_IMPLEMENTADO"),
    QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"),
    QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"),
    QStringLiteral("PDCA_OBS_EXEC_OBRA"),
};

// Binds for kDaChave: the group's own set plus :A. The one-letter names must stay in step with the
// placeholders in the SQL texts.
zk::data::Params parametros(const Chave& k)
{
    zk::data::Params p = PGR::parametros(PGR::GHE { k.revisao, k.idSetor, k.idGhe });
    p.insert(QStringLiteral("A"), k.idAgente);
    return p;
}

// The full key by column name, for loadRow and requireUnchanged. On an alteration it must get the
// old action id, since that is what the stored row still has.
QVariantMap chaveLinha(const Chave& k, int idAcao)
{
    return { { QStringLiteral("ID_CLIENTE"), k.revisao.idCliente }, { QStringLiteral("ID_CODIGO"), k.revisao.idCodigo },
        { QStringLiteral("REVISAO_ANO_MES"), k.revisao.anoMes }, { QStringLiteral("ID_SETOR"), k.idSetor },
        { QStringLiteral("ID_GHE"), k.idGhe }, { QStringLiteral("ID_AGENTE"), k.idAgente },
        { QStringLiteral("ID_ACAO"), idAcao } };
}

// An empty text is bound as a typed null, so a cleared field is stored as NULL. Blanks alone do
// not count as empty here and are stored as they are.
QVariant texto(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

QVariant data(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Splits "202503" into month "03" (3) and year "2025". The digit check comes first because the
// positions only mean something in a six-digit text; a month without a name also gives an empty
// result.
QString mes(const QString& anoMes, bool maiusculo)
{
    if (anoMes.size() != 6 || !std::all_of(anoMes.begin(), anoMes.end(), [](QChar ch) { return ch.isDigit(); }))
        return {};
    const QString nome = Geral::MesExtenso(anoMes.mid(4, 2).toInt());
    if (nome.isEmpty())
        return {};
    return (maiusculo ? nome.toUpper() : nome) + u'/' + anoMes.left(4);
}

// Never returns. valida relies on that when it dereferences the description right after refusing a
// missing one.
void recusa(const QString& mensagem, const char* coluna)
{
    throw zk::ValidationError(mensagem, QString::fromLatin1(coluna));
}

// The lists' statement: the item with its action, hazard, agent and
// revision; `onde` names the rows.
const QString kSelect = QStringLiteral(
    "SELECT P.ID_SETOR, P.ID_GHE, P.ID_AGENTE, A.ID_ACAO, A.DESCRICAO, P.ID_PERIGO, T.DESCRICAO, G.DESCRICAO, "
    "G.ID_RISCO, P.NOME_RESPONSAVEL, P.SETOR_DO_RESPONSAVEL, P.OBS, P.META, P.PRAZO_CONCLUSAO_ANO_MES_0, "
    "P.PRAZO_CONCLUSAO_ANO_MES, R.REVISAO, P.TIPO_5W2H_ONDE, P.TIPO_5W2H_COMO, P.TIPO_5W2H_QUANTO, "
    "P.TIPO_5W2H_QUANDO_INI, P.TIPO_5W2H_QUANDO_FIM, P.TIPO_5W2H_QUANDO_NOVO_PRAZO, "
    "P.TIPO_5W2H_QUANDO_IMPLEMENTADO, P.STATUS, P.ID_ACAO "
    "FROM PGR_PLANO_ACAO P LEFT JOIN PGR_TAB_ACOES A ON A.ID_ACAO = P.ID_ACAO "
    "LEFT JOIN PGR_TAB_PERIGOS T ON T.ID_CODIGO = P.ID_PERIGO "
    "LEFT JOIN AGENTE G ON G.ID_EMPRESA = 1 AND G.ID_AGENTE = P.ID_AGENTE "
    "LEFT JOIN PGR R ON R.ID_CODIGO = P.ID_CODIGO WHERE %1");

// One database row in both list shapes, so a single query feeds the two lists.
struct Lido {
    LinhaPDCA pdca;
    Linha5W2H w5h;
};

// Uses only the revision, sector and group of `k`; its agent is ignored. Values are read by
// position, so a column added to or moved in kSelect shifts the indexes below. The left joins keep
// an item in the list even when its action, hazard or agent is gone from the catalogues.
QList<Lido> le(zk::data::Connection& c, const Chave& k, const QString& descGHE)
{
    QList<Lido> l;
    for (const QSqlRecord& r :
        Sql::rows(c, kSelect.arg(kDoRisco), PGR::parametros(PGR::GHE { k.revisao, k.idSetor, k.idGhe }))) {
        const auto s = [&](int i) { return r.value(i).isNull() ? QString() : r.value(i).toString().trimmed(); };
        const auto d = [&](int i) { return r.value(i).isNull() ? QDate() : r.value(i).toDateTime().date(); };
        Lido x;
        LinhaPDCA& p = x.pdca;
        // The agent comes from the row, not from `k`, which is what lets the callers tell generic
        // rows from risk rows.
        p.chave = { k.revisao, r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt() };
        // Column 24 is the id stored in the plan and column 3 the one found in the catalogue. For
        // an item whose action 12 was removed there, idAcaoItem is 12 and idAcao is 0, so the item
        // can still be addressed.
        p.idAcaoItem = r.value(24).toInt();
        p.idAcao = r.value(3).toInt();
        p.descAcao = s(4);
        p.idPerigo = r.value(5).toInt();
        p.descPerigo = s(6);
        p.descAgente = s(7);
        p.tipoRisco = r.value(8).isNull() ? QString() : Geral::RetornaDescRisco(s(8));
        p.descGHE = descGHE;
        p.nomeResponsavel = s(9);
        p.setorResponsavel = s(10);
        p.obs = s(11);
        p.meta = s(12);
        p.inicio = s(13);
        p.fim = s(14);
        // Needs p.fim, so it must follow its assignment.
        p.prazo = prazo(p.fim);
        p.revisao = s(15);
        Linha5W2H& w = x.w5h;
        w.chave = p.chave;
        w.idAcaoItem = p.idAcaoItem;
        w.idAcao = p.idAcao;
        w.idPerigo = p.idPerigo;
        w.descPerigo = p.descPerigo;
        w.descAgente = p.descAgente;
        w.tipoRisco = p.tipoRisco;
        w.descGHE = descGHE;
        w.revisao = p.revisao;
        // The 5W2H answers reuse PDCA fields: what is the action's description, why is the goal
        // and, below, who is the responsible person.
        w.oQue = p.descAcao;
        w.porQue = p.meta;
        w.onde = s(16);
        w.quem = p.nomeResponsavel;
        w.como = s(17);
        // An unset cost shows as 0 in the list; carregaItem keeps the difference between unset and
        // 0.
        w.quanto = r.value(18).toDouble();
        w.quandoInicio = d(19);
        w.quandoFim = d(20);
        w.quandoNovoPrazo = d(21);
        w.quandoImplementado = d(22);
        w.status = s(23);
        w.obs = p.obs;
        l << x;
    }
    return l;
}

} // namespace

Chave generica(const PGR::Revisao& r)
{
    return { r, kGenerica, kGenerica, kGenerica };
}

Chave risco(const PGR::GHE& g, int idAgente)
{
    return { g.revisao, g.idSetor, g.idGhe, idAgente };
}

QString prazo(const QString& anoMes)
{
    return mes(anoMes, false);
}

QString mesAnoMaiusculo(const QString& anoMes)
{
    return mes(anoMes, true);
}

// Steps month by month from the first day of the starting month, comparing year-month texts, whose
// text order is also date order. An invalid date or an end before the start gives an empty list.
// The cap cuts long periods: January 2024 to December 2027 stops at JUNHO/2026, the 30th entry.
QStringList mesesPeriodo(const QDate& inicio, const QDate& fim)
{
    QStringList l;
    if (!inicio.isValid() || !fim.isValid())
        return l;
    const QString ultimo = Geral::DataAnoMes(fim);
    for (QDate d(inicio.year(), inicio.month(), 1); l.size() < 30 && Geral::DataAnoMes(d) <= ultimo; d = d.addMonths(1))
        l << mesAnoMaiusculo(Geral::DataAnoMes(d));
    return l;
}

// For "MARÇO/2025" the part before the slash gives 3, the four characters after it give "2025",
// and padding the month to two digits yields "202503". Without the slash, or with fewer than four
// characters after it, the result is empty.
QString anoMes(const QString& entrada)
{
    const qsizetype barra = entrada.indexOf(u'/');
    if (barra < 0)
        return {};
    const int m = Geral::MesInteiro(entrada.left(barra));
    const QString ano = entrada.mid(barra + 1, 4);
    if (m <= 0 || ano.size() != 4)
        return {};
    return ano + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

// The 0 passed as agent has no effect, since the read covers the whole group.
Listas carrega(zk::data::Connection& c, const PGR::GHE& g, const QString& descGHE)
{
    Listas l;
    for (const Lido& x : le(c, risco(g, 0), descGHE)) {
        // The group's lists never hold a generic action.
        if (x.pdca.chave.generica())
            continue;
        l.pdca << x.pdca;
        l.w5h << x.w5h;
    }
    // Both lists start in the same order and are sorted stably by the same text, so a given
    // position holds the same item in each. Items of one risk group keep the order in which the
    // query returned them.
    std::stable_sort(l.pdca.begin(), l.pdca.end(),
        [](const LinhaPDCA& a, const LinhaPDCA& b) { return Geral::MenorTexto(a.tipoRisco, b.tipoRisco); });
    std::stable_sort(l.w5h.begin(), l.w5h.end(),
        [](const Linha5W2H& a, const Linha5W2H& b) { return Geral::MenorTexto(a.tipoRisco, b.tipoRisco); });
    return l;
}

QList<LinhaPDCA> genericas(zk::data::Connection& c, const PGR::Revisao& r)
{
    QList<LinhaPDCA> l;
    // The read filters by the markers in sector and group only, so the marker in the agent is
    // checked row by row.
    for (const Lido& x : le(c, generica(r), {})) {
        if (!x.pdca.chave.generica())
            continue;
        LinhaPDCA p = x.pdca;
        // Only the action and the plan texts belong to a generic action.
        p.idPerigo = 0;
        p.descPerigo.clear();
        p.descAgente.clear();
        p.tipoRisco.clear();
        p.nomeResponsavel.clear();
        p.setorResponsavel.clear();
        l << p;
    }
    return l;
}

// Matches the whole description and takes the lowest id when the text is repeated.
int acaoIndefinida(zk::data::Connection& c)
{
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_ACAO FROM PGR_TAB_ACOES WHERE DESCRICAO = :D ORDER BY ID_ACAO"),
        { { QStringLiteral("D"), QStringLiteral("AÇÃO INDEFINIDA") } })
        .toInt();
}

// No value means no such row; an action whose description is null comes back as an empty text
// instead. valida depends on the difference to refuse unknown ids.
std::optional<QString> descricaoAcao(zk::data::Connection& c, int idAcao)
{
    const auto l = Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM PGR_TAB_ACOES WHERE ID_ACAO = :A"),
        { { QStringLiteral("A"), idAcao } });
    if (l.empty())
        return std::nullopt;
    return l.front().value(0).toString();
}

Item carregaItem(zk::data::Connection& c, const Chave& k, int idAcao, QVariantMap* carregada)
{
    const QVariantMap v = zk::data::loadRow(c, kTabela, chaveLinha(k, idAcao), kColunas);
    if (v.isEmpty())
        throw zk::Error(QStringLiteral("A ação não foi encontrada no plano."));
    // Handed out as read, before trimming or conversion, because grava later compares it with the
    // stored row.
    if (carregada)
        *carregada = v;
    const auto s = [&](const char* col) { return v.value(QString::fromLatin1(col)).toString().trimmed(); };
    const auto d = [&](const char* col) {
        const QVariant x = v.value(QString::fromLatin1(col));
        return x.isNull() ? QDateTime() : x.toDateTime();
    };
    Item i;
    i.idAcao = idAcao;
    i.meta = s("META");
    i.obs = s("OBS");
    i.nomeResponsavel = s("NOME_RESPONSAVEL");
    i.onde = s("TIPO_5W2H_ONDE");
    i.como = s("TIPO_5W2H_COMO");
    // Stays unset when null, so saving an untouched item writes NULL back and not 0.
    if (const QVariant q = v.value(QStringLiteral("TIPO_5W2H_QUANTO")); !q.isNull())
        i.quanto = q.toDouble();
    i.quandoInicio = d("TIPO_5W2H_QUANDO_INI");
    i.quandoFim = d("TIPO_5W2H_QUANDO_FIM");
    i.quandoNovoPrazo = d("TIPO_5W2H_QUANDO_NOVO_PRAZO");
    i.quandoImplementado = d("TIPO_5W2H_QUANDO_IMPLEMENTADO");
    i.inicio = s("PRAZO_CONCLUSAO_ANO_MES_0");
    i.fim = s("PRAZO_CONCLUSAO_ANO_MES");
    // Unlike the other texts, this one keeps its leading and trailing blanks.
    i.obsExecucao = v.value(QStringLiteral("PDCA_OBS_EXEC_OBRA")).toString();
    return i;
}

// Missing fields are gathered in `p` and refused together at p.recusa(), while an unknown or
// placeholder action is refused at once, before the remaining fields are looked at.
void valida(zk::data::Connection& c, const Chave& k, const Item& item, bool w5h, int idAcaoAntiga)
{
    CamposPendentes p;
    if (item.idAcao <= 0) {
        p.falta(kFavorAcao, "ID_ACAO", QStringLiteral("Ação"));
    } else {
        const std::optional<QString> desc = descricaoAcao(c, item.idAcao);
        if (!desc)
            recusa(kAcaoNaoCadastrada, "ID_ACAO");
        // Looks for the text anywhere in the description. An item created by adicionaRiscos
        // carries the placeholder, so it cannot be saved until a real action is chosen.
        if (desc->contains(QStringLiteral("AÇÃO INDEFINIDA")))
            recusa(kAcaoIndefinida, "ID_ACAO");
    }
    if (item.meta.trimmed().isEmpty())
        p.falta(kFavorObjetivo, "META", QStringLiteral("Objetivo"));
    if (w5h) {
        if (item.onde.trimmed().isEmpty())
            p.falta(kFavorOnde, "TIPO_5W2H_ONDE", QStringLiteral("ONDE ?"));
        if (item.nomeResponsavel.trimmed().isEmpty())
            p.falta(kFavorQuem, "NOME_RESPONSAVEL", QStringLiteral("QUEM ?"));
        if (item.como.trimmed().isEmpty())
            p.falta(kFavorComo, "TIPO_5W2H_COMO", QStringLiteral("COMO ?"));
        if (!item.quandoInicio.isValid())
            p.falta(kFavorQuandoInicio, "TIPO_5W2H_QUANDO_INI", QStringLiteral("QUANDO ? (Início)"));
    }
    // With six characters each, text order is month order: "202412" comes before "202501". Equal
    // months pass; a month left blank gets the same message as a reversed period.
    if (item.inicio.size() != 6 || item.fim.size() != 6 || item.inicio > item.fim)
        p.invalido(kInicioMaiorFim, "PRAZO_CONCLUSAO_ANO_MES_0");
    p.recusa();
    // An alteration that keeps its action skips the count, which would otherwise find the item
    // itself. Changing action 7 to 9 looks for an existing 9 under the same risk.
    if (idAcaoAntiga <= 0 || item.idAcao != idAcaoAntiga) {
        zk::data::Params q = parametros(k);
        q.insert(QStringLiteral("I"), item.idAcao);
        if (Sql::value(
                c, QStringLiteral("SELECT COUNT(*) FROM PGR_PLANO_ACAO WHERE %1 AND ID_ACAO = :I").arg(kDaChave), q)
                .toInt()
            > 0)
            recusa(kAcaoRepetida, "ID_ACAO");
    }
}

// `w5h` only selects the checks. The columns in kColunas are written in either case, so a caller
// editing the PDCA side must pass the loaded 5W2H values through or they are overwritten with
// nulls.
void grava(zk::data::Connection& c, const Chave& k, const Item& item, bool w5h, int idAcaoAntiga,
    const QVariantMap& carregada, const std::optional<QString>& repetirObs)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, k.revisao);
    valida(c, k, item, w5h, idAcaoAntiga);
    // Apart from the key, the binds are named after their columns, because both statements below
    // build their placeholders from kColunas. A column added there needs its bind here as well.
    zk::data::Params p = parametros(k);
    p.insert(QStringLiteral("I"), item.idAcao);
    p.insert(QStringLiteral("META"), texto(item.meta));
    p.insert(QStringLiteral("OBS"), texto(item.obs));
    p.insert(QStringLiteral("NOME_RESPONSAVEL"), texto(item.nomeResponsavel));
    p.insert(QStringLiteral("TIPO_5W2H_ONDE"), texto(item.onde));
    p.insert(QStringLiteral("TIPO_5W2H_COMO"), texto(item.como));
    p.insert(QStringLiteral("TIPO_5W2H_QUANTO"),
        item.quanto ? QVariant(*item.quanto) : QVariant(QMetaType(QMetaType::Double)));
    p.insert(QStringLiteral("TIPO_5W2H_QUANDO_INI"), data(item.quandoInicio));
    p.insert(QStringLiteral("TIPO_5W2H_QUANDO_FIM"), data(item.quandoFim));
    p.insert(QStringLiteral("TIPO_5W2H_QUANDO_NOVO_PRAZO"), data(item.quandoNovoPrazo));
    p.insert(QStringLiteral("TIPO_5W2H_QUANDO_IMPLEMENTADO"), data(item.quandoImplementado));
    // Bound without the null conversion, since valida has already required six characters.
    p.insert(QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), item.inicio);
    p.insert(QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"), item.fim);
    p.insert(QStringLiteral("PDCA_OBS_EXEC_OBRA"), texto(item.obsExecucao));
    if (idAcaoAntiga <= 0) {
        QStringList valores;
        for (const QString& col : kColunas)
            valores << u':' + col;
        // A generic action carries the markers as its hazard; an item
        // included for a risk has none.
        p.insert(QStringLiteral("P"), k.generica() ? QVariant(kGenerica) : QVariant(QMetaType(QMetaType::Int)));
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                           "ID_AGENTE, ID_ACAO, TIPO_PLANO, ID_PERIGO, %1) VALUES (:C, :R, :M, :S, :G, :A, :I, '1', "
                           ":P, %2)")
                .arg(kColunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
            p);
    } else {
        // Must run before the update and look up the old action, because the new id may not exist
        // in the table yet.
        zk::data::requireUnchanged(c, kTabela, chaveLinha(k, idAcaoAntiga), carregada, kColunas);
        QStringList sets;
        for (const QString& col : kColunas)
            sets << col + QStringLiteral(" = :") + col;
        // The action is both set and searched for, so it needs two binds: going from 7 to 9 sets
        // :I = 9 where ID_ACAO is :ANTIGA = 7.
        p.insert(QStringLiteral("ANTIGA"), idAcaoAntiga);
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_PLANO_ACAO SET ID_ACAO = :I, %1 WHERE %2 AND ID_ACAO = :ANTIGA")
                .arg(sets.join(QStringLiteral(", ")), kDaChave),
            p);
    }
    // Comes after the item's own write; earlier, that write would replace the repeated text on the
    // saved row with its blank one. The filter stops at the revision, so blank items of other
    // groups and generic ones are filled too. A blank text to repeat is skipped.
    if (repetirObs && !k.generica() && !repetirObs->trimmed().isEmpty())
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_PLANO_ACAO SET PDCA_OBS_EXEC_OBRA = :O WHERE ID_CLIENTE = :C AND "
                           "ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND (PDCA_OBS_EXEC_OBRA IS NULL OR "
                           "TRIM(PDCA_OBS_EXEC_OBRA) = '')"),
            { { QStringLiteral("O"), *repetirObs }, { QStringLiteral("C"), k.revisao.idCliente },
                { QStringLiteral("R"), k.revisao.idCodigo }, { QStringLiteral("M"), k.revisao.anoMes } });
    t.commit();
}

// Removes only the plan row; the PLANO_DE_ACAO mark in the hazard inventory stays as it was.
void elimina(zk::data::Connection& c, const Chave& k, int idAcao)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, k.revisao);
    zk::data::Params p = parametros(k);
    p.insert(QStringLiteral("I"), idAcao);
    Sql::exec(c, QStringLiteral("DELETE FROM PGR_PLANO_ACAO WHERE %1 AND ID_ACAO = :I").arg(kDaChave), p);
    t.commit();
}

int adicionaRiscos(zk::data::Connection& c, const PGR::GHE& g, const QList<RiscoMarcado>& riscos, const QDate& hoje)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    const int indefinida = acaoIndefinida(c);
    // The year rolls over with the month: a day in December 2024 gives "202501".
    const QString proximo = Geral::DataAnoMes(Geral::SomaMes(hoje, 1));
    int novos = 0;
    for (const RiscoMarcado& r : riscos) {
        zk::data::Params p = parametros(risco(g, r.idAgente));
        // Counts items with any action, so a risk that already has a plan gets no placeholder. An
        // agent ticked twice gets one item, as the second pass sees the row just inserted in this
        // transaction.
        if (Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PGR_PLANO_ACAO WHERE %1").arg(kDaChave), p).toInt()
            == 0) {
            p.insert(QStringLiteral("I"), indefinida);
            p.insert(QStringLiteral("N0"), proximo);
            p.insert(QStringLiteral("N1"), proximo);
            // A risk without a hazard id is stored with NULL, not 0.
            p.insert(QStringLiteral("P"), r.idPerigo > 0 ? QVariant(r.idPerigo) : QVariant(QMetaType(QMetaType::Int)));
            Sql::exec(c,
                QStringLiteral("INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                               "ID_GHE, ID_AGENTE, ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, "
                               "PRAZO_CONCLUSAO_ANO_MES, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, :A, :I, '1', :N0, "
                               ":N1, :P)"),
                p);
            ++novos;
        }
        // Outside the condition on purpose of the mark: risks that already had items are marked as
        // well. The binds are built anew because `p` may by now hold names that this statement
        // does not use.
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET PLANO_DE_ACAO = 'S' WHERE %1").arg(kDaChave),
            parametros(risco(g, r.idAgente)));
    }
    t.commit();
    return novos;
}

} // namespace PlanoAcao
