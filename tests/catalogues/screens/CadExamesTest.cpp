// The exam type and category screens offscreen over a copy of the database:
// including an exam with its proposed code and what the save writes, the
// save's refusal keeping the row in editing, the search by the procedure's
// description and with wildcards as data, the clinical rows' table-27 code
// at opening, and the category's usage check before any question.
#include "catalogues/screens/CadExames.h"
#include "catalogues/screens/CategoriaExames.h"

#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class ExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        dm->Direitos.VerifTiposExames = true;
        dm->Direitos.VerifCategoriaExames = true;
        dm->Direitos.VerifValorExame = true;
    }
    void exame(const QString& codigo, const QString& descricao, const QVariant& t27 = QVariant(), int empresa = 1)
    {
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                           "CODIGO_ESOCIAL_TABELA_27) VALUES (:E, 'COMPLEMENT', :C, '.', :D, :T)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo }, { QStringLiteral("D"), descricao },
                { QStringLiteral("T"), t27 } });
    }
    QStringList codigos(TfrmCadExames& t)
    {
        QStringList l;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            l << t.lista().value(r, QStringLiteral("CODIGO")).toString().trimmed();
        return l;
    }
};

TEST_F(ExamesTela, IncludeProposesTheCodeAndTheSaveWritesAComplementaryExam)
{
    exame(QStringLiteral("001"), QStringLiteral("HEMOGRAMA"), QStringLiteral("0295"), 2);
    TfrmCadExames t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbInclui");
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCodigo")->text(), QStringLiteral("002"));
    digita(t, "dbeDescricao", QStringLiteral("glicemia"));
    clica(t, "bbGrava");
    // Without a table-27 code the row stays in editing.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("Código Associado da Tabela 27")));
    EXPECT_TRUE(t.editando());
    acha<QCheckBox>(t, "dbcbNaoGerarEvento")->setChecked(true);
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    const auto r = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT CODIGO_SERVICO, OBS, DESCRICAO, NAO_GERAR_EVENTO_ESOCIAL FROM TIPO_EXAME "
                       "WHERE ID_EMPRESA = 1 AND CODIGO = '002'"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("COMPLEMENT"));
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("."));
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("GLICEMIA"));
    EXPECT_EQ(r[0].value(3).toInt(), 1);
}

TEST_F(ExamesTela, OpeningPutsTheClinicalProcedureBack)
{
    exec(db(), QStringLiteral("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = '0100' WHERE CODIGO = 'PER'"));
    TfrmCadExames t(*dm);
    t.show();
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT CODIGO_ESOCIAL_TABELA_27 FROM TIPO_EXAME WHERE CODIGO = 'PER'")).toString(),
        QStringLiteral("0295"));
}

TEST_F(ExamesTela, SearchFindsTheProcedureDescriptionAndTakesWildcardsAsData)
{
    const QString t27 = value(db(),
        QStringLiteral("SELECT FIRST 1 CODIGO FROM ES_TABELA_27_PROC_DIAG "
                       "WHERE CODIGO <> '0295' ORDER BY CODIGO"))
                            .toString();
    const QString proc = value(db(), QStringLiteral("SELECT DESCRICAO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO = :C"),
        { { QStringLiteral("C"),
            t27 } }).toString();
    exame(QStringLiteral("X01"), QStringLiteral("EXAME UM"), t27);
    exame(QStringLiteral("X02"), QStringLiteral("TAXA 100% O'BRIEN"));
    exame(QStringLiteral("X03"), QStringLiteral("TAXA 1000 OBRIEN"));
    exame(QStringLiteral("X04"), QStringLiteral("EXAME UM OUTRA EMPRESA"), t27, 2);
    TfrmCadExames t(*dm);
    t.show();
    // A word of the procedure's name, accents and case aside, in the own company.
    const QString palavra = proc.section(QLatin1Char(' '), 0, 0).toUpper();
    digita(t, "mePesquisa", palavra);
    EXPECT_TRUE(codigos(t).contains(QStringLiteral("X01"))) << palavra.toStdString();
    EXPECT_FALSE(codigos(t).contains(QStringLiteral("X04")));
    for (const auto& [texto, esperado] : { std::pair { "100%", QStringList { QStringLiteral("X02") } },
             std::pair { "O'BRIEN", QStringList { QStringLiteral("X02") } }, std::pair { "_", QStringList {} } }) {
        digita(t, "mePesquisa", QString::fromUtf8(texto));
        EXPECT_EQ(codigos(t), esperado) << texto;
    }
    // The code column does not look at the procedure.
    acha<QComboBox>(t, "cbPesquisa")->setCurrentIndex(0);
    digita(t, "mePesquisa", palavra);
    EXPECT_FALSE(codigos(t).contains(QStringLiteral("X01")));
}

TEST_F(ExamesTela, ACategoryInUseIsRefusedBeforeAnyQuestion)
{
    exec(db(),
        QStringLiteral(
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, ID_CATEGORIA_EXAME) "
            "VALUES (2, 'COMPLEMENT', 'RXT', '.', 'RX', 2)"));
    TfrmCategoriaExames t(*dm);
    t.show();
    digita(t, "mePesquisa", QStringLiteral("RADIOL"));
    ASSERT_EQ(t.lista().rowCount(), 1);
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("Esta categoria não pode ser eliminada pois existem \n"
                                     "registros fazendo referência a ela no cadastro de Exames Complementares.") });
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT COUNT(*) FROM CATEGORIA_EXAME WHERE ID_CATEGORIA_EXAME = 2")).toInt(), 1);
}

} // namespace
