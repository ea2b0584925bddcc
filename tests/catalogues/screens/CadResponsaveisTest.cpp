// The responsibles screen offscreen: the typed text's search column, each
// record usage that refuses a delete after the question (exam types do
// not), and the picker.
#include "catalogues/screens/CadResponsaveis.h"

#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>

namespace Sql = zk::data::Sql;

namespace {

// Both helpers run SQL through db(), so a test judges the RESPONSAVEIS table itself and not the
// screen's own list.
class ResponsaveisTela : public zktest::TelaTest {
protected:
    // Inserts a row with just a key and a name. The key comes from the CODIGO_RESPONSAVEL sequence
    // and is returned, because the tests bind it in usages and compare it with what the picker
    // hands out.
    int responsavel(const QString& nome)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_RESPONSAVEL")));
        Sql::exec(db(), QStringLiteral("INSERT INTO RESPONSAVEIS (ID_RESPONSAVEL, NOME) VALUES (:ID, :N)"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("N"), nome } });
        return id;
    }
    // Gives 1 while the row exists and 0 once a delete went through.
    int quantos(int id)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS WHERE ID_RESPONSAVEL = :ID"),
            { { QStringLiteral("ID"), id } })
            .toInt();
    }
};

TEST_F(ResponsaveisTela, TypedTextChoosesTheSearchColumn)
{
    responsavel(QStringLiteral("LAB"));
    TfrmCadResponsaveis t(*dm);
    t.show();
    auto* cb = acha<QComboBox>(t, "cbPesquisa");
    EXPECT_EQ(cb->currentText(), QStringLiteral("2 - Razão Social"));
    digita(t, "mePesquisa", QStringLiteral("123"));
    EXPECT_EQ(cb->currentText(), QStringLiteral("1 - Código"));
    // Being all digits is not enough to choose the code: three digits switch to it, while seven go
    // back to the name column.
    digita(t, "mePesquisa", QStringLiteral("1234567"));
    EXPECT_EQ(cb->currentText(), QStringLiteral("2 - Razão Social"));
}

TEST_F(ResponsaveisTela, RecordUsageRefusesTheDeleteAfterTheQuestion)
{
    const int cli = zktest::makeClient(db());
    const int emp = zktest::makeEmployee(db(), cli);
    // fim is the expected end of the refusal message. It is empty, and never read, for the case
    // with recusa false.
    const struct {
        const char* uso; // :R the responsible, :F a record
        const char* fim;
        bool recusa;
    } casos[] = {
        { "UPDATE FICHA_MEDICA SET ID_RESPONSAVEL = :R WHERE ID_FICHA = :F", "no cadastro de fichas médicas", true },
        { "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, ID_RESPONSAVEL) "
          "VALUES (:F, 'AUD', CURRENT_TIMESTAMP, :R)",
            "no cadastro de exames lançados nas fichas médicas", true },
        { "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, ID_RESPONSAVEL) "
          "VALUES (1, 'COMPLEMENT', 'ZZ9', '', :R)",
            "", false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uso);
        // A refused case leaves its LAB row behind, so the table is emptied to make the row
        // inserted next the one the screen opens on.
        Sql::exec(db(), QStringLiteral("DELETE FROM RESPONSAVEIS"));
        const int r = responsavel(QStringLiteral("LAB"));
        const int ficha = zktest::makeRecord(db(), emp);
        const QString uso = QString::fromUtf8(c.uso);
        zk::data::Params p { { QStringLiteral("R"), r } };
        // The exam type statement has no :F, so the record's key is bound just where the statement
        // names it.
        if (uso.contains(QStringLiteral(":F")))
            p.insert(QStringLiteral("F"), ficha);
        Sql::exec(db(), uso, p);
        // The recorded texts pile up over the cases; taking them from this position on leaves
        // those of the current case.
        const qsizetype antes = dialogos->textos().size();
        TfrmCadResponsaveis t(*dm);
        t.show();
        clica(t, "bbElimina");
        const QStringList textos = dialogos->textos().mid(antes);
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_EQ(textos.first(), QStringLiteral("Confirma Eliminação de Registro?"));
        EXPECT_EQ(quantos(r), c.recusa ? 1 : 0);
        if (c.recusa) {
            // Stops the test before textos[1] is read from a list that holds no refusal.
            ASSERT_GE(textos.size(), 2);
            EXPECT_TRUE(textos[1].endsWith(QString::fromUtf8(c.fim))) << textos[1].toStdString();
        }
    }
}

TEST_F(ResponsaveisTela, PickerHandsTheKey)
{
    const int r = responsavel(QStringLiteral("LAB"));
    TfrmCadResponsaveis t(*dm);
    t.mostraSelecao(true);
    t.show();
    // No result exists until a row is picked; after the click the result compares equal to the
    // key.
    EXPECT_FALSE(t.saida());
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida(), r);
}

} // namespace
