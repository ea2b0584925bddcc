// The screens of the numbered forms that send the employee of a saved record
// elsewhere, offscreen over a real database with the scripted dialogs: the
// clinical-exam authorisation (its printout against a reference, the hidden
// consultation date, the sporadic record without the exam line, the
// observation stored only when changed and a failed write said with nothing
// printed); the referral guide (one page per destination against its
// reference, a destination changed in the grid, the options remembered, the
// refusals); the exam request grouped by destination against its
// reference; the delivered exams (the week's listing against its reference,
// the refusals with no preview); the acuity form; and the print run opening
// the screen of each form.
#include "printing/screens/TelasEncaminhamento.h"
#include "printing/screens/AsoExamesEntregues.h"
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/RelAcuidade.h"
#include "printing/screens/RelAutorizacao.h"
#include "printing/screens/RelAutorizacaoClinico.h"
#include "printing/screens/RelPedidoExame.h"
#include "printing/screens/TelasImpressao.h"

#include "../ClinicaTeste.h"
#include "../FichaImpressaoFixture.h"
#include "PreviasTeste.h"
#include "Referencia.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AutorizacaoClinico.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// Opens each form's screen on a saved record, sets its options through the widgets and checks the
// report it builds or the preview it sends. Tests pass the record through ctx() and
// defineContexto() before touching the widgets. From there monta() gives the report directly, for
// comparison with a stored reference or a search in its text, while confirma() and imprime() go
// the operator's way and leave captured previews, titles and dialogs. Installation settings and
// stored parameters are put in place before the screen that depends on them is built. The last
// test goes through the registered print service, which opens the screens itself.
class TelasEncaminhamentoTest : public zktest::impressao::FichaImpressaoTest,
                                protected zktest::impressao::PreviasCapturadas {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        // Comes after the base SetUp, which has to have the database ready.
        timbre();
        // The accredited clinic that the authorisation screen preselects; street and district are
        // printed joined, as "AV. PAULISTA, 900 - BELA VISTA".
        parceira = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", "CLÍNICA PARCEIRA BETA" }, { "COORDENACAO_TIPO", 2 },
                { "ENDERECO", "AV. PAULISTA, 900" }, { "BAIRRO", "BELA VISTA" }, { "TELEFONE", "(11) 3333-4444" },
                { "CIDADE", 3830 }, { "ESTADO", "SP" } });
    }
    // The clinic's letterhead at another address, saved as "Cadastro de Empresa" saves it.
    void timbre() { zktest::impressao::cadastraClinica(db(), { { "ENDERECO", "RUA DO TIMBRE, 7" } }); }
    Contexto ctx(int f)
    {
        Contexto c = contexto(f);
        // A fixed moment of printing keeps the reports equal to their references whatever the day
        // of the run.
        c.impressoEm = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
        return c;
    }
    // Finds an exam's position by its description, or -1 when it is not there. The same number
    // serves as the row in the grid, so callers look it up by name instead of relying on a fixed
    // position.
    static int linha(const TfrmRelAutorizacao& t, const QString& exame)
    {
        for (int i = 0; i < t.exames().size(); ++i)
            if (t.exames()[i].descExame == exame)
                return i;
        return -1;
    }

    int parceira = 0;
};

TEST_F(TelasEncaminhamentoTest, TheClinicalAuthorisationMatchesItsReference)
{
    // Stored before the screen is built, since the observation is loaded on opening.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET OBS_AUTORIZACAO_EXAME_CLINICO = 'TRAZER DOCUMENTO'"));
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20));
    // The one exam saved with "D", and the one that must stay off the authorisation while the
    // other two are printed.
    exame(f, "AUD", QDate(2024, 4, 21), {}, "D");
    exame(f, "RXT", QDate(2024, 4, 22));
    TfrmRelAutorizacaoClinico t(*dm);
    t.defineContexto(ctx(f));
    ASSERT_EQ(t.cbCredenciado->currentData().toInt(), parceira);
    EXPECT_EQ(t.mObs->toPlainText(), QStringLiteral("TRAZER DOCUMENTO"));
    // Builds the report without a preview; the reference check and the text searches below work on
    // this same result.
    const auto r = t.monta(kModeloAutorizacaoClinico);
    zktest::impressao::confereReferencia(QStringLiteral("frAutoAso4Vias"), r.dump());
    const QString texto = r.plainText();
    for (const char* visto :
        { "AUTORIZAÇÃO PARA EXAMES", "CLÍNICA PARCEIRA BETA", "AV. PAULISTA, 900 - BELA VISTA", "-HEMOGRAMA COMPLETO",
            "-RAIO X DE TÓRAX", "02/05/2024", "PERIÓDICO", "TRAZER DOCUMENTO", "CLÍNICA ZETA MEDICINA DO TRABALHO" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto;
    EXPECT_FALSE(texto.contains(QStringLiteral("AUDIOMETRIA")));
}

TEST_F(TelasEncaminhamentoTest, HiddenConsultationAndTheSporadicRecordWithoutTheExamLine)
{
    // Type "6" is the sporadic record. Hiding the date must leave the exam line alone, and the
    // sporadic type must drop that line while the date stays.
    const struct {
        const char* tipo;
        bool ocultar;
        bool data, exame;
    } casos[] = { { "1", false, true, true }, { "1", true, false, true }, { "6", false, true, false } };
    for (const auto& c : casos) {
        const int f = ficha({ { "TIPO_EXAME", c.tipo } });
        TfrmRelAutorizacaoClinico t(*dm);
        t.defineContexto(ctx(f));
        t.cgOcultarDataConsulta->setChecked(c.ocultar);
        for (const QString& modelo : { kModeloAutorizacaoClinico, kModeloAutorizacaoClinicoBranco }) {
            const QString texto = t.monta(modelo).plainText();
            // The date is checked on the filled template alone; the exam line is checked on both.
            if (modelo == kModeloAutorizacaoClinico) {
                EXPECT_EQ(texto.contains(QStringLiteral("02/05/2024")), c.data) << c.tipo << c.ocultar;
            }
            EXPECT_EQ(texto.contains(QStringLiteral("Exame:")), c.exame) << c.tipo << modelo.toStdString();
        }
    }
}

TEST_F(TelasEncaminhamentoTest, TheObservationIsStoredOnceWhenChangedAndAFailedWritePrintsNothing)
{
    const int f = ficha();
    // Counts the writes of the parameters.
    Sql::exec(db(), QStringLiteral("CREATE GENERATOR TESTE_ESCRITAS"));
    // The trigger fires for each updated row, even when the new value equals the old one, so a
    // needless write is counted as well. Firebird generators work outside transactions, so a write
    // rolled back would still show.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TESTE_PARAMETROS_CONTA FOR PARAMETROS_GERAIS BEFORE UPDATE AS "
                       "DECLARE X BIGINT; BEGIN X = GEN_ID(TESTE_ESCRITAS, 1); END"));
    const auto escritas = [this] {
        // A step of 0 reads the generator without advancing it.
        return Sql::value(db(), QStringLiteral("SELECT GEN_ID(TESTE_ESCRITAS, 0) FROM RDB$DATABASE")).toInt();
    };
    zktest::DialogosGuard dlg;
    {
        TfrmRelAutorizacaoClinico t(*dm);
        t.defineContexto(ctx(f));
        // Printing with the text untouched must not write at all.
        EXPECT_TRUE(t.imprime(false));
        EXPECT_EQ(escritas(), 0);
        t.mObs->setPlainText(QStringLiteral("JEJUM DE 8 HORAS"));
        // The first print after the change stores the text. The second finds it already stored, so
        // the count stays at 1.
        EXPECT_TRUE(t.imprime(true));
        EXPECT_TRUE(t.imprime(false));
        EXPECT_EQ(escritas(), 1);
    }
    // Shows what the argument selects: true prints the blank form, false the filled one.
    EXPECT_EQ(titulos,
        (QStringList { kTituloAutorizacaoClinico, kTituloAutorizacaoClinicoBranco, kTituloAutorizacaoClinico }));
    EXPECT_TRUE(previas.last().plainText().contains(QStringLiteral("JEJUM DE 8 HORAS")));
    // The next opening shows the stored text; a write that fails is said and nothing prints.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TESTE_PARAMETROS_FALHA FOR PARAMETROS_GERAIS BEFORE UPDATE AS "
                       "DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    TfrmRelAutorizacaoClinico t(*dm);
    t.defineContexto(ctx(f));
    EXPECT_EQ(t.mObs->toPlainText(), QStringLiteral("JEJUM DE 8 HORAS"));
    // The text has to differ from the stored one, otherwise no write would be tried and the
    // failing trigger would never fire.
    t.mObs->setPlainText(QStringLiteral("OUTRA"));
    EXPECT_FALSE(t.imprime(false));
    // Still the three titles of the earlier prints, so the failed write stopped the fourth.
    EXPECT_EQ(titulos.size(), 3);
    ASSERT_FALSE(dlg->mostrados.isEmpty());
    EXPECT_TRUE(dlg->mostrados.last().texto.startsWith(QStringLiteral("Não foi possível gravar a observação")));
    // Read from the database, not from the screen, where "OUTRA" had been typed.
    EXPECT_EQ(obsAutorizacaoClinico(db()), QStringLiteral("JEJUM DE 8 HORAS"));
}

TEST_F(TelasEncaminhamentoTest, TheClientModelByTheAccreditedClinicsCity)
{
    // Two cities of the same state, so that the city and not the state decides between the two
    // client templates below.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'GO', "
                       "'APARECIDA DE GOIANIA')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990002, 'GO', 'Anápolis')"));
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20));
    {
        // Outside Variante31 the client model is hidden and the plain template prints.
        TfrmRelAutorizacaoClinico t(*dm);
        t.defineContexto(ctx(f));
        EXPECT_TRUE(t.cgImprimirVariante15->isHidden());
        // Ticked although hidden: the installation's variant rules, and the box alone does not
        // change the template.
        t.cgImprimirVariante15->setChecked(true);
        EXPECT_EQ(t.modeloPreenchido(), kModeloAutorizacaoClinico);
    }
    // The settings have to be defined before the next screens are built; the one above was built
    // without them and kept the box hidden.
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante31"));
    // Places are separated by a bar, each with its name and address. The check below looks for the
    // second, so a list cut after the first would fail.
    inst.define(
        QStringLiteral("Variante15Locais"), QStringLiteral("UNIDADE CENTRO: RUA 1, 100|UNIDADE SUL: AV. 2, 200"));
    const struct {
        int cidade;
        const char* modelo;
        const char* visto;
    } casos[] = { { 990001, "frAutoAso4ViasVariante15", "UNIDADE SUL: AV. 2, 200" },
        { 990002, "frAutoAso4ViasVariante15B", "AV. PAULISTA, 900 - BELA VISTA" } };
    for (const auto& c : casos) {
        // Moves the clinic to the case's city before a new screen is opened on it. One city prints
        // the configured places, the other the clinic's own address.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET CIDADE = :C, ESTADO = 'GO' WHERE ID_CLIENTE = :P"),
            { { "C", c.cidade }, { "P", parceira } });
        TfrmRelAutorizacaoClinico t(*dm);
        t.defineContexto(ctx(f));
        EXPECT_FALSE(t.cgImprimirVariante15->isHidden());
        t.cgImprimirVariante15->setChecked(true);
        // This choice has to reach both templates, as the "Magistrado:" check in each case shows.
        t.rbMagistrado->setChecked(true);
        ASSERT_EQ(t.modeloPreenchido(), QString::fromLatin1(c.modelo));
        const QString texto = t.monta(t.modeloPreenchido()).plainText();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.visto))) << c.modelo;
        EXPECT_TRUE(texto.contains(QStringLiteral("Magistrado:"))) << c.modelo;
        EXPECT_TRUE(texto.contains(QStringLiteral("-HEMOGRAMA COMPLETO"))) << c.modelo;
        EXPECT_TRUE(t.imprime(false));
        // The preview's title is the same for both cities, though the templates differ.
        EXPECT_EQ(titulos.last(), kTituloAutorizacaoVariante15);
    }
}

TEST_F(TelasEncaminhamentoTest, TheReferralGuideHasAPagePerDestinationAndFollowsAChangedDestination)
{
    const int f = fichaEncaminhada();
    TfrmRelAutorizacao t(*dm);
    t.defineContexto(ctx(f));
    ASSERT_EQ(t.dbgItens->rowCount(), 4); // three exams and the periodic clinical exam
    EXPECT_EQ(t.dbgItens->item(3, 1)->text(), QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(t.dbgItens->item(1, 2)->text(), QStringLiteral("LABORATÓRIO ALFA"));
    // Ticks the three exams by row; row 3, the clinical exam, is left as it opened.
    for (int i = 0; i < 3; ++i)
        t.marca(i, true);
    t.mObs->setPlainText(QStringLiteral("EM JEJUM"));
    const auto r = t.monta();
    zktest::impressao::confereReferencia(QStringLiteral("frRelAutorizacao"), r.dump());
    // Three exams but two destinations, hence two pages.
    EXPECT_EQ(r.pageCount(), 2);
    // The audiometry sent to the imaging clinic moves to its page, with its address.
    t.defineDestino(linha(t, QStringLiteral("AUDIOMETRIA TONAL")), 2);
    const auto m = t.monta();
    ASSERT_EQ(m.pageCount(), 2);
    // Joins a page's texts with a bar, so a searched phrase has to lie within one item and cannot
    // be formed by two neighbours.
    const auto pagina = [&m](int p) {
        QStringList s;
        for (const auto& it : m.pages[p].items)
            s << it.text;
        return s.join(QLatin1Char('|'));
    };
    // Pages by destination name: the imaging clinic first.
    EXPECT_TRUE(pagina(0).contains(QStringLiteral("AUDIOMETRIA TONAL")));
    EXPECT_TRUE(pagina(0).contains(QStringLiteral("AV. DOIS, 20 - CENTRO - SÃO PAULO-SP")));
    // The exam must have moved, not been copied: its old page no longer shows it.
    EXPECT_FALSE(pagina(1).contains(QStringLiteral("AUDIOMETRIA")));
    EXPECT_TRUE(pagina(1).contains(QStringLiteral("HEMOGRAMA COMPLETO")));
    // The grid's drop-down sends it back to the laboratory.
    const int aud = linha(t, QStringLiteral("AUDIOMETRIA TONAL"));
    // Column 2 holds the destination. The delegate is driven by hand through the steps a view
    // takes when a cell is edited: create the editor, load it, choose, write back.
    const QModelIndex celula = t.dbgItens->model()->index(aud, 2);
    QAbstractItemDelegate* delegado = t.dbgItens->itemDelegateForColumn(2);
    ASSERT_TRUE(delegado);
    // The viewport is the editor's parent, but the pointer owns it: it is declared after the
    // screen and so destroyed first, and Qt then takes it off the parent's list of children.
    std::unique_ptr<QWidget> editor(delegado->createEditor(t.dbgItens->viewport(), {}, celula));
    auto* cb = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->count(), 3); // none, then the destinations by name
    delegado->setEditorData(cb, celula);
    EXPECT_EQ(cb->currentText(), QStringLiteral("IMAGEM BETA"));
    // The items carry the destination's id as their data; 1 is the laboratory.
    cb->setCurrentIndex(cb->findData(1));
    delegado->setModelData(cb, t.dbgItens->model(), celula);
    // Both sides are checked, since the exam list feeds the report and the cell is what the
    // operator sees.
    EXPECT_EQ(t.exames()[aud].idConvenio, 1);
    EXPECT_EQ(t.dbgItens->item(aud, 2)->text(), QStringLiteral("LABORATÓRIO ALFA"));
    // Without destination the exam prints on a page of its own with an empty "Encaminhamento:".
    t.defineDestino(linha(t, QStringLiteral("AUDIOMETRIA TONAL")), 0);
    // Destination 0 means none. The laboratory, the imaging clinic and the exam without
    // destination then make three pages.
    EXPECT_EQ(t.monta().pageCount(), 3);
}

// The copies asked for print as whole sets of the guide, one after the other.
TEST_F(TelasEncaminhamentoTest, TheGuidePrintsASetPerCopy)
{
    const int f = fichaEncaminhada();
    zktest::DialogosGuard dlg;
    TfrmRelAutorizacao t(*dm);
    t.defineContexto(ctx(f));
    for (int i = 0; i < 3; ++i)
        t.marca(i, true);
    t.edtQtdCopias->setValue(3);
    ASSERT_TRUE(t.confirma());
    // The copies are pages of one preview, not three previews.
    ASSERT_EQ(previas.size(), 1);
    const auto& r = previas.last();
    ASSERT_EQ(r.pageCount(), 6); // two destinations, three copies
    // The remainder by 2 gives the matching page of the first set: pages 2 and 4 are compared with
    // page 0, pages 3 and 5 with page 1.
    for (int p = 2; p < 6; ++p)
        EXPECT_EQ(r.pages[p].items.size(), r.pages[p % 2].items.size()) << p;
    const auto texto = [&r](int p) {
        QStringList s;
        for (const auto& it : r.pages[p].items)
            s << it.text;
        return s.join(QLatin1Char('|'));
    };
    EXPECT_EQ(texto(4), texto(0));
    EXPECT_EQ(texto(5), texto(1));
    // The two destinations' pages have to differ, or the equalities above would also hold for
    // copies in the wrong order.
    EXPECT_NE(texto(0), texto(1));
}

TEST_F(TelasEncaminhamentoTest, TheGuideRefusesAndRemembersItsOptions)
{
    const int f = fichaEncaminhada({ { "TIPO_EXAME", "6" } });
    zktest::DialogosGuard dlg;
    {
        // The block closes this screen before another is opened below, which is what shows that
        // the options were stored and not merely kept by the widgets.
        TfrmRelAutorizacao t(*dm);
        t.defineContexto(ctx(f));
        EXPECT_EQ(t.dbgItens->rowCount(), 3); // no clinical row for a sporadic record
        EXPECT_FALSE(t.cgImprimirTimbrado->isChecked());
        t.cgImprimirTimbrado->setChecked(true);
        t.cgSimplificado->setChecked(true);
        // Nothing is ticked yet, so the guide is refused for lack of exams.
        EXPECT_FALSE(t.confirma());
        EXPECT_EQ(dlg->mostrados.last().texto, kMensagemSemExame);
        t.bbLaboratoriais->click(); // none of them is a laboratory exam
        EXPECT_FALSE(t.confirma());
        t.cgSelecionarTodos->setChecked(true);
        // The field itself accepts 0, so it is confirma() that has to refuse it. With the exams
        // now ticked, the copies are the one reason left.
        t.edtQtdCopias->setValue(0);
        EXPECT_FALSE(t.confirma());
        EXPECT_EQ(dlg->mostrados.last().texto, kMensagemCopias);
        // None of the three refusals may have opened a preview.
        EXPECT_TRUE(titulos.isEmpty());
        t.edtQtdCopias->setValue(1);
        EXPECT_TRUE(t.confirma());
        ASSERT_EQ(previas.size(), 1);
        // The template's name reflects the letterhead and simplified options ticked above.
        EXPECT_EQ(previas.last().name, QStringLiteral("frRelAutorizacaoTimbrado1"));
    }
    // Both options ticked at the next opening; the sporadic record prints no clinical exam line.
    TfrmRelAutorizacao t(*dm);
    t.defineContexto(ctx(f));
    EXPECT_TRUE(t.cgImprimirTimbrado->isChecked());
    EXPECT_TRUE(t.cgSimplificado->isChecked());
    // Simplified goes off while the letterhead stays as restored; the texts below are looked for
    // in that combination.
    t.cgSimplificado->setChecked(false);
    t.cgSelecionarTodos->setChecked(true);
    const QString texto = t.monta().plainText();
    EXPECT_FALSE(texto.contains(QStringLiteral("Exame Clínico:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Dat.Nasc.:")));
    // After this nothing is ticked, and the blank guide is still built: montaBranco() does not
    // depend on the selection.
    t.cgLimparTodos->setChecked(true);
    EXPECT_FALSE(t.exames()[0].sel);
    EXPECT_TRUE(t.montaBranco().plainText().contains(QStringLiteral("EXAME(S) COMPLEMENTAR(ES) SOLICITADO(S):")));
    // The destination registry needs its right.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifConvenios = false; });
    // The right was withdrawn with the screen already open, so it has to be tested at the click
    // and not just on opening.
    t.bbConvenios->click();
    EXPECT_EQ(dlg->mostrados.last().texto, QStringLiteral("Acesso negado"));
    // Copies start at 1, at 2 where the installation prints two.
    EXPECT_EQ(t.edtQtdCopias->value(), 1);
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante04"));
    // A new screen is needed because the number of copies is set on construction; not even a
    // context is given to it.
    EXPECT_EQ(TfrmRelAutorizacao(*dm).edtQtdCopias->value(), 2);
}

TEST_F(TelasEncaminhamentoTest, TheRequestGroupedByDestinationListsEachGroupsExams)
{
    const int f = fichaEncaminhada();
    // Stored before the screen is opened, so that the request can print the telephone.
    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET TELEFONE = '(11) 98888-7777' WHERE CODIGO = :E"),
        { { "E", empregado } });
    TfrmRelPedidoExame t(*dm);
    t.defineContexto(ctx(f));
    // The grouping is passed straight to monta(), which lets one screen build all three kinds
    // without changing its own choice.
    const auto r = t.monta(AgrupamentoPedido::Convenio);
    zktest::impressao::confereReferencia(QStringLiteral("frRelPedidoExame2"), r.dump());
    const QString texto = r.plainText();
    // Two requests, the laboratory's two exams side by side in name order.
    EXPECT_EQ(texto.count(QStringLiteral("PEDIDO DE EXAMES")), 2);
    // Compares positions in the plain text: the audiometry has to come before the blood count.
    EXPECT_LT(
        texto.indexOf(QStringLiteral("- AUDIOMETRIA TONAL")), texto.indexOf(QStringLiteral("- HEMOGRAMA COMPLETO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("(11) 98888-7777")));
    // Ungrouped: one request per exam; by category: one group.
    EXPECT_EQ(t.monta(AgrupamentoPedido::Nenhum).plainText().count(QStringLiteral("PEDIDO DE EXAMES")), 3);
    const QString categoria = t.monta(AgrupamentoPedido::Categoria).plainText();
    // The three exams share one category, printed as GENERICO, so they fit in a single request.
    EXPECT_EQ(categoria.count(QStringLiteral("PEDIDO DE EXAMES")), 1);
    EXPECT_TRUE(categoria.contains(QStringLiteral("GENERICO")));
    // confirma() takes no argument and prints by the grouping set on the screen; the preview's
    // title has to follow it.
    t.defineAgrupamento(AgrupamentoPedido::Categoria);
    EXPECT_TRUE(t.confirma());
    EXPECT_EQ(titulos, QStringList { QStringLiteral("Pedido de Exame - Agrupado por Categoria") });
}

TEST_F(TelasEncaminhamentoTest, TheDeliveredExamsOfTheWeekAndTheRefusals)
{
    // A second employee of the same client, examined on 29/04/2024, inside the week that the
    // screen presets, so the listing has more than one person to show.
    const int outro = zktest::makeEmployee(db(), cliente, { { "NOME", "ANA SOUZA" } });
    zktest::makeRecord(db(), outro, { { "DATA_EXAME", QDate(2024, 4, 29) }, { "TIPO_EXAME", "0" } });
    const int f = ficha(); // 02/05/2024, a Thursday
    TfrmAsoExamesEntregues t(*dm);
    t.defineContexto(ctx(f));
    EXPECT_EQ(t.lCliente->text(), QStringLiteral("Cliente: %1 - ALFA METALÚRGICA LTDA").arg(cliente));
    // From Thursday 02/05 the week goes back to Sunday 28/04 and ends on that Thursday, not on
    // Saturday 04/05.
    EXPECT_EQ(t.edtDataIni->text(), QStringLiteral("28/04/2024"));
    EXPECT_EQ(t.edtDataFim->text(), QStringLiteral("02/05/2024"));
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(t.confirma());
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(titulos.last(), kTituloEntregues);
    zktest::impressao::confereReferencia(QStringLiteral("frRelAsoExamesEntregues"), previas.last().dump());
    // One case for each kind of refusal: dates in the wrong order, a valid period with no exams,
    // and a text that is no date. They share the screen, so both fields are set anew each time.
    const struct {
        const char *inicio, *fim, *mensagem;
    } recusas[] = { { "03/05/2024", "02/05/2024", "Data Inicial maior que Data Final" },
        { "01/06/2024", "30/06/2024", "Nenhum registro encontrado !!!" },
        { "99/99/2024", "30/06/2024", "Data Inicial inválida" } };
    for (const auto& c : recusas) {
        t.edtDataIni->setText(QString::fromLatin1(c.inicio));
        t.edtDataFim->setText(QString::fromLatin1(c.fim));
        EXPECT_FALSE(t.confirma()) << c.mensagem;
        ASSERT_FALSE(dlg->mostrados.isEmpty());
        EXPECT_EQ(dlg->mostrados.last().texto, QString::fromUtf8(c.mensagem));
    }
    // The one preview is that of the accepted period; no refusal added another.
    EXPECT_EQ(previas.size(), 1);
    // Enter goes to the next field and Esc back, without closing the screen.
    t.show();
    // The screen has to be shown and active before focus is given, so that the keys reach its
    // fields.
    t.activateWindow();
    t.edtDataIni->setFocus();
    QTest::keyClick(t.edtDataIni, Qt::Key_Return);
    // Asked of the screen and not of the application, focusWidget() tells which of its own fields
    // holds the focus.
    EXPECT_EQ(t.focusWidget(), t.edtDataFim);
    QTest::keyClick(t.edtDataFim, Qt::Key_Escape);
    EXPECT_EQ(t.focusWidget(), t.edtDataIni);
    EXPECT_TRUE(t.isVisible());
    // "Mensal" presets the whole month.
    t.grupoMostrar->button(2)->click();
    EXPECT_EQ(t.edtDataIni->text(), QStringLiteral("01/05/2024"));
    EXPECT_EQ(t.edtDataFim->text(), QStringLiteral("31/05/2024"));
}

TEST_F(TelasEncaminhamentoTest, TheAcuityLetterheadCarriesOnlyTheIdentification)
{
    const int f = ficha();
    // Prints without and then with the letterhead option, each time on a new screen; the previews
    // are compared below by this order.
    for (const bool timbrado : { false, true }) {
        TfrmRelAcuidade t(*dm);
        t.defineContexto(ctx(f));
        EXPECT_FALSE(t.cgImprimirTimbrado->isChecked());
        t.cgImprimirTimbrado->setChecked(timbrado);
        t.show();
        EXPECT_TRUE(t.confirma());
        EXPECT_FALSE(t.isVisible()); // closing the preview closes the screen
    }
    ASSERT_EQ(previas.size(), 2);
    EXPECT_EQ(titulos, QStringList(2, QStringLiteral("Ficha de Acuidade Visual")));
    const QString cheio = previas[0].plainText();
    const QString timbrado = previas[1].plainText();
    // These texts belong to the full form and have to vanish on letterhead paper.
    for (const char* visto : { "ACUIDADE VISUAL OCUPACIONAL", "REALIZADO COM TABELA DE SNELLEN",
             "COMENTÁRIO DE RESULTADOS", "CLÍNICA ZETA MEDICINA DO TRABALHO" }) {
        EXPECT_TRUE(cheio.contains(QString::fromUtf8(visto))) << visto;
        EXPECT_FALSE(timbrado.contains(QString::fromUtf8(visto))) << visto;
    }
    // What remains with the letterhead: the employee's data and the place for the physician's
    // stamp and signature.
    for (const char* visto :
        { "JOÃO DA SILVA", "SOLDADOR", "03/02/1980", "Carimbo e Assinatura do Médico Responsável" })
        EXPECT_TRUE(timbrado.contains(QString::fromUtf8(visto))) << visto;
}

TEST_F(TelasEncaminhamentoTest, ThePrintRunOpensTheScreenOfItsForm)
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante30"));
    registraTelasImpressao();
    // The service is fetched by name and with its exact signature, as a caller without knowledge
    // of the screens would do.
    auto imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
    ASSERT_TRUE(imprime);
    const int f = fichaEncaminhada();
    zktest::DialogosGuard dlg;
    // Handles the dialog that asks which forms to print. The handlers of the forms' own screens
    // are registered inside it, before OK lets the run go on.
    zktest::quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
        // Clears both sets of boxes first, so the result does not depend on what the dialog ticks
        // on opening.
        for (QCheckBox* c : d.cgForms)
            c->setChecked(false);
        for (QCheckBox* c : d.cgImprimirItens)
            c->setChecked(false);
        // Forms are numbered from 1 and the boxes from 0, so form 28 is cgForms[27].
        for (int n : { 4, 8, 9, 20, 28 })
            d.cgForms[n - 1]->setChecked(true);
        // No closing click here: this screen closes itself after its preview, whereas the other
        // four stay open and need bbFechar for the run to continue.
        zktest::quandoAbrir<TfrmRelAcuidade>([](TfrmRelAcuidade& t) { t.bbConfirma->click(); });
        zktest::quandoAbrir<TfrmRelPedidoExame>([](TfrmRelPedidoExame& t) {
            t.bbConfirma->click();
            t.bbFechar->click();
        });
        zktest::quandoAbrir<TfrmAsoExamesEntregues>([](TfrmAsoExamesEntregues& t) {
            // The period includes the record's own date, 02/05/2024, so there is something to list
            // and no refusal interrupts the run.
            t.edtDataIni->setText(QStringLiteral("01/05/2024"));
            t.edtDataFim->setText(QStringLiteral("03/05/2024"));
            t.bbConfirma->click();
            t.bbFechar->click();
        });
        zktest::quandoAbrir<TfrmRelAutorizacao>([](TfrmRelAutorizacao& t) {
            // Without a ticked exam the guide would be refused and its title would be missing
            // below.
            t.cgSelecionarTodos->setChecked(true);
            t.bbConfirma->click();
            t.bbFechar->click();
        });
        zktest::quandoAbrir<TfrmRelAutorizacaoClinico>([](TfrmRelAutorizacaoClinico& t) {
            t.bbPreenchido->click();
            t.bbFechar->click();
        });
        // Comes last, because the screens start to open from this click on and their handlers must
        // already be waiting.
        d.bbOk->click();
    });
    EXPECT_TRUE(imprime(nullptr, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }));
    // The titles come in the order of the run, which is not the order in which the handlers were
    // registered: the guide comes first here and was registered fourth.
    EXPECT_EQ(titulos,
        (QStringList { QStringLiteral("Autorização/Encaminhamento de Exames"),
            QStringLiteral("Ficha de Acuidade Visual"), kTituloAutorizacaoClinico,
            QStringLiteral("Pedido de Exame - Sem agrupar"), kTituloEntregues }));
    // An empty list means that none of the five forms was refused or reported an error.
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    // The services were registered outside the fixture, so they are taken out by hand and do not
    // stay for the tests that follow.
    Servicos::remove(kServicoImprimeForms);
    Servicos::remove(kServicoImprimeAso);
}

} // namespace
