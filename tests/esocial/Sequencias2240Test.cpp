// The update sequences: the save's checks, the sequence and its employees
// in one unit of work, and the deletion of the sequence's own events.

#include "esocial/Sequencias2240.h"

#include "CenarioESocial.h"
#include "esocial/GeraS2240.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::value;

namespace {

// Each test works on the scenario kept in s and takes its client and employee ids from there, so
// the expected employee lists are built from the same values that were saved.
class Sequencias2240 : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the scenario is then built through db().
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }
    // Gives a sequence that passes the date and description checks. It sets no id, so every save
    // of a fresh nova() adds another sequence, which the deletion test uses to get two.
    eSocial::Sequencia2240 nova()
    {
        eSocial::Sequencia2240 q;
        q.data = QDate(2026, 4, 1);
        q.detalhada = QStringLiteral("Nova prensa no setor.");
        return q;
    }
    int conta(const QString& sql) { return value(db(), sql).toInt(); }
    zktest::CenarioESocial s;
};

// Each case breaks one condition and keeps the other two valid, so the message caught belongs to
// that check alone.
TEST_F(Sequencias2240, SaveChecksInOrder)
{
    struct Caso {
        QDate data;
        QString detalhada;
        QList<int> empregados;
        const char* mensagem;
    };
    const QList<int> um { s.empregado };
    const QList<Caso> casos {
        { QDate(), QStringLiteral("x"), um, "Favor informar a data da atualização." },
        { QDate(2026, 4, 1), QStringLiteral("  "), um, "Informe a descrição detalhada da atualização !!!" },
        { QDate(2026, 4, 1), QStringLiteral("x"), {}, "Selecione pelo menos um empregado para a atualização." },
    };
    for (const Caso& k : casos) {
        eSocial::Sequencia2240 q;
        q.data = k.data;
        q.detalhada = k.detalhada;
        try {
            eSocial::gravaSequencia(db(), s.cliente, q, k.empregados);
            // Reached only when the save returned without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << k.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(k.mensagem));
        }
    }
    // A refused save must leave no row behind, whichever check stopped it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240")), 0);
}

TEST_F(Sequencias2240, ASequenceAndItsEmployeesAreSavedTogether)
{
    const int outro = zktest::makeEmployee(db(), s.cliente);
    const int id = eSocial::gravaSequencia(db(), s.cliente, nova(), { s.empregado, outro });
    auto lista = eSocial::sequenciasAtualizacao(db(), s.cliente);
    ASSERT_EQ(lista.size(), 1);
    // nova() leaves descricao unset, so this text does not come from the test's own input.
    EXPECT_EQ(lista[0].descricao, eSocial::kAtualizacaoAmbiente);
    EXPECT_EQ(eSocial::empregadosDaSequencia(db(), id), (QList<int> { s.empregado, outro }));

    // An employee row the database refuses: neither the changed sequence nor
    // its new employees stay.
    exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    // Only employee 424242 is refused. The list below pairs it with outro, which the trigger lets
    // through, so a good row and a refused one meet in the same save.
    exec(db(),
        QStringLiteral("CREATE TRIGGER T_FALHA FOR SEQUENCIA_2240_EMPREGADOS BEFORE INSERT AS BEGIN "
                       "IF (NEW.ID_EMPREGADO = 424242) THEN EXCEPTION E_TESTE; END"));
    // Starting from the stored row keeps its id, which makes the next save a change and not a new
    // sequence. The state is loaded just before that save, so it matches the database and the
    // trigger is what fails.
    eSocial::Sequencia2240 q = lista[0];
    q.detalhada = QStringLiteral("Alterada");
    EXPECT_THROW(eSocial::gravaSequencia(db(), s.cliente, q, { outro, 424242 }, eSocial::carregaSequencia(db(), id)),
        zk::DbError);
    lista = eSocial::sequenciasAtualizacao(db(), s.cliente);
    EXPECT_EQ(lista[0].detalhada, u"Nova prensa no setor.");
    // The save would have replaced the first employee and kept outro; the old pair in its old
    // order shows that the removal was undone too.
    EXPECT_EQ(eSocial::empregadosDaSequencia(db(), id), (QList<int> { s.empregado, outro }));

    // The same failure on a new sequence: the count stays at 1, so the sequence row does not
    // outlive its refused employee.
    EXPECT_THROW(eSocial::gravaSequencia(db(), s.cliente, nova(), { 424242 }), zk::Error);
    EXPECT_EQ(eSocial::sequenciasAtualizacao(db(), s.cliente).size(), 1);
}

TEST_F(Sequencias2240, DeletionRemovesOnlyItsOwnEventsNotYetAccepted)
{
    const int primeira = eSocial::gravaSequencia(db(), s.cliente, nova(), { s.empregado });
    const int segunda = eSocial::gravaSequencia(db(), s.cliente, nova(), { s.empregado });
    struct Linha {
        int sequencia;
        const char* status;
        bool fica;
    };
    // Deleting primeira takes only its REJEITADO event. Its AUTORIZADO event and the one with no
    // status stay, and so does the REJEITADO event of segunda, which shows that status alone does
    // not decide.
    const Linha linhas[] = { { primeira, "REJEITADO", false }, { primeira, "AUTORIZADO", true },
        { primeira, nullptr, true }, { segunda, "REJEITADO", true } };
    // Filled in the order of linhas, so position i in both lists means the same event when the
    // rows are counted.
    QList<int> ids;
    for (const Linha& l : linhas) {
        const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
        ids << id;
        // A null status is bound as a typed null QVariant, which reaches the column as SQL NULL
        // and not as an empty text.
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("SEQUENCIA_CODIGO"), l.sequencia },
                { QStringLiteral("SEQUENCIA_DESCRICAO"), eSocial::kAtualizacaoAmbiente },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"),
                    l.status ? QVariant(QString::fromLatin1(l.status)) : QVariant(QMetaType(QMetaType::QString)) } });
    }
    eSocial::eliminaSequencia(db(), s.cliente, primeira);
    for (size_t i = 0; i < std::size(linhas); ++i)
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = %1").arg(ids[int(i)])),
            linhas[i].fica ? 1 : 0)
            << i;
    EXPECT_EQ(eSocial::sequenciasAtualizacao(db(), s.cliente).size(), 1);
    // The employee rows of the deleted sequence go with it, while those of segunda are untouched.
    EXPECT_TRUE(eSocial::empregadosDaSequencia(db(), primeira).isEmpty());
    EXPECT_EQ(eSocial::empregadosDaSequencia(db(), segunda), QList<int> { s.empregado });
}

} // namespace
