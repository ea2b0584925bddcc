#include "finance/screens/FluxoCaixaCad.h"
#include "finance/screens/FluxoCaixaAlt.h"
#include "finance/screens/FluxoCaixaCadFiltro.h"
#include "finance/screens/FluxoCaixaVisoes.h"
#include "platform/report/view/PreviewView.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "finance/Caixa.h"
#include "finance/Historicos.h"
#include "finance/screens/TelasFinanceiro.h"
#include "platform/data/Sql.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

Moeda m(double v)
{
    return Moeda::fromDouble(v);
}

} // namespace

// Settlements written by the payables' own writers: two partial payments of
// a rent of 300,00, a power bill settled whole with a fine, and a cleaning
// bill apportioned over two cost centres.
class FluxoCaixaCadTela : public zktest::TelaTest, protected F::DoisDeCada {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifFluxoCaixa = true; });
        auto& c = db();
        static_cast<F::DoisDeCada&>(*this) = F::doisDeCada(c);
        Historicos::Rateio r = Historicos::monta(c, 1, 0);
        for (Historicos::Entrada& x : r)
            x.centesimos = Historicos::emCentesimos(50);
        hLimpeza = Historicos::grava(c, 1, { { "DESCRICAO", "LIMPEZA" }, { "RATEIO", "S" } }, true, {}, r);

        aluguelTitulo = Pagar::grava(c, 1, titulo(aluguel, sol, adm, hAluguel, 300), 0, {}).first();
        parcial1 = baixa(aluguelTitulo, 100, 0, QDate(2027, 4, 2), true).movimentos;
        parcial2 = baixa(aluguelTitulo, 50, 0, QDate(2027, 4, 9), true).movimentos;
        const int conta = Pagar::grava(c, 1, titulo(energia, luz, med, hLuz, 120), 0, {}).first();
        luzBaixa = baixa(conta, 130, 10, QDate(2027, 4, 15), false).movimentos;
        Pagar::Titulo t = titulo(aluguel, sol, adm, hLimpeza, 80);
        t.pagamento = QDate(2027, 4, 20);
        t.pago = t.valor;
        const QVariantMap carregado = Pagar::carrega(c, 1, Pagar::grava(c, 1, t, 0, {}).first());
        rateio = Pagar::baixaRateada(
            c, 1, Pagar::titulo(carregado), carregado, Pagar::cotas(c, 1, hLimpeza, { m(80) }), {})
                     .movimentos;
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    Pagar::Titulo titulo(int conta, int fornecedor, int centro, int historico, double valor)
    {
        Pagar::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.centroCusto = centro;
        t.historico = historico;
        t.documento = QStringLiteral("NF %1").arg(historico);
        t.vencimento = QDate(2027, 4, 1);
        t.valor = m(valor);
        return t;
    }
    Pagar::Baixa baixa(int codigo, double pago, double multa, const QDate& data, bool parcial)
    {
        const QVariantMap carregado = Pagar::carrega(db(), 1, codigo);
        Pagar::Titulo x = Pagar::titulo(carregado);
        x.multa = m(multa);
        x.pagamento = data;
        x.pago = m(pago);
        return Pagar::baixa(db(), 1, x, carregado, {}, parcial);
    }
    // Makes movement `codigo` the list's current row.
    static void seleciona(TfrmFluxoCaixaCad& t, int codigo)
    {
        for (int i = 0; i < t.linhas().size(); ++i)
            if (t.linhas()[i].codigo == codigo)
                acha<QTableWidget>(t, "dbgFluxo")->selectRow(i);
    }
    QList<int> movimentos()
    {
        QList<int> l;
        for (const auto& r : Sql::rows(db(), QStringLiteral("SELECT CODIGO FROM MOVIMENTACAO ORDER BY CODIGO")))
            l << r.value(0).toInt();
        return l;
    }
    int hLimpeza = 0;
    int aluguelTitulo = 0;
    QList<int> parcial1, parcial2, luzBaixa, rateio;
};

// The month's movements grouped by account through the filter dialog: the
// panel's text, the list in the grouping's order, the colours by origin, a
// print without the question and with the preview's title; "Cancela Filtro"
// and a print asks first, and No prints nothing.
TEST_F(FluxoCaixaCadTela, FiltraAgrupaEImprime)
{
    TfrmFluxoCaixaCad t(*dm);
    t.show();
    ASSERT_EQ(t.linhas().size(), 6);
    auto* grade = acha<QTableWidget>(t, "dbgFluxo");
    for (int i = 0; i < t.linhas().size(); ++i) {
        const bool multa = t.linhas()[i].tipo == QLatin1String("M");
        EXPECT_EQ(grade->item(i, 2)->foreground().color(), multa ? QColor(192, 0, 0) : QColor(128, 0, 0));
        EXPECT_EQ(grade->item(i, 0)->foreground().color(), QColor(Qt::black));
        EXPECT_EQ(grade->item(i, 14)->background().color(), QColor(128, 0, 0));
        EXPECT_EQ(grade->item(i, 3)->background().color(), i % 2 ? QColor(228, 228, 228) : QColor(Qt::white));
    }

    quandoAbrir<TfrmFluxoCaixaCadFiltro>([&](TfrmFluxoCaixaCadFiltro& d) {
        digita(d, "dtInicial", QStringLiteral("01042027"));
        digita(d, "dtFinal", QStringLiteral("30042027"));
        acha<QComboBox>(d, "cbOrigem")->setCurrentIndex(1);
        acha<QComboBox>(d, "cbAgrupar")->setCurrentIndex(2);
        clica(d, "bbConfirma");
    });
    clica(t, "bbFiltra");
    EXPECT_EQ(acha<QLabel>(t, "lFiltro")->text(),
        QStringLiteral("   Data de Lançamento a partir de: 01/04/2027\n   até: 30/04/2027\n   Origem do Movimento: "
                       "CONTAS A PAGAR \n  Ordem: CONTA\n"));
    QStringList contas;
    for (const Caixa::Linha& l : t.linhas())
        contas << l.conta;
    EXPECT_EQ(contas,
        (QStringList { QStringLiteral("ALUGUEL"), QStringLiteral("ALUGUEL"), QStringLiteral("ALUGUEL"),
            QStringLiteral("ALUGUEL"), QStringLiteral("ENERGIA") }));

    QStringList titulos;
    QString dump;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        titulos << titulo;
        dump = r.dump();
    });
    clica(t, "bbImprime");
    EXPECT_FALSE(dialogos->mostrou(Caixa::Texto::ImprimeSemFiltro));
    EXPECT_EQ(titulos,
        QStringList { QStringLiteral("Movimentação Diária - Documentos baixados - CONTAS A PAGAR - POR CONTA") });
    EXPECT_TRUE(dump.contains(QStringLiteral("Total Geral: 350,00"))) << dump.toStdString();

    clica(t, "bbCancelaFiltro");
    EXPECT_EQ(acha<QLabel>(t, "lFiltro")->text(), Caixa::Texto::SemFiltro);
    EXPECT_EQ(t.linhas().size(), 6);
    dialogos->respostas.enqueue(Botao::Nao);
    clica(t, "bbImprime");
    EXPECT_TRUE(dialogos->mostrou(Caixa::Texto::ImprimeSemFiltro));
    EXPECT_EQ(titulos.size(), 1);
}

// An inverted period is refused on leaving either date; the screen, closed
// and opened again through its key, keeps its filter and reads the list
// again.
TEST_F(FluxoCaixaCadTela, PeriodoInvertidoEFiltroMantido)
{
    registraTelasFinanceiro();
    const QString nome = QStringLiteral("TfrmFluxoCaixaCad");
    Telas::abre(Chaves::FluxoCaixa);
    QPointer<TfrmFluxoCaixaCad> t = qobject_cast<TfrmFluxoCaixaCad*>(Telas::aberta(nome));
    ASSERT_NE(t, nullptr);
    quandoAbrir<TfrmFluxoCaixaCadFiltro>([&](TfrmFluxoCaixaCadFiltro& d) {
        digita(d, "dtFinal", QStringLiteral("10042027"));
        digita(d, "dtInicial", QStringLiteral("20042027"));
        emit acha<QLineEdit>(d, "dtInicial")->editingFinished();
        emit acha<QLineEdit>(d, "dtFinal")->editingFinished();
        d.reject();
    });
    clica(*t, "bbFiltra");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Final menor que Data Inicial")));

    Caixa::Criterios cr;
    cr.nomes.conta = QStringLiteral("ENERGIA");
    Pagar::resolve(db(), 1, cr.nomes);
    t->defineCriterios(cr);
    ASSERT_EQ(t->linhas().size(), 1);
    t->close();
    baixa(Pagar::grava(db(), 1, titulo(energia, luz, adm, hLuz, 55), 0, {}).first(), 55, 0, QDate(2027, 5, 3), false);
    EXPECT_FALSE(t->isVisible());
    Telas::abre(Chaves::FluxoCaixa);
    EXPECT_EQ(Telas::aberta(nome), t.data());
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(acha<QLabel>(*t, "lFiltro")->text(), QStringLiteral("   Conta: ENERGIA\n"));
    EXPECT_EQ(t->linhas().size(), 2);
    delete t.data();
    Telas::limpa();
}

// Leaving the start date after the end date says so once and gives the
// focus back to it: the end date losing the focus then asks nothing (the two
// checks used to hand the focus to each other until the stack ran out).
TEST_F(FluxoCaixaCadTela, PeriodoInvertidoNaoAlternaOFoco)
{
    TfrmFluxoCaixaCad t(*dm);
    TfrmFluxoCaixaCadFiltro d(*dm, t);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* inicial = acha<QLineEdit>(d, "dtInicial");
    auto* final = acha<QLineEdit>(d, "dtFinal");
    digita(d, "dtFinal", QStringLiteral("10042027"));
    inicial->setFocus();
    digita(d, "dtInicial", QStringLiteral("20042027"));
    final->setFocus();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Data Inicial maior que Data Final") });
    EXPECT_TRUE(inicial->hasFocus());
}

// The second partial payment undone from the list: one payable of 300,00
// is back, no partial row is left and the other settlements stay; the
// message is the undo's. A failed undo says so and changes nothing.
TEST_F(FluxoCaixaCadTela, EliminaPagamentoParcial)
{
    TfrmFluxoCaixaCad t(*dm);
    t.show();
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_PAGAR 'falha de teste'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_PAGAR FOR PAGAR BEFORE INSERT AS BEGIN IF (NEW.VALOR = 300) THEN "
                       "EXCEPTION E_TESTE_PAGAR; END"));
    const QList<int> antes = movimentos();
    seleciona(t, parcial2.first());
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(Caixa::Texto::ExclusaoSemSucesso));
    EXPECT_EQ(movimentos(), antes);
    EXPECT_FALSE(db().inTransaction());
    Sql::exec(db(), QStringLiteral("DROP TRIGGER T_TESTE_PAGAR"));

    dialogos->mostrados.clear();
    seleciona(t, parcial2.first());
    clica(t, "bbElimina");
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_EQ(dialogos->mostrados[0].texto, Caixa::Texto::ConfirmaExclusao);
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Cuidado"));
    EXPECT_EQ(dialogos->mostrados[1].texto, Caixa::Texto::ExclusaoComSucesso + Caixa::Texto::ParciaisEliminados);
    EXPECT_EQ(movimentos(), luzBaixa + rateio);
    EXPECT_EQ(t.linhas().size(), 4);
    const auto pagares = Pagar::lista(db(), 1, {});
    ASSERT_EQ(pagares.size(), 1);
    EXPECT_EQ(pagares.first().valor, m(300));
    EXPECT_EQ(pagares.first().conta, QStringLiteral("ALUGUEL"));
}

// The screen is modeless over the main window: the main window made active
// as each dialog closes (as the window manager did) leaves the screen in
// front for the undo's result and after it, not hidden behind the main window.
TEST_F(FluxoCaixaCadTela, UndoLeavesTheScreenInFront)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Principal"));
    principal.show();
    TfrmFluxoCaixaCad t(*dm, &principal);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    QWidget* noResultado = nullptr;
    dialogos->aoMostrar = [&](const zktest::DialogoMostrado& d) {
        QTest::qWait(50);
        if (!d.pergunta)
            noResultado = QApplication::activeWindow();
        principal.activateWindow();
    };
    seleciona(t, parcial2.first());
    clica(t, "bbElimina");
    dialogos->aoMostrar = nullptr;
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_EQ(dialogos->mostrados[1].texto, Caixa::Texto::ExclusaoComSucesso + Caixa::Texto::ParciaisEliminados);
    const auto nome = [](QWidget* w) { return w ? w->windowTitle().toStdString() : std::string("nenhuma"); };
    EXPECT_EQ(noResultado, &t) << nome(noResultado);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &t) << nome(QApplication::activeWindow());
}

// A share of the apportionment undone: the payable is back on its own cost
// centre, both shares gone; answering No changes nothing. An empty list
// leaves nothing to print, delete, change or look into; without the right
// the view page stays shut.
TEST_F(FluxoCaixaCadTela, EliminaRateioEListaVazia)
{
    TfrmFluxoCaixaCad t(*dm);
    t.show();
    seleciona(t, rateio.last());
    dialogos->respostas.enqueue(Botao::Nao);
    clica(t, "bbElimina");
    EXPECT_EQ(movimentos().size(), 6);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(Caixa::Texto::ExclusaoComSucesso + Caixa::Texto::RateioEliminado));
    EXPECT_EQ(movimentos(), parcial1 + parcial2 + luzBaixa);
    const auto pagares = Pagar::lista(db(), 1, {});
    ASSERT_EQ(pagares.size(), 2);
    EXPECT_TRUE(std::any_of(pagares.begin(), pagares.end(), [](const Pagar::Linha& l) {
        return l.historico == QStringLiteral("LIMPEZA") && l.centroCusto == QStringLiteral("ADMINISTRATIVO")
            && l.valor == m(80);
    }));

    Caixa::Criterios cr;
    cr.origem = 4;
    t.defineCriterios(cr);
    EXPECT_TRUE(t.linhas().isEmpty());
    EXPECT_FALSE(acha<QPushButton>(t, "bbImprime")->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(t, "bbElimina")->isEnabled());
    acha<QTabWidget>(t, "pcFluxo")->setCurrentIndex(1);
    for (const char* b : { "bbAltera", "bbVisRateio", "bbDetalhes" })
        EXPECT_FALSE(acha<QPushButton>(t, b)->isEnabled()) << b;
    EXPECT_TRUE(acha<QLineEdit>(t, "edtHistorico")->text().isEmpty());
    // Without the cash-book right the list is all there is.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifFluxoCaixa = false; });
    t.recarrega();
    EXPECT_EQ(acha<QTabWidget>(t, "pcFluxo")->currentIndex(), 0);
    EXPECT_FALSE(acha<QTabWidget>(t, "pcFluxo")->isTabEnabled(1));
}

// The view of the power bill's fines row: its details dialog shows both rows
// with their sums; the apportionment view of a share shows its two cost
// centres at 50 %; the history changed there follows over the whole
// settlement, the fines row staying on "DESPESAS FINANCEIRAS".
TEST_F(FluxoCaixaCadTela, VisualizacaoDetalhesRateioEAlteracao)
{
    TfrmFluxoCaixaCad t(*dm);
    t.show();
    auto* paginas = acha<QTabWidget>(t, "pcFluxo");
    seleciona(t, luzBaixa.last());
    paginas->setCurrentIndex(1);
    EXPECT_EQ(acha<QLineEdit>(t, "edtOrigem")->text(), QStringLiteral("Multas e Juros"));
    EXPECT_EQ(acha<QLineEdit>(t, "edtValorBaixa")->text(), QStringLiteral("10,00"));
    EXPECT_FALSE(acha<QPushButton>(t, "bbVisRateio")->isEnabled());
    ASSERT_TRUE(acha<QPushButton>(t, "bbDetalhes")->isEnabled());
    int linhas = 0;
    QString pago, origem;
    quandoAbrir<TfrmFluxoCaixaCadDetalhes>([&](TfrmFluxoCaixaCadDetalhes& d) {
        linhas = acha<QTableWidget>(d, "dbgDetalhes")->rowCount();
        pago = acha<QLineEdit>(d, "edtVlrPago")->text();
        origem = acha<QLineEdit>(d, "edtVlrOrigem")->text();
        d.reject();
    });
    clica(t, "bbDetalhes");
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(pago, QStringLiteral("130,00"));
    EXPECT_EQ(origem, QStringLiteral("120,00"));

    paginas->setCurrentIndex(0);
    seleciona(t, rateio.first());
    paginas->setCurrentIndex(1);
    EXPECT_TRUE(acha<QPushButton>(t, "bbDetalhes")->isEnabled());
    ASSERT_TRUE(acha<QPushButton>(t, "bbVisRateio")->isEnabled());
    QStringList centros;
    quandoAbrir<TfrmFluxoCaixaCadVisRateio>([&](TfrmFluxoCaixaCadVisRateio& d) {
        auto* g = acha<QTableWidget>(d, "dbgRateio");
        for (int i = 0; i < g->rowCount(); ++i)
            centros << g->item(i, 0)->text() + u' ' + g->item(i, 1)->text() + u' ' + g->item(i, 2)->text();
        d.reject();
    });
    clica(t, "bbVisRateio");
    EXPECT_EQ(centros,
        (QStringList { QStringLiteral("ADMINISTRATIVO 50,00 40,00"), QStringLiteral("MEDICINA 50,00 40,00") }));

    paginas->setCurrentIndex(0);
    seleciona(t, luzBaixa.first());
    paginas->setCurrentIndex(1);
    quandoAbrir<TfrmFluxoCaixaAlt>([&](TfrmFluxoCaixaAlt& d) {
        digita(d, "edtHistorico", QString::number(hAluguel));
        clica(d, "bbConfirma");
    });
    clica(t, "bbAltera");
    EXPECT_EQ(acha<QLineEdit>(t, "edtHistorico")->text(), QStringLiteral("ALUGUEL DA SEDE"));
    for (const Caixa::Linha& l : t.linhas())
        if (luzBaixa.contains(l.codigo)) {
            EXPECT_EQ(l.historico, QStringLiteral("ALUGUEL DA SEDE"));
            EXPECT_EQ(l.conta,
                l.tipo == QLatin1String("M") ? QStringLiteral("DESPESAS FINANCEIRAS") : QStringLiteral("ENERGIA"));
        }
}
