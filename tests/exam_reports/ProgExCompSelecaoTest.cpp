// The complementary-exam programming over a real database: which month
// count applies, the limit date, the last record, employees without a record,
// the filters, the prices and the analytic grid.
#include "exam_reports/ProgExCompSelecao.h"
#include "ProximoPeriodicoFixture.h"

#include <gtest/gtest.h>

using namespace proxteste;
namespace G = RelatoriosExames::ProgExComp;

namespace {

// Passed in as the filter's today, so the due dates of employees without a record come out as
// 15/06/2026 whatever the machine's clock says.
const QDate kHoje(2026, 6, 15);

struct Cenario {
    Cliente cli;
    int grupo = 0;
};

// A client of base year 2025 whose group has AUD (6 after admission, 12
// periodic), HEM (only periodic, 6), RXT (only after admission, 3) and GLI
// (lab, 12 and 12); AUD priced 33 by contract, the others by the catalogue.
Cenario cenario(zk::data::Connection& c)
{
    Cenario s;
    s.cli = cliente(c, QStringLiteral("PROGRAMA"));
    escopoteste::anoBase(c, s.cli.id, 2025);
    s.grupo = escopoteste::grupo(c, s.cli.id, s.cli.setor, 2025, QStringLiteral("GRUPO"), { s.cli.funcao });
    // The number after the description is the catalogue price, and a final 1 marks the exam as
    // lab, which the filter test relies on for HEM and GLI.
    tipoExame(c, QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 40);
    tipoExame(c, QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 15, 1);
    tipoExame(c, QStringLiteral("RXT"), QStringLiteral("RX TORAX"), 60);
    tipoExame(c, QStringLiteral("GLI"), QStringLiteral("GLICEMIA"), 9, 1);
    // The two numbers are the months after admission and the periodic months; 0 means the exam is
    // not programmed on that side.
    exameNoGrupo(c, s.grupo, QStringLiteral("AUD"), 6, 12);
    exameNoGrupo(c, s.grupo, QStringLiteral("HEM"), 0, 6);
    exameNoGrupo(c, s.grupo, QStringLiteral("RXT"), 3, 0);
    exameNoGrupo(c, s.grupo, QStringLiteral("GLI"), 12, 12);
    // AUD alone is in the contract, at 33 against 40 in the catalogue, so the price test can tell
    // the two sources apart.
    contrato(c, 801, s.cli.id, QStringLiteral("COMPLEMENT"), { { "AUD", 33 } });
    return s;
}

// A null limite stands for no limit date. The fields not set here keep their defaults, and the
// tests change pendentes, selExame or exame on the returned copy.
G::Filtro filtro(const QDate& limite)
{
    G::Filtro f;
    f.anoBase = 2025;
    f.dataLimite = limite;
    f.hoje = kHoje;
    return f;
}

// Turns the rows into texts such as AUD@10/07/2025, sorted so that comparisons don't depend on row
// order; expected lists must therefore be written in that same text order. An idEmpregado of 0
// takes the rows of every employee.
QStringList exames(const G::Resultado& r, int idEmpregado = 0)
{
    QStringList x;
    for (const auto& l : r.linhas)
        if (idEmpregado == 0 || l.codigoEmpregado == idEmpregado)
            x << l.idExame + QLatin1Char('@') + l.dataVencimento.toString(QStringLiteral("dd/MM/yyyy"));
    x.sort();
    return x;
}

// Finds the employee in the client's list and returns a copy marked as selected. An id that is not
// in the list gives a default Empregado without failing the test.
G::Empregado escolhido(zk::data::Connection& c, const Cliente& k, int idEmpregado)
{
    for (G::Empregado e : G::empregados(c, k.id))
        if (e.idEmpregado == idEmpregado) {
            e.selecionado = true;
            return e;
        }
    return {};
}

} // namespace

class ProgExCompTest : public zktest::DbTest { };

// After an admissional record the months after admission, after a periodic,
// change-of-risk or return record the periodic months; due on or before the
// limit; an exam absent from the record, or with no months, never.
TEST_F(ProgExCompTest, MesesAposAdmissaoOuPeriodicidadeNaDataLimite)
{
    const Cenario s = cenario(db());
    // Every record is dated 10/01/2025. After admission AUD adds 6 months and falls on 10/07/2025,
    // kept by a limit of that day and dropped by 09/07; RXT adds 3 and falls on 10/04/2025; HEM
    // has 0 and never shows. After a periodic record HEM adds 6, AUD and GLI add 12, and RXT is
    // the one left out.
    struct Caso {
        const char* nome;
        const char* tipo;
        QDate limite;
        QStringList esperados;
    } casos[] = {
        { "admissional, limit on AUD's due date", "0", QDate(2025, 7, 10),
            { QStringLiteral("AUD@10/07/2025"), QStringLiteral("RXT@10/04/2025") } },
        { "admissional, limit the day before", "0", QDate(2025, 7, 9), { QStringLiteral("RXT@10/04/2025") } },
        { "admissional, a year on", "0", QDate(2026, 1, 10),
            { QStringLiteral("AUD@10/07/2025"), QStringLiteral("GLI@10/01/2026"), QStringLiteral("RXT@10/04/2025") } },
        { "periodic, a year on", "1", QDate(2026, 1, 10),
            { QStringLiteral("AUD@10/01/2026"), QStringLiteral("GLI@10/01/2026"), QStringLiteral("HEM@10/07/2025") } },
        { "change of risk", "2", QDate(2025, 7, 10), { QStringLiteral("HEM@10/07/2025") } },
        { "return to work", "3", QDate(2025, 7, 10), { QStringLiteral("HEM@10/07/2025") } },
        { "sporadic counts as admission", "6", QDate(2025, 7, 10),
            { QStringLiteral("AUD@10/07/2025"), QStringLiteral("RXT@10/04/2025") } },
        { "no limit date", "1", QDate(), {} },
    };
    int n = 0;
    for (const Caso& k : casos) {
        // A new employee per case keeps the record of one case from becoming the last record of
        // another.
        const int emp = empregado(db(), s.cli, QStringLiteral("EMP %1").arg(++n), QDate(2025, 1, 10));
        const int f = ficha(db(), emp,
            { QString::fromLatin1(k.tipo), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, s.cli);
        for (const char* x : { "AUD", "HEM", "RXT", "GLI" })
            exameNaFicha(db(), f, QString::fromLatin1(x), QDate(2025, 1, 10));
        exameNaFicha(db(), f, QStringLiteral("ACU"), QDate(2025, 1, 10)); // not in the group
        const auto r = G::programa(db(), filtro(k.limite), { escolhido(db(), s.cli, emp) });
        EXPECT_EQ(exames(r), k.esperados) << k.nome;
    }

    // A record holding only AUD programs AUD alone.
    const int emp = empregado(db(), s.cli, QStringLiteral("SO AUD"), QDate(2025, 1, 10));
    const int f
        = ficha(db(), emp, { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, s.cli);
    // The limit of 31/12/2026 is late enough for RXT and GLI too, so their absence can only come
    // from the record not holding them.
    exameNaFicha(db(), f, QStringLiteral("AUD"), QDate(2025, 1, 10));
    EXPECT_EQ(exames(G::programa(db(), filtro(QDate(2026, 12, 31)), { escolhido(db(), s.cli, emp) })),
        QStringList { QStringLiteral("AUD@10/07/2025") });
}

// The last record by exam date and id whatever the order stored, open
// records only when asked; without any record every exam of the group is
// due today, for each employee picked (the employee is part of the key).
TEST_F(ProgExCompTest, UltimaFichaEEmpregadosSemFicha)
{
    const Cenario s = cenario(db());
    const int emp = empregado(db(), s.cli, QStringLiteral("ANA"), QDate(2024, 1, 10));
    // The records are stored newest first: 10/03/2025 (open), 10/01/2025 and 10/01/2024. Picking
    // the last one stored would wrongly give the admissional one. Each holds a different exam, so
    // the exam in the result tells which record was used.
    const int aberta = ficha(db(), emp, { QStringLiteral("1"), QDate(2025, 3, 10), QString() }, s.cli);
    exameNaFicha(db(), aberta, QStringLiteral("HEM"), QDate(2025, 3, 10));
    const int periodica
        = ficha(db(), emp, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, s.cli);
    exameNaFicha(db(), periodica, QStringLiteral("AUD"), QDate(2025, 1, 10));
    const int admissional
        = ficha(db(), emp, { QStringLiteral("0"), QDate(2024, 1, 10), QStringLiteral("A"), QDate(2024, 1, 10) }, s.cli);
    exameNaFicha(db(), admissional, QStringLiteral("RXT"), QDate(2024, 1, 10));

    // With open records left out, the periodic one of 10/01/2025 is the last, and AUD's 12 months
    // lead to 10/01/2026.
    G::Filtro f = filtro(QDate(2026, 12, 31));
    EXPECT_EQ(exames(G::programa(db(), f, { escolhido(db(), s.cli, emp) })),
        QStringList { QStringLiteral("AUD@10/01/2026") });
    // With pendentes on, the open record of 10/03/2025 becomes the last, and HEM's 6 months lead
    // to 10/09/2025.
    f.pendentes = true;
    EXPECT_EQ(exames(G::programa(db(), f, { escolhido(db(), s.cli, emp) })),
        QStringList { QStringLiteral("HEM@10/09/2025") });

    const int semFicha1 = empregado(db(), s.cli, QStringLiteral("NOVO UM"), QDate(2026, 6, 1));
    const int semFicha2 = empregado(db(), s.cli, QStringLiteral("NOVO DOIS"), QDate(2026, 6, 1));
    // HEM and RXT are both here although each has 0 months on one side: without a record the
    // months play no part and the due date is the filter's today.
    const QStringList todos { QStringLiteral("AUD@15/06/2026"), QStringLiteral("GLI@15/06/2026"),
        QStringLiteral("HEM@15/06/2026"), QStringLiteral("RXT@15/06/2026") };
    // Even with no limit date.
    const auto r
        = G::programa(db(), filtro(QDate()), { escolhido(db(), s.cli, semFicha1), escolhido(db(), s.cli, semFicha2) });
    // Both employees come from a single run, so rows merged by exam alone would leave one of them
    // short.
    EXPECT_EQ(exames(r, semFicha1), todos);
    EXPECT_EQ(exames(r, semFicha2), todos);
    // Stops the test here if there are no rows, before the first one is read.
    ASSERT_FALSE(r.linhas.isEmpty());
    EXPECT_EQ(r.linhas[0].descFuncao, QStringLiteral("FUNCAO PROGRAMA"));
    EXPECT_EQ(r.linhas[0].descSetor, QStringLiteral("SETOR PROGRAMA"));
    EXPECT_EQ(r.linhas[0].razaoSocial, QStringLiteral("PROGRAMA"));
    // The count per exam: two of each, by description.
    ASSERT_EQ(r.sumario.size(), 4);
    EXPECT_EQ(r.sumario[0].descExame, QStringLiteral("AUDIOMETRIA"));
    for (const auto& x : r.sumario)
        EXPECT_EQ(x.total, 2) << x.descExame.toStdString();
}

// The exam filters and the price: the contract's item, else the catalogue.
TEST_F(ProgExCompTest, FiltrosDeExameEValor)
{
    const Cenario s = cenario(db());
    // With no record, all four exams of the group are due, so what is missing from a result was
    // removed by the filters alone.
    const int emp = empregado(db(), s.cli, QStringLiteral("NOVO"), QDate(2026, 6, 1));
    // The exam is given by its description, not its code, and an empty text means no such filter.
    // Both filters apply together: RX TORAX is not a lab exam, so asking for it among the lab ones
    // gives nothing.
    struct Caso {
        const char* nome;
        G::SelExame sel;
        const char* exame;
        QStringList esperados;
    } casos[] = {
        { "every exam", G::SelExame::Todos, "",
            { QStringLiteral("AUD"), QStringLiteral("GLI"), QStringLiteral("HEM"), QStringLiteral("RXT") } },
        { "generic", G::SelExame::Genericos, "", { QStringLiteral("AUD"), QStringLiteral("RXT") } },
        { "lab", G::SelExame::Laboratoriais, "", { QStringLiteral("GLI"), QStringLiteral("HEM") } },
        { "one exam", G::SelExame::Todos, "RX TORAX", { QStringLiteral("RXT") } },
        { "one exam that is not lab", G::SelExame::Laboratoriais, "RX TORAX", {} },
    };
    for (const Caso& k : casos) {
        G::Filtro f = filtro(QDate(2026, 12, 31));
        f.selExame = k.sel;
        f.exame = QString::fromLatin1(k.exame);
        const auto r = G::programa(db(), f, { escolhido(db(), s.cli, emp) });
        QStringList x;
        for (const auto& l : r.linhas)
            x << l.idExame;
        x.sort();
        EXPECT_EQ(x, k.esperados) << k.nome;
        // AUD must cost the contract's 33, not the catalogue's 40; the final 9 is GLI's catalogue
        // price.
        for (const auto& l : r.linhas)
            EXPECT_EQ(l.valor,
                Moeda::fromDouble(l.idExame == QLatin1String("AUD") ? 33
                        : l.idExame == QLatin1String("HEM")         ? 15
                        : l.idExame == QLatin1String("RXT")         ? 60
                                                                    : 9))
                << k.nome << " " << l.idExame.toStdString();
    }
}

// The refusals are checked first, then the grid, which is built from rows made in memory.
TEST_F(ProgExCompTest, RecusasEGradeAnalitica)
{
    EXPECT_EQ(G::recusa(false, false, {}, 1),
        QStringLiteral("O Ano Base selecionado é inválido. Favor selecionar o\nAno Base correto, ou caso não "
                       "exista, criá-lo em \nformatação do PCMSO"));
    // A text of spaces counts as not informed. The second argument is what demands the date and
    // time: the next call passes false with an empty text and is refused only for having no
    // employee.
    EXPECT_EQ(
        G::recusa(true, true, QStringLiteral("  "), 1), QStringLiteral("Data e Hora do atendimento não informado"));
    EXPECT_EQ(G::recusa(true, false, {}, 0), QStringLiteral("Favor selecionar pelo menos um empregado."));
    EXPECT_EQ(G::recusa(true, true, QStringLiteral("10/07 08:00"), 2), std::nullopt);

    // Twenty exams for two employees: 18 columns, sorted; one row each; a
    // repeated exam ticks once.
    QVector<G::Linha> linhas;
    // Rows go in backwards, employee 2 before 1 and exam 19 down to 0, so the order found in the
    // grid has to come from grade itself.
    for (int e : { 2, 1 })
        for (int x = 19; x >= 0; --x) {
            G::Linha l;
            l.razaoSocial = QStringLiteral("CLIENTE");
            l.nome = QStringLiteral("EMP %1").arg(e);
            l.codigoEmpregado = e;
            // Two digits with a leading zero make text order match number order; without it EXAME
            // 10 would sort before EXAME 2.
            l.descExame = QStringLiteral("EXAME %1").arg(x, 2, 10, QLatin1Char('0'));
            l.dataVencimento = QDate(2026, 1, 1);
            linhas << l;
        }
    // Repeats the first row, employee 2 with EXAME 19, making 41 rows in; the grid must still have
    // one row per employee.
    linhas << linhas.front();
    const auto g = G::grade(linhas);
    ASSERT_EQ(g.colunas.size(), 18);
    EXPECT_EQ(g.colunas.first(), QStringLiteral("EXAME 00"));
    // Of the twenty descriptions the first 18 in order become columns, 00 to 17; EXAME 18 and
    // EXAME 19 get none.
    EXPECT_EQ(g.colunas.last(), QStringLiteral("EXAME 17"));
    ASSERT_EQ(g.linhas.size(), 2);
    EXPECT_EQ(g.linhas[0].nome, QStringLiteral("EMP 1"));
    // Employee 1 has all twenty exams, so each column's tick in that row must be on.
    for (bool b : g.linhas[0].incide)
        EXPECT_TRUE(b);
}
