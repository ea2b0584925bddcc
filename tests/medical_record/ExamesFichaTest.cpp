// A record's exams as the editor lists and checks them, over a real
// database: one grid row per exam code, the result texts, the totals, the
// summary line, and the removal of duplicate pending rows.
#include "medical_record/ExamesFicha.h"

#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Gives each test its own client, employee and periodic record, plus four priced exam types. The
// record starts without exams; the tests add rows through exame().
class ExamesFichaTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        // The base class must run first, because the next line already uses dm.
        zktest::DmTest::SetUp();
        auto& c = dm->dbTolvane();
        cliente = zktest::makeClient(c);
        empregado = zktest::makeEmployee(c, cliente);
        // The clinical exam's price of 50 comes back in the totals as 5000 centavos.
        ficha = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "VALOR_EXAME_CLINICO", 50 } });
        dm->cliente().seleciona(cliente);
        // The session's company must be the one the exam types below are stored under, ID_EMPRESA
        // 1.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        // The prices make a wrong total easy to trace: AUD and ECG add up to 70, while HEM would
        // raise that to 82 and RXT to 150 if they were counted by mistake.
        for (const auto& [cod, desc, valor] :
            { std::tuple { "AUD", "AUDIOMETRIA", 30 }, std::tuple { "ECG", "ELETROCARDIOGRAMA", 40 },
                std::tuple { "HEM", "HEMOGRAMA", 12 }, std::tuple { "RXT", "RAIO X DE TORAX", 80 } })
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, VALOR) "
                               "VALUES (1, 'COMPLEMENT', :C, :D, '', :V)"),
                { { QStringLiteral("C"), QString::fromLatin1(cod) }, { QStringLiteral("D"), QString::fromLatin1(desc) },
                    { QStringLiteral("V"), valor } });
    }
    // Writes a row straight to the table, so a test can build states such as duplicates. A result
    // or date left out is bound as a typed null, which keeps null distinct from the blank text
    // that some tests store.
    void exame(const char* cod, const QDate& marcacao, const QVariant& resultado, const QVariant& dataResultado = {})
    {
        Sql::exec(dm->dbTolvane(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                           "DATA_RESULTADO) VALUES (:F, :X, :M, :R, :DR)"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(cod) },
                { QStringLiteral("M"), QDateTime(marcacao, QTime()) },
                { QStringLiteral("R"), resultado.isValid() ? resultado : QVariant(QMetaType::fromType<QString>()) },
                { QStringLiteral("DR"),
                    dataResultado.isValid() ? QVariant(QDateTime(dataResultado.toDate(), QTime()))
                                            : QVariant(QMetaType::fromType<QDateTime>()) } });
    }
    // Counts the stored rows, not the grid's, since the grid shows one row per code and would hide
    // duplicates.
    int linhas(const char* cod)
    {
        return Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = :X"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(cod) } })
            .toInt();
    }
    int cliente = 0, empregado = 0, ficha = 0;
};

} // namespace

TEST_F(ExamesFichaTest, UmaLinhaPorCodigoComResultadosETotais)
{
    // Two rows of one exam on different dates: the earlier one is shown.
    exame("AUD", QDate(2024, 3, 1), QStringLiteral("N"), QDate(2024, 3, 2));
    // This later row is pending, but the grid shows the earlier one, so AUD must not add to the
    // pending count below.
    exame("AUD", QDate(2024, 3, 5), QVariant());
    exame("RXT", QDate(2024, 3, 1), QStringLiteral("D"));
    exame("ECG", QDate(2024, 3, 1), QStringLiteral(" "));
    exame("HEM", QDate(2024, 3, 1), QStringLiteral("E"));
    const OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), ficha);
    const ExamesFicha::Grade g = ExamesFicha::SelecionaExamesCoplementaresEPadrao(
        dm->sessao(), dm->cliente().id(), dm->Cliente_Avulso_Particular, f);
    // Five rows were stored and four are expected. It is an assertion because the checks below
    // index the rows 0 to 3.
    ASSERT_EQ(g.linhas.size(), 4);
    QStringList ordem;
    for (const auto& l : g.linhas)
        ordem << l.codigo;
    // RXT was stored before ECG, so this order is not the order of insertion.
    EXPECT_EQ(ordem, QStringList({ "AUD", "ECG", "HEM", "RXT" }));
    EXPECT_EQ(g.linhas[0].descResultado, QStringLiteral("Normal"));
    EXPECT_EQ(g.linhas[0].dataSolicitacao, QDate(2024, 3, 1));
    EXPECT_EQ(g.linhas[1].descResultado, QStringLiteral("Pendente"));
    EXPECT_EQ(g.linhas[2].descResultado, QStringLiteral("Externo"));
    // An external exam carries a second text for its outcome, next to "Externo" as its result.
    EXPECT_EQ(g.linhas[2].resultadoExterno, QStringLiteral("Normal"));
    EXPECT_EQ(g.linhas[3].descResultado, QStringLiteral("Não Realizado"));
    // "D" and "E" stay out of the complementary total.
    Moeda soma;
    // The sum is built from the rows' own values first and then compared with a fixed amount, so a
    // total that agrees with wrong row prices still fails.
    for (const auto& l : g.linhas)
        if (l.codigo == QLatin1String("AUD") || l.codigo == QLatin1String("ECG"))
            soma += l.valorReal;
    EXPECT_EQ(g.complementar, soma);
    EXPECT_EQ(soma, Moeda::fromCentavos(7000)) << "the prices of the exam types";
    EXPECT_EQ(g.clinico, Moeda::fromCentavos(5000));
    EXPECT_EQ(g.total(), g.clinico + g.complementar);
    // A blank result is pending, as a null one.
    EXPECT_EQ(g.pendentes, 1);
    // The summary names all the listed exams, even those kept out of the total, in the order of
    // the grid.
    EXPECT_EQ(g.resumo, QStringLiteral("AUDIOMETRIA, ELETROCARDIOGRAMA, HEMOGRAMA, RAIO X DE TORAX"));

    // A second record of the same employee without exams, which also shows that the first record's
    // rows do not leak into it.
    const int vazia = zktest::makeRecord(dm->dbTolvane(), empregado);
    const auto semExames = ExamesFicha::SelecionaExamesCoplementaresEPadrao(dm->sessao(), dm->cliente().id(),
        dm->Cliente_Avulso_Particular,
        OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), vazia));
    EXPECT_TRUE(semExames.vazia);
    // With no exams the summary is a fixed sentence, not an empty text.
    EXPECT_EQ(semExames.resumo, QStringLiteral("AUSÊNCIA DE EXAMES COMPLEMENTARES"));
}

TEST_F(ExamesFichaTest, PendenteEDuplicados)
{
    // "X" and "P" count as pending along with the empty and blank results; the next loop lists the
    // codes that close an exam.
    for (const char* r : { "", " ", "X", "P" })
        EXPECT_TRUE(ExamesFicha::pendente(QString::fromLatin1(r))) << r;
    for (const char* r : { "N", "A", "D", "E", "T" })
        EXPECT_FALSE(ExamesFicha::pendente(QString::fromLatin1(r))) << r;

    auto& c = dm->dbTolvane();
    // Once: nothing to do.
    exame("AUD", QDate(2024, 3, 1), QVariant());
    // The return value tells whether anything was removed, so a single row gives false even though
    // it is pending.
    EXPECT_FALSE(ExamesFicha::DeletaExameDuplicado(c, ficha, QStringLiteral("AUD")));
    EXPECT_EQ(linhas("AUD"), 1);
    // Twice, one with a result date: the pending one goes.
    exame("ECG", QDate(2024, 3, 1), QVariant());
    exame("ECG", QDate(2024, 3, 2), QStringLiteral("N"), QDate(2024, 3, 3));
    // Having a result decides, not the date: the pending row was requested a day earlier and is
    // still the one removed.
    EXPECT_TRUE(ExamesFicha::DeletaExameDuplicado(c, ficha, QStringLiteral("ECG")));
    EXPECT_EQ(linhas("ECG"), 1);
    // The count alone would also pass if the wrong row had been deleted, so this checks that the
    // survivor has its result date.
    EXPECT_FALSE(Sql::value(c,
        QStringLiteral("SELECT DATA_RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = 'ECG'"),
        { { QStringLiteral("F"), ficha } })
                     .isNull());
    // Three, all pending: one remains.
    exame("HEM", QDate(2024, 3, 1), QVariant());
    exame("HEM", QDate(2024, 3, 2), QVariant());
    exame("HEM", QDate(2024, 3, 3), QVariant());
    // One call removes two rows here. With no result to prefer, the test does not fix which of the
    // three stays.
    EXPECT_TRUE(ExamesFicha::DeletaExameDuplicado(c, ficha, QStringLiteral("HEM")));
    EXPECT_EQ(linhas("HEM"), 1);
    // The removal must leave no transaction open on the connection it was given.
    EXPECT_FALSE(c.inTransaction());
}
