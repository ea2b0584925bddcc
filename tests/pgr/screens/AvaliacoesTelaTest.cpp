// The measurements as the technician enters them from the GHE editor: a new
// measurement refused without its place and saved with its illuminance
// kinds and the copied dates, cancelling a new one deleting it while
// cancelling an alteration keeps it, and the move dialog with no
// destination, a collision and a refused write.
#include "pgr/screens/AvaliacoesPGRTela.h"
#include "pgr/screens/LancFuncoesGHE.h"

#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "pgr/InventarioPGR.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

namespace A = AvaliacoesPGR;
namespace Sql = zk::data::Sql;

// Each test starts with one client selected, one sector, the revision 202401 and a GHE in it
// without hazards. Tests that include measurements call comPerigo first, because the editor
// refuses a measurement until the GHE has a hazard row.
class AvaliacoesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "SOLDA" } });
        dm->cliente().seleciona(cliente);
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
    }
    void comPerigo(const PGR::GHE& g) { zktest::perigoNoGHE(db(), g); }
    int salva(const QString& local) { return zktest::avaliacaoSalva(db(), ghe, local); }
    // Sends the event straight to the widget, so its focus handling has run when the call returns,
    // whether or not the window is active on the desktop. sendEvent does not take ownership, which
    // is why the event can live on the stack.
    static void foco(QWidget* w, QEvent::Type t)
    {
        QFocusEvent e(t);
        QApplication::sendEvent(w, &e);
    }
    // Reads the places back from the database instead of the screen's table, so an assertion on
    // them checks what was really stored under the origin GHE.
    QStringList locais()
    {
        QStringList l;
        for (const A::Linha& x : A::lista(db(), ghe))
            l << x.local;
        return l;
    }
    int cliente = 0, setor = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

TEST_F(AvaliacoesTela, ANewMeasurementIsRefusedWithoutItsPlaceThenSaved)
{
    TfrmPgr_LancFuncoes t(*dm, ghe, QStringLiteral("SOLDA"));
    t.show();
    clica(t, "bbIncluiAvaliacao");
    EXPECT_TRUE(dialogos->mostrou(A::kSemPerigo));
    comPerigo(ghe);

    // The checks inside the callback count only if the form really opens; this flag turns a form
    // that never appeared into a failure.
    bool abriu = false;
    // Registered before the click, since the callback has to drive the form while the click that
    // opens it is still in progress.
    quandoAbrir<TfrmPGRAvaliacoes>([&](TfrmPGRAvaliacoes& f) {
        abriu = true;
        EXPECT_EQ(acha<QLineEdit>(f, "edtLocalAvaliado")->text(), QString());
        // The first save has no place and must leave the form open, so that the same form can then
        // be completed and saved.
        clica(f, "bbGrava");
        EXPECT_TRUE(dialogos->mostrou(A::kLocalNaoInformado));
        EXPECT_TRUE(f.isVisible());
        digita(f, "edtLocalAvaliado", QStringLiteral("CABINE DE SOLDA"));
        acha<QCheckBox>(f, "cgIluNatural")->setChecked(true);
        acha<QCheckBox>(f, "cgIluSuplementar")->setChecked(true);
        // Typed as day, month and year without separators: 10032024 is 10 March 2024.
        digita(f, "edtRuidoDataMedicao", QStringLiteral("10032024"));
        auto* calor = acha<zk::grid::DateEdit>(f, "edtTempDataMedicao");
        // The heat dates are never typed. Entering the measurement date brings in the noise date,
        // and leaving it passes that date on to the calibration, so the two events must be sent in
        // this order.
        foco(calor, QEvent::FocusIn);
        EXPECT_EQ(calor->date(), QDate(2024, 3, 10));
        foco(calor, QEvent::FocusOut);
        EXPECT_EQ(acha<zk::grid::DateEdit>(f, "edtTempDataCalibracao")->date(), QDate(2024, 3, 10));
        clica(f, "bbGrava");
    });
    clica(t, "bbIncluiAvaliacao");
    ASSERT_TRUE(abriu);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgAvaliacoes")->rowCount(), 1);
    // There is no WHERE because the measurement saved above should be the only one in the table;
    // the size is asserted before front(), which needs a row.
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT LOCAL_AVALIADO, ILU_TIPO, TEMP_DATA_MEDICAO, TEMP_DATA_CALIBRACAO, "
                       "POEIRA_TAMANHO_PARTICULAS FROM PGR_AVALIACOES"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front().value(0).toString(), QStringLiteral("CABINE DE SOLDA"));
    // The two ticks are stored together in one integer as combined bits, not as separate columns.
    EXPECT_EQ(r.front().value(1).toInt(), A::Natural | A::Suplementar);
    EXPECT_EQ(r.front().value(2).toDate(), QDate(2024, 3, 10));
    EXPECT_EQ(r.front().value(3).toDate(), QDate(2024, 3, 10));
    // Nothing in the test touches the particle size, so this text is a default that gets stored
    // without the user choosing it.
    EXPECT_EQ(r.front().value(4).toString(), QStringLiteral("PARTICULADO INALÁVEL"));
}

TEST_F(AvaliacoesTela, CancellingDeletesANewMeasurementButNeverAnAlteredOne)
{
    comPerigo(ghe);
    // This measurement exists beforehand to show that cancelling an inclusion removes just the new
    // row and leaves its neighbour alone.
    salva(QStringLiteral("PÁTIO"));
    TfrmPgr_LancFuncoes t(*dm, ghe, QStringLiteral("SOLDA"));
    t.show();
    quandoAbrir<TfrmPGRAvaliacoes>([&](TfrmPGRAvaliacoes& f) { clica(f, "bbCancela"); });
    clica(t, "bbIncluiAvaliacao");
    EXPECT_EQ(locais(), QStringList { QStringLiteral("PÁTIO") });

    // Evaluated inside the callback, because the form is no longer visible once bbCancela has
    // closed it.
    bool recusou = false;
    quandoAbrir<TfrmPGRAvaliacoes>([&](TfrmPGRAvaliacoes& f) {
        digita(f, "edtLocalAvaliado", QStringLiteral("OUTRO"));
        // Closing through reject() with an edit pending is refused and the form stays; bbCancela
        // is the way to drop the change.
        f.reject();
        recusou = dialogos->mostrou(A::kEdicaoPendente) && f.isVisible();
        clica(f, "bbCancela");
    });
    clica(t, "bbAlteraAvaliacao");
    EXPECT_TRUE(recusou);
    // PÁTIO proves two things at once: the row was not deleted, and the typed OUTRO was not
    // written.
    EXPECT_EQ(locais(), QStringList { QStringLiteral("PÁTIO") });
}

TEST_F(AvaliacoesTela, TheMoveWaitsForADestinationAndReportsWhatStopsIt)
{
    comPerigo(ghe);
    const int a = salva(QStringLiteral("A"));
    {
        // The client's only sector is the origin: nothing to move to.
        TfrmPGRAvaliacaoTrocaSetor d(*dm, ghe, QStringLiteral("SOLDA"), QStringLiteral("1 - SOLDA"));
        EXPECT_FALSE(acha<QPushButton>(d, "bbOk")->isEnabled());
    }
    const int outro = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
    {
        TfrmPGRAvaliacaoTrocaSetor d(*dm, ghe, QStringLiteral("SOLDA"), QStringLiteral("1 - SOLDA"));
        // The client now has two sectors but the list offers one, as the origin is left out. The
        // new sector is listed even though it has no GHE yet.
        EXPECT_EQ(acha<QComboBox>(d, "cbSetorDestino")->count(), 1);
        EXPECT_FALSE(acha<QPushButton>(d, "bbOk")->isEnabled()) << "a sector without GHEs in the revision";
    }
    const PGR::GHE destino = InventarioPGR::incluiGHE(db(), revisao, outro);
    // Opens a fresh dialog with the first measurement ticked. No destination is chosen here, so
    // the enabled button also shows that the only possible one is already selected. The check is
    // an EXPECT because ASSERT cannot be used in a lambda that returns a value.
    const auto dialogo = [&] {
        auto d = std::make_unique<TfrmPGRAvaliacaoTrocaSetor>(
            *dm, ghe, QStringLiteral("SOLDA"), QStringLiteral("1 - SOLDA"));
        acha<QTableWidget>(*d, "dbgAvaliacoes")->item(0, 0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(acha<QPushButton>(*d, "bbOk")->isEnabled());
        return d;
    };

    // The destination holds that id already (a copied revision): refused
    // before the question, nothing moved.
    zk::data::Params p = PGR::parametros(destino);
    // The destination's key parameters plus the id of the origin's measurement give a row that
    // differs in its GHE but repeats the id, which is the collision wanted.
    p.insert(QStringLiteral("A"), a);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_AVALIACOES (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                       "ID_AVALIACAO, LOCAL_AVALIADO) VALUES (:C, :R, :M, :S, :G, :A, 'COPIADA')"),
        p);
    dialogo()->ok();
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_FALSE(dialogos->mostrados.at(0).pergunta);
    EXPECT_TRUE(dialogos->mostrados.at(0).texto.contains(QString::number(a)));
    EXPECT_EQ(locais(), QStringList { QStringLiteral("A") });
    // With the copy gone the next attempt gets past the collision check and reaches the question.
    Sql::exec(db(), QStringLiteral("DELETE FROM PGR_AVALIACOES WHERE LOCAL_AVALIADO = 'COPIADA'"));

    // A write the database refuses is said, not swallowed.
    dialogos->mostrados.clear();
    auto d = dialogo();
    // The later revision is created after the dialog was opened and before ok(), so the dialog
    // still offers the move and the refusal comes only at the write. Two messages result: the
    // question, then the error.
    zktest::novaRevisao(db(), cliente, QStringLiteral("202501"));
    d->ok();
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_TRUE(dialogos->mostrados.at(0).pergunta);
    EXPECT_TRUE(dialogos->mostrados.at(1).texto.contains(PGR::kRevisaoEncerrada));
    EXPECT_EQ(locais(), QStringList { QStringLiteral("A") });
}

TEST_F(AvaliacoesTela, TheMoveReKeysTheTickedMeasurementAfterTheQuestion)
{
    comPerigo(ghe);
    salva(QStringLiteral("A"));
    salva(QStringLiteral("B"));
    const int outro = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
    const PGR::GHE destino = InventarioPGR::incluiGHE(db(), revisao, outro);
    TfrmPGRAvaliacaoTrocaSetor d(*dm, ghe, QStringLiteral("SOLDA"), QStringLiteral("1 - SOLDA"));
    auto* lista = acha<QTableWidget>(d, "dbgAvaliacoes");
    ASSERT_EQ(lista->rowCount(), 2);
    // Only the second row is ticked, so A staying and B arriving shows that the move follows the
    // ticks and not the whole list.
    lista->item(1, 0)->setCheckState(Qt::Checked);
    d.ok();
    // A single message means the question was asked and no error followed it.
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados.at(0).texto.contains(A::textoCodigo(outro, QStringLiteral("ALMOXARIFADO"))));
    EXPECT_EQ(locais(), QStringList { QStringLiteral("A") });
    ASSERT_EQ(A::lista(db(), destino).size(), 1);
    EXPECT_EQ(A::lista(db(), destino).at(0).local, QStringLiteral("B"));
}

} // namespace
