/*
 * Creates PGR revisions: a client's first, the next one built from the latest, or a clone of one
 * client's revision for another client. Both creating functions work in one transaction: they
 * insert the PGR row under a new key, copy the inventory group by group, then copy the action
 * plan. The row copies themselves are done by CopiaLinhasPGR. A clone also translates sectors,
 * functions and work instruments by description, because the source's numbers can't be assumed to
 * mean the same for the destination.
 */
#include "pgr/CopiasPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/SetorFuncaoPorDescricao.h"
#include "pgr/CopiaLinhasPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Connection;
using zk::data::Params;

namespace CopiasPGR {

namespace {

namespace L = CopiaLinhasPGR;

// The generic actions of a revision sit under sector, group and agent
// 999999999 (or above).
constexpr int kGenerica = 999999999;
// Conditions on the plan's source rows. No row can meet both, so the two passes of a clone never
// take the same item twice.
const QString kPorRisco = QStringLiteral("ID_SETOR < 999999999 AND ID_GHE < 999999999 AND ID_AGENTE < 999999999");
const QString kGenericas = QStringLiteral("ID_SETOR >= 999999999 AND ID_GHE >= 999999999 AND ID_AGENTE >= 999999999");

struct LinhaPGR {
    QDateTime inicio, fim;
    QString tipo, nome, descricao;
};

// REVISAO and REVISAO_ANO_MES receive the same year and month text, bound under two names.
void inserePGR(Connection& c, const PGR::Revisao& r, const LinhaPGR& l)
{
    Sql::exec(c,
        QStringLiteral("INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, REVISAO_ANO_MES, REVISAO, REVISAO_DESCRICAO, "
                       "RESPONSAVEL_TIPO, RESPONSAVEL_NOME, DATA_INICIO, DATA_FIM) "
                       "VALUES (:I, :C, :M, :M2, :D, :T, :N, :A, :B)"),
        { { QStringLiteral("I"), r.idCodigo }, { QStringLiteral("C"), r.idCliente }, { QStringLiteral("M"), r.anoMes },
            { QStringLiteral("M2"), r.anoMes }, { QStringLiteral("D"), l.descricao }, { QStringLiteral("T"), l.tipo },
            { QStringLiteral("N"), l.nome }, { QStringLiteral("A"), l.inicio }, { QStringLiteral("B"), l.fim } });
}

PGR::Revisao novaChave(Connection& c, int idCliente, const QString& anoMes)
{
    return { idCliente, int(Sql::nextId(c, QStringLiteral("CODIGO_PGR"))), anoMes };
}

// The dates are midnight of the period's first and last day; the responsible's type starts as "1".
LinhaPGR linhaNova(const QString& anoMes, const QString& descricao, const QString& responsavel)
{
    const Periodo p = periodo(anoMes);
    return { QDateTime(p.inicio, QTime(0, 0)), QDateTime(p.fim, QTime(0, 0)), QStringLiteral("1"), responsavel,
        descricao };
}

struct Grupo {
    int idSetor = 0;
    int idGhe = 0;
};

// The inventory table decides which groups exist: rows of the other tables are copied only for a
// sector and group found here.
QList<Grupo> grupos(Connection& c, const PGR::Revisao& r)
{
    QList<Grupo> l;
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT ID_SETOR, ID_GHE FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R "
                            "AND REVISAO_ANO_MES = :M"),
             { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo },
                 { QStringLiteral("M"), r.anoMes } }))
        l.append({ x.value(0).toInt(), x.value(1).toInt() });
    return l;
}

// The values of one column of a group's rows in `t`.
QList<int> chavesDoGrupo(Connection& c, L::Tabela t, const PGR::GHE& g)
{
    // Reads the first of the table's own key columns, so `t` must have one; the inventory itself
    // has none.
    const L::Definicao& d = L::definicao(t);
    QList<int> l;
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT %1 FROM %2 WHERE ID_CLIENTE = :C AND %3 = :R AND REVISAO_ANO_MES = :M AND "
                            "ID_SETOR = :S AND ID_GHE = :G")
                 .arg(d.proprias.first(), d.tabela, d.revisao),
             PGR::parametros(g)))
        l.append(x.value(0).toInt());
    return l;
}

// NULL and blank text both come back empty, so callers need a single test.
QString textoLimpo(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The destination's sector of the source sector's description (created
// when missing, ready for printing: the destination's PCMSO scope and its
// lists take it as the source's inventory does).
int mapeiaSetor(Connection& c, int idOrigem, int setor, int idDestino)
{
    // The upper-cased, trimmed description is what links the two clients. Source sectors whose
    // descriptions differ only in case or outer blanks therefore look for the same destination
    // sector.
    const QString d = textoLimpo(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
        { { QStringLiteral("C"), idOrigem }, { QStringLiteral("S"), setor } }));
    return SetorFuncaoPorDescricao::codigo(c, SetorFuncaoPorDescricao::Tabela::Setor, idDestino, d.toUpper(),
        SetorFuncaoPorDescricao::Comparacao::Exata, { { QStringLiteral("PRONTO_IMPRESSAO"), QStringLiteral("S") } });
}

// The destination's function of the source function's description (created
// with the source's activities when missing). An existing function only
// takes the activities when it has none: they feed its client's eSocial
// events.
int mapeiaFuncao(Connection& c, int idOrigem, int funcao, int idDestino)
{
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO, ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C "
                       "AND CODIGO = :F"),
        { { QStringLiteral("C"), idOrigem }, { QStringLiteral("F"), funcao } });
    const QString d = rows.empty() ? QString() : textoLimpo(rows.front().value(0)).toUpper();
    const QString atividades = rows.empty() ? QString() : textoLimpo(rows.front().value(1));
    // Stays empty when the source has no activities, so a function created here is not given a
    // blank text.
    QVariantMap nova;
    if (!atividades.isEmpty())
        nova.insert(QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), atividades);
    const int k = SetorFuncaoPorDescricao::codigo(
        c, SetorFuncaoPorDescricao::Tabela::Funcao, idDestino, d, SetorFuncaoPorDescricao::Comparacao::Exata, nova);
    // Reaches a function that already existed without activities. One that has text, including one
    // just created with the source's, fails the WHERE and keeps it.
    if (!atividades.isEmpty())
        Sql::exec(c,
            QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = :A WHERE ID_CLIENTE = :C AND "
                           "CODIGO = :K AND (ATIVIDADES_DESENVOLVIDAS IS NULL OR "
                           "CHAR_LENGTH(TRIM(ATIVIDADES_DESENVOLVIDAS)) = 0)"),
            { { QStringLiteral("A"), atividades }, { QStringLiteral("C"), idDestino }, { QStringLiteral("K"), k } });
    return k;
}

// The catalogue's work instrument of the same upper-case description
// (created when missing); the catalogue is shared by every client.
int mapeiaInstrumento(Connection& c, int id)
{
    // The search uses the upper-cased text in a binary comparison, so an entry stored as "Martelo"
    // is not its own match: "MARTELO" is looked up and created if absent. With duplicates the
    // lowest ID_INSTRUMENTO wins.
    const QString d = textoLimpo(
        Sql::value(c,
            QStringLiteral("SELECT FIRST 1 DESCRICAO FROM PPRA_INSTRUMENTO_TRABALHO "
                           "WHERE ID_INSTRUMENTO = :I"),
            { { QStringLiteral("I"),
                id } })).toUpper();
    // The collation ignores case and accents: compare in the binary one.
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_INSTRUMENTO FROM PPRA_INSTRUMENTO_TRABALHO WHERE DESCRICAO COLLATE WIN1252 "
                       "= CAST(:D AS VARCHAR(100) CHARACTER SET WIN1252) COLLATE WIN1252 ORDER BY ID_INSTRUMENTO"),
        { { QStringLiteral("D"), d } });
    if (v.isValid() && !v.isNull())
        return v.toInt();
    const int novo = int(Sql::nextId(c, QStringLiteral("CODIGO_PPRA_INST_TRABALHO")));
    Sql::exec(c, QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (:I, :D)"),
        { { QStringLiteral("I"), novo }, { QStringLiteral("D"), d } });
    return novo;
}

} // namespace

// The zero padding makes text order equal to date order, which validaNovaRevisao depends on: March
// 2024 gives "202403", before "202410", whereas "20243" would sort after it.
QString anoMes(int ano, int mes)
{
    return QStringLiteral("%1%2").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

// Turns the stored form around for display: "202403" is shown as "03.2024".
QString mensagemMesAno(const QString& ultimoAnoMes)
{
    return QStringLiteral("O Mes/Ano da Revisão deve ser Superior a %1.%2")
        .arg(ultimoAnoMes.mid(4, 2), ultimoAnoMes.left(4));
}

// Stops at the first failure. The month range must be checked before the comparison with the last
// revision, since month 13 of 2024 would give "202413" and pass as later than December.
void validaNovaRevisao(int mes, int ano, const QString& descricao, const QString& ultimoAnoMes)
{
    if (mes < 1 || mes > 12)
        throw zk::ValidationError(kMesInvalido, QStringLiteral("MES"));
    if (ano < 2021)
        throw zk::ValidationError(kAnoMinimo, QStringLiteral("ANO"));
    // Equal is refused too, so the new month must be strictly later. An empty last month lets any
    // month through.
    if (anoMes(ano, mes) <= ultimoAnoMes)
        throw zk::ValidationError(mensagemMesAno(ultimoAnoMes), QStringLiteral("MES"));
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(kSemDescricao, QStringLiteral("DESCRICAO"));
}

// Covers one year from the first day of the month: "202403" runs from 1 March 2024 to 28 February
// 2025.
Periodo periodo(const QString& anoMes)
{
    const QDate inicio(anoMes.left(4).toInt(), anoMes.mid(4, 2).toInt(), 1);
    return { inicio, Geral::SubtraiDia(Geral::SomaAno(inicio, 1), 1) };
}

// The latest is the row with the highest ID_CODIGO, not the highest month; empty when the client
// has no PGR.
QString ultimoAnoMes(Connection& c, int idCliente)
{
    return textoLimpo(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 REVISAO_ANO_MES FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
        { { QStringLiteral("C"), idCliente } }));
}

PGR::Revisao criaRevisao(Connection& c, int idCliente, const QString& responsavel,
    const std::optional<DadosNovaRevisao>& dados, const QDate& hoje)
{
    zk::data::Transaction t(c);
    const int idAnterior = PGR::ultimoPGR(c, idCliente);
    // A client's first revision takes the month of `hoje` and ignores `dados`; there is nothing to
    // copy, so only the PGR row is written.
    if (idAnterior <= 0) {
        const PGR::Revisao r = novaChave(c, idCliente, anoMes(hoje.year(), hoje.month()));
        inserePGR(c, r, linhaNova(r.anoMes, QStringLiteral("INICIAL"), responsavel));
        t.commit();
        return r;
    }
    // Once the client has a PGR the caller must supply the month, year and description.
    if (!dados)
        throw zk::Error(QString(), QStringLiteral("nova revisão sem mês e ano"));
    const PGR::Revisao anterior { idCliente, idAnterior, ultimoAnoMes(c, idCliente) };
    validaNovaRevisao(dados->mes, dados->ano, dados->descricao, anterior.anoMes);

    const PGR::Revisao r = novaChave(c, idCliente, anoMes(dados->ano, dados->mes));
    inserePGR(c, r, linhaNova(r.anoMes, dados->descricao.trimmed().toUpper(), responsavel));
    // Sector and group are not overridden, so the rows keep their numbers under the new revision
    // key. The plan is missing from this list because it is copied once for the whole revision
    // below.
    for (const Grupo& g : grupos(c, anterior)) {
        const PGR::GHE origem { anterior, g.idSetor, g.idGhe };
        for (L::Tabela tabela : { L::Tabela::Inventario, L::Tabela::PerigosRiscos, L::Tabela::Avaliacoes,
                 L::Tabela::Funcoes, L::Tabela::Instrumentos, L::Tabela::Epis, L::Tabela::Epcs }) {
            L::Copia k;
            k.origem = origem;
            k.destino = r;
            L::copia(c, tabela, k);
        }
    }
    // The plan items start again: due the month after today.
    const QString proximo = Geral::DataAnoMes(Geral::SomaMes(hoje, 1));
    L::Copia k;
    // The -1 values lift the sector and group filters, so the generic items under 999999999 come
    // along with the per-risk ones.
    k.origem = { anterior, -1, -1 };
    k.destino = r;
    k.valores = { { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), proximo },
        { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"), proximo } };
    L::copia(c, L::Tabela::PlanoAcao, k);
    t.commit();
    return r;
}

PGR::Revisao clona(Connection& c, const PGR::Revisao& origem, int idDestino)
{
    zk::data::Transaction t(c);
    // The key, the client and the month must all match the same PGR row, otherwise the clone is
    // refused as empty.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT DATA_INICIO, DATA_FIM, RESPONSAVEL_TIPO, RESPONSAVEL_NOME, REVISAO_DESCRICAO FROM PGR "
                       "WHERE ID_CODIGO = :R AND ID_CLIENTE = :C AND REVISAO_ANO_MES = :M"),
        { { QStringLiteral("R"), origem.idCodigo }, { QStringLiteral("C"), origem.idCliente },
            { QStringLiteral("M"), origem.anoMes } });
    if (linhas.empty())
        throw zk::ValidationError(kVazioClonagem);
    const QSqlRecord& o = linhas.front();
    // Counted before the new PGR row is inserted; afterwards the count could not be zero and the
    // description "INICIAL" would never be chosen.
    const int destinoTem = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PGR WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            idDestino } }).toInt();
    const int mesmoMes
        = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PGR WHERE ID_CLIENTE = :C AND REVISAO_ANO_MES = :M"),
            { { QStringLiteral("C"), idDestino }, { QStringLiteral("M"), origem.anoMes } })
              .toInt();
    // Refused before anything is written. This also stops a client from being cloned onto itself,
    // because the source row already has that month.
    if (mesmoMes > 0)
        throw zk::ValidationError(kJaExiste);

    // The month and both dates stay those of the source; they are not recalculated from today.
    LinhaPGR nova { o.value(0).toDateTime(), o.value(1).toDateTime(), textoLimpo(o.value(2)), textoLimpo(o.value(3)),
        destinoTem > 0 ? textoLimpo(o.value(4)) : QStringLiteral("INICIAL") };
    // With type "2" the responsible's name is replaced by the destination client's company name;
    // other types keep the source's name.
    if (nova.tipo == QStringLiteral("2"))
        nova.nome = Geral::RazaoSocialCliente(c, idDestino);
    const PGR::Revisao r = novaChave(c, idDestino, origem.anoMes);
    inserePGR(c, r, nova);

    for (const Grupo& g : grupos(c, origem)) {
        const PGR::GHE gOrigem { origem, g.idSetor, g.idGhe };
        // Only the sector is translated; the group's number travels unchanged because `ghe` is not
        // set in the copies below.
        const int setor = mapeiaSetor(c, origem.idCliente, g.idSetor, idDestino);
        auto copia = [&](L::Tabela tabela, const QVariantMap& filtro = {}, const QVariantMap& valores = {}) {
            L::Copia k;
            k.origem = gOrigem;
            k.destino = r;
            k.setor = setor;
            k.filtro = filtro;
            k.valores = valores;
            k.clone = true;
            L::copia(c, tabela, k);
        };
        for (L::Tabela tabela : { L::Tabela::Inventario, L::Tabela::PerigosRiscos, L::Tabela::Avaliacoes })
            copia(tabela);
        // Copies one function at a time because each has its own translation: if 12 maps to 40,
        // the filter takes the rows with ID_FUNCAO 12 and the new rows get 40. When two source
        // functions map to the same one, the second copy finds the key present and inserts nothing
        // for it.
        for (int f : chavesDoGrupo(c, L::Tabela::Funcoes, gOrigem))
            copia(L::Tabela::Funcoes, { { QStringLiteral("ID_FUNCAO"), f } },
                { { QStringLiteral("ID_FUNCAO"), mapeiaFuncao(c, origem.idCliente, f, idDestino) } });
        // Also copied one by one, as the translated ID_INST may differ from the source's.
        for (int i : chavesDoGrupo(c, L::Tabela::Instrumentos, gOrigem))
            copia(L::Tabela::Instrumentos, { { QStringLiteral("ID_INST"), i } },
                { { QStringLiteral("ID_INST"), mapeiaInstrumento(c, i) } });
        // ID_EPI is kept as it is, so one copy serves the whole group.
        copia(L::Tabela::Epis);
    }

    // The per-risk plan items by their source sector, then the generic ones.
    const auto setoresPlano = Sql::rows(c,
        QStringLiteral("SELECT DISTINCT ID_SETOR FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                       "REVISAO_ANO_MES = :M AND %1")
            .arg(kPorRisco),
        { { QStringLiteral("C"), origem.idCliente }, { QStringLiteral("R"), origem.idCodigo },
            { QStringLiteral("M"), origem.anoMes } });
    // The sectors come from the plan itself, so an item is carried over even when its sector has
    // no inventory group. The group filter is lifted, and each sector is translated again by its
    // description.
    for (const QSqlRecord& s : setoresPlano) {
        L::Copia k;
        k.origem = { origem, s.value(0).toInt(), -1 };
        k.destino = r;
        k.setor = mapeiaSetor(c, origem.idCliente, s.value(0).toInt(), idDestino);
        k.condicao = kPorRisco;
        k.clone = true;
        L::copia(c, L::Tabela::PlanoAcao, k);
    }
    // Sector, group and agent are all set to exactly 999999999, so a source row at 1000000000 is
    // brought down to it. The destination key then tells these items apart only by ID_ACAO, and an
    // action already present there is not inserted again.
    L::Copia k;
    k.origem = { origem, -1, -1 };
    k.destino = r;
    k.setor = kGenerica;
    k.ghe = kGenerica;
    k.valores = { { QStringLiteral("ID_AGENTE"), kGenerica } };
    k.condicao = kGenericas;
    k.clone = true;
    L::copia(c, L::Tabela::PlanoAcao, k);
    // Sectors, functions and instruments created during the translation are committed together
    // with the copied rows.
    t.commit();
    return r;
}

} // namespace CopiasPGR
