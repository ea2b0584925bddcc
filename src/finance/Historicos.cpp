/*
 * Loads, checks, saves and deletes a company's histories together with their percentage split over
 * cost centres. monta builds an in-memory list from the stored rows and the cost centres, the
 * caller edits it, and grava validates it and replaces the stored rows. The rows monta hands back
 * through its last argument must travel unchanged to grava, which compares them with the database
 * before overwriting. Before a deletion the caller asks recusaEliminacao, since elimina itself
 * repeats just the cash-book part of that check.
 */
#include "finance/Historicos.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Sql = zk::data::Sql;

namespace Historicos {

namespace {

const QString kE = QStringLiteral("E");
const QString kH = QStringLiteral("H");
const QString kD = QStringLiteral("D");

// Expects a query that selects a non-null constant: a valid value then means a row was found.
bool existe(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    return Sql::value(c, sql, p).isValid();
}

// A settled payable lives on only in the cash book: without its history
// the movement would drop out of the cash book and the cost report.
std::optional<QString> recusaPorMovimentos(zk::data::Connection& c, int empresa, int idHistorico)
{
    // COUNT returns a row even when nothing matches, so zero is an ordinary result here. The
    // number itself is needed for the message, which is why this is not an existence test.
    const int movimentos
        = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"),
            { { kE, empresa }, { kH, idHistorico } })
              .toInt();
    if (movimentos == 0)
        return std::nullopt;
    return movimentos == 1
        ? QStringLiteral("Este histórico não pode ser eliminado, pois existe 1 lançamento dele na Movimentação "
                         "Diária")
        : QStringLiteral("Este histórico não pode ser eliminado, pois existem %1 lançamentos dele na Movimentação "
                         "Diária")
              .arg(movimentos);
}

} // namespace

// Rounding matters because many decimals have no exact binary form: 0.29 * 100.0 gives
// 28.999999999999996, which truncation would turn into 28 and llround turns into 29.
qint64 emCentesimos(double porcento)
{
    return std::llround(porcento * 100.0);
}

double emPorcento(qint64 centesimos)
{
    return double(centesimos) / 100.0;
}

// Adds integers, so the result can be compared exactly: 10000 is 100 %. An empty list gives 0.
qint64 total(const Rateio& r)
{
    qint64 t = 0;
    for (const Entrada& e : r)
        t += e.centesimos;
    return t;
}

QString formata(qint64 centesimos)
{
    // The Brazilian locale is fixed here, so the decimal comma does not depend on the machine's
    // settings: 3333 becomes "33,33".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(emPorcento(centesimos), 'f', 2);
}

Rateio monta(zk::data::Connection& c, int empresa, int idHistorico, zk::data::LoadedList* gravado)
{
    // The hash gives descriptions by code; the separate list of codes is what the second pass
    // walks to find centres without a stored row.
    QHash<int, QString> centros;
    QList<int> ordem;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT CODIGO, DESCRICAO FROM CENTRO_CUSTOS WHERE ID_EMPRESA = :E"),
            { { kE, empresa } })) {
        const int codigo = r.value(0).toInt();
        // The cut is made once, here, so stored rows and added rows carry the same text and the
        // sort below compares the shortened form.
        centros.insert(codigo, r.value(1).toString().left(30));
        ordem.append(codigo);
    }
    Rateio lista;
    // Holds the centres that already have a stored row, so the second pass does not add them again
    // at 0 %.
    QSet<int> presentes;
    if (idHistorico > 0) {
        const QString centro = QStringLiteral("ID_CENTRO_DE_CUSTO");
        const QString porcento = QStringLiteral("PORCENTO");
        zk::data::LoadedList l = zk::data::loadList(c, QStringLiteral("HISTORICOS_RATEIO"),
            { { QStringLiteral("ID_EMPRESA"), empresa }, { QStringLiteral("ID_HISTORICO"), idHistorico } },
            { centro, porcento });
        for (const QVariantMap& r : l.rows) {
            const int codigo = r.value(centro).toInt();
            presentes.insert(codigo);
            // A centre missing from the hash yields an empty description, but its row stays in the
            // list and its percentage still counts in the total.
            lista.append({ codigo, centros.value(codigo), emCentesimos(r.value(porcento).toDouble()) });
        }
        // The loaded rows are moved out after the loop has finished reading them. For a new
        // history the caller's list is emptied instead, so rows of a previously loaded one cannot
        // linger in it.
        if (gravado)
            *gravado = std::move(l);
    } else if (gravado) {
        *gravado = {};
    }
    for (int codigo : ordem)
        if (!presentes.contains(codigo))
            lista.append({ codigo, centros.value(codigo), 0 });
    // Equal descriptions are ordered by centre code, so the result does not depend on the order in
    // which the database returned the rows, as neither query here asks for one.
    std::stable_sort(lista.begin(), lista.end(), [](const Entrada& a, const Entrada& b) {
        if (const int d = Geral::ComparaTexto(a.descricao, b.descricao); d != 0)
            return d < 0;
        return a.centro < b.centro;
    });
    return lista;
}

// The match is on the whole text: a service with code 12 and description "Consulta" claims the
// history "12-Consulta".
bool ehDeServico(zk::data::Connection& c, int empresa, const QString& descricao)
{
    return existe(c,
        QStringLiteral("SELECT FIRST 1 1 FROM SERVICOS WHERE ID_EMPRESA = :E AND CODIGO || '-' || DESCRICAO = :D"),
        { { kE, empresa }, { kD, descricao } });
}

std::optional<QString> recusaAlteracao(zk::data::Connection& c, int empresa, const QString& descricao)
{
    if (ehDeServico(c, empresa, descricao))
        return QStringLiteral("Este histórico não pode ser alterado. \nEle identifica os serviços efetuados gerados no "
                              "Contas a Receber.");
    return std::nullopt;
}

// The first reason found is returned and the remaining queries are not run. The service test comes
// first, and the cash-book count is reached when nothing else holds the history.
std::optional<QString> recusaEliminacao(zk::data::Connection& c, int empresa, int idHistorico, const QString& descricao)
{
    if (ehDeServico(c, empresa, descricao))
        return QStringLiteral(
            "Este histórico não pode ser eliminado. \nEle identifica os serviços efetuados gerados no "
            "Contas a Receber.");
    const QVariantMap p { { kE, empresa }, { kH, idHistorico } };
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"), p))
        return QStringLiteral("Este historico não pode ser eliminado, pois existem lançamentos dele no Contas a Pagar");
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM RECEBER WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"), p))
        return QStringLiteral("Este histórico não pode ser eliminado, pois existem lançamentos fazendo referência a "
                              "ele no Contas a Receber");
    return recusaPorMovimentos(c, empresa, idHistorico);
}

// Throws at the first failed check, naming the column concerned. The flag must be exactly "S" or
// "N" here; grava trims it before calling.
void valida(zk::data::Connection& c, int empresa, const QString& descricao, const QString& rateio, const Rateio& r)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição"), QStringLiteral("DESCRICAO"));
    if (rateio != QLatin1String("S") && rateio != QLatin1String("N"))
        throw zk::ValidationError(QStringLiteral("Favor informar Rateio:(Sim ou Não)"), QStringLiteral("RATEIO"));
    // The sum must be exact: three centres at 33.33 % give 9999 and are refused, while 3333 + 3333
    // + 3334 gives 10000 and passes. The sum is not tested for "N" or for an empty list.
    if (rateio == QLatin1String("S") && !r.isEmpty() && total(r) != 10000)
        throw zk::ValidationError(QStringLiteral("Soma total da porcentagem dos rateios cadastrados\nnos Centros de "
                                                 "Custos são diferentes de 100%\nVocê deve ajustar estas porcentagem "
                                                 "para poder\nefetuar rateios de despesas no Contas a Pagar"),
            QStringLiteral("RATEIO"));
    // Applies to new and altered histories alike, so a description cannot be changed into one that
    // identifies a service.
    if (ehDeServico(c, empresa, descricao))
        throw zk::ValidationError(QStringLiteral("A descrição deste histórico é inválida. \nO sistema usa esta "
                                                 "descrição para lançar serviços no Contas a Receber."),
            QStringLiteral("DESCRICAO"));
}

// Steps run in a fixed order: validation before the transaction opens, then the comparison with
// the loaded values, the history's own row, and last its apportionment.
int grava(zk::data::Connection& c, int empresa, const QVariantMap& valores, bool incluindo,
    const QVariantMap& carregado, const Rateio& r, const zk::data::LoadedList& gravado)
{
    const QString descricao = valores.value(QStringLiteral("DESCRICAO")).toString();
    const QString rateio = valores.value(QStringLiteral("RATEIO")).toString().trimmed();
    valida(c, empresa, descricao, rateio, r);
    zk::data::Transaction tr(c);
    int id = valores.value(QStringLiteral("ID_HISTORICO")).toInt();
    // A new history that arrives with a positive number keeps it; otherwise the next number is
    // drawn. This id is used by the statements below and is returned.
    if (incluindo && id <= 0)
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_HISTORICO")));
    // Must come before the UPDATE, which would otherwise replace the very values to be compared
    // with those the screen loaded.
    if (!incluindo)
        zk::data::requireUnchanged(c, QStringLiteral("HISTORICOS"),
            { { QStringLiteral("ID_EMPRESA"), empresa }, { QStringLiteral("ID_HISTORICO"), id } }, carregado,
            { QStringLiteral("DESCRICAO"), QStringLiteral("RATEIO") });
    // Both statements use the same four placeholders, so one parameter map serves the insert and
    // the update.
    Sql::exec(c,
        incluindo ? QStringLiteral(
            "INSERT INTO HISTORICOS (ID_EMPRESA, ID_HISTORICO, DESCRICAO, RATEIO) VALUES (:E, :H, :D, :R)")
                  : QStringLiteral(
                      "UPDATE HISTORICOS SET DESCRICAO = :D, RATEIO = :R WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"),
        { { kE, empresa }, { kH, id }, { kD, descricao }, { QStringLiteral("R"), rateio } });
    // A history not apportioned keeps whatever apportionment it had stored.
    if (rateio == QLatin1String("S")) {
        // The history's row is locked above: the rows are the ones this
        // screen loaded, or another desk's apportionment stays.
        if (!incluindo)
            zk::data::requireListUnchanged(c, gravado);
        // The rows are replaced as a whole rather than matched one by one. Entries at 0 % are
        // inserted too, so the next load finds them as stored rows.
        Sql::exec(c, QStringLiteral("DELETE FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"),
            { { kE, empresa }, { kH, id } });
        for (const Entrada& e : r)
            Sql::exec(c,
                QStringLiteral("INSERT INTO HISTORICOS_RATEIO (ID_EMPRESA, ID_HISTORICO, ID_CENTRO_DE_CUSTO, PORCENTO) "
                               "VALUES (:E, :H, :C, :P)"),
                { { kE, empresa }, { kH, id }, { QStringLiteral("C"), e.centro },
                    { QStringLiteral("P"), emPorcento(e.centesimos) } });
    }
    tr.commit();
    return id;
}

// Payables, receivables and service descriptions are not tested here; recusaEliminacao covers them
// and has to be asked beforehand.
void elimina(zk::data::Connection& c, int empresa, int idHistorico)
{
    const QVariantMap p { { kE, empresa }, { kH, idHistorico } };
    zk::data::Transaction tr(c);
    // Checked again here: a payment settled at another desk since the
    // screen's check keeps the history.
    if (const auto recusa = recusaPorMovimentos(c, empresa, idHistorico))
        throw zk::Error(*recusa);
    // The apportionment rows go first, so they never refer to a history that has already been
    // removed.
    Sql::exec(c, QStringLiteral("DELETE FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM HISTORICOS WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"), p);
    tr.commit();
}

} // namespace Historicos
