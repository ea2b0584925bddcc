/*
 * Maintains the standard catalogues of sectors and functions with one set of routines, which take
 * their table and column names from tabelas according to the type. valida checks a description
 * before a save. colhe gathers the names used by active clients and inserts those the catalogue
 * lacks, reporting its progress to a callback. Both compare names through chave, so names
 * differing only in trailing blanks count as one.
 */
#include "registry/clients/CatalogosPadrao.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QVector>

namespace CatalogosPadrao {

using zk::data::Sql::exec;
using zk::data::Sql::rows;

namespace {
struct Tabelas {
    QString padrao; // SETOR_PADRAO
    QString gerador; // CODIGO_SETOR_PADRAO
    QString texto; // DESCRICAO_DETALHADA (copied only for functions)
    QString cliente; // CLIENTE_SETOR
    QString desativado; // DESATIVADO
    QString mensagemVazio;
    // Longest name that colhe takes over, measured without trailing blanks.
    int tamanho;
};

const Tabelas& tabelas(Tipo t)
{
    // Both sets are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const Tabelas setor { QStringLiteral("SETOR_PADRAO"), QStringLiteral("CODIGO_SETOR_PADRAO"),
        QStringLiteral("DESCRICAO_DETALHADA"), QStringLiteral("CLIENTE_SETOR"), QStringLiteral("DESATIVADO"),
        QStringLiteral("Favor informar a Descrição do Setor."), 60 };
    static const Tabelas funcao { QStringLiteral("FUNCAO_PADRAO"), QStringLiteral("CODIGO_FUNCAO_PADRAO"),
        QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), QStringLiteral("CLIENTE_FUNCAO"), QStringLiteral("DESATIVADA"),
        QStringLiteral("Favor informar a Descrição da Função."), 150 };
    return t == Tipo::Setor ? setor : funcao;
}

// The database compares text ignoring trailing blanks.
QString chave(const QString& s)
{
    // Only spaces at the end are cut: "Pintor  " gives "Pintor", while leading blanks, tabs and
    // letter case still tell names apart.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}
} // namespace

int tamanhoNome(Tipo t)
{
    return tabelas(t).tamanho;
}

void valida(zk::data::Connection& c, Tipo t, const QString& descricao, bool incluindo, const QString& anterior)
{
    const Tabelas& tb = tabelas(t);
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(tb.mensagemVazio, QStringLiteral("DESCRICAO"));
    const bool existe
        = zk::data::Sql::value(c,
              QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRICAO = CAST(:D AS VARCHAR(8000))").arg(tb.padrao),
              { { QStringLiteral("D"), descricao } })
              .toInt()
        > 0;
    if (!existe)
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Registro já lançado."), QStringLiteral("DESCRICAO"));
    // The description exists, which is fine when it is the edited record's own: "Pintor " against
    // a previous "Pintor" passes.
    if (chave(descricao) != chave(anterior))
        throw zk::ValidationError(QStringLiteral("Você está tentanto alterar este registro para um já existente."),
            QStringLiteral("DESCRICAO"));
}

// Ends early when continua answers false or an insert fails; interrompida then tells so, and
// incluidos still counts what was stored. An empty continua is allowed and means no progress and
// no stopping.
Colheita colhe(zk::data::Connection& c, Tipo t, const std::function<bool(int, int)>& continua)
{
    const Tabelas& tb = tabelas(t);
    const bool comTexto = t == Tipo::Funcao;
    // Everything is read first, so that the inserts' commits never cut a
    // statement still being read.
    QSet<QString> existentes;
    // Held in memory so that each client row is tested without another query.
    for (const QSqlRecord& r : rows(c, QStringLiteral("SELECT DESCRICAO FROM %1").arg(tb.padrao)))
        existentes.insert(chave(r.value(0).toString()));
    const auto linhas = rows(c,
        QStringLiteral(
            "SELECT r.ID_CLIENTE, r.DESCRICAO, r.CODIGO FROM CLIENTE cl JOIN %1 r ON r.ID_CLIENTE = cl.ID_CLIENTE "
            "WHERE cl.ATIVO = 'S' AND ((r.%2 IS NULL) OR (r.%2 < 1)) ORDER BY r.ID_CLIENTE, r.CODIGO")
            .arg(tb.cliente, tb.desativado));
    // Counts active clients without any sector or function too, so feitos can stay below it until
    // the closing call.
    const int total = zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ATIVO = 'S'")).toInt();

    Colheita res;
    // One statement per insert: the key from the generator, the activities
    // copied from the client function's own row.
    const QString insercao = comTexto
        ? QStringLiteral(
            "INSERT INTO %1 (CODIGO, DESCRICAO, %3) SELECT NEXT VALUE FOR %2, CAST(:D AS VARCHAR(150)), %3 "
            "FROM %4 WHERE ID_CLIENTE = :C AND CODIGO = :R")
              .arg(tb.padrao, tb.gerador, tb.texto, tb.cliente)
        : QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) VALUES (NEXT VALUE FOR %2, :D)")
              .arg(tb.padrao, tb.gerador);
    // The sense is reversed here: continua answers true to go on, para answers true to stop.
    const auto para = [&](int feitos) {
        if (continua && !continua(feitos, total)) {
            res.interrompida = true;
            return true;
        }
        return false;
    };
    int feitos = 0;
    // Starting at the first row's client keeps that row from counting as a finished client. For
    // rows of clients 3, 3 and 7, feitos is 0 for the first two and becomes 1 at the third.
    int clienteAtual = linhas.empty() ? 0 : linhas.front().value(0).toInt();
    for (const QSqlRecord& r : linhas) {
        const int cli = r.value(0).toInt();
        if (cli != clienteAtual) {
            clienteAtual = cli;
            ++feitos;
            if (para(feitos))
                return res;
        }
        const QString nome = r.value(1).toString();
        const QString k = chave(nome);
        // The lower limit ignores blanks at both ends, so "TI" is skipped and "RH1" is taken; the
        // upper limit applies to the key that will be stored.
        if (nome.trimmed().size() > 2 && k.size() <= tb.tamanho && !existentes.contains(k)) {
            try {
                // One transaction per name, so names already committed stay when a later one fails
                // or the operator stops.
                zk::data::Transaction tr(c);
                zk::data::Params p { { QStringLiteral("D"), k } };
                // Only the statement for functions has these two parameters, which find the
                // client's row whose activities are copied.
                if (comTexto) {
                    p.insert(QStringLiteral("C"), cli);
                    p.insert(QStringLiteral("R"), r.value(2));
                }
                exec(c, insercao, p);
                tr.commit();
            } catch (const zk::DbError&) {
                // A database error ends the run as an interruption instead of reaching the caller;
                // other exceptions pass through.
                res.interrompida = true;
                return res;
            }
            // Added only after the commit, so that a name shared by several clients is inserted
            // once, from the first of them.
            existentes.insert(k);
            ++res.incluidos;
        }
        // Asked after each row, not just at a change of client, so a client with many rows can be
        // stopped midway.
        if (para(feitos))
            return res;
    }
    if (continua)
        continua(total, total); // the bar at its end; nothing is left to stop
    return res;
}

} // namespace CatalogosPadrao
