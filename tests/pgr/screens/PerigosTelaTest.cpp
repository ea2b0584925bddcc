// The hazard editor and the inventory's hazard list as the technician uses
// them: a qualitative row with its risk-map symbol saved from the screen, a
// refusal that opens its page, the list by risk group with its colours, and
// ticked rows deleted after the question.
#include "pgr/screens/InventarioRiscos.h"
#include "pgr/screens/PerigoRiscoEdicao.h"

#include "../RevisoesPGR.h"
#include "catalogues/screens/AgentesCad.h"
#include "catalogues/screens/FontesInstrumentosCad.h"
#include "catalogues/screens/TelasCatalogos.h"
#include "catalogues/screens/TelasEPI.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/screens/Dicas.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/screens/CatalogosPGRCad.h"
#include "pgr/screens/ListasPGR.h"
#include "pgr/screens/TelasPGR.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

namespace P = PerigosRiscos;
namespace Sql = zk::data::Sql;

// Fixture with one client, one sector, one revision and one exposure group, plus hazard 5 and two
// agents: 10 in the chemical group (Q) and 11 in the physical group (F). No hazard row is saved
// here, so each test starts from an empty inventory and adds its own rows, through the editor or
// with valido().
class PerigosTela : public zktest::TelaTest {
protected:
    // The order follows the keys: the base SetUp comes first because db() and dm are used right
    // after it, the sector needs the client, and the group needs both the revision and the sector.
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "CALDEIRARIA" } });
        // The inventory screen is built from dm alone, so the client has to be selected here
        // before a test opens it.
        dm->cliente().seleciona(cliente);
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'RUÍDO')"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, 10, 'Q', 'POEIRA', 'POEIRA', 'PNEUMOCONIOSE')"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, 11, 'F', 'RUÍDO', 'RUÍDO', 'PERDA AUDITIVA')"));
    }
    // Smallest row the tests hand straight to P::grava, without the editor. The risk group is left
    // unset, yet the list test expects FÍSICO for agent 11, so the group has to come from the
    // agent's own record. Evaluation type "2" is the one the list shows as "Qualitativa".
    P::Risco valido(int idAgente)
    {
        P::Risco r;
        r.idPerigo = 5;
        r.idAgente = idAgente;
        r.fontes = QStringLiteral("- MOINHO");
        r.normatizacao = QStringLiteral("NR-15");
        r.tipoAvaliacao = QStringLiteral("2");
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("N");
        r.criterio = QStringLiteral("ANUAL");
        return r;
    }
    // Reads one column of an agent's saved row. The column name goes into the SQL text, since a
    // bind parameter cannot stand for an identifier, so pass literals only. There is no filter by
    // group or revision, which is enough while a test has a single group. Asking for ID_AGENTE
    // doubles as an existence check: a matching row cannot have it null, so an invalid value means
    // that no row was saved.
    QVariant coluna(int agente, const char* col)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT %1 FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_AGENTE = :A").arg(QLatin1String(col)),
            { { QStringLiteral("A"), agente } });
    }
    int cliente = 0, setor = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

TEST_F(PerigosTela, TheEditorSavesAQualitativeRowWithItsSymbolAndARefusalOpensItsPage)
{
    // The last argument is the agent of the row to edit; 0 starts a new row, as in P::grava.
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    acha<QLineEdit>(e, "edtPerigo")->setText(QStringLiteral("5"));
    auto* agente = acha<QLineEdit>(e, "edtAgente");
    agente->setText(QStringLiteral("10"));
    // setText does not emit editingFinished, so the signal is sent by hand to make the editor look
    // the agent up. The injuries box then takes the agent's EFEITOS_NO_ORGANISMO.
    emit agente->editingFinished();
    EXPECT_EQ(acha<QPlainTextEdit>(e, "memLesoes")->toPlainText(), QStringLiteral("PNEUMOCONIOSE"));
    acha<QPlainTextEdit>(e, "memFontes")->setPlainText(QStringLiteral("- MOINHO"));
    acha<QPlainTextEdit>(e, "memNormatizacao")->setPlainText(QStringLiteral("NR-15 ANEXO 12"));
    // The limit is typed while the evaluation type is still open. Choosing the qualitative type
    // next must discard it, which is why the saved limit is expected to be 0 and not 5.
    acha<QDoubleSpinBox>(e, "edtLimite")->setValue(5);
    acha<QComboBox>(e, "cbTipoAvaliacao")->setCurrentIndex(1); // Qualitativa
    EXPECT_FALSE(acha<QWidget>(e, "edtLimite")->isVisibleTo(&e));
    for (const char* n : { "cbPOAD", "cbPOADEficaz", "cbEPC", "cbEPCEficaz", "cbEPI", "cbEPIEficaz" })
        acha<QComboBox>(e, n)->setCurrentIndex(0);
    // The scale is stored counting from 1, so index 3 of the combo box is saved as "4".
    acha<QComboBox>(e, "cbGravidade")->setCurrentIndex(3);
    clica(e, "bbMapaM");

    // Everything required except the monitoring criterion is filled in by now, so this save is
    // refused for that one field and its message carries no list of further fields.
    clica(e, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar o(s) Critério(s) para monitoração da exposição !!!")));
    // The refusal has to bring forward the page that holds the criterion, and it must leave the
    // editor open with nothing written.
    EXPECT_EQ(acha<QTabWidget>(e, "pcPaginas")->currentIndex(), 1);
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(coluna(10, "ID_AGENTE").isValid());

    acha<QPlainTextEdit>(e, "memCriterio")->setPlainText(QStringLiteral("AVALIAÇÃO ANUAL"));
    // The same editor saves once the criterion is in, which shows that the refusal kept what had
    // been typed before it.
    clica(e, "bbGrava");
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(e.idRiscoPDCA(), 10);
    // The 5 typed before the type was chosen is gone: a qualitative row keeps neither the limit
    // nor a unit of measure.
    EXPECT_EQ(coluna(10, "NORMATIZACAO_LIMITE_EXPOSICAO").toDouble(), 0.0);
    EXPECT_EQ(coluna(10, "PERFIL_EXP_UNIDADE_MEDIDA").toString(), QStringLiteral("0"));
    EXPECT_EQ(coluna(10, "AVALIA_RESULT_G").toString(), QStringLiteral("4"));
    EXPECT_EQ(coluna(10, "MAPA_DE_RISCO").toString(), QStringLiteral("M"));
    const QByteArray img = coluna(10, "IMG_MAPA_RISCO").toByteArray();
    // "BM" is the signature that opens a BMP file, so the column holds a whole image file and not
    // bare pixels.
    EXPECT_TRUE(img.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(img).size(), QSize(20, 20));
    // Red, the chemical group's colour, at the centre of the medium symbol.
    EXPECT_EQ(QImage::fromData(img).pixelColor(10, 10), QColor(255, 0, 0));
}

// An agent code typed and saved at once (a shortcut, the field never left)
// stores the agent's group letter all the same: the risk map prints by it.
TEST_F(PerigosTela, AnAgentSavedWithoutLeavingItsFieldStoresItsGroupLetter)
{
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    acha<QLineEdit>(e, "edtPerigo")->setText(QStringLiteral("5"));
    acha<QPlainTextEdit>(e, "memFontes")->setPlainText(QStringLiteral("- MOINHO"));
    acha<QPlainTextEdit>(e, "memNormatizacao")->setPlainText(QStringLiteral("NR-15"));
    acha<QComboBox>(e, "cbTipoAvaliacao")->setCurrentIndex(1); // Qualitativa
    for (const char* n : { "cbPOAD", "cbPOADEficaz", "cbEPC", "cbEPCEficaz", "cbEPI", "cbEPIEficaz" })
        acha<QComboBox>(e, n)->setCurrentIndex(0);
    acha<QPlainTextEdit>(e, "memCriterio")->setPlainText(QStringLiteral("ANUAL"));
    // The agent goes in last and editingFinished is not emitted, so the lookup tied to leaving the
    // field has not run when the save starts. The save itself must find the letter F.
    acha<QLineEdit>(e, "edtAgente")->setText(QStringLiteral("11"));
    clica(e, "bbGrava");
    // If the save is refused, the failure prints the dialogs that were shown, which name the field
    // that stopped it.
    EXPECT_EQ(e.result(), QDialog::Accepted) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(11, "ID_RISCO").toString(), QStringLiteral("F"));
}

TEST_F(PerigosTela, TheListShowsRiskGroupsInTheirColoursAndDeletesTheTickedRows)
{
    // Saved with agent 10 first, so that the order of saving differs from the order by group that
    // is expected below.
    P::grava(db(), ghe, valido(10), 0);
    P::grava(db(), ghe, valido(11), 0);
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    auto* lista = acha<QTableWidget>(t, "dbgPerigos");
    // An assertion that stops the test, because item() returns null for a row that does not exist
    // and the lines below dereference it.
    ASSERT_EQ(lista->rowCount(), 2);
    // FÍSICO sorts before QUÍMICO though its agent came second.
    EXPECT_EQ(lista->item(0, 3)->text(), QStringLiteral("11"));
    EXPECT_EQ(lista->item(0, 4)->text(), QStringLiteral("FÍSICO"));
    EXPECT_EQ(lista->item(0, 1)->background().color(), QColor(0, 128, 0));
    // The same red that the editor test finds at the centre of the chemical symbol, so the list
    // and the risk map agree on the group's colour.
    EXPECT_EQ(lista->item(1, 2)->background().color(), QColor(255, 0, 0));
    // valido() gives no value for this column, and the list prints words instead of an empty cell.
    // The leading space is part of the expected text.
    EXPECT_EQ(lista->item(1, 11)->text(), QStringLiteral(" Não Informado"));
    EXPECT_EQ(lista->item(1, 13)->text(), QStringLiteral("Qualitativa"));

    // With no row ticked the button must stop at the notice, before any question, so no answer is
    // queued for this click.
    clica(t, "bbEliminaPerigo");
    EXPECT_TRUE(dialogos->mostrou(P::kSelecionePerigo));
    lista->item(1, 0)->setCheckState(Qt::Checked);
    // The answer is queued before the click because the question is asked and answered while the
    // click is still running. Answering no must leave both rows in place.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbEliminaPerigo");
    EXPECT_EQ(lista->rowCount(), 2);
    // Ticked again so that this round does not depend on whether the tick survived the refusal.
    lista->item(1, 0)->setCheckState(Qt::Checked);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbEliminaPerigo");
    EXPECT_TRUE(dialogos->mostrou(P::kPerguntaElimina));
    ASSERT_EQ(lista->rowCount(), 1);
    // Agent 11 is the row left, so the deletion followed the tick on row 1 and not the first row.
    EXPECT_EQ(lista->item(0, 3)->text(), QStringLiteral("11"));
    EXPECT_FALSE(coluna(10, "ID_AGENTE").isValid());
}

TEST_F(PerigosTela, ANewRowSavedBlankNamesEveryMissingFieldAtOnce)
{
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    // Forgets any dialog shown while opening, because the next check compares the whole list of
    // messages.
    dialogos->mostrados.clear();
    clica(e, "bbGrava");
    // The list must hold exactly one message: the first empty field gets the full sentence and the
    // others follow in a single enumeration, so the technician is not sent back once per field.
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("Favor informar o Perigo !!!\n\nPreencha também: Risco, Fontes Geradoras ou "
                                     "Circunstancias, Tipo de Avaliação, LEI / NR / NBR, POAD, POAD eficaz, EPC, EPC "
                                     "eficaz, EPI, EPI eficaz e Critério para monitoração da exposição.") });
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(coluna(10, "ID_AGENTE").isValid());
}

TEST_F(PerigosTela, ASaveOverAnotherDesksChangeSaysSoAndTheEditorStaysOpen)
{
    P::grava(db(), ghe, valido(10), 0);
    // Opened before the update below, so the editor holds the row as it was before the other desk
    // changed it.
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 10);
    e.show();
    // No WHERE is needed, as the table holds only the row saved above. The write goes around the
    // editor, just as another user's would.
    Sql::exec(db(), QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET OBS_INF_ADICIONAIS = 'DA OUTRA MESA'"));
    dialogos->mostrados.clear();
    clica(e, "bbGrava");
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    EXPECT_TRUE(e.isVisible());
    // The other desk's text is still there, so the refused save did not overwrite it.
    EXPECT_EQ(coluna(10, "OBS_INF_ADICIONAIS").toString(), QStringLiteral("DA OUTRA MESA"));
}

TEST_F(PerigosTela, TheHazardListHasItsBandTitlesOverItsColumns)
{
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    auto* lista = acha<QTableWidget>(t, "dbgPerigos");
    // The cases below cover columns 0 to 27 without a gap, so a column added or removed has to be
    // reflected in both places.
    ASSERT_EQ(lista->columnCount(), 28);
    // "Sel" (0), "Mapa de Risco" (5) and the criterion (27) have no band:
    // their titles take both levels.
    const struct {
        // Both ends are inclusive: { 6, 8 } checks columns 6, 7 and 8. The identification band
        // appears twice because the risk map column splits it.
        int primeira, ultima;
        const char* faixa;
    } casos[] = {
        { 0, 0, "" },
        { 1, 4, "IDENTIFICAÇÃO DOS PERIGOS E RISCOS" },
        { 5, 5, "" },
        { 6, 8, "IDENTIFICAÇÃO DOS PERIGOS E RISCOS" },
        { 9, 11, "NORMATIZAÇÃO" },
        { 12, 14, "PERFIL DE EXPOSIÇÃO EXISTENTE" },
        { 15, 20, "MEDIDAS DE CONTROLE EXISTENTES" },
        { 21, 26, "AVALIAÇÃO DE RESULTADOS" },
        { 27, 27, "" },
    };
    for (const auto& k : casos)
        for (int j = k.primeira; j <= k.ultima; ++j)
            EXPECT_EQ(ListasPGR::faixa(lista, j), QString::fromUtf8(k.faixa)) << j;
    // A column under a band keeps its own title in the header item; the band is read separately
    // through ListasPGR::faixa.
    EXPECT_EQ(lista->horizontalHeaderItem(9)->text(), QStringLiteral("LEI / NR / NBR"));
    // Room for both levels, and the columns still as wide as their titles.
    QHeaderView* h = lista->horizontalHeader();
    EXPECT_GE(h->height(), 2 * h->fontMetrics().height());
    EXPECT_GE(h->sectionSize(2), 180);
    // Grabbing the header makes it paint itself, so the code that draws the two levels runs here
    // as well.
    EXPECT_FALSE(h->grab().isNull());
}

TEST_F(PerigosTela, EachScaleOpensItsTipAndTheAgentRegistryNeedsItsRight)
{
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    const struct {
        const char* botao;
        const char* titulo;
    } dicas[] = { { "bbDicaGravidade", "Matriz de Riscos - Gravidade" },
        { "bbDicaExposicao", "Matriz de Riscos - Exposição" },
        { "bbDicaProbabilidade", "Matriz de Riscos - Probabilidade" },
        { "bbDicaSeveridade", "Matriz de Riscos - Severidade" },
        { "bbDicaImpacto", "Matriz de Riscos - Classificação do Risco" },
        { "bbDicaPrazo", "Matriz de Riscos - Classificação do Risco" } };
    for (const auto& d : dicas) {
        // Declared inside the loop so that it starts empty for each button. The last two tips
        // share a title, and a value kept from the turn before would let the last button pass
        // without opening anything.
        QString visto;
        // Armed before the click, because the tip runs inside it: click() returns only after the
        // callback has read the title and closed the window.
        quandoAbrir<TfrmPGR_eSocial_Dicas>([&](TfrmPGR_eSocial_Dicas& j) {
            visto = j.labelTitulo->text();
            j.close();
        });
        acha<QToolButton>(e, d.botao)->click();
        EXPECT_EQ(visto, QString::fromUtf8(d.titulo)) << d.botao;
    }

    // The right is withdrawn with the editor already open, so it has to be checked when the button
    // is pressed and not just when the screen is built.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifAgentes = false; });
    clica(e, "bbCadastroAgentes");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você não tem autorização para este módulo")));
}

TEST_F(PerigosTela, TheSourceCatalogueShowsTheGHEAndRiskItIsPickedFor)
{
    // The catalogue screens are registered before the click that asks for one of them.
    registraTelasEPI();
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    auto* agente = acha<QLineEdit>(e, "edtAgente");
    agente->setText(QStringLiteral("10"));
    emit agente->editingFinished();
    QString linhas;
    quandoAbrir<TfrmPPRAFonteGeradoraCad>([&](TfrmPPRAFonteGeradoraCad& f) {
        // Looked up without demanding it: if the label is not there, linhas stays empty and the
        // comparison after the click fails with a readable difference.
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("lInformacoesPGR")))
            linhas = l->text();
        f.reject();
    });
    clica(e, "bbImportaFontes");
    // The leading spaces align the labels and are compared as well. The group shows the sector's
    // description because it was created from that sector.
    const QStringList esperadas { QStringLiteral("            Setor: %1-CALDEIRARIA").arg(setor),
        QStringLiteral("  Formatação(GHE): %1-CALDEIRARIA").arg(ghe.idGhe),
        QStringLiteral("            Risco: 10--POEIRA") };
    EXPECT_EQ(linhas.split(QLatin1Char('\n')), esperadas);
    // Leaving the catalogue without a choice must not touch the sources box.
    EXPECT_EQ(acha<QPlainTextEdit>(e, "memFontes")->toPlainText(), QString());
}

TEST_F(PerigosTela, ACriterionPickedFromTheCatalogueIsAddedAsADashedLine)
{
    registraTelasPGR();
    TfrmPGR_InventarioRiscos_Edicao e(*dm, ghe, 0);
    e.show();
    auto* criterio = acha<QPlainTextEdit>(e, "memCriterio");
    // Typed without a final line break, so the expected result shows that the editor supplies both
    // the break and the dash before the picked text.
    criterio->setPlainText(QStringLiteral("-Nenhuma ação é necessária"));
    quandoAbrir<TfrmPGR_Tab_Criterios>([](TfrmPGR_Tab_Criterios& r) {
        // The row is found by its description, so the test does not depend on the catalogue's
        // order. The fixture adds no criteria: "Anual" has to be in the catalogue already. The
        // comparison ignores blanks around the stored text.
        for (int i = 0; i < r.lista().rowCount(); ++i)
            if (r.lista().value(i, QStringLiteral("DESCRICAO")).toString().trimmed() == QLatin1String("Anual"))
                r.grade()->setCurrentRow(i);
        clica(r, "bbSeleciona");
    });
    clica(e, "bbImportaCriterios");
    EXPECT_EQ(criterio->toPlainText(), QStringLiteral("-Nenhuma ação é necessária\n-Anual"));
}

// The exposure page as the operator sees it: the numbers in the program's
// locale, and each input at least as tall as it needs (a squeezed box cuts
// the comma's tail and flattens the combo boxes).
struct Pagina {
    QString limite;
    QString intensidade;
    // One entry per squeezed input, with its height and the height it needs, such as "cbPOAD (18 <
    // 24)"; empty when every input checked has room.
    QStringList apertados;
};

// Measures the editor as it stands at the moment of the call. Pending events are handled and the
// layout is activated first, since height() would otherwise still give the size from before the
// heading grew.
Pagina pagina(TfrmPGR_InventarioRiscos_Edicao& e)
{
    QCoreApplication::processEvents();
    e.layout()->activate();
    Pagina p;
    // text() is read instead of value() because it carries the decimal separator and the number of
    // decimals the operator sees.
    p.limite = e.findChild<QDoubleSpinBox*>(QStringLiteral("edtLimite"))->text();
    p.intensidade = e.findChild<QDoubleSpinBox*>(QStringLiteral("edtIntensidade"))->text();
    for (const char* n : { "memNormatizacao", "cbTipoAvaliacao", "edtLimite", "edtIntensidade", "edtTecnica",
             "cbUnidade", "cbPOAD", "cbEPI" }) {
        auto* w = e.findChild<QWidget*>(QString::fromLatin1(n));
        // A minimum height set on the widget stands for its hint.
        const int minimo = !w ? 0 : w->minimumHeight() > 0 ? w->minimumHeight() : w->minimumSizeHint().height();
        // An input that is not found is reported too, as "name (0 < 0)", so renaming a widget
        // cannot quietly drop it from the check.
        if (!w || w->height() < minimo)
            p.apertados
                << QStringLiteral("%1 (%2 < %3)").arg(QString::fromLatin1(n)).arg(w ? w->height() : 0).arg(minimo);
    }
    return p;
}

TEST_F(PerigosTela, PickingALongDescribedAgentKeepsTheExposurePageWhole)
{
    // A default-constructed QLocale holds the current default, which is put back once the screens
    // have been read.
    const QLocale antes;
    // Set before any screen is built, so that their spin boxes format numbers with a decimal
    // comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    registraTelasCatalogos();
    registraTelasPGR();
    // An agent of the eSocial table: its description wraps over several
    // lines of the editor's heading.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET DESCRICAO = :D WHERE ID_AGENTE = 11"),
        { { QStringLiteral("D"),
            QStringLiteral("RUÍDO CONTÍNUO OU INTERMITENTE ACIMA DOS LIMITES DE TOLERÂNCIA PREVISTOS NO ANEXO 1 "
                           "DA NR-15, EM AMBIENTES DE PRODUÇÃO COM MÁQUINAS ROTATIVAS, PRENSAS, COMPRESSORES E "
                           "FERRAMENTAS PNEUMÁTICAS, EXPOSIÇÃO HABITUAL E PERMANENTE DURANTE TODA A JORNADA") } });
    // Each picker chooses its first row with "Seleção", as the operator does.
    auto seleciona = [](RegistryScreen& r) {
        r.grade()->setCurrentIndex(r.grade()->model()->index(0, 0));
        clica(r, "bbSeleciona");
    };
    Pagina aberta, escolhida;
    QString perigo, agente;
    // Opened from the inventory, as the operator opens it.
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    // The waits are nested like the windows: each is armed just before the click that opens its
    // window, and the page is measured once before anything is picked and once after both picks.
    quandoAbrir<TfrmPGR_InventarioRiscos_Edicao>([&](TfrmPGR_InventarioRiscos_Edicao& e) {
        aberta = pagina(e);
        quandoAbrir<TfrmPGR_Tab_Perigos>([&](TfrmPGR_Tab_Perigos& r) { seleciona(r); });
        clica(e, "bbPerigo");
        quandoAbrir<TfrmAgentesCad>([&](TfrmAgentesCad& r) { seleciona(r); });
        clica(e, "bbAgente");
        // Read while the editor is still open; the reject that follows ends the dialog, and with
        // it the click that opened it.
        perigo = acha<QLineEdit>(e, "edtPerigo")->text();
        agente = acha<QLineEdit>(e, "edtAgente")->text();
        escolhida = pagina(e);
        e.reject();
    });
    clica(t, "bbIncluiPerigo");
    // Restored before the checks. The measured texts are already plain strings, so they no longer
    // depend on the locale.
    QLocale::setDefault(antes);

    EXPECT_FALSE(perigo.isEmpty());
    // The picker's first row has to be agent 11, the one given the long description. With agent 10
    // the short "POEIRA" would not make the heading wrap.
    EXPECT_EQ(agente, QStringLiteral("11"));
    for (const Pagina* p : { &aberta, &escolhida }) {
        EXPECT_EQ(p->limite, QStringLiteral("0,0000"));
        EXPECT_EQ(p->intensidade, QStringLiteral("0,0000"));
        EXPECT_TRUE(p->apertados.isEmpty()) << p->apertados.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
