/*
 * Reserves control numbers that desks must not share. RetornaNumeroAso and GeraNumeroNF each pass
 * their work as a lambda to reserva, which wraps it in a Transaction, commits, and repeats the
 * whole lambda after a clash. The two functions that read and set the ASO generator bypass
 * reserva, because a Firebird generator lies outside transaction control.
 */
#include "core/GeralNumeracao.h"

#include "core/ServicosSql.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QThread>

#include <functional>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

namespace {

// Another desk took the counter or the number first.
bool choque(const zk::DbError& e)
{
    using Kind = zk::DbError::Kind;
    return e.kind() == Kind::Conflict || e.kind() == Kind::LockTimeout || e.kind() == Kind::UniqueKey;
}

// Runs one reservation in its own scope. Inside a caller's transaction a
// clash cannot be retried (its snapshot stays), so it fails at once.
std::optional<int> reserva(zk::data::Connection& c, const std::function<int()>& passo)
{
    // A single attempt inside a caller's transaction, otherwise up to 100.
    const int tentativas = c.inTransaction() ? 1 : 100;
    for (int i = 0;; ++i) {
        try {
            // Built anew in each pass: a throw from passo destroys it uncommitted before the
            // handler runs, so the next attempt does not reuse the failed scope.
            zk::data::Transaction t(c);
            const int n = passo();
            t.commit();
            return n;
        } catch (const zk::DbError& e) {
            if (!choque(e) || i + 1 >= tentativas)
                throw;
            // Waits 1, 2, 3, 4, 5 ms and then starts again at 1. The 99 waits before the hundredth
            // attempt add up to 295 ms.
            QThread::msleep(1 + i % 5);
        } catch (const zk::Error&) {
            return std::nullopt; // no counter row
        }
    }
}

int novoNumeroAso(zk::data::Connection& c)
{
    return Sql::value(c, QStringLiteral("SELECT GEN_ID(GEN_NUMERO_ASO, 1) FROM RDB$DATABASE")).toInt();
}

} // namespace

std::optional<int> RetornaNumeroAso(zk::data::Connection& c, int idUsuario, int idFicha, bool novoNumero)
{
    // Read once, outside the lambda, so a retried reservation logs the time of the request and not
    // that of the last attempt.
    const QDateTime agora = QDateTime::currentDateTime();
    return reserva(c, [&]() {
        int n = 0;
        if (!novoNumero)
            n = inteiro(c, QStringLiteral("SELECT FIRST 1 ID_ASO FROM ASO_NUMERO_CONTROLE WHERE ID_FICHA = :F "
                                          "ORDER BY ID_ASOCONTROLE"),
                        {{QStringLiteral("F"), idFicha}});
        // Reached with n at 0 when a new number was asked for or the record has no logged one; a
        // reused number skips the draw but is still logged below.
        if (n <= 0)
            n = novoNumeroAso(c);
        Sql::exec(c,
                  QStringLiteral("INSERT INTO ASO_NUMERO_CONTROLE (ID_ASOCONTROLE, ID_ASO, ID_FICHA, ID_USUARIO, DATA, "
                                 "NUMERO_INICIAL, NUMERO_FINAL) VALUES (NEXT VALUE FOR CODIGO_ASO_CONTROLE, :N, :F, "
                                 ":U, :D, :N, :N)"),
                  {{QStringLiteral("N"), n},
                   {QStringLiteral("F"), idFicha},
                   {QStringLiteral("U"), idUsuario},
                   {QStringLiteral("D"), agora}});
        return n;
    });
}

int ultimoNumeroAso(zk::data::Connection& c)
{
    // A step of 0 reads the generator without moving it.
    return Sql::value(c, QStringLiteral("SELECT GEN_ID(GEN_NUMERO_ASO, 0) FROM RDB$DATABASE")).toInt();
}

void defineUltimoNumeroAso(zk::data::Connection& c, int ultimo)
{
    // GEN_ID only adds, so the step is the difference: from 120 to 500 it is 380, and from 500
    // back to 120 it is -380.
    Sql::value(c,
        QStringLiteral("SELECT GEN_ID(GEN_NUMERO_ASO, CAST(:N AS BIGINT) - GEN_ID(GEN_NUMERO_ASO, 0)) "
                       "FROM RDB$DATABASE"),
        { { QStringLiteral("N"), ultimo } });
}

std::optional<int> GeraNumeroNF(zk::data::Connection& c, int idEmpresa)
{
    return reserva(c, [&]() {
        // The key (company, number) turns a clash into an error, never a
        // repeated number.
        const QVariant v = Sql::value(c, QStringLiteral("INSERT INTO NOTA_FISCAL_NUMEROS (ID_EMPRESA, NUMERO_NF) "
                                                        "SELECT :E, COALESCE(MAX(NUMERO_NF), 0) + 1 "
                                                        "FROM NOTA_FISCAL_NUMEROS WHERE ID_EMPRESA = :E "
                                                        "RETURNING NUMERO_NF"),
                                      {{QStringLiteral("E"), idEmpresa}});
        // This zk::Error is caught by reserva, so the caller gets an empty optional and not the
        // message.
        if (!v.isValid() || v.isNull())
            throw zk::Error(QStringLiteral("Número da nota fiscal não gerado."));
        return v.toInt();
    });
}

} // namespace Geral
