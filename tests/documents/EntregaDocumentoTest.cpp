// The delivery record of a printed document: edited for a repeated due date,
// added for a new one or another company, dated with the print date, and all
// or nothing.

#include "documents/EntregaDocumento.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

namespace Sql = zk::data::Sql;
using EntregaDocumento::Entrega;

class EntregaDb : public zktest::DbTest {
protected:
    std::vector<QSqlRecord> linhas()
    {
        return Sql::rows(db(),
            QStringLiteral("SELECT ID_DOCUMENTO, ID_CLIENTE, DATA_ENTREGA, DATA_VENCIMENTO, ID_USUARIO, VENCIMENTO, "
                           "ID_SERVICO, ID_EMPRESA FROM DOCUMENTOS_ENTREGUES ORDER BY ID_DOCUMENTO"));
    }
};

TEST_F(EntregaDb, ARepeatedDueDateEditsItsRowAndAnyOtherAddsOne)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    const QDate venc(2026, 2, 28);
    const Entrega primeira { 1, cli, 7, QStringLiteral("PCMSO"), venc, 2025, QDate(2026, 3, 2) };

    const int id = EntregaDocumento::registra(db(), primeira);
    struct Caso {
        const char* caso;
        Entrega e;
        bool mesmaLinha;
    };
    const Caso casos[] = {
        { "the same due date again, another day and operator",
            { 1, cli, 9, QStringLiteral("PCMSO"), venc, 2025, QDate(2026, 3, 9) }, true },
        { "another due date", { 1, cli, 7, QStringLiteral("PCMSO"), QDate(2027, 2, 28), 2026, QDate(2026, 3, 9) },
            false },
        { "another client", { 1, outro, 7, QStringLiteral("PCMSO"), venc, 2025, QDate(2026, 3, 9) }, false },
        { "another service", { 1, cli, 7, QStringLiteral("PGR"), venc, 2025, QDate(2026, 3, 9) }, false },
        // The clinic's other company delivering to the same client keeps a
        // row of its own: the first company's row is never taken over.
        { "another company", { 2, cli, 7, QStringLiteral("PCMSO"), venc, 2025, QDate(2026, 3, 9) }, false },
        { "the first company again", { 1, cli, 8, QStringLiteral("PCMSO"), venc, 2025, QDate(2026, 3, 10) }, true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto antes = linhas().size();
        const int novo = EntregaDocumento::registra(db(), c.e);
        EXPECT_EQ(novo == id, c.mesmaLinha);
        EXPECT_EQ(linhas().size(), antes + (c.mesmaLinha ? 0 : 1));
        const QSqlRecord r = Sql::rows(db(),
            QStringLiteral("SELECT ID_CLIENTE, DATA_ENTREGA, DATA_VENCIMENTO, ID_USUARIO, VENCIMENTO, ID_SERVICO, "
                           "ID_EMPRESA FROM DOCUMENTOS_ENTREGUES WHERE ID_DOCUMENTO = :I"),
            { { QStringLiteral("I"),
                novo } }).at(0);
        EXPECT_EQ(r.value(0).toInt(), c.e.idCliente);
        // The delivery is dated with the print, never left empty.
        EXPECT_EQ(r.value(1).toDate(), c.e.dataEntrega);
        EXPECT_EQ(r.value(2).toDate(), c.e.vencimento);
        EXPECT_EQ(r.value(3).toInt(), c.e.idUsuario);
        EXPECT_EQ(r.value(4).toInt(), c.e.anoBase);
        EXPECT_EQ(r.value(5).toString(), c.e.servico);
        EXPECT_EQ(r.value(6).toInt(), c.e.idEmpresa);
    }
}

TEST_F(EntregaDb, AFailedWriteLeavesNoRowAndSaysSo)
{
    const int cli = zktest::makeClient(db());
    // Longer than the 12-character service column.
    const Entrega e { 1, cli, 7, QStringLiteral("PCMSO-PGR-LTCAT"), QDate(2026, 2, 28), 2025, QDate(2026, 3, 2) };
    try {
        EntregaDocumento::registra(db(), e);
        FAIL() << "no error";
    } catch (const zk::Error& err) {
        EXPECT_EQ(err.message(),
            QString::fromUtf8(
                "Gravação de dados em documentos entregues gerou erro.\nConsulte o administrador do sistema"));
    }
    EXPECT_TRUE(linhas().empty());
}

} // namespace
