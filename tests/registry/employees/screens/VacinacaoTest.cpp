// The employee's vaccination tab: the scheme memo of a vaccine, the six
// statuses and their colours at the day boundaries, two doses turning a
// vaccine "E.D. (Em dia)", an invalid date refused, deleting the last date
// back to "S.L. (Sem Lançamento)", and a failed save shown with the edit kept.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "platform/grid/DateEdit.h"
#include "registry/employees/VacinacaoEmpregado.h"
#include "registry/employees/screens/AbaVacinacao.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace zktest::empregados;
namespace V = VacinacaoEmpregado;

// Feeds three vaccine schemes to configuracao and compares the whole list of memo lines. qtdDoses
// counts the doses after the first: 0 reads "Dose Única", 2 reads 3 and 4 reads 5, with one
// interval line for each further dose. The last number picks the booster text: 0 none, 1 every ten
// years, 2 yearly.
TEST(Vacinacao, ConfiguracaoDaVacinaLinhaALinha)
{
    // The separator line is five spaces, not an empty string. The lists are compared exactly, so a
    // change in spacing or in the place of a separator fails the case.
    const QString b = QStringLiteral("     ");
    const struct {
        V::Esquema e;
        QStringList linhas;
    } casos[] = {
        { { 1, 0, { 0, 0, 0, 0 }, 0 },
            { b, QStringLiteral("    FAIXA ETÁRIA: A partir do 1º ano de vida."), b,
                QStringLiteral("    QUANTIDADE DE DOSES: Dose Única"), b, QStringLiteral("    INTERVALO(S)"), b,
                QStringLiteral("    REFORÇO: Desnecessário") } },
        { { 18, 2, { 30, 180, 0, 0 }, 1 },
            { b, QStringLiteral("    FAIXA ETÁRIA: A partir dos 18 anos de idade"), b,
                QStringLiteral("    QUANTIDADE DE DOSES: 3"), b, QStringLiteral("    INTERVALO(S)"),
                QStringLiteral("    entre a 1ª e a 2ª Dose: 30 dias."),
                QStringLiteral("    entre a 2ª e a 3ª Dose: 180 dias."), b,
                QStringLiteral("    REFORÇO: A cada 10 anos") } },
        { { 18, 4, { 30, 60, 90, 120 }, 2 },
            { b, QStringLiteral("    FAIXA ETÁRIA: A partir dos 18 anos de idade"), b,
                QStringLiteral("    QUANTIDADE DE DOSES: 5"), b, QStringLiteral("    INTERVALO(S)"),
                QStringLiteral("    entre a 1ª e a 2ª Dose: 30 dias."),
                QStringLiteral("    entre a 2ª e a 3ª Dose: 60 dias."),
                QStringLiteral("    entre a 3ª e a 4ª Dose: 90 dias."),
                QStringLiteral("    entre a 4ª e a 5ª Dose: 120 dias."), b,
                QStringLiteral("    REFORÇO: Anualmente") } },
    };
    for (const auto& c : casos)
        EXPECT_EQ(V::configuracao(c.e), c.linhas) << c.e.qtdDoses;
}

namespace {

// Builds one client and one employee through the data module's own connection and fixes the
// current date, so that each test adds just its vaccines and doses.
class VacinacaoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base fixture's connection is closed before dm opens the database at dbPath(), which
        // leaves dm's connection as the one that the helpers and the tab share.
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs on
        // a dm that did not connect.
        ASSERT_TRUE(dm->conectado(cfg));
        cli = makeClient(c(), 17, QStringLiteral("METALÚRGICA AURORA"));
        emp = zktest::makeEmployee(c(), cli.id, { { QStringLiteral("NOME"), QStringLiteral("ANA") } });
        hoje = QDate(2026, 6, 15);
        // Every relative date in the tests is counted from hoje. With the module's date pinned to
        // the same day, the boundary cases do not depend on the day the tests run.
        dm->Data_Atual = QDateTime(hoje, QTime(10, 0));
    }
    void TearDown() override
    {
        // Releases dm, and with it the connection to the database, before the base fixture tears
        // down its own part.
        dm.reset();
        DbTest::TearDown();
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // A controlled vaccine of the employee: `doses` is QTD_DOSES, `reforco` DTD_REFORCOS.
    int vacina(int id, const QString& nome, int doses, int reforco, int intervalo = 30, int medicina = 1)
    {
        // The interval fills INTERVALO_DOSE02 alone, so these vaccines suit schemes of one or two
        // doses. A `medicina` of 0 makes a vaccine that the tab is expected to leave out.
        exec(c(),
            QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO, MED_TRAB_IDADE_MINIMA, "
                           "QTD_DOSES, DTD_REFORCOS, INTERVALO_DOSE02) VALUES (:I, :D, :M, 18, :Q, :R, :V)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), nome }, { QStringLiteral("M"), medicina },
                { QStringLiteral("Q"), doses }, { QStringLiteral("R"), reforco }, { QStringLiteral("V"), intervalo } });
        // The vaccine must also be linked to the employee. This row is added even when `medicina`
        // is 0, so in that case the absence from the list comes from the vaccine's flag and not
        // from a missing link.
        exec(c(),
            QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA) "
                           "VALUES (:C, :E, :V)"),
            { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), emp }, { QStringLiteral("V"), id } });
        return id;
    }
    // Replaces the doses of one vaccine, so a case never sees the dates of the case before it. The
    // delete filters by vaccine alone, which is enough because the fixture has a single employee.
    void datas(int idVacina, const QList<QDate>& ds)
    {
        exec(c(), QStringLiteral("DELETE FROM VACINACAO_REFORCOS WHERE ID_VACINA = :V"),
            { { QStringLiteral("V"), idVacina } });
        for (const QDate& d : ds)
            V::gravaDose(c(), cli.id, emp, idVacina, 0, d);
    }
    std::unique_ptr<TDMBase> dm;
    Cliente cli;
    int emp = 0;
    QDate hoje;
};

} // namespace

// Walks each status across the day where it changes. The yearly booster still holds on its
// anniversary, 2025-06-15, and is expired with 2025-06-14. The ten-year one differs: 2016-06-16 is
// in time, but 2016-06-15, exactly ten years back, is already expired.
TEST_F(VacinacaoTest, SeisSituacoesNasFronteirasDosDias)
{
    const int unica = vacina(1, QStringLiteral("ANUAL"), 0, 2); // one dose, yearly booster
    const int serie = vacina(2, QStringLiteral("DUAS DOSES"), 1, 1, 30); // two doses 30 days apart, every 10 years
    // Both numbers keep red in the low byte and green in the next: 255 is the red (255, 0, 0), and
    // 32768 is 128 * 256, the green (0, 128, 0) checked on the grid cell below.
    const int fim = 255, verde = 32768;
    // The two-dose cases keep the interval at exactly 30 days where the booster date is under
    // test, so the interval cannot decide them. In the case with three dates the last booster, of
    // 2015, has itself run out by 2026, yet the expected status is 5: the 15-year gap after the
    // second dose wins over "expired".
    const struct {
        int vacina;
        QList<QDate> datas;
        int situacao;
        const char* texto;
    } casos[] = {
        { unica, {}, 1, "S.L. (Sem Lançamento)" },
        { unica, { hoje.addYears(-1) }, 3, "E.D. (Em dia)" }, // a year ago today: still in time
        { unica, { hoje.addYears(-1).addDays(-1) }, 4, "V.C. (Vencida)" },
        { serie, { hoje.addDays(-10) }, 2, "C.T. (Ciclo Incompleto)" },
        { serie, { hoje.addDays(-40), hoje.addDays(-10) }, 3, "E.D. (Em dia)" }, // 30 days apart
        { serie, { hoje.addDays(-41), hoje.addDays(-10) }, 6, "C.I. (Ciclo Irregular)" }, // 31 days apart
        { serie, { QDate(2000, 1, 1), QDate(2000, 1, 20), QDate(2015, 1, 1) }, 5, "R.I. (Reforco Insuficiente)" },
        { serie, { hoje.addYears(-10).addDays(-29), hoje.addYears(-10).addDays(1) }, 3, "E.D. (Em dia)" },
        { serie, { hoje.addYears(-10).addDays(-30), hoje.addYears(-10) }, 4, "V.C. (Vencida)" }, // ten years today
    };
    // One tab serves all the cases, so each carrega must also replace the text and colours left by
    // the previous case.
    AbaVacinacao a(*dm, c());
    for (const auto& k : casos) {
        datas(k.vacina, k.datas);
        a.carrega(cli.id, emp);
        const int linha = k.vacina == unica ? 0 : 1; // by description: "ANUAL", "DUAS DOSES"
        ASSERT_EQ(a.dbgVacinas->rowCount(), 2);
        QTableWidgetItem* s = a.dbgVacinas->item(linha, 2);
        EXPECT_EQ(s->text(), QString::fromUtf8(k.texto)) << k.texto << " " << k.datas.size();
        // Status 3 is the one green status; the other five share the red.
        EXPECT_EQ(s->background().color(), k.situacao == 3 ? QColor(0, 128, 0) : QColor(255, 0, 0)) << k.texto;
        EXPECT_EQ(s->foreground().color(), QColor(Qt::white));
        EXPECT_EQ(V::corSituacao(k.situacao), unsigned(k.situacao == 3 ? verde : fim));
    }
}

// Plays one editing session in which each step starts from the state left by the one before: no
// dose, one, two, one again, none. Reordering the blocks changes what the later checks mean.
TEST_F(VacinacaoTest, DuasDosesEmDiaDataInvalidaEliminacaoEFalha)
{
    zktest::DialogosGuard d;
    vacina(2, QStringLiteral("HEPATITE B"), 1, 0, 30);
    // Linked to the employee but with MEDICINA_DO_TRABALHO 0, so the list below must hold one row
    // and not two.
    vacina(3, QStringLiteral("FORA DA MEDICINA DO TRABALHO"), 0, 0, 0, 0);
    AbaVacinacao a(*dm, c());
    a.carrega(cli.id, emp);
    ASSERT_EQ(a.dbgVacinas->rowCount(), 1);
    a.pcVacinacao->setCurrentIndex(1);
    EXPECT_EQ(a.lVacina->text(), QStringLiteral(" Vacina:HEPATITE B"));
    EXPECT_EQ(a.lSituacao->text(), QStringLiteral(" Situação:S.L. (Sem Lançamento)"));
    EXPECT_TRUE(a.mmConfiguracao->toPlainText().contains(QStringLiteral("QUANTIDADE DE DOSES: 2")));
    EXPECT_FALSE(a.bbGravaRef->isEnabled());

    // An impossible date is refused and the edit stays.
    a.bbIncluiRef->click();
    EXPECT_TRUE(a.bbGravaRef->isEnabled());
    EXPECT_FALSE(a.bbIncluiRef->isEnabled());
    // The impossible date is typed as text, because a QDate cannot carry 31 February to the field.
    a.dbeDataReforco->setText(QStringLiteral("31/02/2026"));
    a.bbGravaRef->click();
    EXPECT_TRUE(d->mostrou(V::kDataInvalida)) << d->textos().join(u'|').toStdString();
    EXPECT_TRUE(a.editando());

    // Two doses 20 days apart: up to date.
    a.dbeDataReforco->setDate(QDate(2026, 5, 1));
    a.bbGravaRef->click();
    EXPECT_FALSE(a.editando());
    // One dose of the two the scheme asks for leaves the cycle incomplete; the second, 20 days
    // later and within the 30 allowed, completes it.
    EXPECT_EQ(a.lSituacao->text(), QStringLiteral(" Situação:C.T. (Ciclo Incompleto)"));
    a.bbIncluiRef->click();
    a.dbeDataReforco->setDate(QDate(2026, 5, 21));
    a.bbGravaRef->click();
    EXPECT_EQ(a.lSituacao->text(), QStringLiteral(" Situação:E.D. (Em dia)"));
    // The list on the first page must follow the save too, without a new carrega.
    EXPECT_EQ(a.dbgVacinas->item(0, 2)->text(), QStringLiteral("E.D. (Em dia)"));
    // Stops here on a wrong count, because item() returns null for a row that does not exist and
    // the next line would dereference it.
    ASSERT_EQ(a.dbgReforcos->rowCount(), 2);
    EXPECT_EQ(a.dbgReforcos->item(0, 0)->text(), QStringLiteral("21/05/2026")); // newest first

    // Another desk removes the newest date while it is being altered: the
    // save says so and keeps the edit.
    a.bbAlteraRef->click();
    ASSERT_TRUE(a.editando());
    exec(c(), QStringLiteral("DELETE FROM VACINACAO_REFORCOS WHERE DATA_REFORCO = '2026-05-21'"));
    // The refused date was recorded earlier; clearing the record lets the count below cover the
    // failed save alone.
    d->mostrados.clear();
    a.bbGravaRef->click();
    EXPECT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(a.editando());
    a.bbCancelaRef->click();
    EXPECT_FALSE(a.editando());

    // Deleting the last date, after the question: back to no record.
    a.pcVacinacao->setCurrentIndex(0);
    a.pcVacinacao->setCurrentIndex(1);
    ASSERT_EQ(a.dbgReforcos->rowCount(), 1);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled. "Não" must leave the row in place.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    a.bbEliminaRef->click();
    EXPECT_EQ(a.dbgReforcos->rowCount(), 1);
    d->respostas.enqueue(Dialogos::Botao::Sim);
    a.bbEliminaRef->click();
    EXPECT_EQ(d->mostrados.last().texto, V::kConfirmaEliminacao);
    EXPECT_EQ(d->mostrados.last().titulo, QStringLiteral("Cuidado"));
    EXPECT_EQ(a.dbgReforcos->rowCount(), 0);
    EXPECT_EQ(a.lSituacao->text(), QStringLiteral(" Situação:S.L. (Sem Lançamento)"));
    EXPECT_EQ(a.dbgVacinas->item(0, 2)->background().color(), QColor(255, 0, 0));
}
