/*
 * Tests the register of histories and the apportionment of a history over the cost centres.
 * Percentages are held as hundredths, so 10000 is 100,00%, and they are typed through the small
 * dialog opened from the grid. The tests compare the list held by the screen with the one in the
 * database, before and after saving or cancelling. Histories that must exist beforehand are
 * written through Historicos or by direct SQL.
 */
#include "finance/screens/HistoricoCad.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace H = Historicos;

class HistoricoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifHistoricos = true; });
        // Three cost centres give an apportionment of three entries, the size the tests below
        // count on when they index or compare it.
        for (const char* d : { "ADMINISTRATIVO", "BANCO DE SANGUE", "COMERCIAL" })
            F::centroCusto(db(), 1, QString::fromLatin1(d));
    }
    // Counts the rows of all histories together, so it suits tests where a single history can have
    // any.
    int linhasRateio() { return F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICOS_RATEIO")); }
    // Types each percentage into the dialog the grid's double click opens.
    void digitaPorcentos(TfrmHistoricoCad& t, std::initializer_list<double> porcentos)
    {
        auto* grade = acha<QTableWidget>(t, "dbgRateio");
        int linha = 0;
        for (double p : porcentos) {
            // A handler is registered for each value just before the double click that opens its
            // dialog. The values go to the rows from the top, so there must be no more of them
            // than rows in the grid.
            quandoAbrir<TfrmHistoricoCadPorcento>([p](TfrmHistoricoCadPorcento& d) {
                acha<QDoubleSpinBox>(d, "dbePorcento")->setValue(p);
                clica(d, "bbGrava");
            });
            emit grade->cellDoubleClicked(linha++, 0);
        }
    }
};

// The apportionment typed for a new history stays in memory: nothing is in
// the database while it is edited nor after "Cancela"; "Grava" writes it.
TEST_F(HistoricoTela, RateioSoChegaAoBancoNaGravacao)
{
    TfrmHistoricoCad t(*dm);
    t.show();
    // The same window first cancels and then saves, so anything left over from the cancelled entry
    // would show in the second round.
    for (bool grava : { false, true }) {
        clica(t, "bbInclui");
        digita(t, "dbeDescricao", QStringLiteral("aluguel"));
        acha<QComboBox>(t, "dbrgRateio")->setCurrentIndex(1);
        EXPECT_TRUE(acha<QGroupBox>(t, "gbRateio")->isVisible());
        // The entries are there as soon as the apportionment is switched on, one per cost centre,
        // before any percentage is typed.
        ASSERT_EQ(t.rateio().size(), 3);
        EXPECT_EQ(linhasRateio(), 0);
        // In hundredths, 6789 + 2835 + 376 = 10000, the exact total the label must show.
        digitaPorcentos(t, { 67.89, 28.35, 3.76 });
        EXPECT_EQ(acha<QLabel>(t, "lTotal")->text(), QStringLiteral("Total do Rateio: 100,00%"));
        EXPECT_EQ(linhasRateio(), 0);
        clica(t, grava ? "bbGrava" : "bbCancela");
        EXPECT_FALSE(t.editando());
        EXPECT_EQ(linhasRateio(), grava ? 3 : 0);
    }
    // Two inclusions, one row: the cancelled history left nothing behind.
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICOS")), 1);
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
}

// Each history shown gets its own list: a history shown after an apportioned
// one is saved with its own (empty) percentages, never the other's.
TEST_F(HistoricoTela, ListaReconstruidaParaCadaHistorico)
{
    // History 0 stands for one not saved yet: it gives the list of cost centres to fill in. The
    // first then takes the whole 100,00%.
    H::Rateio r = H::monta(db(), 1, 0);
    r[0].centesimos = 10000;
    const int agua = H::grava(db(), 1, { { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } }, true, {}, r);
    const int luz = H::grava(db(), 1, { { "DESCRICAO", "LUZ" }, { "RATEIO", "N" } }, true, {}, {});
    TfrmHistoricoCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(0);
    clica(t, "bbAltera");
    EXPECT_EQ(H::total(t.rateio()), 10000);
    clica(t, "bbCancela");
    t.grade()->setCurrentRow(1);
    clica(t, "bbAltera");
    // Switching the apportionment on for LUZ must start from zero; 10000 here would be AGUA's list
    // still in memory.
    acha<QComboBox>(t, "dbrgRateio")->setCurrentIndex(1);
    EXPECT_EQ(H::total(t.rateio()), 0);
    // A total of zero is refused, and the window stays in edit with the reason shown.
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->textos().value(0).startsWith(QStringLiteral("Soma total da porcentagem")));
    clica(t, "bbCancela");
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICOS_RATEIO WHERE ID_HISTORICO = :H"),
                  { { "H", luz } }),
        0);
    // AGUA's own percentages are untouched by what was done on LUZ.
    EXPECT_EQ(H::total(H::monta(db(), 1, agua)), 10000);
}

// The refusal comes when "bbAltera" is clicked, so the edit never starts and there is nothing to
// cancel.
TEST_F(HistoricoTela, HistoricoDeServicoNaoEAlterado)
{
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO HISTORICOS (ID_EMPRESA, ID_HISTORICO, DESCRICAO, RATEIO) "
                       "VALUES (1, 90, 'PCMSO-PCMSO', 'N')"));
    TfrmHistoricoCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(0);
    clica(t, "bbAltera");
    EXPECT_FALSE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Este histórico não pode ser alterado. \nEle identifica os serviços "
                                                 "efetuados gerados no Contas a Receber.")));
}

// The apportionment the screen shows is the one its save may replace: 70/30
// saved elsewhere while the screen holds 50/50 refuses its "Grava" (even
// without a change) and stays; after "Cancela" the history opens with
// 70/30 and the screen's own change is saved.
TEST_F(HistoricoTela, RateioDeOutraMesaNaoEDesfeito)
{
    H::Rateio r = H::monta(db(), 1, 0);
    ASSERT_EQ(r.size(), 3);
    // 50,00% for each of the first two centres; the third stays at zero.
    r[0].centesimos = r[1].centesimos = 5000;
    const int id = H::grava(db(), 1, { { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } }, true, {}, r);
    // Reads the percentages from the database at each call, so it shows what is stored and not
    // what the window holds.
    const auto porcentos = [&] {
        QList<qint64> l;
        for (const H::Entrada& e : H::monta(db(), 1, id))
            l << e.centesimos;
        return l;
    };
    TfrmHistoricoCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(0);
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    {
        // The other desk: loads, sets 70/30, saves.
        zk::data::LoadedList gravado;
        // gravado receives the list as loaded and is handed back to the save along with the new
        // one, which is how a save can tell the list it replaces from one changed meanwhile.
        H::Rateio outra = H::monta(db(), 1, id, &gravado);
        outra[0].centesimos = 7000;
        outra[1].centesimos = 3000;
        const QVariantMap carregado { { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } };
        H::grava(db(), 1, { { "ID_HISTORICO", id }, { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } }, false, carregado,
            outra, gravado);
    }
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(
        dialogos->textos().value(0), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."))
        << dialogos->textos().join(u'|').toStdString();
    // The refused save left the other desk's percentages whole, with nothing of the 50/50 mixed
    // in.
    EXPECT_EQ(porcentos(), (QList<qint64> { 7000, 3000, 0 }));

    clica(t, "bbCancela");
    dialogos->mostrados.clear();
    clica(t, "bbAltera");
    // Opening the edit again brings the stored 70,00%, not the 50,00% this window held before.
    EXPECT_EQ(t.rateio().value(0).centesimos, 7000);
    // 60 + 30 + 10 = 100, so the total is accepted, and this time the list being replaced is the
    // current one.
    digitaPorcentos(t, { 60, 30, 10 });
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(porcentos(), (QList<qint64> { 6000, 3000, 1000 }));
}
