// The print run's audiometry step over a real database, offscreen: form 6
// with the audiograms in the standard installation produces nothing and
// creates no row; under VARIANTE_D it creates the record's row once, opens
// the audiometry screen on it and, once saved, previews the audiogram
// printout with both audiograms from memory; a screen closed unsaved prints
// nothing. The hearing-loss declaration of the run reaches the context.
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/HostFicha.h"

#include "../FichaImpressaoFixture.h"
#include "Referencia.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "medical_record/Audiometria.h"
#include "medical_record/screens/AudiometriaCad.h"
#include "medical_record/screens/AudiometriaTelas.h"
#include "medical_record/screens/TelasFicha.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/DataSource.h"
#include "platform/report/Template.h"
#include "platform/report/view/PreviewView.h"
#include "printing/VariaveisAudiometria.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

using zktest::quandoAbrir;

// Fixture for the whole print run with the preview diverted into lists. The three lists previas,
// modelos and dumps grow together, one entry each per preview, so index 0 in all of them is the
// same printout and an empty previas means that nothing was printed.
class AudiometriaImpressaoTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        // The handler captures this, so it may not outlive the test object; TearDown replaces it
        // with an empty one before anything else goes.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            previas << titulo;
            modelos << r.name;
            dumps << r.dump();
        });
        registraTelasFicha();
        lista = std::make_unique<QWidget>();
        // A child of lista, which owns it: lista.reset() deletes both, so the raw pointer is never
        // deleted on its own.
        editor = new QWidget(lista.get());
    }
    // Undoes SetUp before the base class ends its own part: first the handler that points into
    // this object, then the widgets, then the registered screens.
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        lista.reset();
        Telas::limpa();
        FichaImpressaoTest::TearDown();
    }
    // The print selection with form 6 and "Gerar Gráficos ?" on "Sim".
    static void formulario6ComGraficos()
    {
        // Only arms the answer: the function given runs when the screen opens, so this has to be
        // called before roda, and again for each run.
        quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
            // Whatever the screen ticks when it opens is cleared first, so form 6 is the sole form
            // of the run.
            for (QCheckBox* c : d.cgForms)
                c->setChecked(false);
            for (QCheckBox* c : d.cgImprimirItens)
                c->setChecked(false);
            // The boxes are indexed from 0 and the forms numbered from 1, so form 6 is box 5.
            d.cgForms[6 - 1]->setChecked(true);
            d.rgUtilizarGeradorSim->setChecked(true);
            d.bbOk->click();
        });
    }
    bool roda(int f) { return ImprimeForms(*dm, editor, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }); }
    // Counts instead of testing for existence, so that a second run that adds another row shows up
    // as 2.
    int linhas(int f)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), f } })
            .toInt();
    }
    QStringList previas, modelos, dumps;
    std::unique_ptr<QWidget> lista;
    QWidget* editor = nullptr;
};

TEST_F(AudiometriaImpressaoTest, TheStandardInstallationProducesNothing)
{
    const int f = ficha();
    zktest::DialogosGuard dlg;
    bool abriu = false;
    // The screen is expected not to open, so this timer would go on waiting with references to the
    // locals of the test. The QPointer turns null if the timer has already deleted itself, which
    // makes the delete below valid in either case.
    const QPointer<QTimer> espera = quandoAbrir<TfrmAudiometriaCad>([&](TfrmAudiometriaCad& t) {
        abriu = true;
        // Should the screen open after all, it is closed at once, and the test fails on abriu
        // instead of waiting for a user.
        t.reject();
    });
    formulario6ComGraficos();
    EXPECT_TRUE(roda(f));
    // Lets pending events run, so a screen opened with a delay would still be caught before abriu
    // is checked.
    QApplication::processEvents();
    EXPECT_FALSE(abriu);
    delete espera.data();
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    EXPECT_EQ(linhas(f), 0);
}

TEST_F(AudiometriaImpressaoTest, UnderTheVariantTheRowIsCreatedOnceAndTheSavedAudiogramsPrint)
{
    zktest::InstalacaoGuard inst;
    // Defined before the record is created and the run starts, so the whole test is under the
    // variant.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
    const int f = ficha();
    zktest::DialogosGuard dlg;

    // First run: the screen is closed without saving; nothing prints.
    quandoAbrir<TfrmAudiometriaCad>([](TfrmAudiometriaCad& t) {
        // A value is typed and then abandoned, so the null OD_A_500 checked below proves that
        // closing discards it. With the field left blank that check would show nothing.
        t.findChild<QLineEdit*>(QStringLiteral("dbeOD_A_500"))->setText(QStringLiteral("50"));
        t.findChild<QPushButton*>(QStringLiteral("bbFecha"))->click();
    });
    formulario6ComGraficos();
    EXPECT_TRUE(roda(f));
    // The row is there although nothing was saved: it is created for the screen to open on, and
    // stays, without values, when the screen is closed.
    EXPECT_EQ(linhas(f), 1);
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT OD_A_500 FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            f } }).isNull());

    // Second run finds the row; the saved audiometry prints with its audiograms.
    quandoAbrir<TfrmAudiometriaCad>([](TfrmAudiometriaCad& t) {
        // Three equal thresholds of 30 give (30 + 30 + 30) / 3 = 30, the value expected in
        // MEDIA_TRITONAL_1 at the end; nothing here types that mean.
        for (const char* n : { "dbeOD_A_500", "dbeOD_A_1000", "dbeOD_A_2000" })
            t.findChild<QLineEdit*>(QString::fromLatin1(n))->setText(QStringLiteral("30"));
        t.findChild<QRadioButton*>(QStringLiteral("rbAlterado"))->setChecked(true);
        t.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    });
    formulario6ComGraficos();
    EXPECT_TRUE(roda(f));
    // Still 1: the second run took up the empty row left by the first.
    EXPECT_EQ(linhas(f), 1);
    // Comparing the whole list also shows that the two runs together made a single preview.
    EXPECT_EQ(previas, QStringList { QStringLiteral("Ficha de Exame de Audiometria.") });
    EXPECT_EQ(modelos, QStringList { QStringLiteral("frAvaliacaoAudiologicaGraficoVariante31") });
    // One picture per ear. value(0) gives an empty string when there was no preview, so the check
    // fails with a message where an index would be out of range.
    EXPECT_EQ(dumps.value(0).count(QStringLiteral("image 800x560")), 2) << dumps.value(0).toStdString();
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT MEDIA_TRITONAL_1 FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
                  { { QStringLiteral("F"), f } })
                  .toInt(),
        30);
}

TEST_F(AudiometriaImpressaoTest, TheDeclarationIsMadeForTheRunsRecordOnly)
{
    const int f = ficha();
    zktest::DialogosGuard dlg;
    // A declaration left from an earlier record.
    PerdaAuditiva::iniciaSessao(QDate(2020, 1, 1));
    // The old declaration holds the finding at index 5, not the one ticked below, so if it
    // survived into the run the count or the id further down would differ.
    PerdaAuditiva::entrega({ QDate(2020, 1, 1), { PerdaAuditiva::achados().value(5) } });

    QDate proposta;
    // Armed before the print selection because it opens from a button inside it; both answers have
    // to be waiting when roda starts.
    quandoAbrir<TfrmDelcaracaoCienciaPerdaAuditiva>([&](TfrmDelcaracaoCienciaPerdaAuditiva& t) {
        proposta = t.findChild<zk::grid::DateEdit*>(QStringLiteral("edtDataExame"))->date();
        auto* g = t.findChild<QTableWidget*>(QStringLiteral("dbgPerdas"));
        // Rows count from 0 and the findings' ids from 1, so the tick in row 7 comes back as id 8.
        g->item(7, 0)->setCheckState(Qt::Checked);
        g->item(7, 4)->setCheckState(Qt::Checked);
        t.bbConfirmaClick();
    });
    quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
        for (QCheckBox* c : d.cgForms)
            c->setChecked(false);
        for (QCheckBox* c : d.cgImprimirItens)
            c->setChecked(false);
        d.cgForms[15 - 1]->setChecked(true);
        // The declaration is made while the selection is still open, and so comes before the OK
        // that starts the printing.
        d.findChild<QPushButton*>(QStringLiteral("bPerdaAuditiva"))->click();
        d.bbOk->click();
    });
    EXPECT_TRUE(roda(f));
    // Differs from the 2020 date of the old session, so the proposed date cannot be a leftover.
    EXPECT_EQ(proposta, QDate(2024, 5, 2)); // the record's exam date
    const auto d = PerdaAuditiva::entregue();
    // Stops here when there is no declaration, since the next lines dereference it.
    ASSERT_TRUE(d);
    ASSERT_EQ(d->achados.size(), 1);
    EXPECT_EQ(d->achados[0].id, 8);

    // The next run starts without it.
    quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
        // No form, no item and no declaration this time; the run still has to succeed and leave
        // entregue() empty.
        for (QCheckBox* c : d.cgForms)
            c->setChecked(false);
        for (QCheckBox* c : d.cgImprimirItens)
            c->setChecked(false);
        d.bbOk->click();
    });
    EXPECT_TRUE(roda(f));
    EXPECT_FALSE(PerdaAuditiva::entregue());
}

TEST(AudiometriaImpressao, TheDeclarationsFindingsAreTheFindingsListOfThePrintouts)
{
    Contexto ctx;
    const auto a = PerdaAuditiva::achados();
    // Copies of two findings, so the ears set below belong to this context and the list in a stays
    // as it was. The indexes 2 and 9 give the ids 3 and 10 expected further down, in the order in
    // which they were put in.
    ctx.perdasAuditivas = { a[2], a[9] };
    ctx.perdasAuditivas[0].ouvidoEsquerdo = true;
    ctx.perdasAuditivas[1].ouvidoDireito = true;
    const zk::report::ReportData d = dadosRelatorio(ctx, montaListas(ctx));
    const auto* l = d.dataSet(QStringLiteral("mdPerdaAuditiva"));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->rowCount(), 2);
    EXPECT_EQ(l->value(0, QStringLiteral("IdPerda")).toInt(), 3);
    EXPECT_EQ(l->value(0, QStringLiteral("DescPerda")).toString(), a[2].descricao);
    EXPECT_TRUE(l->value(0, QStringLiteral("OuvidoEsquerdo")).toBool());
    EXPECT_FALSE(l->value(0, QStringLiteral("OuvidoDireito")).toBool());
    EXPECT_EQ(l->value(1, QStringLiteral("IdPerda")).toInt(), 10);
    EXPECT_TRUE(l->value(1, QStringLiteral("OuvidoDireito")).toBool());
    // Without findings the data set still exists, with no rows. The report data is a temporary
    // that lives to the end of this expression, so the pointer from dataSet may not be kept for a
    // later line.
    EXPECT_EQ(
        dadosRelatorio(Contexto(), montaListas(Contexto())).dataSet(QStringLiteral("mdPerdaAuditiva"))->rowCount(), 0);
}

TEST_F(AudiometriaImpressaoTest, TheAudiogramPrintoutMatchesItsReference)
{
    // Set before the audiometry row is made and the context built, so both steps see the device
    // and its calibration date, which are looked for in the text at the end.
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET AUDIOMETRO_UTILIZADO = 'AD-229', DATA_CALIBRACAO = :D"),
        { { QStringLiteral("D"), QDate(2024, 1, 15) } });
    const int f = ficha();
    // The key comes from the record, garanteLinha makes sure that its row exists, and only then is
    // there something for carrega to read.
    const Audiometria::Chave k = Audiometria::garanteLinha(db(), Audiometria::chaveDaFicha(db(), f));
    Audiometria::Carregado a = Audiometria::carrega(db(), k);
    using Audiometria::Conducao;
    using Audiometria::Orelha;
    // The right ear gets 25, 25 and 26, whose mean of 25.33 is not a whole number; the left gets
    // 41 three times.
    for (int i : { 1, 2, 4 }) {
        a.exame.ponto(Orelha::Direita, Conducao::Aerea, i).limiar = 25 + (i == 4 ? 1 : 0);
        a.exame.ponto(Orelha::Esquerda, Conducao::Aerea, i).limiar = 41;
    }
    a.exame.resultado = QStringLiteral("A");
    a.exame.parecer = QStringLiteral("Perda auditiva leve à esquerda.");
    // What was read goes back beside the changed exam, so a.lido has to come from the same carrega
    // as a.exame.
    Audiometria::grava(db(), k, a.exame, a.lido);

    // Built after the saving, so that it can carry the values just stored.
    Contexto ctx = contexto(f);
    // Both ears get the same fixed bytes, which keeps the dump independent of how the audiograms
    // are drawn.
    ctx.audiogramaOD = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4//8/AAX+Av4N70a4AAAAAElFTkSuQmCC");
    ctx.audiogramaOE = ctx.audiogramaOD;
    // Called for its effect alone: creating the host loads the templates' resources, which the
    // load below needs.
    Host::instancia();
    const zk::report::Template t
        = zk::report::Template::load(QStringLiteral("frAvaliacaoAudiologicaGraficoVariante31"));
    zk::report::ReportData d = dadosRelatorio(ctx, montaListas(ctx));
    // The record resolver chains the audiometry's variables in the same way.
    const auto aso = d.resolver;
    // Asks the audiometry first and falls back on the previous resolver when it has no answer.
    // That resolver was copied into aso beforehand; calling d.resolver from in here would call
    // this same function without end.
    d.resolver = [ctx, aso](const QString& nome) {
        if (auto v = valorAudiometria(ctx, nome))
            return v;
        return aso(nome);
    };
    const zk::report::PreparedReport r = zk::report::build(t, d);
    zktest::impressao::confereReferencia(QStringLiteral("frAvaliacaoAudiologicaGrafico"), r.dump());
    const QString texto = r.plainText();
    // The texts come from the values set above: result "A" prints as "Alterado" and the
    // calibration date as day/month/year.
    for (const char* visto :
        { "Resultado: Alterado", "Perda auditiva leve à esquerda.", "AD-229", "15/01/2024", "Fonoaudiólogo(a)" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto;
}

} // namespace
