// The head counts on the assistant (computed at opening, typed by hand and
// stored, per sector recounted, edited and stored) and the annual report
// screen from its checks to the report shown.
#include "AssistenteFixture.h"
#include "core/screens/Telas.h"
#include "documents/Contagens.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/RelRelatorioAnual.h"
#include "documents/screens/TelasDocumentos.h"
#include "exam_reports/ProximoPeriodicoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using Assist = TfrmRelRelatorioAnualAssistentePPRA;

// Fixture of the head count and annual report tests. A question finds its answer in the queue of
// the fake dialogs; with nothing queued it is taken as yes, so a test queues "Nao" only where it
// wants to stop.
class ContagensTela : public zktest::AssistenteTelaTest {
protected:
    // Fields are found by object name, so renaming a widget on the screen breaks these tests
    // without a compile error.
    static QString texto(QWidget& t, const char* nome) { return acha<QLineEdit>(t, nome)->text(); }
};

TEST_F(ContagensTela, TheAssistantCountsAtOpeningKeepsManualCountsAndStoresThePerSectorList)
{
    const int cli = cliente(QStringLiteral("ALFA"));
    const int setor = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUCAO" } });
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    zktest::makeEmployee(db(), cli, { { "SEXO", "M" }, { "CODIGO_SETOR", setor } });
    zktest::makeEmployee(db(), cli, { { "SEXO", "F" }, { "CODIGO_SETOR", setor } });
    // The dismissed woman is the row that must not count: three employees are stored, but the
    // screen has to show 2, with 1 man and 1 woman.
    zktest::makeEmployee(db(), cli, { { "SEXO", "F" }, { "DEMITIDO", "S" }, { "CODIGO_SETOR", setor } });
    dm->cliente().seleciona(cli);
    {
        // The inner scope ends this screen before a second one is opened below, so what the second
        // shows can only come from the database.
        Assist t(*dm);
        t.show();
        EXPECT_EQ(texto(t, "edtQtdFunc"), QStringLiteral("2"));
        EXPECT_EQ(texto(t, "edtMasc"), QStringLiteral("1"));
        EXPECT_EQ(texto(t, "edtFem"), QStringLiteral("1"));
        // The annual report of the PCMSO filters the programme period.
        const RelatorioAnual::Pedido anual = t.pedidoRelatorioAnual();
        // Validity is checked first because an invalid date turns into an empty text, which would
        // also equal an empty field in the next two lines.
        EXPECT_TRUE(anual.inicio.isValid());
        EXPECT_EQ(anual.inicio.toString(QStringLiteral("dd/MM/yyyy")), texto(t, "edtDataRelIni"));
        EXPECT_EQ(anual.fim.toString(QStringLiteral("dd/MM/yyyy")), texto(t, "edtDataFim"));
        // The period includes both its ends: one that starts on 01/03/2024 ends on 28/02/2025, a
        // year later less one day.
        EXPECT_EQ(anual.fim, anual.inicio.addYears(1).addDays(-1));
        EXPECT_TRUE(anual.clinico && anual.complementar);
        auto* grade = acha<QTableWidget>(t, "dbgQtdEmptregados");
        // Each sector of the client gets a row, also ALMOXARIFADO, which has no employees.
        ASSERT_EQ(grade->rowCount(), 2);
        // PRODUCAO was created first but stands in row 1, after ALMOXARIFADO. Column 1 holds the
        // name and column 2 the count, which stays 0 until a recount although two active employees
        // work there.
        EXPECT_EQ(grade->item(1, 1)->text(), QStringLiteral("PRODUCAO"));
        EXPECT_EQ(grade->item(1, 2)->text(), QStringLiteral("0"));

        // The recount asks first; "No" changes nothing.
        dialogos->respostas.enqueue(Dialogos::Botao::Nao);
        clica(t, "bbProcessaQtdSetores");
        EXPECT_EQ(grade->item(1, 2)->text(), QStringLiteral("0"));
        // The queued "No" was used up by the first click, so this question is taken as yes and the
        // recount runs.
        clica(t, "bbProcessaQtdSetores");
        EXPECT_EQ(grade->item(1, 2)->text(), QStringLiteral("2"));
        EXPECT_EQ(acha<QLabel>(t, "lTotalEmp")->text(), QStringLiteral("2"));
        // An edit counts in the total only when totalled, and is stored.
        grade->item(0, 2)->setText(QStringLiteral("5"));
        EXPECT_EQ(acha<QLabel>(t, "lTotalEmp")->text(), QStringLiteral("2"));
        clica(t, "LMDButton2");
        // 5 typed for ALMOXARIFADO plus the 2 recounted for PRODUCAO. The label still read 2
        // before this button, as editing a cell does not total by itself.
        EXPECT_EQ(acha<QLabel>(t, "lTotalEmp")->text(), QStringLiteral("7"));
        clica(t, "bbGravaQtd");
        // "Cálculo manual": typed counts are stored and never recounted.
        digita(t, "edtQtdFunc", QStringLiteral("40"));
        digita(t, "edtMasc", QStringLiteral("25"));
        // The figures are typed before the box is ticked, so ticking must keep them and not put
        // the computed 2 and 1 back.
        acha<QCheckBox>(t, "cgCalculoManualEmp")->click();
        clica(t, "bbRecalculaempregados");
        EXPECT_EQ(texto(t, "edtQtdFunc"), QStringLiteral("40"));
        // The totals handed to callers have to agree with the fields, and carry the manual mark
        // along with the number.
        EXPECT_EQ(t.totais().total, 40);
        EXPECT_TRUE(t.totais().manual);
    }
    // Checked after the screen is gone, so an error message raised while storing or closing is
    // caught too. On failure all the dialog texts are printed.
    EXPECT_TRUE(dialogos->textos().filter(QStringLiteral("Ocorreram erros")).isEmpty())
        << dialogos->textos().join(u'|').toStdString();
    Assist t(*dm);
    t.show();
    // A computed count would be 2 here, and 1 for the men; 40 and 25 show that the stored manual
    // figures win at opening.
    EXPECT_EQ(texto(t, "edtQtdFunc"), QStringLiteral("40"));
    EXPECT_EQ(texto(t, "edtMasc"), QStringLiteral("25"));
    EXPECT_TRUE(acha<QCheckBox>(t, "cgCalculoManualEmp")->isChecked());
    EXPECT_EQ(acha<QLabel>(t, "lTotalEmp")->text(), QStringLiteral("7"));
    // The same 5 + 2 read from the list itself and not from the label, so both must have been
    // loaded.
    EXPECT_EQ(Contagens::soma(t.qtdPorSetor()), 7);
}

TEST_F(ContagensTela, TheBasicTabShowsTheSizingForTheClientsRiskGrade)
{
    // A logging activity (grade 4 in the delivered activity table) with
    // its own physicians figure.
    const int cli = zktest::makeClient(db(), { { "CNAE", "0220901" }, { "SESMT_QTD_MED_TRAB", "2" } });
    dm->cliente().seleciona(cli);
    Assist t(*dm);
    t.show();
    auto* d = acha<QLabel>(t, "lDimensionamento");
    EXPECT_TRUE(d->text().contains(QStringLiteral("Grau de risco: 4"))) << d->text().toStdString();
    // The client has no employees yet, so the sizing is zero. The comma in the text searched ends
    // the number, which keeps a longer figure from matching.
    EXPECT_TRUE(d->text().contains(QStringLiteral("Téc.Seg. 0,"))) << d->text().toStdString();
    acha<QCheckBox>(t, "cgCalculoManualEmp")->click();
    // No button is pressed after this: typing the count is enough to refresh the sizing label.
    digita(t, "edtQtdFunc", QStringLiteral("120"));
    // "Médico 2" is the figure set on the client's own record above.
    EXPECT_TRUE(d->text().contains(QStringLiteral("Téc.Seg. 2, Eng.Seg. 1*, Aux.Enf. 0, Enf. 0, Médico 2")))
        << d->text().toStdString();
    EXPECT_TRUE(d->text().contains(QStringLiteral("CIPA: 0 efetivo(s), 0 suplente(s)")));
}

TEST_F(ContagensTela, TheAnnualReportOpensOnlyWithACoordinatorPhysician)
{
    // The opener below is looked up by name, so the screens have to be registered first.
    registraTelasDocumentos();
    const Telas::Abridor a = Telas::abridor(QStringLiteral("TfrmRelRelatorioAnual"));
    // Stops here if the screen was registered without a guard, because the test calls it twice
    // below.
    ASSERT_TRUE(a.guarda);
    // The operator's parameters row of the clinic, as opening the company creates it.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 41;
    });
    // Has to run before the updates, which change an existing parameters row and create none.
    ASSERT_TRUE(dm->abreEmpresa());
    Telas::Pedido pedido { *dm };
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = NULL"));
    EXPECT_FALSE(a.guarda(pedido));
    // The whole list is compared, so the guard may show this one message and nothing else.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Médico Coordenador não configurado.\nConfigure-o em Parâmetros do Sistema") }));
    // The same guard and request are used again, so the guard must read the coordinator at each
    // call and not keep the earlier answer.
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = 1"));
    EXPECT_TRUE(a.guarda(pedido));
}

TEST_F(ContagensTela, TheAnnualReportScreenChecksAsksAndShowsTheReport)
{
    const proxteste::Cliente k = proxteste::cliente(db(), QStringLiteral("DELTA"));
    const int emp = proxteste::empregado(db(), k, QStringLiteral("RUI"), QDate(2020, 1, 1));
    // The only record is dated 01/03/2024: inside the half year asked for below and outside 2030.
    proxteste::ficha(db(), emp, proxteste::Ficha { "1", QDate(2024, 3, 1), "A", {}, {} }, k);
    dm->cliente().seleciona(k.id);

    TfrmRelRelatorioAnual t(*dm);
    int mostrados = 0;
    QString dump;
    // Takes the place of the preview. The counter tells a report shown from one only prepared, and
    // the dump keeps its text for the period check.
    t.mostra = [&](const zk::report::PreparedReport& r) {
        ++mostrados;
        dump = r.dump();
    };
    // Dates are typed as digits only. 01022024 is 1 February, one month after the final date typed
    // next.
    digita(t, "edtDataIni", QStringLiteral("01022024"));
    digita(t, "edtDataFim", QStringLiteral("01012024"));
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));

    // The period differs from the PCMSO's: "No" stops, "Yes" goes on.
    digita(t, "edtDataIni", QStringLiteral("01012024"));
    digita(t, "edtDataFim", QStringLiteral("30062024"));
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbConfirma");
    EXPECT_EQ(mostrados, 0);
    EXPECT_TRUE(dialogos->mostrados.last().pergunta);
    // No answer is left in the queue, so this time the same question is taken as yes.
    clica(t, "bbConfirma");
    EXPECT_EQ(mostrados, 1);
    EXPECT_TRUE(t.resultado().existeClinico);
    EXPECT_TRUE(dump.contains(QStringLiteral("PERÍODO DE 01/01/2024 A 30/06/2024")));

    // A period without records shows nothing, right after one that had rows.
    const int perguntas = int(dialogos->mostrados.size());
    digita(t, "edtDataIni", QStringLiteral("01012030"));
    digita(t, "edtDataFim", QStringLiteral("31122030"));
    clica(t, "bbConfirma");
    EXPECT_EQ(int(dialogos->mostrados.size()), perguntas); // a whole PCMSO year: no question
    // Still the 1 from the earlier report. The result is built anew for each run, so the clinical
    // mark that was true for 2024 must not remain.
    EXPECT_EQ(mostrados, 1);
    EXPECT_FALSE(t.resultado().existeClinico);

    acha<QCheckBox>(t, "cgAnual")->setChecked(false);
    acha<QCheckBox>(t, "cgComplementar")->setChecked(false);
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor escolher pelo menos um tipo de impressão.")));
}

} // namespace
