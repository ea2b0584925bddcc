// Exam deletion and code substitution against a copy of the database: where
// a code is in use, both stages of the substitution with the rows whose
// owner already holds the destination exam, the records left for repair,
// and a failing first stage that leaves every table as it was.
#include "catalogues/SubstituicaoExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Each builder puts the exam code into one table that can refer to it, so a test decides exactly
// where a code is in use and then reads the tables back with conta().
class Substituicao : public zktest::DbTest {
protected:
    // A query that finds no row gives an invalid value and so 0. The checks on VALOR expect
    // amounts other than zero, so a missing row cannot pass for the right one.
    int conta(const QString& sql) { return value(db(), sql).toInt(); }
    // Company and risk are fixed, so the agent's number alone tells one owner from another.
    void agente(int agente, const char* exame)
    {
        exec(db(),
            QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) "
                           "VALUES (1, 'Q', :A, :X)"),
            { { QStringLiteral("A"), agente }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    void escopo(int grupo, const char* exame)
    {
        exec(db(), QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME) VALUES (:G, :X)"),
            { { QStringLiteral("G"), grupo }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    // The owner of an item is the company, contract and service together. The value tells two
    // items of one owner apart after a substitution.
    void item(int empresa, int contrato, const char* servico, const char* exame, double valor = 10)
    {
        const zk::data::Params k = { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), contrato } };
        // The contract and its client are made on first use only. The second item of contract 5
        // finds them there and adds just its own row.
        if (!value(db(), QStringLiteral("SELECT 1 FROM CONTRATO WHERE ID_EMPRESA = :E AND ID_CONTRATO = :C"), k)
                 .isValid()) {
            const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", QStringLiteral("CONTRATANTE") } });
            exec(db(),
                QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (:E, :C, :K)"),
                { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), contrato }, { QStringLiteral("K"), cli } });
        }
        exec(db(),
            QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) "
                           "VALUES (:E, :C, :S, :X, :V)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), contrato },
                { QStringLiteral("S"), QString::fromLatin1(servico) },
                { QStringLiteral("X"), QString::fromLatin1(exame) }, { QStringLiteral("V"), valor } });
    }
    void padrao(int empresa, const char* exame)
    {
        exec(db(), QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (:E, :X)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    // The date is fixed because the list of records left for repair must give it back as
    // dataExame.
    void exameFicha(int ficha, const char* exame)
    {
        exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) "
                           "VALUES (:F, :X, '2024-03-01')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    // An appointment with the exam; the price of the exam for a one-off
    // client; a value altered on a walk-in record.
    void agendamento(const char* exame)
    {
        // Each call makes its own client and employee, so appointments never share an owner.
        const int cli = zktest::makeClient(db());
        exec(db(),
            QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO, "
                           "CODIGO_TIPO_EXAME) VALUES (1, '2025-05-02 08:00', :C, :E, :X)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("E"), zktest::makeEmployee(db(), cli) },
                { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    void precoAvulso(int avulso, const char* exame, double valor = 10)
    {
        exec(db(),
            QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (:A, :X, :V)"),
            { { QStringLiteral("A"), avulso }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("V"), valor } });
    }
    void valorAvulso(int ficha, const char* exame, double valor = 10)
    {
        // Client and employee are copied from the record, so the record must exist first. With an
        // unknown number the SELECT finds nothing and no row is inserted, without an error.
        exec(db(),
            QStringLiteral("INSERT INTO AVULSO_VALORES (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_EXAME, VALOR) SELECT "
                           "ID_CLIENTE, ID_EMPREGADO, ID_FICHA, :X, :V FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("V"), valor } });
    }
    // Returns the number of a new record with a client of its own. The employee is RITA in each of
    // them, so records are told apart by the company name.
    int ficha(const char* nome)
    {
        const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", QString::fromLatin1(nome) } });
        const int emp = zktest::makeEmployee(db(), cli, { { "NOME", QStringLiteral("RITA") } });
        return zktest::makeRecord(db(), emp);
    }
};

TEST_F(Substituicao, EachPlaceOfUseIsAnsweredOnItsOwn)
{
    using U = SubstituicaoExames::Usos;
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        // Pointer to the one flag of Usos that this case must turn on; the other seven have to
        // stay false.
        bool U::*lugar;
    };
    // The lambdas only run inside the loop below, after the tables are emptied, so building this
    // list writes nothing.
    const QList<Caso> casos = {
        { "agente", [&] { agente(1, "HEM"); }, &U::agentes },
        { "padrão", [&] { padrao(1, "HEM"); }, &U::examesPadrao },
        { "formatação", [&] { escopo(1, "HEM"); }, &U::formatacao },
        { "contrato", [&] { item(2, 1, "S1", "HEM"); }, &U::itensContratos },
        { "ficha", [&] { exameFicha(ficha("ACME"), "HEM"); }, &U::fichas },
        { "agendamento", [&] { agendamento("HEM"); }, &U::agendamentos },
        { "tabela de preços avulso", [&] { precoAvulso(3, "HEM"); }, &U::tabelaPrecoAvulso },
        { "valores avulso", [&] { valorAvulso(ficha("ACME"), "HEM"); }, &U::valoresAvulso },
    };
    const auto lugares = { &U::agentes, &U::examesPadrao, &U::formatacao, &U::itensContratos, &U::fichas,
        &U::agendamentos, &U::tabelaPrecoAvulso, &U::valoresAvulso };
    for (const Caso& c : casos) {
        // Emptying the eight tables first keeps the row of the previous case from turning on a
        // second flag.
        for (const char* t : { "AGENTE_EXAMES", "EXAMES_PADRAO", "ESCOPO_EXAMES", "CONTRATOS_SERV_ITENS",
                 "FICHA_MEDICA_EXAMES", "AGENDAMENTO", "AVULSO_TABELA_PRECO", "AVULSO_VALORES" })
            exec(db(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        c.prepara();
        const U u = SubstituicaoExames::usos(db(), QStringLiteral("HEM"), 1);
        // Compares pointers to members: the expected value is true for the case's own flag and
        // false for the rest, so a place reported under the wrong name fails as well.
        for (bool U::*l : lugares)
            EXPECT_EQ(u.*l, l == c.lugar) << c.nome;
        // The delete itself refuses with the alert's text, the exam kept.
        try {
            // Must throw for each of the eight places, with the same text that textoUsos() builds
            // from the flags just read.
            SubstituicaoExames::elimina(db(), 1, QStringLiteral("HEM"));
            ADD_FAILURE() << c.nome << ": deleted";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), SubstituicaoExames::textoUsos(u)) << c.nome;
        }
    }
    // The default list of another own company does not count.
    exec(db(), QStringLiteral("DELETE FROM AVULSO_VALORES"));
    // Company 2 gets the exam while usos() is asked for company 1. The row left by the last case
    // was deleted just above, so nothing else can answer.
    padrao(2, "HEM");
    EXPECT_FALSE(SubstituicaoExames::usos(db(), QStringLiteral("HEM"), 1).algum());
}

// Where the owner has only OLD, the row takes the new code. Where it has both, the OLD row goes
// and the NEW one stays untouched, since changing it would leave the owner with the exam twice.
TEST_F(Substituicao, FirstStageKeepsOneRowWhereTheOwnerAlreadyHoldsTheDestination)
{
    agente(1, "OLD");
    agente(1, "NEW"); // this agent holds both
    agente(2, "OLD");
    escopo(10, "OLD");
    escopo(10, "NEW");
    escopo(11, "OLD");
    // The values 30 and 40 differ so that the surviving row can be recognised.
    item(1, 5, "S1", "OLD", 30);
    item(1, 5, "S1", "NEW", 40); // this contract service holds both
    item(1, 5, "S2", "OLD");
    item(2, 7, "S1", "OLD");
    item(2, 7, "S1", "NEW", 50); // another company's contract, likewise
    padrao(1, "OLD");
    padrao(1, "NEW");
    // Another company's default list. Unlike usos(), which looks at one company's list, the
    // substitution covers this one too.
    padrao(2, "OLD");
    SubstituicaoExames::primeiraEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW"));
    // Each text holds a table and its code column, and the format completes it into a full
    // condition such as "CODIGO = 'OLD'".
    for (const char* t : { "AGENTE_EXAMES WHERE ID_EXAME", "ESCOPO_EXAMES WHERE ID_EXAME",
             "CONTRATOS_SERV_ITENS WHERE CODIGO", "EXAMES_PADRAO WHERE CODIGO" })
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 = 'OLD'").arg(QString::fromLatin1(t))), 0) << t;
    // Agent 1 keeps its NEW row and agent 2's row is changed, which makes two. Groups 10 and 11
    // and companies 1 and 2 come to two in the same way.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EXAME = 'NEW'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_EXAME = 'NEW'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EXAMES_PADRAO WHERE CODIGO = 'NEW'")), 2);
    // The destination item stays as it was; the origin item of another service moves.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTRATOS_SERV_ITENS WHERE CODIGO = 'NEW'")), 3);
    // A result of 30 would mean that the origin's price had replaced the one already agreed for
    // the destination.
    EXPECT_EQ(conta(QStringLiteral("SELECT VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = 1 AND ID_CONTRATO = 5 "
                                   "AND ID_SERVICO = 'S1'")),
        40);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = 2 AND ID_CONTRATO = 7")), 50);
}

TEST_F(Substituicao, AlertNamesAppointmentsAndOneOffPrices)
{
    // Only the flags are filled in and no table is read: the text depends on nothing else.
    SubstituicaoExames::Usos u;
    u.agendamentos = u.valoresAvulso = true;
    const QString t = SubstituicaoExames::textoUsos(u);
    // The line breaks on both sides make the check cover a whole line, so "Agendamentos: Sim"
    // cannot match as part of a longer one.
    EXPECT_TRUE(t.contains(QStringLiteral("\nAgendamentos: Sim\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nTabela de Preços de Avulsos: Não\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nValores Alterados de Avulsos: Sim\n")));
}

// The appointments and the one-off prices take the destination code too, so
// that the second "Elimina" finds the exam unused.
TEST_F(Substituicao, AppointmentsAndOneOffPricesAreSubstituted)
{
    agendamento("OLD");
    precoAvulso(3, "OLD", 30);
    precoAvulso(3, "NEW", 40); // this one-off client holds both
    precoAvulso(4, "OLD");
    const int a = ficha("ACME");
    exameFicha(a, "OLD");
    // The altered value hangs on the same record as the exam, and its 12 has to survive the change
    // of code.
    valorAvulso(a, "OLD", 12);
    SubstituicaoExames::primeiraEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW"));
    // An empty list means that no record was left for repair, so the second stage went through.
    EXPECT_TRUE(SubstituicaoExames::segundaEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW")).isEmpty());
    EXPECT_FALSE(SubstituicaoExames::usos(db(), QStringLiteral("OLD"), 1).algum());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE CODIGO_TIPO_EXAME = 'NEW'")), 1);
    // Client 3 held both codes and keeps the 40 of its NEW row, not the 30 of OLD.
    EXPECT_EQ(conta(QStringLiteral("SELECT VALOR FROM AVULSO_TABELA_PRECO WHERE ID_CLIENTE_AVULSO = 3")), 40);
    // One row for client 3, where two became one, and one for client 4, whose row was changed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AVULSO_TABELA_PRECO WHERE ID_EXAME = 'NEW'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT VALOR FROM AVULSO_VALORES WHERE ID_EXAME = 'NEW'")), 12);
    // Fails the test by throwing if any use of OLD is still found.
    SubstituicaoExames::elimina(db(), 1, QStringLiteral("OLD"));
}

// The second stage is all or nothing: a single record that holds both exams keeps the others from
// moving too.
TEST_F(Substituicao, RecordsMoveUnlessOneHoldsBothExams)
{
    const int a = ficha("ACME");
    const int b = ficha("BETA");
    exameFicha(a, "OLD");
    exameFicha(b, "OLD");
    exameFicha(b, "NEW");
    const auto lista = SubstituicaoExames::segundaEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW"));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].idFicha, b);
    EXPECT_EQ(lista[0].razaoSocial, QStringLiteral("BETA"));
    EXPECT_EQ(lista[0].nome, QStringLiteral("RITA"));
    EXPECT_EQ(lista[0].dataExame, QDate(2024, 3, 1));
    // Both records still carry OLD, even the first, which had no conflict of its own.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = 'OLD'")), 2);

    // Repaired by hand: now every record moves.
    exec(db(), QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = 'OLD'"),
        { { QStringLiteral("F"), b } });
    EXPECT_TRUE(SubstituicaoExames::segundaEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW")).isEmpty());
    // The first record was changed now; the second already had its NEW row before the repair.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = 'NEW'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = 'OLD'")), 0);
}

TEST_F(Substituicao, AFailingFirstStageChangesNothing)
{
    agente(1, "OLD");
    escopo(10, "OLD");
    // The service has no NEW item, so this row must be updated rather than dropped, and an update
    // is what fires the trigger below.
    item(1, 5, "S1", "OLD");
    exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    // Firebird raises the exception before any update of a contract item, which makes the first
    // stage fail part of the way through its tables.
    exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_ITENS FOR CONTRATOS_SERV_ITENS BEFORE UPDATE AS "
                       "BEGIN EXCEPTION ZK_TESTE; END"));
    EXPECT_THROW(SubstituicaoExames::primeiraEtapa(db(), QStringLiteral("OLD"), QStringLiteral("NEW")), zk::Error);
    // Whatever the stage had written to the other tables before the trigger fired must be rolled
    // back with it, so each OLD row is still there.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EXAME = 'OLD'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_EXAME = 'OLD'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTRATOS_SERV_ITENS WHERE CODIGO = 'OLD'")), 1);
}

} // namespace
