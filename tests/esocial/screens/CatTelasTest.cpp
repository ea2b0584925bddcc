// The CAT form and the eSocial code-table pickers offscreen: the form opened
// as the CAT tab opens it, a refused check on its tab and control, a failed
// write keeping the form editable, the agent panels, the ICD-10 box, and the
// pickers' searches and choices.

#include "esocial/screens/CatCad.h"
#include "esocial/screens/TabelasESocial.h"

#include "../CenarioESocial.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/CatCad.h"
#include "esocial/screens/TelasESocial.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "registry/employees/EventosEmpregado.h"
#include "registry/employees/screens/SeletoresEmpregado.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using zk::data::Sql::value;
namespace Ev = EventosEmpregado;

// Builds a QString from a UTF-8 literal, so accented texts such as "PÁTIO" and plain column names
// are written the same way throughout the tests.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// The tests share a scenario employee, a header for a new CAT and the sample accident from
// acidente(), which they alter one field at a time. Modal screens are driven by a handler set with
// quandoAbrir before the call that opens them, since that call returns after the screen has
// closed. Other tests build the form or picker directly and keep it open to inspect it. Results
// are read from valores(), from the collected messages or from the stored events.
class CatTelas : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        cen = zktest::cenarioESocial(dm->dbTolvane());
        registraTelasESocial();
        // The last argument is true for a new event; the alteration further down asks for its
        // header with false. The ids come from the scenario, so cen must be filled first.
        cabecalho = Ev::cabecalho(
            dm->dbTolvane(), Ev::Evento::CAT, cen.cliente, cen.empregado, { 2, QStringLiteral("1.0") }, true);
    }
    void TearDown() override
    {
        Servicos::remove();
        Telas::limpa();
        TelaTest::TearDown();
    }

    // A typical accident of yesterday in São Paulo.
    static QVariantMap acidente()
    {
        // The date is relative to today, so the accident does not lie in the future whenever the
        // tests run. The last day worked and the medical attendance use the same day.
        const QDate d = QDate::currentDate().addDays(-1);
        // The keys are the column names that mostra() and valores() use. NRLOGRAD is left out on
        // purpose of the first test, which expects the save to store "S/N" for it.
        return { { s("DTACID"), d }, { s("TPACID"), s("1") }, { s("HRACID"), s("07:05") },
            { s("HRSTRABANTESACID"), s("0830") }, { s("TPCAT"), s("1") }, { s("INDCATOBITO"), s("N") },
            { s("INDCOMUNPOLICIA"), s("N") }, { s("CODSITGERADORA"), s("200004300") }, { s("INICIATCAT"), s("1") },
            { s("ULTDIATRAB"), d }, { s("HOUVEAFAST"), 1 }, { s("TPLOCAL"), s("1") }, { s("DSCLOCAL"), s("PÁTIO") },
            { s("TPLOGRAD"), s("R") }, { s("DSCLOGRAD"), s("DAS FLORES") }, { s("COMPLEMENTO"), s("FUNDOS") },
            { s("BAIRRO"), s("CENTRO") }, { s("CEP"), s("01001000") }, { s("UF"), s("SP") },
            { s("CODMUNIC"), s("3550308") }, { s("TPINSC"), s("1") }, { s("NRINSC"), s("12345678000195") },
            { s("CODPARTEATING"), s("753030000") }, { s("LATERALIDADE"), s("1") },
            { s("CODAGNTCAUSADOR"), s("302010300") }, { s("ATEST_DTATENDIM"), d }, { s("ATEST_HRATENDIM"), s("08:40") },
            { s("ATEST_INDINTERNA"), s("N") }, { s("ATEST_INDAFAST"), s("S") }, { s("ATEST_DSCLESAO"), s("706050000") },
            { s("ATEST_DSCCOMPLESAO"), s("CORTE") }, { s("ATEST_DIAGPROV"), s("FRATURA") },
            { s("ATEST_CODCID"), s("S621") }, { s("EMITENTE_NMEMIT"), s("DRA ANA") }, { s("EMITENTE_IDEOC"), s("1") },
            { s("EMITENTE_NROC"), s("12345") }, { s("EMITENTE_UFOC"), s("SP") } };
    }
    // The focus entering a box, as the operator's Tab gives it.
    static void entra(QWidget* w)
    {
        // setFocus() alone may deliver no event, for instance when the box already has the focus
        // or its window is not active. The FocusIn is therefore also sent directly, and sendEvent
        // handles it before returning.
        w->setFocus();
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // Counts all the stored CATs whatever their employee, so 0 means that nothing was written and
    // 1 that no second row appeared.
    int cats() { return value(dm->dbTolvane(), s("SELECT COUNT(*) FROM ES1_EVENTOS_S_2210")).toInt(); }

    zktest::CenarioESocial cen;
    QVariantMap cabecalho;
};

TEST_F(CatTelas, TheCATTabsOpeningSavesTheEventWithItsDeadline)
{
    // -1 is neither Accepted nor Rejected, so if the handler does not run, the check after the
    // opening fails.
    int resultado = -1;
    quandoAbrir<TfrmCatCad>([&](TfrmCatCad& f) {
        EXPECT_EQ(f.pEmpregado->text(), s("  Empregado: 1-RITA"));
        EXPECT_EQ(f.lTitulo->text(), s("Manutenção da CAT - INCLUSÃO"));
        EXPECT_EQ(f.pcCAT->count(), 6);
        EXPECT_EQ(f.pcCAT->currentIndex(), 0);
        EXPECT_EQ(f.valores().value(s("HRACID")).toString(), s("00:00"));
        // The whole accident is loaded in one step instead of being typed field by field. It
        // replaces the opening values, such as the hour 00:00 checked just before.
        f.mostra(acidente());
        EXPECT_FALSE(
            qobject_cast<QPlainTextEdit*>(f.findChild<QWidget*>(s("descCODPARTEATING")))->toPlainText().isEmpty())
            << "the stored codes' descriptions show";
        clica(f, "bbGrava");
        // The result is copied while the form is still in reach, because the reference is valid
        // only inside the handler.
        resultado = f.result();
    });
    // Code 0 opens the form for a new CAT, while the alteration below passes the id of the stored
    // one.
    Telas::abre(Chaves::FormularioCAT, { cabecalho, 0, s("  Empregado: 1-RITA"), s("Manutenção da CAT - INCLUSÃO") });
    EXPECT_EQ(resultado, QDialog::Accepted) << dialogos->textos().join(u'|').toStdString();
    ASSERT_EQ(cats(), 1);
    const QVariantMap e = Ev::eventos(dm->dbTolvane(), Ev::Evento::CAT, cen.cliente, cen.empregado).value(0);
    EXPECT_EQ(e.value(s("SITUACAO")).toString(), s("A VALIDAR"));
    EXPECT_TRUE(e.value(s("PRAZO")).toDate() > e.value(s("DTACID")).toDate());
    // The hour changes form on its way to the table: "07:05" on the form is stored as "0705", and
    // the alteration shows it as "07:05" again.
    EXPECT_EQ(e.value(s("HRACID")).toString(), s("0705"));
    EXPECT_EQ(e.value(s("NRLOGRAD")).toString(), s("S/N"));

    // The alteration shows the stored CAT; cancelling leaves it as it was,
    // saving writes the change.
    const int id = e.value(s("ID_CODIGO")).toInt();
    const QVariantMap alteracao = Ev::cabecalho(
        dm->dbTolvane(), Ev::Evento::CAT, cen.cliente, cen.empregado, { 2, QStringLiteral("1.0") }, false);
    // The cancelled pass has to come first. Both passes expect to find "CENTRO" on opening, which
    // holds for the second one because the first stored nothing.
    for (const bool grava : { false, true }) {
        quandoAbrir<TfrmCatCad>([&](TfrmCatCad& f) {
            EXPECT_EQ(f.valores().value(s("HRACID")).toString(), s("07:05"));
            EXPECT_EQ(f.valores().value(s("BAIRRO")).toString(), s("CENTRO"));
            digita(f, "dbeBAIRRO", s("vila nova"));
            clica(f, grava ? "bbGrava" : "bbCancela");
        });
        Telas::abre(Chaves::FormularioCAT, { alteracao, id, {}, s("Manutenção da CAT - ALTERAÇÃO") });
        // The district is typed in lower case and stored as "VILA NOVA", so a save changes the
        // case as well as the value.
        EXPECT_EQ(Ev::evento(dm->dbTolvane(), Ev::Evento::CAT, id).value(s("BAIRRO")).toString(),
            grava ? s("VILA NOVA") : s("CENTRO"));
    }
    // The alteration must update the existing row, so the count is still 1 after the save.
    EXPECT_EQ(cats(), 1);
}

TEST_F(CatTelas, ARefusalGoesToItsTabAndAFailedWriteKeepsTheFormEditable)
{
    TfrmCatCad f(*dm);
    f.inicia(cabecalho, 0, {});
    f.show();
    QVariantMap cat = acidente();
    // The postcode is cut from eight digits to four, which leaves one invalid field in an
    // otherwise complete accident.
    cat.insert(s("CEP"), s("0100"));
    f.mostra(cat);
    clica(f, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(s("CEP inexistente ou inválido !!!")));
    EXPECT_EQ(f.pcCAT->currentIndex(), int(CatCad::Aba::LocalAcidente));
    // focusWidget() gives the form's own focus child, so the check does not depend on the window
    // being active.
    EXPECT_EQ(f.focusWidget(), f.campo(s("CEP")));
    EXPECT_EQ(f.result(), 0);

    // A header column the table does not have makes the write fail: nothing
    // stored, the message, the form still open with what was typed.
    QVariantMap ruim = cabecalho;
    ruim.insert(s("ZK_SEM_COLUNA"), 1);
    TfrmCatCad g(*dm);
    g.inicia(ruim, 0, {});
    g.show();
    g.mostra(acidente());
    // The form is put on another tab before saving. Finding tab 0 afterwards shows that the
    // failure itself moved it there.
    g.pcCAT->setCurrentIndex(3);
    // The values are taken from the form and not from acidente(), so the later comparison is
    // between two readings in the same display format.
    const QVariantMap antes = g.valores();
    clica(g, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(CatCad::kErroGravacao)) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(cats(), 0);
    EXPECT_EQ(g.result(), 0);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.pcCAT->currentIndex(), 0);
    for (const char* c : { "DTACID", "DSCLOCAL", "BAIRRO", "CODAGNTCAUSADOR", "ATEST_DIAGPROV", "EMITENTE_NMEMIT" })
        EXPECT_EQ(g.valores().value(s(c)), antes.value(s(c))) << c;
}

TEST_F(CatTelas, AgentPanelsICDBoxAndPickerButtons)
{
    TfrmCatCad f(*dm);
    f.inicia(cabecalho, 0, {});
    f.show();
    QVariantMap cat = acidente();
    // The date is the first day on which the rule applies, so the check sits on the boundary: type
    // 1 on 22/01/2024 disables table 15, and type 2 on the same date enables it.
    cat.insert(s("DTACID"), QDate(2024, 1, 22));
    f.mostra(cat);
    // The tab with the agent field is brought forward first, because a widget on a hidden page
    // cannot take the focus.
    f.pcCAT->setCurrentIndex(int(CatCad::Aba::DadosAcidente));
    entra(f.campo(s("CODAGNTCAUSADOR")));
    EXPECT_FALSE(f.gbTabela15->isEnabled()) << "a typical accident from 22/01/2024 takes table 14 only";
    EXPECT_TRUE(f.gbTabela14->isEnabled());
    cat.insert(s("TPACID"), s("2"));
    f.mostra(cat);
    // The focus is sent in again after the type has changed, so the panels are checked after the
    // field was entered with the new values.
    entra(f.campo(s("CODAGNTCAUSADOR")));
    EXPECT_TRUE(f.gbTabela15->isEnabled());

    // Table 15 from the agent's panel lands in the agent, from the situation
    // button in the situation.
    const auto escolhe15 = [&](const char* botao) {
        // The handler is set before the click, which opens the picker and returns after it has
        // closed. Entry 0 of the search box searches by code, so the full code can be typed.
        quandoAbrir<TfrmeSocial_Tabela15>([](TfrmeSocial_Tabela15& t) {
            t.findChild<QComboBox*>(s("cbPesquisa"))->setCurrentIndex(0);
            digita(t, "mePesquisa", s("200004300"));
            clica(t, "bbSeleciona");
        });
        clica(f, botao);
    };
    // Both fields are emptied first. The sample's situation already holds 200004300, the very code
    // picked here, so without this the checks could not tell which button filled which field.
    cat.insert(s("CODAGNTCAUSADOR"), s(""));
    cat.insert(s("CODSITGERADORA"), s(""));
    f.mostra(cat);
    escolhe15("bbAgente15");
    EXPECT_EQ(f.valores().value(s("CODAGNTCAUSADOR")).toString(), s("200004300"));
    // The agent's button must leave the situation alone. It is still empty here and is filled by
    // the second pick.
    EXPECT_EQ(f.valores().value(s("CODSITGERADORA")).toString(), s(""));
    escolhe15("bbSituacao");
    EXPECT_EQ(f.valores().value(s("CODSITGERADORA")).toString(), s("200004300"));

    // A closed picker changes nothing.
    quandoAbrir<TfrmeSocial_Tabela13_ParteCorpoAtingida>(
        [](TfrmeSocial_Tabela13_ParteCorpoAtingida& t) { tecla(t, "mePesquisa", Qt::Key_Escape); });
    clica(f, "bbParteAtingida");
    EXPECT_EQ(f.valores().value(s("CODPARTEATING")).toString(), s("753030000"));

    // The municipality needs a state first.
    cat.insert(s("UF"), s(""));
    f.mostra(cat);
    // No handler is set for this click, because with an empty state the button is expected to give
    // a message and not to open the city list.
    clica(f, "bbMunicipio");
    EXPECT_TRUE(dialogos->mostrou(CatCad::kSemEstado));

    // An ICD-10 code is typed as a letter and digits, kept without the dot.
    digita(f, "dbeATEST_CODCID", s("s62.1"));
    EXPECT_EQ(f.valores().value(s("ATEST_CODCID")).toString(), s("S621"));
}

TEST_F(CatTelas, PickersSearchTheirTablesAndCitiesStayInTheState)
{
    // Table 13: by description at opening; "01" by code lists the codes
    // containing it, in code order.
    {
        TfrmeSocial_Tabela13_ParteCorpoAtingida t(*dm);
        // The picker is put into selection mode before it is shown, as it is built directly here
        // and not through its key.
        t.mostraSelecao(true);
        t.show();
        EXPECT_EQ(t.findChild<QComboBox*>(s("cbPesquisa"))->currentText(), s("Descrição"));
        // All 45 rows are listed before anything is typed.
        EXPECT_EQ(t.lista().rowCount(), 45);
        t.findChild<QComboBox*>(s("cbPesquisa"))->setCurrentIndex(0);
        digita(t, "mePesquisa", s("01"));
        QStringList codigos;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            codigos << t.lista().value(r, s("CODIGO")).toString();
        // An empty result would let the loop below pass without checking anything, so it is ruled
        // out first.
        EXPECT_FALSE(codigos.isEmpty());
        for (const QString& c : codigos)
            EXPECT_TRUE(c.contains(s("01"))) << c.toStdString();
        // A sorted copy is compared with the list as shown. The codes are text, so the order meant
        // here is that of their characters.
        QStringList ordenados = codigos;
        ordenados.sort();
        EXPECT_EQ(codigos, ordenados);
    }
    // Cities: only the state's, whatever is typed; the choice is the IBGE code.
    quandoAbrir<TfrmeSocial_TabelaCidadesIBGE>([](TfrmeSocial_TabelaCidadesIBGE& t) {
        // The three texts are an empty search, which lists the state's cities, and two partial
        // names. "RIO" also matches cities outside São Paulo, so it shows that typing does not
        // widen the list beyond the state.
        for (const char* texto : { "", "SANTO", "RIO" }) {
            digita(t, "mePesquisa", s(texto));
            EXPECT_GT(t.lista().rowCount(), 0) << texto;
            for (int r = 0; r < t.lista().rowCount(); ++r)
                EXPECT_EQ(t.lista().value(r, s("SIGLA")).toString(), s("SP")) << texto;
        }
        digita(t, "mePesquisa", s("SÃO PAULO"));
        // The search can leave several rows, so the first one is made current before it is chosen.
        t.grade()->setCurrentRow(0);
        clica(t, "bbSeleciona");
    });
    // The state goes in as the argument and the chosen code comes back as the return value. The
    // handler above runs during this call, which ends when the picker closes.
    EXPECT_EQ(Telas::abre(Chaves::CidadesIBGE, s("SP"), nullptr, RegistryScreen::comoSeletor()), s("3550308"));
    // Countries: the code as three digits.
    quandoAbrir<TfrmeSocial_TabelaPaises>([](TfrmeSocial_TabelaPaises& t) {
        digita(t, "mePesquisa", s("brasil"));
        ASSERT_GE(t.lista().rowCount(), 1);
        clica(t, "bbSeleciona");
    });
    // "brasil" is typed in lower case and no row is set by hand, so the picker returns the code of
    // the row that is current after the search.
    EXPECT_EQ(RegistryScreen::escolhe(Chaves::Paises, nullptr), s("105"));
    // Table 01 from the employee registry: searched as typed, by code.
    quandoAbrir<TfrmEs1_Tabela01>([](TfrmEs1_Tabela01& t) {
        // Opened from the employee registry, this picker must not contain the cbNRs box at all,
        // which is why the test looks for a null pointer and not for a hidden widget.
        EXPECT_EQ(t.findChild<QComboBox*>(s("cbNRs")), nullptr);
        t.findChild<QComboBox*>(s("cbPesquisa"))->setCurrentIndex(0);
        digita(t, "mePesquisa", s("101"));
        ASSERT_EQ(t.lista().rowCount(), 1);
        clica(t, "bbSeleciona");
    });
    EXPECT_EQ(SeletoresEmpregado::escolheCategoria(*dm, nullptr), s("101"));
    // Esc: nothing chosen, the caller changes nothing.
    quandoAbrir<TfrmEs1_Tabela01>([](TfrmEs1_Tabela01& t) { t.reject(); });
    // A null and an empty QString compare equal, so this holds for either form of "nothing
    // chosen".
    EXPECT_EQ(SeletoresEmpregado::escolheCategoria(*dm, nullptr), QString());
    // None of the searches, choices or cancelled pickers above may leave a message behind.
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

} // namespace
