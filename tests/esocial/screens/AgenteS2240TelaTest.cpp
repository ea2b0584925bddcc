// The agent editor offscreen, opened as the PCMSO scope screen opens it:
// the qualitative save, the heat and silica refusal, an EPC not
// implemented, a stored unit outside the list, a repeated equipment item
// and a failed write that keeps the operator's input; the equipment
// catalogue opened from it.

#include "esocial/screens/ES1_S2240_EPIs.h"
#include "esocial/screens/TelasESocial.h"

#include "../CenarioESocial.h"
#include "core/RegistroServicos.h"
#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::rows;

namespace {

// Each test starts from a scenario with one client, group and agent, drives the editor through its
// public widgets and then checks both the screen and the stored row. SetUp writes the data and
// registers the screens. abre() builds the editor directly on that data, and linha() reads the
// agent's row back from the database. Outcomes are judged by the dialog result, by the messages
// collected in the scripted dialogs and by the row itself. TearDown clears the registrations so
// that the next test begins without them.
class EditorAgente : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because c() goes through dm, and the group needs the ids in
        // s, as the agent needs the id of the group.
        TelaTest::SetUp();
        s = zktest::cenarioESocial(c());
        grupo = zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026);
        // The agent is stored with unit 99, a code the unit list does not offer. The opening test
        // relies on this to see the combo fall back to entry 0.
        agente = zktest::makeAgenteGrupo(
            c(), grupo, QStringLiteral("02.01.014"), { { QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("99") } });
        // This is the one item in the equipment catalogue. The duplicate test counts on exactly
        // one row and on the CA "CA11".
        zktest::insereLinha(c(), QStringLiteral("EPI"),
            { { QStringLiteral("ID_EPI"), 11 }, { QStringLiteral("DESCRICAO"), QStringLiteral("LUVA TÉRMICA") },
                { QStringLiteral("CA_ESOCIAL"), QStringLiteral("CA11") } });
        registraTelasESocial();
    }
    void TearDown() override
    {
        // The presenter, the services and the screens are registered outside the fixture, so they
        // are taken down here, before the base TearDown.
        Geral::instalaApresentadorAlertaeSocial({});
        Servicos::remove();
        Telas::limpa();
        TelaTest::TearDown();
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    std::unique_ptr<TfrmES1_S2240_EPIs> abre()
    {
        auto t = std::make_unique<TfrmES1_S2240_EPIs>(*dm);
        // The editor takes its input from dynamic properties, not constructor arguments. They are
        // set before show(), with the same three names that the registry test sets in its prepara
        // callback.
        t->setProperty("idEscopo", grupo);
        t->setProperty("idCodigo", agente);
        t->setProperty("descricaoOrdenada", QStringLiteral("CALOR"));
        t->show();
        return t;
    }
    static void escolhe(QComboBox* cb, const char* texto)
    {
        // findText matches the whole text, including case. A text that is not in the list gives
        // -1, which clears the selection without an error, so the strings passed here must equal
        // the entries exactly.
        cb->setCurrentIndex(cb->findText(QString::fromUtf8(texto)));
    }
    QSqlRecord linha()
    {
        // The row is queried afresh on each call, so it shows what is stored and not what the
        // editor holds. front() needs a result, which the agent inserted in SetUp provides.
        return rows(c(), QStringLiteral("SELECT * FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_CODIGO = :C"),
            { { QStringLiteral("C"), agente } })
            .front();
    }
    zktest::CenarioESocial s;
    int grupo = 0, agente = 0;
};

TEST_F(EditorAgente, OpensThroughTheRegistryWithTheUnitOutsideTheListOnEntryZero)
{
    bool visto = false;
    // The handler is set before the screen opens, because Telas::abre returns after the dialog has
    // closed. The handler itself closes it with reject(), and visto proves that the handler ran at
    // all.
    quandoAbrir<TfrmES1_S2240_EPIs>([&](TfrmES1_S2240_EPIs& t) {
        visto = true;
        EXPECT_EQ(t.windowTitle(), u"Edição do Risco (CALOR...)");
        EXPECT_EQ(t.cbUnidade->currentIndex(), 0);
        EXPECT_TRUE(t.mmInformacoes->toPlainText().startsWith(QStringLiteral("SETOR: PRODUÇÃO\nFUNÇÕES: /OPERADOR\n")));
        t.reject();
    });
    Telas::Abertura a;
    a.prepara = [&](QWidget* w) {
        w->setProperty("idEscopo", grupo);
        w->setProperty("idCodigo", agente);
        w->setProperty("descricaoOrdenada", QStringLiteral("CALOR"));
    };
    Telas::abre(QStringLiteral("TfrmES1_S2240_EPIs"), nullptr, a);
    EXPECT_TRUE(visto);
}

TEST_F(EditorAgente, QualitativeSaveStoresEmptyMeasurementsAndEpcNotImplementedStoresN)
{
    auto t = abre();
    // Quantitative values are filled in first so that the qualitative save has something to
    // discard: technique "NHO 06", intensity 30 and unit entry 10 must end up as empty text, 0.0
    // and "0".
    escolhe(t->cbTipoAvaliacao, "1 - Quantitativa");
    t->edTecnica->setText(QStringLiteral("NHO 06"));
    t->edIntensidade->setValue(30);
    t->cbUnidade->setCurrentIndex(10);
    escolhe(t->cbTipoAvaliacao, "2 - Qualitativa");
    EXPECT_FALSE(t->gbDadosQuantitativos->isVisible());
    // Choosing "Utilizado" fills the hygiene answer with "Sim" by itself, just as "Implementa"
    // does for the EPC efficacy below.
    escolhe(t->cbEPIUtiliza, "Utilizado");
    EXPECT_EQ(t->cbHigienizacao->currentText(), u"Sim");
    escolhe(t->cbEPC, "Implementa");
    EXPECT_EQ(t->cbEPCEficaz->currentText(), u"Sim");
    escolhe(t->cbEPC, "Não implementa");
    // Efficacy is set to "Sim" after the EPC was marked as not implemented. The save has to ignore
    // that answer: EPC_UTILIZA becomes "1" and EPC_EFICAZ becomes "N".
    escolhe(t->cbEPCEficaz, "Sim");
    clica(*t, "bbGrava");
    EXPECT_EQ(t->result(), QDialog::Accepted);
    const QSqlRecord r = linha();
    EXPECT_EQ(eSocial::textoDe(r, "TECNICA_UTILIZADA"), QString());
    EXPECT_EQ(r.value(QStringLiteral("INTENSIDADE_CONCENTRACAO")).toDouble(), 0.0);
    EXPECT_EQ(r.value(QStringLiteral("LIMITE_TOLERANCIA")).toDouble(), 0.0);
    EXPECT_EQ(eSocial::textoDe(r, "UNIDADE_MEDIDA"), u"0");
    EXPECT_EQ(eSocial::textoDe(r, "EPC_UTILIZA"), u"1");
    EXPECT_EQ(eSocial::textoDe(r, "EPC_EFICAZ"), u"N");
}

TEST_F(EditorAgente, HeatWithoutALimitIsRefusedAndTheEditorStays)
{
    auto t = abre();
    escolhe(t->cbTipoAvaliacao, "1 - Quantitativa");
    // Technique and intensity are given but the tolerance limit is left untouched, so the limit is
    // what the save refuses for agent 02.01.014.
    t->edTecnica->setText(QStringLiteral("NHO 06"));
    t->edIntensidade->setValue(30);
    escolhe(t->cbEPC, "Não se aplica");
    escolhe(t->cbEPIUtiliza, "Não utilizado");
    // The editor is moved to its second page before saving, so that finding page 0 current
    // afterwards shows that the refusal brought the operator back.
    t->pcPrincipal->setCurrentIndex(1);
    clica(*t, "bbGrava");
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].texto.contains(QStringLiteral("02.01.014 (Trabalhos com exposição ao calor")));
    EXPECT_EQ(t->pcPrincipal->currentIndex(), 0);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(eSocial::textoDe(linha(), "TECNICA_UTILIZADA"), QString());
}

TEST_F(EditorAgente, AFailedWriteKeepsTheEditorOpenWithTheInput)
{
    // The exception must exist before the trigger that raises it. From then on any UPDATE of the
    // agent's table fails, while reads still work, so the editor opens normally and fails at the
    // save.
    exec(c(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    exec(c(),
        QStringLiteral(
            "CREATE TRIGGER T_FALHA FOR ESCOPO_TABELA24_AGE_NOC BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE; END"));
    auto t = abre();
    escolhe(t->cbTipoAvaliacao, "2 - Qualitativa");
    escolhe(t->cbEPC, "Não se aplica");
    escolhe(t->cbEPIUtiliza, "Não utilizado");
    t->edNrProcJud->setText(QStringLiteral("0001234-55.2024"));
    clica(*t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ocorreram erros. Tente novamente !!!")));
    EXPECT_TRUE(t->isVisible());
    EXPECT_NE(t->result(), QDialog::Accepted);
    EXPECT_EQ(t->edNrProcJud->text(), u"0001234-55.2024");
    // The failed write must also end its transaction, or the connection would stay inside it for
    // whatever is done next.
    EXPECT_FALSE(c().inTransaction());
}

TEST_F(EditorAgente, TheSameEquipmentTwiceIsRefused)
{
    auto t = abre();
    ASSERT_EQ(t->dbgCatalogo->rowCount(), 1);
    quandoAbrir<TfrmEPILancamentoESOCIAL>([](TfrmEPILancamentoESOCIAL& d) {
        EXPECT_EQ(d.edCA->text(), u"CA11");
        d.bbGrava->click();
    });
    clica(*t, "bbInclui");
    ASSERT_EQ(t->dbgConfigurados->rowCount(), 1);
    EXPECT_EQ(t->dbgConfigurados->item(0, 1)->text(), u"LUVA TÉRMICA");
    EXPECT_EQ(t->dbgConfigurados->item(0, 3)->text(), u"S");
    // No new handler is set for this click: the refusal is expected as a message, with the list
    // still at one row.
    clica(*t, "bbInclui");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("EPI Já lançado.")));
    EXPECT_EQ(t->dbgConfigurados->rowCount(), 1);

    // Closed without "&Grava": nothing added.
    clica(*t, "bbElimina");
    // The list must be empty again here. With the item still in it, the next inclusion would be
    // refused as a duplicate and would not test closing the companion.
    EXPECT_EQ(t->dbgConfigurados->rowCount(), 0);
    quandoAbrir<TfrmEPILancamentoESOCIAL>([](TfrmEPILancamentoESOCIAL& d) { d.bFecha->click(); });
    clica(*t, "bbInclui");
    EXPECT_EQ(t->dbgConfigurados->rowCount(), 0);
}

TEST_F(EditorAgente, TheCompanionRefusesABlankCa)
{
    TfrmEPILancamentoESOCIAL d;
    d.show();
    d.edCA->clear();
    // The companion is used on its own here. After the refused save it is still visible and its
    // tag is still 0.
    d.bbGrava->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.tag(), 0);
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].texto.startsWith(QStringLiteral("O CA é obrigatório.\r")));
}

} // namespace

TEST_F(EditorAgente, TheEquipmentCatalogueOpensThroughItsKeyAndWhatItAddedIsOffered)
{
    auto t = abre();
    zktest::DialogosGuard d;
    // Without the VerifEPI right the button must give one message, "Acesso Negado", and open
    // nothing.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifEPI = false; });
    clica(*t, "bbCadastroEpis");
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Acesso Negado") });

    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifEPI = true; });
    // The first refusal is cleared from the list, because the second click is expected to produce
    // no message.
    d->mostrados.clear();
    bool aberto = false;
    // The catalogue registers itself elsewhere: a stand-in adds one item.
    Telas::registra(Chaves::Epis, [&](QWidget* pai, const Telas::Nada&) -> QWidget* {
        aberto = true;
        zktest::insereLinha(c(), QStringLiteral("EPI"),
            { { QStringLiteral("ID_EPI"), 12 }, { QStringLiteral("DESCRICAO"), QStringLiteral("AVENTAL") },
                { QStringLiteral("CA_ESOCIAL"), QStringLiteral("CA12") } });
        auto* w = new QDialog(pai);
        // The zero timer fires once an event loop runs, so the dialog is rejected after it has
        // been opened and not while it is still being created.
        QTimer::singleShot(0, w, &QDialog::reject);
        return w;
    });
    const int antes = t->dbgCatalogo->rowCount();
    clica(*t, "bbCadastroEpis");
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    // The item was inserted while the catalogue was being opened, so the extra row shows that the
    // editor reloads its list after the catalogue closes.
    EXPECT_EQ(t->dbgCatalogo->rowCount(), antes + 1);
}
