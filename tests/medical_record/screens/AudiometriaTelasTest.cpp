// The audiometry screens offscreen: the audiograms and classes follow what
// is typed before any save (a cleared or negative threshold clears its
// ear's panels), marks move a point's symbol at once, a save writes the
// marks as 1 or null and hands the audiograms over, a failed save keeps the
// screen open with the values; the blank sheet prints the whole part of its
// count; the hearing-loss declaration hands its findings over only once
// every check passed.
#include "medical_record/screens/AudiometriaTelas.h"
#include "medical_record/screens/Audiograma.h"
#include "medical_record/screens/AudiometriaCad.h"

#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace Sql = zk::data::Sql;
using namespace Audiometria;

namespace {

// Gives the tests one medical record that already has its audiometry row, and reads columns back
// from the database, so that what was stored is checked apart from what the screen shows.
class AudiometriaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the data module used on the next line belongs to it.
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)),
            { { "DATA_EXAME", QDateTime(QDate(2024, 3, 1), QTime(9, 30)) } });
        // Creates the audiometry row if needed and keeps its key, which the tests pass to abre.
        // The column reads below also rely on that row being there.
        chave = garanteLinha(c, chaveDaFicha(c, ficha));
    }
    QString painel(QWidget& t, const char* nome) { return acha<QLabel>(t, nome)->text(); }
    QVariant coluna(const QString& c)
    {
        // The column name is joined into the statement because an identifier cannot be a bound
        // parameter, so it is checked first. The record id is bound as usual.
        Sql::requireIdentifier(c);
        return Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT ") + c + QStringLiteral(" FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } });
    }
    int ficha = 0;
    Chave chave;
};

TEST_F(AudiometriaTela, MeansAndClassesFollowWhatIsTyped)
{
    TfrmAudiometriaCad t(*dm);
    ASSERT_TRUE(t.abre(chave));
    t.show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Exame de Audiometria"));
    digita(t, "dbeOD_A_500", QStringLiteral("25"));
    digita(t, "dbeOD_A_1000", QStringLiteral("25"));
    EXPECT_EQ(painel(t, "pLimiarOD"), QString()); // two of three: no mean yet
    // The third value completes the mean: 25 + 25 + 26 = 76, and 76 / 3 = 25.33, shown as 25. The
    // degree and speech panels are filled from the same moment.
    digita(t, "dbeOD_A_2000", QStringLiteral("26"));
    EXPECT_EQ(painel(t, "pLimiarOD"), QStringLiteral("25"));
    EXPECT_EQ(painel(t, "pGrauHandicapOD"), QStringLiteral("não significativo"));
    EXPECT_EQ(painel(t, "pHabilidadeFalaOD"), QStringLiteral("sem dificuldade"));
    // Three equal thresholds give a mean of 92 in the left ear, far enough from the right ear's 25
    // that a mix-up between the ears would show in the classes.
    for (const char* n : { "dbeOE_A_500", "dbeOE_A_1000", "dbeOE_A_2000" })
        digita(t, n, QStringLiteral("92"));
    EXPECT_EQ(painel(t, "pGrauHandicapOE"), QStringLiteral("profundo"));
    EXPECT_EQ(painel(t, "pGrauHandicapOD"), QStringLiteral("não significativo")); // each ear its own

    // Clearing a threshold clears the ear's mean and classes; a negative
    // one too, and it is not drawn.
    digita(t, "dbeOD_A_1000", QString());
    EXPECT_EQ(painel(t, "pLimiarOD"), QString());
    EXPECT_EQ(painel(t, "pGrauHandicapOD"), QString());
    EXPECT_EQ(painel(t, "pHabilidadeFalaOD"), QString());
    digita(t, "dbeOE_A_500", QStringLiteral("-5"));
    EXPECT_EQ(painel(t, "pLimiarOE"), QString());
    EXPECT_EQ(painel(t, "pGrauHandicapOE"), QString());
    // The left ear had three air points. The one at 500 is dropped for its -5, which leaves 1000
    // at x 40 and 2000 at x 60, joined directly.
    const auto linha = t.grafico(Orelha::Esquerda)->desenho().linhaAerea;
    EXPECT_EQ(linha, (QVector<QPair<double, double>> { { 40, 92 }, { 60, 92 } }));

    // The cleared mean is not stored either.
    t.bbGravaClick();
    EXPECT_TRUE(t.gravado());
    // Both means are null for different reasons: the right ear lacks its value at 1000, the left
    // one has a negative at 500. The negative threshold itself is still stored as typed, so it is
    // excluded from the calculation and not from the row.
    EXPECT_TRUE(coluna(QStringLiteral("MEDIA_TRITONAL_1")).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("MEDIA_TRITONAL_2")).isNull());
    EXPECT_EQ(coluna(QStringLiteral("OE_A_500")).toInt(), -5);
}

TEST_F(AudiometriaTela, MarksMoveTheSymbolAtOnceAndAreSavedAsOneOrNull)
{
    {
        // The screen lives in its own block, so it is gone before the row is read back and a
        // second screen opens the same key.
        TfrmAudiometriaCad t(*dm);
        ASSERT_TRUE(t.abre(chave));
        t.show();
        digita(t, "dbeOD_A_4000", QStringLiteral("40"));
        // Asks for the drawing again at every call, so it sees the current state. value(0) yields
        // a default symbol when the list is empty, which makes the comparison fail instead of
        // reading past the end.
        const auto simbolo = [&] { return t.grafico(Orelha::Direita)->desenho().simbolos.value(0); };
        // The threshold of 40 at 4000 is placed at x 80. The last two members are the mark flags,
        // both false until the boxes below are ticked.
        EXPECT_EQ(simbolo(), (Simbolo { 80, 40, Conducao::Aerea, false, false }));
        acha<QCheckBox>(t, "cgM07")->setChecked(true);
        acha<QCheckBox>(t, "cg07")->setChecked(true);
        EXPECT_EQ(simbolo(), (Simbolo { 80, 40, Conducao::Aerea, true, true }));
        // Position 7 is the one behind the boxes ending in 07, the 4000 column. Both marks answer
        // true for right-ear air conduction, while the same position in bone conduction stays
        // false, as do positions 0 and 10.
        EXPECT_TRUE(t.ChecaMarcas(QStringLiteral("DIREITA"), QStringLiteral("AEREA"), 7, QStringLiteral("AUSENCIA")));
        EXPECT_TRUE(t.ChecaMarcas(QStringLiteral("DIREITA"), QStringLiteral("AEREA"), 7, QStringLiteral("MASC")));
        EXPECT_FALSE(t.ChecaMarcas(QStringLiteral("DIREITA"), QStringLiteral("OSSEA"), 7, QStringLiteral("AUSENCIA")));
        EXPECT_FALSE(t.ChecaMarcas(QStringLiteral("DIREITA"), QStringLiteral("AEREA"), 0, QStringLiteral("AUSENCIA")));
        EXPECT_FALSE(t.ChecaMarcas(QStringLiteral("DIREITA"), QStringLiteral("AEREA"), 10, QStringLiteral("AUSENCIA")));
        // A mark without a threshold draws nothing; a bone point joins no line.
        acha<QCheckBox>(t, "cgE_OM_03")->setChecked(true);
        // The mark ticked above sits at 1000 in bone conduction, where no threshold was typed.
        // This value at 2000 is therefore the single symbol of the left ear, and the air line
        // stays empty.
        digita(t, "dbeOE_O_2000", QStringLiteral("30"));
        EXPECT_TRUE(t.grafico(Orelha::Esquerda)->desenho().linhaAerea.isEmpty());
        EXPECT_EQ(t.grafico(Orelha::Esquerda)->desenho().simbolos.size(), 1);
        t.bbGravaClick();
        ASSERT_TRUE(t.gravado());
        EXPECT_EQ(t.result(), int(QDialog::Accepted));
        // Decoding the bytes proves that a readable image was handed over, which a mere size check
        // would not.
        EXPECT_FALSE(QImage::fromData(t.audiogramaOD()).isNull());
        EXPECT_FALSE(QImage::fromData(t.audiogramaOE()).isNull());
    }
    // Ties the boxes to their columns: the two ending in 07 land on 4000, and cgE_OM_03 on the
    // left ear's bone mark at 1000. Boxes left unticked must give null rather than 0.
    EXPECT_EQ(coluna(QStringLiteral("OD_A_4000_MASC")).toInt(), 1);
    EXPECT_EQ(coluna(QStringLiteral("OD_A_4000_AUS")).toInt(), 1);
    EXPECT_EQ(coluna(QStringLiteral("OE_O_1000_MASC")).toInt(), 1);
    EXPECT_TRUE(coluna(QStringLiteral("OD_O_4000_MASC")).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("OE_A_250_AUS")).isNull());

    // Reopened, exactly the saved marks are ticked.
    TfrmAudiometriaCad t(*dm);
    ASSERT_TRUE(t.abre(chave));
    int marcadas = 0;
    // Goes through the whole form instead of the three expected boxes, so a mark ticked by mistake
    // on loading would push the count above 3.
    for (QCheckBox* cb : t.findChildren<QCheckBox*>())
        marcadas += cb->isChecked() ? 1 : 0;
    EXPECT_EQ(marcadas, 3);
    for (const char* n : { "cgM07", "cg07", "cgE_OM_03" })
        EXPECT_TRUE(acha<QCheckBox>(t, n)->isChecked()) << n;
    EXPECT_EQ(acha<QLineEdit>(t, "dbeOD_A_4000")->text(), QStringLiteral("40"));
}

TEST_F(AudiometriaTela, AFailedSaveSaysWhyAndKeepsTheScreenWithTheValues)
{
    TfrmAudiometriaCad t(*dm);
    ASSERT_TRUE(t.abre(chave));
    t.show();
    digita(t, "dbeOD_A_250", QStringLiteral("35"));
    {
        // A second connection to the same database plays the other workstation. It changes the row
        // after the screen has loaded it, and goes out of scope before the save is tried.
        zk::data::Connection outra(QStringLiteral("audiometria-tela-outra-mesa"));
        zk::data::ConnectionParams p;
        p.database = dbPath();
        outra.open(p);
        Sql::exec(outra, QStringLiteral("UPDATE AUDIOMETRIA SET OD_A_250 = 10 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } });
    }
    t.bbGravaClick();
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    EXPECT_FALSE(t.gravado());
    EXPECT_TRUE(t.isVisible());
    EXPECT_NE(t.result(), int(QDialog::Accepted));
    // Without a successful save no audiogram is handed over. The three values stay distinct: 35 in
    // the edit, 10 in the database from the other connection, and no image.
    EXPECT_TRUE(t.audiogramaOD().isEmpty());
    EXPECT_EQ(acha<QLineEdit>(t, "dbeOD_A_250")->text(), QStringLiteral("35"));
    EXPECT_EQ(coluna(QStringLiteral("OD_A_250")).toInt(), 10);
}

TEST_F(AudiometriaTela, EnterAndEscapeMoveBetweenControlsAndCtrlEnterBreaksTheOpinion)
{
    TfrmAudiometriaCad t(*dm);
    ASSERT_TRUE(t.abre(chave));
    t.show();
    // focusWidget answers for the active window, so the form has to be made active before the
    // focus can be followed.
    QApplication::setActiveWindow(&t);
    auto* a = acha<QLineEdit>(t, "dbeOD_A_250");
    a->setFocus();
    tecla(t, "dbeOD_A_250", Qt::Key_Return);
    // Return has to move the focus on and leave the form open, not act as the dialog's
    // confirmation.
    EXPECT_NE(QApplication::focusWidget(), a);
    EXPECT_TRUE(t.isVisible());
    tecla(t, "dbeOD_A_500", Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible()); // Escape never leaves with the entries unsaved
    tecla(t, "dbmParecer", Qt::Key_Return, Qt::ControlModifier);
    // Read from the exam and not from the editor, which shows that the line break reached the data
    // that would be saved.
    EXPECT_EQ(t.exame().parecer, QStringLiteral("\n"));
}

// Replaces the preview with a recorder. Page counts and titles pile up over the prints of a test,
// while the dump holds the latest print alone.
class FichaAudiometriaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        // The handler captures this fixture, so it must not outlive it; TearDown takes it away
        // before the base is torn down.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            paginas.append(r.pageCount());
            titulos.append(titulo);
            dump = r.dump();
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        zktest::TelaTest::TearDown();
    }
    QList<int> paginas;
    QStringList titulos;
    QString dump;
};

TEST_F(FichaAudiometriaTela, CopiesAreTheWholePartOfTheCountAndZeroIsRefused)
{
    // The values are chosen to show the formatting: the blanks around ' RUA A ' disappear,
    // 74000123 is printed as 74000-123, and Goiânia comes out in capitals. The telephone is
    // printed as stored.
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("UPDATE CLINICA SET ENDERECO = ' RUA A ', BAIRRO = 'CENTRO', CEP = '74000123', "
                       "ESTADO = 'GO', TELEFONE = '6233334444', CIDADE = (SELECT FIRST 1 ID_CIDADE FROM CIDADES "
                       "WHERE ESTADO = 'GO' AND NOME = 'Goiânia') WHERE ID_EMPRESA = 1"));
    // The name on the sheet comes from the session, so it is set there and not in the clinic row
    // updated above.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.RazaoSocialEmpresa = QStringLiteral("CLÍNICA AUDIO SAÚDE"); });
    TfrmFichaAudiometria t(*dm);
    t.show();
    EXPECT_EQ(acha<QLineEdit>(t, "edtQtdCopias")->text(), QStringLiteral("1"));
    // The count is typed with a decimal comma: 2,7 gives 2 pages, neither 3 nor a refusal.
    for (const char* n : { "3", "2,7" }) {
        digita(t, "edtQtdCopias", QString::fromLatin1(n));
        t.bbConfirmaClick();
    }
    EXPECT_EQ(paginas, (QList<int> { 3, 2 }));
    // The dump compared here is that of the second print, the one of two pages, because each print
    // overwrites it.
    zktest::confereReferencia(
        QStringLiteral("tests/medical_record/screens/golden"), QStringLiteral("frFichaAudiometria"), dump);
    EXPECT_EQ(titulos.value(0), QStringLiteral("Ficha de Audiometria"));
    EXPECT_TRUE(dump.contains(QStringLiteral("RUA A-CENTRO"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("74000-123-GOIÂNIA-GO"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("CLÍNICA AUDIO SAÚDE")));
    EXPECT_TRUE(dump.contains(QStringLiteral("FONE: 6233334444")));
    EXPECT_TRUE(dump.contains(QStringLiteral("AVALIAÇÃO AUDIOMÉTRICA OCUPACIONAL")));
    EXPECT_TRUE(dialogos->textos().isEmpty());

    // An empty count is treated like 0. Each try adds one message and no print, so the page list
    // keeps its two entries.
    for (const char* n : { "0", "" }) {
        digita(t, "edtQtdCopias", QString::fromLatin1(n));
        t.bbConfirmaClick();
    }
    EXPECT_EQ(paginas.size(), 2);
    EXPECT_EQ(dialogos->textos(), QStringList(2, QStringLiteral("Quantidade de Cópias deve ser maior que 0.")));
    EXPECT_TRUE(t.isVisible()); // stays open for another print
    tecla(t, "bbConfirma", Qt::Key_Escape);
    tecla(t, "edtQtdCopias", Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible()); // Escape moves back, never closes
}

class DeclaracaoPerdaTela : public zktest::TelaTest {
protected:
    // Finding ids start at 1 and grid rows at 0, so id 8 is row 7. This holds as long as the grid
    // lists the findings in id order without gaps.
    static void marca(QTableWidget* g, int id, int coluna) { g->item(id - 1, coluna)->setCheckState(Qt::Checked); }
};

TEST_F(DeclaracaoPerdaTela, FindingsAreHandedOverOnlyOnceEveryCheckPassed)
{
    // The session state lives outside the dialog and is prepared before it is built: this date is
    // the one the dialog opens with, and nothing counts as handed over yet.
    PerdaAuditiva::iniciaSessao(QDate(2024, 3, 1));
    TfrmDelcaracaoCienciaPerdaAuditiva t(*dm);
    t.show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Declaração de Ciência de Perda Auditiva - PA"));
    EXPECT_EQ(acha<zk::grid::DateEdit>(t, "edtDataExame")->date(), QDate(2024, 3, 1));
    auto* g = acha<QTableWidget>(t, "dbgPerdas");
    ASSERT_EQ(g->rowCount(), 25);
    // Grid columns used by the test: the selection tick, then the right and left ear.
    enum { Sel = 0, OD = 4, OE = 5 };

    // The normal finding with a loss: refused, nothing handed over.
    marca(g, 1, Sel);
    marca(g, 3, Sel);
    marca(g, 3, OE);
    // Finding 3 is complete, with its left ear ticked. The refusal comes from finding 1 being
    // selected beside it.
    t.bbConfirmaClick();
    EXPECT_EQ(dialogos->textos(), QStringList { PerdaAuditiva::kMensagemDesconformidade });
    EXPECT_FALSE(PerdaAuditiva::entregue());
    EXPECT_TRUE(t.isVisible());

    // A loss without ear: refused too.
    g->item(0, Sel)->setCheckState(Qt::Unchecked);
    marca(g, 8, Sel);
    t.bbConfirmaClick();
    // The messages accumulate, so index 1 is the second refusal. Finding 3 still has its ear; it
    // is finding 8 that lacks one.
    EXPECT_EQ(dialogos->textos().value(1), PerdaAuditiva::kMensagemOuvido);
    EXPECT_FALSE(PerdaAuditiva::entregue());

    marca(g, 8, OD);
    // The date is changed from the session's 1 March to prove that the dialog hands over what its
    // edit holds, not the value it started from.
    acha<zk::grid::DateEdit>(t, "edtDataExame")->setDate(QDate(2024, 2, 28));
    t.bbConfirmaClick();
    EXPECT_EQ(t.result(), int(QDialog::Accepted));
    const auto d = PerdaAuditiva::entregue();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dataExame, QDate(2024, 2, 28));
    // Findings 3 and 8 arrive in grid order. Finding 1 was unticked after the first refusal and is
    // not among them.
    ASSERT_EQ(d->achados.size(), 2);
    EXPECT_EQ(d->achados[0].id, 3);
    EXPECT_TRUE(d->achados[0].ouvidoEsquerdo && !d->achados[0].ouvidoDireito);
    EXPECT_EQ(d->achados[1].descricao, QStringLiteral("Perda Neurossensorial de grau moderado"));
    EXPECT_TRUE(d->achados[1].ouvidoDireito);
}

TEST_F(DeclaracaoPerdaTela, AnEmptyDateIsRefused)
{
    // An invalid date starts the session, so the dialog opens with its date empty.
    PerdaAuditiva::iniciaSessao(QDate());
    TfrmDelcaracaoCienciaPerdaAuditiva t(*dm);
    t.show();
    t.bbConfirmaClick();
    // No finding is ticked either, yet the date message is the only one: the check on the date
    // ends the confirmation.
    EXPECT_EQ(dialogos->textos(), QStringList { PerdaAuditiva::kMensagemData });
    EXPECT_FALSE(PerdaAuditiva::entregue());
}

} // namespace
