// The table-27 picker and editor offscreen: the family's search, the
// description rewording under the exam catalogue's right, the tab lock, and
// cancel restoring the stored text.

#include "catalogues/screens/Tabela27.h"

#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using zk::data::Sql::value;

class Tabela27Tela : public zktest::TelaTest {
protected:
    QString descricao(const char* codigo)
    {
        return value(dm->dbTolvane(), QStringLiteral("SELECT DESCRICAO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO = :C"),
            { { QStringLiteral("C"), QString::fromLatin1(codigo) } })
            .toString();
    }
    // Puts the row of `codigo` current, through the code search.
    void vaiPara(TfrmeSocial_Tabela27& t, const char* codigo)
    {
        acha<QComboBox>(t, "cbPesquisa")->setCurrentIndex(0);
        digita(t, "mePesquisa", QString::fromLatin1(codigo));
        ASSERT_EQ(t.lista().rowCount(), 1) << zktest::valoresDaLista(t, QStringLiteral("CODIGO"));
        t.grade()->setFocus();
    }
};

TEST_F(Tabela27Tela, SearchesAQuoteByDescriptionAndCodesByCode)
{
    TfrmeSocial_Tabela27 t(*dm);
    t.show();
    EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentText(), QStringLiteral("Descrição"));
    EXPECT_EQ(acha<QComboBox>(t, "cbNRs")->count(), 37);
    const QVariant primeiro = t.lista().value(0, QStringLiteral("CODIGO"));
    // Typed in lower case, searched in upper case, anywhere, quote included.
    digita(t, "mePesquisa", QStringLiteral("4,4'-met"));
    EXPECT_EQ(acha<QLineEdit>(t, "mePesquisa")->text(), QStringLiteral("4,4'-MET"));
    EXPECT_EQ(zktest::valoresDaLista(t, QStringLiteral("CODIGO")), "0050|0048");
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    // The choice alone does not reorder; the next text does, by code.
    acha<QComboBox>(t, "cbPesquisa")->setCurrentIndex(0);
    EXPECT_EQ(zktest::valoresDaLista(t, QStringLiteral("CODIGO")), "0050|0048");
    digita(t, "mePesquisa", QStringLiteral("004"));
    const std::string codigos = zktest::valoresDaLista(t, QStringLiteral("CODIGO"));
    EXPECT_EQ(codigos.substr(0, 14), "0004|0040|0041");
    // An emptied text lists every row again, in the chosen order.
    digita(t, "mePesquisa", QString());
    EXPECT_GT(t.lista().rowCount(), 50);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CODIGO")).toString(), QStringLiteral("0001"));
    acha<QComboBox>(t, "cbPesquisa")->setCurrentIndex(1);
    digita(t, "mePesquisa", QStringLiteral("X"));
    digita(t, "mePesquisa", QString());
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CODIGO")), primeiro) << "by description, as at opening";
}

TEST_F(Tabela27Tela, RewordingLocksTheTabAndCancelRestoresTheStoredText)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifTiposExames = true; });
    const QString antes = descricao("0050");
    TfrmeSocial_Tabela27 t(*dm);
    t.mostraSelecao(true);
    t.show();
    vaiPara(t, "0050");
    auto* abas = acha<QTabWidget>(t, "pcEmpresa");
    abas->setCurrentIndex(1);
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    EXPECT_EQ(acha<QLabel>(t, "lCodigo")->text(), QStringLiteral("0050")) << "the code is only shown";
    digita(t, "dbmDescricao", QStringLiteral("NOVA DESCRIÇÃO"));
    // Locked on its tab; Enter walks the fields instead of choosing and closing.
    abas->setCurrentIndex(0);
    EXPECT_EQ(abas->currentIndex(), 1);
    tecla(t, "dbmDescricao", Qt::Key_Return);
    tecla(t, "dbmDescricao", Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(t.saida().has_value());
    clica(t, "bbCancela");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(acha<QPlainTextEdit>(t, "dbmDescricao")->toPlainText(), antes);
    EXPECT_EQ(descricao("0050"), antes);
    abas->setCurrentIndex(0);
    EXPECT_EQ(abas->currentIndex(), 0);

    // Blanks are refused like an empty text; a real text is stored trimmed.
    abas->setCurrentIndex(1);
    clica(t, "bbAltera");
    digita(t, "dbmDescricao", QStringLiteral("   "));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar a descrição do procedimento")));
    EXPECT_TRUE(t.editando());
    digita(t, "dbmDescricao", QStringLiteral("  MBOCA NA URINA "));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(descricao("0050"), QStringLiteral("MBOCA NA URINA"));
}

TEST_F(Tabela27Tela, RewordingNeedsTheExamCatalogueRight)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifTiposExames = false; });
    TfrmeSocial_Tabela27 t(*dm);
    t.show();
    vaiPara(t, "0050");
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbAltera");
    EXPECT_FALSE(t.editando());
    EXPECT_FALSE(acha<QPushButton>(t, "bbAltera")->isEnabled());
}

} // namespace
