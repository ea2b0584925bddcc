// The health-plan patients' rules over a copy of the delivered database:
// every save and delete writes exactly one audit row inside its own
// transaction, a new patient's row carries its id from the start, and the
// delete takes the attendances and their exams with it.
#include "contracts/Pacientes.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace P = Pacientes;
namespace Sql = zk::data::Sql;

namespace {

// Audit counts in these tests are absolute, so each test relies on OPERADORES_ACESSO being empty
// when it starts.
class PacientesTest : public zktest::DbTest {
protected:
    int auditorias() { return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO")).toInt(); }
    // The highest ID_ACESSO stands for the newest row. Callers read the result by column position,
    // so reordering the SELECT breaks their expectations. front() needs a row to exist, so call
    // this only after a save or delete has been audited.
    QSqlRecord ultimaAuditoria()
    {
        return Sql::rows(db(),
            QStringLiteral("SELECT ID_MODULO, ID_TIPO_ACESSO, DADOS_ID_PACIENTE, DADOS_NOME_PACIENTE, "
                           "DADOS_MAEPACIENTE, DADOS_DATA_NASC, DADOSANT_NOMEPACIENTE, DADOSANT_DATA_NASC, ID_OPERADOR "
                           "FROM OPERADORES_ACESSO ORDER BY ID_ACESSO DESC ROWS 1"))
            .front();
    }
    // Inserts through the same salva the tests exercise, so each call also adds one audit row.
    // Operator 7, mother MARIA and birth date 17/05/1980 reappear in the audit expectations;
    // change them together.
    int novo(const QString& nome, const QString& mae = QStringLiteral("MARIA"))
    {
        P::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), nome }, { QStringLiteral("MAE"), mae },
            { QStringLiteral("DATA_NASCIMENTO"), QDate(1980, 5, 17) } };
        e.idOperador = 7;
        return P::salva(db(), e, true);
    }
};

} // namespace

TEST_F(PacientesTest, InclusaoEAlteracaoAuditadasComOIdDoPaciente)
{
    // Another patient's id taken by the generator before: the new one's id
    // is its own, in the row and in its audit line alike.
    Sql::nextId(db(), QStringLiteral("CODIGO_CONVENIO_PACIENTE"));
    const int id = novo(QStringLiteral("JOAO DA SILVA"));
    // Stops the test here on failure, because the later checks and the second save all depend on
    // this id.
    ASSERT_GT(id, 1);
    EXPECT_EQ(auditorias(), 1);
    QSqlRecord a = ultimaAuditoria();
    EXPECT_EQ(a.value(0).toInt(), 100);
    // The access type tells the operations apart: 1 for this insertion, 2 for the change below and
    // 3 for a deletion.
    EXPECT_EQ(a.value(1).toInt(), 1);
    EXPECT_EQ(a.value(2).toInt(), id);
    EXPECT_EQ(a.value(3).toString(), QStringLiteral("JOAO DA SILVA"));
    // The audit row keeps the birth date as text with a two-digit year, so 1980-05-17 reads
    // 17/05/80.
    EXPECT_EQ(a.value(5).toString(), QStringLiteral("17/05/80"));
    EXPECT_EQ(a.value(8).toInt(), 7);
    // NR_PASTA was never supplied, yet the insertion fills it with the patient's own id.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT NR_PASTA FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :I"),
                  { { QStringLiteral("I"), id } })
                  .toInt(),
        id);

    P::Entrada e;
    // carregados holds the row as read and campos begins as a copy of it, so only the two fields
    // edited below differ.
    e.carregados
        = zk::data::loadRow(db(), QStringLiteral("CONVENIOS_PACIENTE"), { { QStringLiteral("ID_PACIENTE"), id } });
    e.campos = e.carregados;
    e.campos[QStringLiteral("NOME_PACIENTE")] = QStringLiteral("JOAO DA SILVA SANTOS");
    e.campos[QStringLiteral("DATA_NASCIMENTO")] = QVariant();
    // These earlier values, in the order name, mother and birth date, feed the DADOSANT columns
    // checked below.
    e.anterior = { QStringLiteral("JOAO DA SILVA"), QStringLiteral("MARIA"), QDate(1980, 5, 17) };
    EXPECT_EQ(P::salva(db(), e, false), id);
    EXPECT_EQ(auditorias(), 2);
    a = ultimaAuditoria();
    EXPECT_EQ(a.value(1).toInt(), 2);
    EXPECT_EQ(a.value(3).toString(), QStringLiteral("JOAO DA SILVA SANTOS"));
    // Clearing the date leaves the new-value column empty while the previous-value column still
    // shows 17/05/80.
    EXPECT_TRUE(a.value(5).toString().isEmpty());
    EXPECT_EQ(a.value(6).toString(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(a.value(7).toString(), QStringLiteral("17/05/80"));
}

// A save that fails after its audit line, or meets another desk's change,
// leaves neither the row nor the line.
TEST_F(PacientesTest, FalhaDaGravacaoDesfazAAuditoria)
{
    P::Entrada e;
    // The name is present, so it is the 18-character CPF that makes this save throw.
    e.campos = { { QStringLiteral("NOME_PACIENTE"), QStringLiteral("ANA") },
        { QStringLiteral("CPF"), QStringLiteral("123456789012345678") } };
    EXPECT_THROW(P::salva(db(), e, true), zk::Error);
    EXPECT_EQ(auditorias(), 0);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_PACIENTE")).toInt(), 0);
    // The overlong CPF stays in place, so getting the name message shows that the name is checked
    // before the row is written.
    e.campos.remove(QStringLiteral("NOME_PACIENTE"));
    try {
        P::salva(db(), e, true);
        ADD_FAILURE() << "saved without a name";
    } catch (const zk::ValidationError& v) {
        EXPECT_EQ(v.message(), QStringLiteral("Nome do paciente não informado"));
    }

    const int id = novo(QStringLiteral("BEATRIZ"));
    P::Entrada alt;
    alt.carregados
        = zk::data::loadRow(db(), QStringLiteral("CONVENIOS_PACIENTE"), { { QStringLiteral("ID_PACIENTE"), id } });
    alt.campos = alt.carregados;
    // Changes MAE behind the copy already loaded. The save below edits nothing itself, yet must
    // still be refused because its loaded values no longer match the row. This direct UPDATE
    // writes no audit row, so the final count of 1 is the insertion of BEATRIZ.
    Sql::exec(db(), QStringLiteral("UPDATE CONVENIOS_PACIENTE SET MAE = 'OUTRA' WHERE ID_PACIENTE = :I"),
        { { QStringLiteral("I"), id } });
    EXPECT_THROW(P::salva(db(), alt, false), zk::ConflictError);
    EXPECT_EQ(auditorias(), 1);
}

TEST_F(PacientesTest, EliminacaoLevaAtendimentosEExamesComUmaAuditoria)
{
    const int id = novo(QStringLiteral("CARLOS"));
    const int outro = novo(QStringLiteral("DANIEL"));
    // Both patients get one attendance and one exam, with the patient's id reused as the row keys
    // so the two sets stay distinct.
    for (int p : { id, outro }) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS_MOVIMENTACAO (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTACAO, "
                           "DATA_MOVIMENTO) VALUES (:P, 1, :P, CURRENT_TIMESTAMP)"),
            { { QStringLiteral("P"), p } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS_MOV_EXAMES (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTO, ID_EXAME, "
                           "ID_CODIGO) VALUES (:P, 1, :P, 1, :P)"),
            { { QStringLiteral("P"), p } });
    }
    try {
        // The last argument says whether the operator may delete. The refusal leaves the count at
        // 2, one for each insertion.
        P::elimina(db(), id, 7, false);
        ADD_FAILURE() << "deleted without the right";
    } catch (const zk::ValidationError& v) {
        EXPECT_EQ(v.message(), QStringLiteral("Acesso Negado. Rotina não autorizada."));
    }
    EXPECT_EQ(auditorias(), 2);
    P::elimina(db(), id, 7, true);
    EXPECT_EQ(auditorias(), 3);
    const QSqlRecord a = ultimaAuditoria();
    EXPECT_EQ(a.value(1).toInt(), 3);
    EXPECT_EQ(a.value(2).toInt(), id);
    EXPECT_EQ(a.value(4).toString(), QStringLiteral("MARIA"));
    EXPECT_EQ(a.value(7).toString(), QStringLiteral("17/05/80"));
    // LIST joins the ids of all remaining rows with commas, so equality with the single id proves
    // both that the deleted patient's rows are gone and that the other patient's one row survived.
    // The table name is spliced into the text because SQL cannot bind it as a parameter.
    const auto restantes = [this](const char* tabela) {
        return Sql::value(db(), QStringLiteral("SELECT LIST(ID_PACIENTE) FROM %1").arg(QString::fromLatin1(tabela)))
            .toString();
    };
    EXPECT_EQ(restantes("CONVENIOS_PACIENTE"), QString::number(outro));
    EXPECT_EQ(restantes("CONVENIOS_MOVIMENTACAO"), QString::number(outro));
    EXPECT_EQ(restantes("CONVENIOS_MOV_EXAMES"), QString::number(outro));
}

TEST_F(PacientesTest, AvisoDeNomeRepetidoEIdade)
{
    novo(QStringLiteral("ELISA"));
    novo(QStringLiteral("FABIO"));
    const QString troca = QStringLiteral("Você está tentando alterar este nome de paciente para um já existente.\n"
                                         "Nome Origem: FABIO\nNome Destino: ELISA");
    // An empty aviso means no warning. The last case keeps FABIO as FABIO: the name exists, but
    // only as the patient's own, so it is not a duplicate.
    const struct {
        const char* nome;
        bool incluindo;
        const char* anterior;
        QString aviso;
    } casos[] = {
        { "ELISA", true, "", QStringLiteral("Empregado já cadastrado.") },
        { "GABRIEL", true, "", {} },
        { "", true, "", {} },
        { "ELISA", false, "FABIO", troca },
        { "FABIO", false, "FABIO", {} },
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            P::avisoNomeDuplicado(db(), QString::fromLatin1(c.nome), c.incluindo, QString::fromLatin1(c.anterior)),
            c.aviso)
            << c.nome << c.incluindo;
    // A fixed reference date keeps the ages independent of the day the test runs.
    const QDate hoje(2026, 3, 10);
    EXPECT_EQ(P::idade(QDate(), hoje), QString());
    // Nine months old: under one full year the text is empty, the same as for a missing date.
    EXPECT_EQ(P::idade(QDate(2025, 6, 1), hoje), QString());
    // The birthday itself completes the year, and one year takes the singular.
    EXPECT_EQ(P::idade(QDate(2025, 3, 10), hoje), QStringLiteral("1 ano."));
    // Born on 11 March, one day after the reference day, so the 46th year is not yet complete and
    // the result is 45.
    EXPECT_EQ(P::idade(QDate(1980, 3, 11), hoje), QStringLiteral("45 anos."));
}
