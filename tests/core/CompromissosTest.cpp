// Today's planning of the operator against a real database: the rows of the
// operator's staff record for the day, not done, by start.
#include "core/Compromissos.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QStringList>

namespace Sql = zk::data::Sql;

namespace {

// Fills PLANEJAMENTO with one row per reason to be listed or left out, and compares what
// Compromissos::DoDia returns for one operator and day. The operator is not stored in the planning
// rows: company, department and staff code are, so the lookup passes through OPERADORES and
// FUNCIONARIOS. SetUp creates that chain for operator 7, and operator 8 without a staff record.
class CompromissosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // Operator 7 is staff member 5 of department 903.
        Sql::exec(
            db(), QStringLiteral("INSERT INTO EMPRESA_FUNCAO (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 901, 'X')"));
        Sql::exec(db(), QStringLiteral("INSERT INTO SETORES (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 903, 'X')"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                           "VALUES (1, 5, 'ANA', 901, 903)"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME) "
                           "VALUES (7, 1, 5, 'ANA')"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, ID_FUNCIONARIO, NOME) "
                           "VALUES (8, 1, NULL, 'SEM FICHA')"));
    }
    // The defaults are the keys of operator 7's staff record. The column ID_USUARIO receives the
    // staff code 5 here, not the operator's 7.
    void planeja(const QString& nota, const QDateTime& inicio, const QDateTime& fim, const QVariant& realizado,
        int empresa = 1, int departamento = 903, int funcionario = 5)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PLANEJAMENTO (ID_EMPRESA, ID_DEPARTAMENTO, ID_USUARIO, DATA_INICIAL, "
                           "DATA_FINAL, REALIZADO, ANOTACAO) VALUES (:E, :D, :U, :I, :F, :R, :A)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("D"), departamento },
                { QStringLiteral("U"), funcionario }, { QStringLiteral("I"), inicio }, { QStringLiteral("F"), fim },
                { QStringLiteral("R"), realizado }, { QStringLiteral("A"), nota } });
    }
    const QDate dia { 2027, 4, 14 };
    // A time on the test's day, moved by `dias`: as(9, 0, 0, -1) is 13 April 2027 at 09:00.
    QDateTime as(int h, int m, int s = 0, int dias = 0) const { return QDateTime(dia.addDays(dias), QTime(h, m, s)); }
};

TEST_F(CompromissosTest, TheOperatorsAppointmentsOfTheDayNotDoneByStart)
{
    // 158 characters in all, 8 of them before the x's, to show the cut at 100.
    const QString longa = QStringLiteral("REUNIÃO ") + QString(150, u'x');
    planeja(QStringLiteral("TARDE"), as(14, 0), as(15, 30), QVariant()); // never marked: not done
    planeja(longa, as(8, 0), as(9, 0), QStringLiteral("N"));
    planeja(QStringLiteral("FEITO"), as(10, 0), as(11, 0), QStringLiteral("S"));
    planeja(QStringLiteral("NOITE"), as(23, 30), as(23, 59, 30), QStringLiteral("N"));
    planeja(QStringLiteral("ONTEM"), as(9, 0, 0, -1), as(10, 0, 0, -1), QStringLiteral("N"));
    // Starts on the day but ends on the next one, and is not listed.
    planeja(QStringLiteral("ATÉ AMANHÃ"), as(18, 0), as(8, 0, 0, 1), QStringLiteral("N"));
    // This row and the next two each differ from the operator's keys in one part: the company, the
    // department or the person.
    planeja(QStringLiteral("OUTRA EMPRESA"), as(9, 0), as(9, 30), QStringLiteral("N"), 2);
    planeja(QStringLiteral("OUTRO SETOR"), as(9, 0), as(9, 30), QStringLiteral("N"), 1, 904);
    planeja(QStringLiteral("OUTRA PESSOA"), as(9, 0), as(9, 30), QStringLiteral("N"), 1, 903, 6);

    const auto lista = Compromissos::DoDia(db(), 1, 7, dia);
    QStringList vistos;
    for (const auto& c : lista)
        vistos << c.descricao.left(8) + u'@' + c.inicio.toString(QStringLiteral("hh:mm")) + u'-'
                + c.fim.toString(QStringLiteral("hh:mm"));
    // Sorted by start, although TARDE was inserted first. The descriptions were cut to 8
    // characters, which keeps the blank after REUNIÃO.
    EXPECT_EQ(vistos.join(u' ').toStdString(), "REUNIÃO @08:00-09:00 TARDE@14:00-15:30 NOITE@23:30-23:59");
    // Stops here on an empty list, which has no front() to read.
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista.front().descricao, longa.left(100));

    // No staff record, or another company: nothing.
    EXPECT_TRUE(Compromissos::DoDia(db(), 1, 8, dia).isEmpty());
    // Company 2 does have a row for department 903 and person 5 on this day, yet operator 7
    // belongs to company 1.
    EXPECT_TRUE(Compromissos::DoDia(db(), 2, 7, dia).isEmpty());
}

} // namespace
