// The lock check before editing an appointment, against another desk on a
// Firebird server: a row that desk is changing in an open transaction fails
// at once with the three-line message and stays as stored; a free row, and
// the other appointment of the same slot, pass.
#include "AgendaFixture.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Transaction.h"
#include "support/ServerDatabase.h"
#include "support/TempoDeEspera.h"
#include "support/Vigia.h"

#include <gtest/gtest.h>

namespace A = Agendamentos;
namespace Sql = zk::data::Sql;
using namespace zktest::agenda;

class TravamentoTest : public zktest::ServerDbTest { };

TEST_F(TravamentoTest, LinhaPresaPorOutraEstacaoFalhaSemEsperar)
{
    medico(db(), 10, QStringLiteral("DRA. HELENA"));
    exame(db(), QStringLiteral("CLI"), QStringLiteral("CLINICO"));
    const QDateTime oito(kTerca, QTime(8, 0));
    const A::Chave ana = agenda(db(), 10, oito, paciente(QStringLiteral("ANA")));
    const A::Chave bia = agenda(db(), 10, oito, paciente(QStringLiteral("BIA")));
    EXPECT_NO_THROW(A::verificaTravamento(db(), ana));

    auto outra = openConnection();
    {
        zk::data::Transaction t(*outra);
        Sql::exec(*outra, QStringLiteral("UPDATE AGENDAMENTO SET OBS = 'EDITANDO LA' WHERE CODIGO_EMPREGADO = :C"),
            { { QStringLiteral("C"), ana.codigoEmpregado } });
        // The program's wait limit is set far above the guard: a check that
        // waited for the lock would be stopped by the guard, not by the engine.
        const zktest::TempoDeEspera longa(600);
        const int espera = zk::data::firebird::lockTimeout();
        try {
            const zktest::Vigia vigia("the lock check on a held row", 60);
            A::verificaTravamento(db(), ana);
            ADD_FAILURE() << "the check passed on a row another desk holds";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(),
                QStringLiteral("Falha ao travar o registro.\rTente novamente, persistindo o erro\rconsulte o "
                               "administrador do sistema"));
        }
        EXPECT_EQ(zk::data::firebird::lockTimeout(), espera); // the program's wait limit is back
        EXPECT_FALSE(db().inTransaction());
        // The other appointment of the slot is not held.
        EXPECT_NO_THROW(A::verificaTravamento(db(), bia));
        t.rollback();
    }
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT OBS FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :C"),
        { { QStringLiteral("C"), ana.codigoEmpregado } })
                    .toString()
                    .isEmpty());
    EXPECT_NO_THROW(A::verificaTravamento(db(), ana));
}
