// The PPP as the operator prints it: two dismissed employees ticked on the
// PPP screen (one of them with another client's company), one employee
// from the record print dispatcher and one from the dismissed list, each
// previewed as "Relatório DO PPP"; without right 140 the routine both
// callers use refuses, as the opener does.
#include "ltcat_ppp/screens/RelatorioPPP.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "ltcat_ppp/screens/TelasLtcat.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/report/view/PreviewView.h"
#include "printing/ContextoImpressao.h"
#include "printing/DespachoImpressao.h"
#include "printing/FormulariosNumerados.h"
#include "printing/screens/FormulariosFicha.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/screens/ListasDemitidos.h"
#include "shell/Principal.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using Tela = TfrmRelatorioPPP;

// Fixture with two clients and three employees, all of the first client. BRUNO and CARLA are
// dismissed and DAVI stays active with one medical record. The report preview is replaced by a
// handler that keeps each title and dump, so the tests read what would be printed as plain text.
class PppTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        outro = zktest::makeClient(c, { { "RAZAO_SOCIAL", "BETA SERVIÇOS S.A." } });
        const int setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "USINAGEM" } });
        const int funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "TORNEIRO" } });
        // Sector, function and admission date are the same for the three employees, so a test can
        // tell them apart by name and by the extra fields passed in.
        const auto empregado = [&](const char* nome, zktest::Campos campos) {
            campos.insert({ { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_ADMISSAO", QDate(2020, 2, 3) } });
            return zktest::makeEmployee(c, cliente, campos);
        };
        // CARLA belongs to the first client but carries the other one in ID_CLIENTE_PPP, which is
        // why the second company name is expected on her pages.
        carla = empregado("CARLA", { { "ID_CLIENTE_PPP", outro } });
        bruno = empregado("BRUNO", {});
        davi = empregado("DAVI", {});
        for (const int e : { bruno, carla })
            Demissao::demiteSemExame(c, cliente, e, QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
        // DAVI is not dismissed, so he is reached through this record: the print dispatcher works
        // from a record, not from the list of employees.
        fichaDavi = zktest::makeRecord(c, davi,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2023, 4, 1).startOfDay() }, { "ID_SETOR", setor },
                { "ID_FUNCAO", funcao } });
        dm->cliente().seleciona(cliente);
        direito(true);
        // The handler captures this fixture. It gets one call per preview, not one per employee.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
        registraTelasLtcat();
    }
    void TearDown() override
    {
        // Goes first because the handler holds a pointer to this fixture; left in place, a later
        // preview would write into a destroyed object.
        zk::report::setPreviewHandler({});
        Servicos::remove();
        Telas::limpa();
        zktest::TelaTest::TearDown();
    }
    // Switches in the session the permission that the tests call right 140. The tests flip it
    // halfway through, so the same window is tried both without it and with it.
    void direito(bool sim)
    {
        zktest::ajustaSessao(*dm, [sim](Sessao& s) { s.Direitos.VerifRelPPP = sim; });
    }
    // Texts of one column in row order, so a comparison checks the sorting as well as the content.
    // Every cell of that column must hold an item, since item() gives null for an unset cell and
    // it is dereferenced here.
    static QStringList coluna(const QTableWidget* t, int c)
    {
        QStringList l;
        for (int i = 0; i < t->rowCount(); ++i)
            l << t->item(i, c)->text();
        return l;
    }
    int cliente = 0, outro = 0, bruno = 0, carla = 0, davi = 0, fichaDavi = 0;
    // Parallel lists: the same index in both is the same preview.
    QStringList titulos, dumps;
};

// Opened from the main window's menu entry, as the operator does.
TEST_F(PppTela, TwoTickedEmployeesPrintAfterTheConfirmationEachWithItsOwnCompany)
{
    // The main window must receive the data module through ligaDados before an entry is chosen.
    TfrmPrincipal p(TfrmPrincipal::Montagem::Completa);
    p.ligaDados(dm.get());
    bool aberta = false;
    // Without right 140 neither the menu entry nor the toolbar button opens
    // it (one that opened anyway is counted and closed).
    direito(false);
    int abertas = 0;
    // A modal screen that opened by mistake would block the test inside its own event loop. The
    // timer still fires in that loop, counts the screen and rejects it, so the test fails on the
    // count instead of hanging.
    QTimer fecha;
    fecha.setInterval(5);
    QObject::connect(&fecha, &QTimer::timeout, [&abertas] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Tela*>(w); t && t->isVisible()) {
                ++abertas;
                t->reject();
            }
    });
    fecha.start();
    p.escolhe(QStringLiteral("mRelPPP"));
    p.clica(QStringLiteral("sbPPP"));
    fecha.stop();
    EXPECT_EQ(abertas, 0);
    // One refusal for the menu entry and one for the toolbar button.
    EXPECT_EQ(dialogos->textos(), QStringList(2, QStringLiteral("Acesso negado")));
    // Emptied so that the check on the message about selecting an employee sees that message
    // alone.
    dialogos->mostrados.clear();
    direito(true);
    // Registered before the menu entry is chosen, because the checks have to run while the screen
    // is open. The flag aberta proves afterwards that they ran at all.
    quandoAbrir<Tela>([&](Tela& t) {
        aberta = true;
        auto* lista = acha<QTableWidget>(t, "dbgEmpregados");
        EXPECT_EQ(acha<QLabel>(t, "lTituloLista")->text(),
            QStringLiteral("Listagem de Empregados DEMITIDOS - Cliente: METALÚRGICA ALFA"));
        EXPECT_EQ(coluna(lista, 2), (QStringList { QStringLiteral("BRUNO"), QStringLiteral("CARLA") }));
        // Checking the radio button is enough to change both the title and the rows; no search
        // button is pressed. DAVI joins the list here.
        acha<QRadioButton>(t, "rbTodos")->setChecked(true);
        EXPECT_EQ(acha<QLabel>(t, "lTituloLista")->text(),
            QStringLiteral("Listagem de GERAL de Empregados - Cliente: METALÚRGICA ALFA"));
        EXPECT_EQ(coluna(lista, 2),
            (QStringList { QStringLiteral("BRUNO"), QStringLiteral("CARLA"), QStringLiteral("DAVI") }));

        clica(t, "bbImprime");
        EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Você deve selecionar pelo menos um empregado.") });
        // All ticked, then a click on DAVI's row unticks him.
        clica(t, "bbSelecionarTodos");
        // The signal is emitted by hand with row 2, which is DAVI because the rows are in name
        // order: BRUNO 0, CARLA 1, DAVI 2.
        emit lista->cellClicked(2, 2);
        acha<zk::grid::DateEdit>(t, "dtEmissao")->setDate(QDate(2026, 12, 15));
        // Cancelled: nothing prints.
        quandoAbrir<TfrmRelatorioPPPSel>([](TfrmRelatorioPPPSel& s) { clica(s, "bbFecha"); });
        // A cancelled confirmation makes imprime return false and leaves the ticks as they were,
        // so the second attempt below still offers the same two employees.
        EXPECT_FALSE(t.imprime());
        EXPECT_TRUE(titulos.isEmpty());

        QStringList confirmados;
        quandoAbrir<TfrmRelatorioPPPSel>([&](TfrmRelatorioPPPSel& s) {
            // The names are copied out before the confirm click, while the dialog's table can
            // still be read.
            confirmados = coluna(acha<QTableWidget>(s, "dbgSelecionados"), 1);
            clica(s, "bbConfirma");
        });
        EXPECT_TRUE(t.imprime());
        EXPECT_EQ(confirmados, (QStringList { QStringLiteral("BRUNO"), QStringLiteral("CARLA") }));
        // Closes the screen so that escolhe can return and the captured report can be examined.
        t.reject();
    });
    p.escolhe(QStringLiteral("mRelPPP"));
    ASSERT_TRUE(aberta) << dialogos->textos().join(u'|').toStdString();
    // Both employees share a single preview. This must be an ASSERT, since dumps.front() below
    // needs at least one entry.
    ASSERT_EQ(titulos, QStringList { QStringLiteral("Relatório DO PPP") })
        << dialogos->textos().join(u'|').toStdString();
    const QString& d = dumps.front();
    EXPECT_TRUE(d.contains(QStringLiteral("\"BRUNO\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"CARLA\"")));
    EXPECT_FALSE(d.contains(QStringLiteral("\"DAVI\"")));
    // Section I then section IV on a page of its own, for each employee.
    EXPECT_TRUE(d.startsWith(QStringLiteral("report frPPP: 4 page(s)"))) << d.left(60).toStdString();
    // BRUNO has no ID_CLIENTE_PPP, so his own client is printed; CARLA shows the other company.
    // Each name therefore appears once, not twice.
    EXPECT_EQ(d.count(QStringLiteral("\"METALÚRGICA ALFA\"")), 1);
    EXPECT_EQ(d.count(QStringLiteral("\"BETA SERVIÇOS S.A.\"")), 1);
    // The issue date typed on the screen comes out once for each of the two employees.
    EXPECT_EQ(d.count(QStringLiteral("\"15/12/2026\"")), 2);
}

// CARLA points to this client through ID_CLIENTE_PPP, yet that does not put her in its list. An
// empty list has its own message, different from the one for a list with nothing ticked.
TEST_F(PppTela, AClientWithoutDismissedEmployeesHasNothingToPrint)
{
    dm->cliente().seleciona(outro);
    Tela t(*dm);
    clica(t, "bbImprime");
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Não existem registros nestes parâmetros") });
}

// The record print dispatcher's form 1 and the dismissed list's "P.P.P"
// call the registered routine, which checks right 140 itself.
TEST_F(PppTela, TheRecordPrintAndTheDismissedListPrintThroughTheRoutineThatChecksRight140)
{
    namespace I = ImpressaoFicha;
    const I::Contexto ctx = I::carrega(db(), fichaDavi, dm->sessao().IdEmpresaSel, dm->sessao().IdUsuarioSel);
    // The step takes its print name from the form definition, so the test does not repeat that
    // name.
    const I::ImpressaoFormulario f = I::impressaoFormulario(1, Variantes {}, {}, 0);
    I::PassoImpressao passo;
    passo.tipo = I::PassoImpressao::Tipo::Formulario;
    passo.formulario = 1;
    passo.impressao = f.nome;
    TfrmEmpregadosCadDemitidos demitidos(*dm);
    demitidos.show();
    demitidos.mePesquisa->setText(QStringLiteral("BRUNO"));
    demitidos.bbBusca->click();
    // With a single row left by the search, the button below can act on BRUNO alone.
    ASSERT_EQ(demitidos.lista->rowCount(), 1);
    // Refused first and allowed second, with the same step and the same open window, so the right
    // is seen to be read at each call.
    for (const bool sim : { false, true }) {
        SCOPED_TRACE(sim ? "com o direito 140" : "sem o direito 140");
        direito(sim);
        dialogos->mostrados.clear();
        titulos.clear();
        dumps.clear();
        // The result is true in both rounds: a refusal is not reported as a failed step, and it
        // shows only in the dialog and in the absence of a preview.
        EXPECT_TRUE(I::imprimePasso(passo, ctx, {}, nullptr));
        demitidos.bbPPP->click();
        // Zero or two copies of the text, one for each caller.
        const QStringList recusas(sim ? 0 : 2, QStringLiteral("Acesso negado"));
        EXPECT_EQ(dialogos->textos(), recusas);
        // An ASSERT, because the lines below index into dumps. The order follows the calls: the
        // dispatcher's DAVI, then BRUNO from the dismissed list.
        ASSERT_EQ(titulos.size(), sim ? 2 : 0);
        if (sim) {
            EXPECT_TRUE(dumps.at(0).contains(QStringLiteral("\"DAVI\"")));
            EXPECT_TRUE(dumps.at(1).contains(QStringLiteral("\"BRUNO\"")));
        }
    }
}

} // namespace
