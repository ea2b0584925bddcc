// The vaccine catalogue offscreen: a controlled vaccine with two doses and a
// yearly booster saved as the operator marks it, a new duplicate refused, and
// a refused delete leaving the vaccine.
#include "catalogues/screens/VacinasCad.h"

#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace Sql = zk::data::Sql;

namespace {

// Drives the vaccine screen as an operator would and compares the outcome with the VACINAS table,
// the recorded dialogs and the screen's own list. Rows come either from the screen, when the save
// is under test, or from direct inserts, when the delete or the order is. The expected counts and
// lists cover the whole table, so they rely on the test database starting without vaccines.
class VacinasTela : public zktest::TelaTest {
protected:
    // Looks the row up by its stored description and expects exactly one, so each call also checks
    // that nothing was duplicated. With no row it returns an empty record, whose values read as 0,
    // and the caller's checks fail without indexing an empty result. Callers read by position, so
    // the column order matters.
    QSqlRecord linha(const QString& descricao)
    {
        const auto r = Sql::rows(db(),
            QStringLiteral("SELECT MEDICINA_DO_TRABALHO, QTD_DOSES, DTD_REFORCOS, "
                           "MED_TRAB_IDADE_MAXIMA, INTERVALO_DOSE02 FROM VACINAS WHERE DESCRICAO = :D"),
            { { QStringLiteral("D"), descricao } });
        EXPECT_EQ(r.size(), 1u) << descricao.toStdString();
        return r.empty() ? QSqlRecord() : r.front();
    }
};

TEST_F(VacinasTela, AControlledVaccineWithTwoDosesAndAYearlyBoosterIsStoredAsMarked)
{
    TfrmVacinasCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // Typed in lower case and looked up below as HEPATITE B, the form in which it is stored.
    digita(t, "dbeDescricao", QStringLiteral("hepatite b"));
    acha<QCheckBox>(t, "dbcbControlar")->setChecked(true);
    // A maximum age of 0 is stored as 99, as the fourth column shows below; the 45 typed in the
    // later edit is stored unchanged.
    digita(t, "dbeIdadeMaxima", QStringLiteral("0"));
    digita(t, "dbeIntervalo2", QStringLiteral("60"));
    // The column keeps the button's position counted from zero, not the number of doses: "2 Doses"
    // is button 1 and is stored as 1. The booster follows the same rule, button 2 giving 2.
    acha<QRadioButton>(t, "rgQtdDoses1")->setChecked(true); // "2 Doses"
    acha<QRadioButton>(t, "rgReforco2")->setChecked(true); // "Anualmente"
    clica(t, "bbGrava");
    // Stops here on any message, so the row is not read after a refused save and the text of the
    // refusal is reported.
    ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
    ASSERT_FALSE(t.editando());
    const QSqlRecord r = linha(QStringLiteral("HEPATITE B"));
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toInt(), 2);
    EXPECT_EQ(r.value(3).toInt(), 99);
    EXPECT_EQ(r.value(4).toInt(), 60);

    // Editing it again shows its own choices; keeping the description is accepted.
    clica(t, "bbAltera");
    EXPECT_TRUE(acha<QRadioButton>(t, "rgReforco2")->isChecked());
    acha<QRadioButton>(t, "rgQtdDoses2")->setChecked(true);
    digita(t, "dbeIdadeMaxima", QStringLiteral("45"));
    clica(t, "bbGrava");
    ASSERT_EQ(dialogos->textos(), QStringList()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(linha(QStringLiteral("HEPATITE B")).value(1).toInt(), 2);
    EXPECT_EQ(linha(QStringLiteral("HEPATITE B")).value(3).toInt(), 45);

    // A second vaccine of the same description is refused.
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("HEPATITE B"));
    clica(t, "bbGrava");
    // The earlier checks left the dialog list empty, so this compares with the one refusal. The
    // inclusion stays open for the operator to correct.
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Registro já lançado.") });
    EXPECT_TRUE(t.editando());
}

TEST_F(VacinasTela, ARefusedDeleteIsShownAndKeepsTheVaccine)
{
    const int v = int(Sql::nextId(db(), QStringLiteral("CODIGO_VACINA")));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO) VALUES (:V, 'GRIPE', 1)"),
        { { QStringLiteral("V"), v } });
    // This row refers to the vaccine, and it is what makes the delete refused.
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_VACINAS (ID_ESCOPO, ID_VACINA) VALUES (1, :V)"),
        { { QStringLiteral("V"), v } });
    TfrmVacinasCad t(*dm);
    t.show();
    clica(t, "bbElimina");
    // Two dialogs are needed, the question and then the refusal; the ASSERT also protects the two
    // indexed reads below.
    ASSERT_GE(dialogos->mostrados.size(), 2) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos->mostrados[0].texto, QStringLiteral("Elimina o registro em referência?"));
    EXPECT_TRUE(dialogos->mostrados[1].texto.contains(QStringLiteral("escopo do PCMSO")));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM VACINAS")).toInt(), 1);
}

// The informative vaccines come first, then the controlled ones, each part
// by the search column, at opening and after a search.
TEST_F(VacinasTela, TheListPutsTheInformativeVaccinesFirst)
{
    // The rows go in out of order on purpose: neither the insertion order nor a plain alphabetical
    // one, which would put BCG second, gives the expected list. The number is
    // MEDICINA_DO_TRABALHO, 0 for informative and 1 for controlled.
    for (const auto& [descricao, controlada] : { std::pair { "BCG", 1 }, std::pair { "ANTIRRABICA", 0 },
             std::pair { "FEBRE AMARELA", 1 }, std::pair { "HEPATITE A", 0 }, std::pair { "FEBRE TIFOIDE", 0 } })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO) VALUES (:V, :D, :M)"),
            { { QStringLiteral("V"), Sql::nextId(db(), QStringLiteral("CODIGO_VACINA")) },
                { QStringLiteral("D"), QString::fromLatin1(descricao) }, { QStringLiteral("M"), controlada } });
    TfrmVacinasCad t(*dm);
    t.show();
    // Reads the model anew at each call, so the same lambda serves before and after the search.
    const auto lista = [&] {
        QStringList l;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            l << t.lista().value(r, QStringLiteral("DESCRICAO")).toString();
        return l;
    };
    EXPECT_EQ(lista(),
        (QStringList { QStringLiteral("ANTIRRABICA"), QStringLiteral("FEBRE TIFOIDE"), QStringLiteral("HEPATITE A"),
            QStringLiteral("BCG"), QStringLiteral("FEBRE AMARELA") }));
    // By name alone FEBRE AMARELA would come first; it comes last because the informative group
    // outranks the description.
    digita(t, "mePesquisa", QStringLiteral("FEBRE"));
    EXPECT_EQ(lista(), (QStringList { QStringLiteral("FEBRE TIFOIDE"), QStringLiteral("FEBRE AMARELA") }));
}

} // namespace
