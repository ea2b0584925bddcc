/*
 * Changes results and dates of a record's exam rows in bulk. The actions share one path: open a
 * transaction, store the held exams with guardaNovos, read the keys of the affected rows, update
 * them one by one, commit, and only then clear novos. Keys are read before the first update
 * because the marking date is part of the key and some actions change it. A failure before the
 * commit leaves the held exams in memory for another try. The question texts and the date check
 * work without the database.
 */
#include "medical_record/ExamesLote.h"

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ExamesLote {

namespace {

// Dates are stored as midnight timestamps. An invalid date becomes a null that still carries the
// date-time type for the binding.
QVariant ts(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

const QVariant kTextoNulo = QVariant(QMetaType::fromType<QString>());

// Together with the record id this identifies one exam row. The marking date stays in the form the
// driver returned, so it matches the stored value when it is bound again.
struct Chave {
    QString exame;
    QVariant marcacao; // as stored
};

// The keys of the record's rows whose result is `resultado` (null when empty).
QVector<Chave> chaves(zk::data::Connection& c, int idFicha, const QString& resultado)
{
    // Null needs its own condition, since "= NULL" matches no row in SQL. :R is bound only when
    // the statement contains it.
    const QString filtro = resultado.isEmpty() ? QStringLiteral("RESULTADO IS NULL") : QStringLiteral("RESULTADO = :R");
    QVariantMap p { { QStringLiteral("F"), idFicha } };
    if (!resultado.isEmpty())
        p.insert(QStringLiteral("R"), resultado);
    QVector<Chave> v;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ") + filtro
                 + QStringLiteral(" ORDER BY DATA_MARCACAO"),
             p))
        v.push_back({ r.value(0).toString(), r.value(1) });
    return v;
}

// One row by its full key; the columns come from the fixed statements below.
void escreve(zk::data::Connection& c, const QString& set, int idFicha, const Chave& k, QVariantMap p)
{
    // F, X and M are reserved for the key, so the SET fragments must use other names. M is the old
    // marking date and NM the new one, which lets one statement change the date it searches by.
    p.insert(QStringLiteral("F"), idFicha);
    p.insert(QStringLiteral("X"), k.exame);
    p.insert(QStringLiteral("M"), k.marcacao);
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET ") + set
            + QStringLiteral(" WHERE ID_FICHA = :F AND ID_EXAME = :X AND DATA_MARCACAO = :M"),
        p);
}

} // namespace

// Opens no transaction itself and must run before the keys are read, or the action would miss the
// held exams. A missing marking date becomes the exam date and an empty PADRAO becomes "N".
void guardaNovos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QVector<OpenRecord::Exame>& novos)
{
    for (const OpenRecord::Exame& x : novos)
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                           "VALUES (:F, :X, :D, :P)"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), x.codigo },
                { QStringLiteral("D"), ts(x.dataMarcacao.isValid() ? x.dataMarcacao : dataExame) },
                { QStringLiteral("P"), x.padrao.isEmpty() ? QStringLiteral("N") : x.padrao } });
}

// There is no default branch, so a compiler can warn when a new action has no question. The final
// return covers a value outside the enum.
QString pergunta(Acao a)
{
    switch (a) {
    case Acao::PendentesNaoRealizados:
        return QStringLiteral("Marcar PENDENTES como NÃO REALIZADOS ?");
    case Acao::PendentesNormais:
        return QStringLiteral("Marcar PENDENTES como NORMAIS ?");
    case Acao::NaoRealizadosPendentes:
        return QStringLiteral("Marcar NÃO REALIZADOS como PENDENTES ?");
    case Acao::ExternosPendentes:
        return QStringLiteral("Marcar exames EXTERNOS como PENDENTES ?");
    }
    return {};
}

// The count is the number of keys found, including rows that guardaNovos has just inserted.
int aplica(zk::data::Connection& c, int idFicha, const QDate& dataExame, Acao a, QVector<OpenRecord::Exame>& novos)
{
    zk::data::Transaction t(c);
    guardaNovos(c, idFicha, dataExame, novos);
    const bool paraPendente = a == Acao::NaoRealizadosPendentes || a == Acao::ExternosPendentes;
    // The result to search for. It stays empty for the two actions that start from pending rows,
    // which chaves reads as null.
    const QString de = a == Acao::NaoRealizadosPendentes ? QStringLiteral("D")
        : a == Acao::ExternosPendentes                   ? QStringLiteral("E")
                                                         : QString();
    const QVector<Chave> linhas = chaves(c, idFicha, de);
    for (const Chave& k : linhas) {
        // All rows move to the same marking date. If "AUD" has "D" rows on days 3 and 8 and the
        // exam date is day 10, the first moves to day 10, the second meets the same key, and the
        // whole action is undone.
        if (paraPendente)
            escreve(c, QStringLiteral("DATA_RESULTADO = NULL, RESULTADO = NULL, DATA_MARCACAO = :NM"), idFicha, k,
                { { QStringLiteral("NM"), ts(dataExame) } });
        else
            escreve(c, QStringLiteral("DATA_RESULTADO = :DR, RESULTADO = :R"), idFicha, k,
                { { QStringLiteral("DR"), ts(dataExame) },
                    { QStringLiteral("R"), a == Acao::PendentesNormais ? QStringLiteral("N") : QStringLiteral("D") } });
    }
    t.commit();
    novos.clear();
    return static_cast<int>(linhas.size());
}

// Reports only the first problem, and late dates come before missing ones: with the exam on day
// 10, a request on day 12 and no presentation, the request date is refused. Equal dates pass.
std::optional<Recusa> validaExternos(const QDate& solicitacao, const QDate& apresentacao, const QDate& dataExame)
{
    const QString sol = QStringLiteral("solicitacao"), apr = QStringLiteral("apresentacao");
    if (solicitacao.isValid() && solicitacao > dataExame)
        return Recusa { QStringLiteral("A data da solicitação não pode ser superior a data do Exame Clínico."), sol };
    if (apresentacao.isValid() && apresentacao > dataExame)
        return Recusa { QStringLiteral("A data da apresentação não pode ser superior a data do Exame Clínico."), apr };
    if (!solicitacao.isValid())
        return Recusa { QStringLiteral("Data da solicitação não informada"), sol };
    if (!apresentacao.isValid())
        return Recusa { QStringLiteral("Data da apresentação não informada"), apr };
    // Both dates are known to be valid here, so passing means request <= presentation <= exam
    // date.
    if (solicitacao > apresentacao)
        return Recusa { QStringLiteral("Data da apresentação menor que a data de solicitação"), apr };
    return std::nullopt;
}

// Does not check the dates: validaExternos has to be asked first, as an invalid date would be
// written as null. Since every row receives the same request date, two pending rows of one exam
// collide and roll everything back.
int marcaPendentesExternos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QDate& solicitacao,
    const QDate& apresentacao, QVector<OpenRecord::Exame>& novos)
{
    zk::data::Transaction t(c);
    guardaNovos(c, idFicha, dataExame, novos);
    const QVector<Chave> linhas = chaves(c, idFicha, QString());
    for (const Chave& k : linhas)
        escreve(c, QStringLiteral("RESULTADO = 'E', DATA_MARCACAO = :NM, DATA_RESULTADO = :DR"), idFicha, k,
            { { QStringLiteral("NM"), ts(solicitacao) }, { QStringLiteral("DR"), ts(apresentacao) } });
    t.commit();
    novos.clear();
    return static_cast<int>(linhas.size());
}

// Rows are taken whatever their present result, so one already marked "N" also becomes "E". The
// marking date stays, so no key changes. A code without rows adds nothing to the count.
int marcaSelecionadosExternos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QStringList& codigos,
    QVector<OpenRecord::Exame>& novos)
{
    zk::data::Transaction t(c);
    guardaNovos(c, idFicha, dataExame, novos);
    int n = 0;
    for (const QString& codigo : codigos) {
        const auto linhas = Sql::rows(c,
            QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                           "ID_EXAME = :X ORDER BY DATA_MARCACAO"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigo } });
        for (const QSqlRecord& r : linhas) {
            escreve(c, QStringLiteral("RESULTADO = 'E'"), idFicha, { r.value(0).toString(), r.value(1) }, {});
            ++n;
        }
    }
    t.commit();
    novos.clear();
    return n;
}

int aplicaFaturamento(
    zk::data::Connection& c, int idFicha, const QDate& dataExame, bool faturar, QVector<OpenRecord::Exame>& novos)
{
    // aplica runs its own transaction and clears novos, so this path returns before one is opened
    // here.
    if (!faturar)
        return aplica(c, idFicha, dataExame, Acao::PendentesNaoRealizados, novos);
    zk::data::Transaction t(c);
    guardaNovos(c, idFicha, dataExame, novos);
    const QVector<Chave> linhas = chaves(c, idFicha, QStringLiteral("D"));
    // Unlike NaoRealizadosPendentes, the marking date is left alone, so several rows of the same
    // exam cannot collide. Every "D" row returns to pending, including those marked before the
    // billing choice.
    for (const Chave& k : linhas)
        escreve(c, QStringLiteral("DATA_RESULTADO = NULL, RESULTADO = NULL"), idFicha, k, {});
    t.commit();
    novos.clear();
    return static_cast<int>(linhas.size());
}

} // namespace ExamesLote
