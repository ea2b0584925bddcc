// The backup and employee import screens offscreen over a test database:
// the dated backup file and its messages, a backup that cannot write, and an
// import that writes every row of a clean workbook or nothing at all.
#include "admin/BackupRegras.h"
#include "admin/ImportacaoFixture.h"
#include "admin/screens/BackupTela.h"
#include "admin/screens/ImportacaoTela.h"
#include "admin/screens/VersaoTelas.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {
// The expected texts carry accents, so the bytes of the literal are decoded as UTF-8 explicitly.
// Read as Latin-1, an accented letter would become two characters and the comparisons with screen
// texts would fail.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}
using zktest::importacao::fixture;
const QString Sucesso = S("Backup concluído com sucesso.");
const QString Falha = S("Erro na criação do backup. Verifique o log acima para informações adicionais.");
} // namespace

class ManutencaoTelas : public zktest::TelaTest {
protected:
    // Both choosers are static, so a function set by one test outlives the screen and the test
    // itself. The backup test's lambda captures a local by reference, which would dangle, so both
    // are emptied before the base class tears down.
    void TearDown() override
    {
        TFrmBackupRestore::setEscolhePasta({});
        TfrmImportacaoDados::setEscolheArquivo({});
        zktest::TelaTest::TearDown();
    }
    template <class W> static W* filho(QWidget& tela, const char* nome) { return acha<W>(tela, nome); }
    // Hides the base member of the same name, hence the qualified access in the body. Tests
    // written on this fixture get a reference to pass to the screens.
    TDMBase& dm() { return *TelaTest::dm; }
    int empregados(int cliente) { return zktest::importacao::empregados(db(), cliente); }
};

TEST_F(ManutencaoTelas, BackupMakesADatedFileAndRemembersIt)
{
    zktest::DialogosGuard d;
    TFrmBackupRestore frm(dm());
    auto* servidor = filho<QLineEdit>(frm, "lbEdtServidor");
    auto* banco = filho<QLineEdit>(frm, "lbEdtBanco");
    auto* backup = filho<QLineEdit>(frm, "EdtBackup");
    auto* executar = filho<QPushButton>(frm, "btnExecutar");
    ASSERT_TRUE(servidor && banco && backup && executar);
    EXPECT_EQ(servidor->text(), QStringLiteral("localhost"));
    EXPECT_FALSE(executar->isEnabled()); // no backup folder yet

    banco->setText(dbPath());
    const QString pasta = tempDir() + QStringLiteral("/copias/novas"); // not there yet
    // Answers the folder question without a dialog. It must be set before BitBtn1Click, which asks
    // for the folder at once.
    TFrmBackupRestore::setEscolhePasta([&](QWidget*, const QString&) { return pasta; });
    frm.BitBtn1Click();
    EXPECT_EQ(backup->text(), pasta + QLatin1Char('/'));
    ASSERT_TRUE(executar->isEnabled());
    executar->click();

    // The run has replaced the folder in the field with the full path of the file it wrote, so the
    // field is read again here.
    const QString arquivo = backup->text();
    // The folder is escaped because a temporary path may hold characters that mean something in a
    // regular expression. With both ends anchored, a name such as
    // ZK__DATA_05_03_2026__HORA_14_07_59.BKP directly in the folder matches, while a one-digit day
    // or an extra subfolder does not.
    const QRegularExpression nome(QLatin1Char('^') + QRegularExpression::escape(pasta + QLatin1Char('/')) +
                                  QStringLiteral("ZK__DATA_\\d\\d_\\d\\d_\\d{4}__HORA_\\d\\d_\\d\\d_\\d\\d\\.BKP$"));
    EXPECT_TRUE(nome.match(arquivo).hasMatch()) << arquivo.toStdString();
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
    // Stops the test here if no message or several came up, because the next lines index the first
    // entry.
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].texto, Sucesso);
    EXPECT_EQ(d->mostrados[0].titulo, S("Informação"));
    EXPECT_EQ(d->mostrados[0].icone, Dialogos::Icone::Informacao);
    EXPECT_FALSE(filho<QPlainTextEdit>(frm, "Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(executar->isEnabled());

    // The next opening starts from the last run; its run keeps the folder.
    EXPECT_EQ(BackupRegras::carrega(db()).arquivo, arquivo);
    // A second screen built on the same database must fill its fields from what the run stored, as
    // nothing is typed into it. The backup field shows the whole file path, not just the folder.
    TFrmBackupRestore outra(dm());
    EXPECT_EQ(filho<QLineEdit>(outra, "EdtBackup")->text(), arquivo);
    EXPECT_EQ(filho<QLineEdit>(outra, "lbEdtBanco")->text(), dbPath());
}

TEST_F(ManutencaoTelas, BackupThatCannotWriteShowsTheFailureOnly)
{
    zktest::DialogosGuard d;
    // A plain file where the folder should be: nothing can be written there.
    QFile ocupado(tempDir() + QStringLiteral("/ocupado"));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.write("x");
    ocupado.close();

    TFrmBackupRestore frm(dm());
    filho<QLineEdit>(frm, "lbEdtBanco")->setText(dbPath());
    // The path runs through a regular file, so creating the folder fails whatever rights the
    // account running the test has. Removing write permission would not stop an administrator
    // account.
    filho<QLineEdit>(frm, "EdtBackup")->setText(ocupado.fileName() + QStringLiteral("/copias/"));
    auto* executar = filho<QPushButton>(frm, "btnExecutar");
    // Text set straight into the field enables the button just as choosing a folder does.
    ASSERT_TRUE(executar->isEnabled());
    executar->click();

    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].texto, Falha);
    EXPECT_EQ(d->mostrados[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(d->mostrados[0].icone, Dialogos::Icone::Erro);
    EXPECT_FALSE(d->mostrou(Sucesso));
    EXPECT_FALSE(filho<QPlainTextEdit>(frm, "Memo1")->toPlainText().isEmpty()); // the reason is in the log
    EXPECT_TRUE(executar->isEnabled()); // can be run again
    // Looks through the subfolders too, so a partly written backup left anywhere under the
    // temporary folder would be found.
    QDirIterator it(tempDir(), {QStringLiteral("*.BKP")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());
}

class ImportacaoTela : public ManutencaoTelas {
protected:
    // The client must exist before it is selected. The tests count the employees of this same
    // client, 700, to tell whether an import wrote anything.
    void SetUp() override
    {
        ManutencaoTelas::SetUp();
        zktest::makeClient(db(), { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "CLIENTE TESTE" } });
        dm().cliente().seleciona(700);
    }
    // Chooses a workbook and reads it through the two buttons, leaving the import itself to the
    // caller. The path is captured by value because the static chooser keeps the function after
    // this method returns.
    void le(TfrmImportacaoDados& frm, const char* arquivo)
    {
        const QString caminho = fixture(arquivo);
        TfrmImportacaoDados::setEscolheArquivo([caminho](QWidget*) { return caminho; });
        filho<QPushButton>(frm, "btnPlanilha")->click();
        EXPECT_EQ(filho<QLineEdit>(frm, "edtPlanilha")->text(), caminho);
        filho<QPushButton>(frm, "btnLerPlanilha")->click();
    }
};

TEST_F(ImportacaoTela, CleanWorkbookIsImportedAfterTheQuestions)
{
    zktest::DialogosGuard d;
    TfrmImportacaoDados frm(dm());
    le(frm, "empregados-validos.xlsx");
    // Compares the whole list, so any extra message while reading a clean workbook fails the test.
    EXPECT_EQ(d->textos(), QStringList{S("Sucesso!!! Pronto para importação")});
    auto* grade = filho<QTableWidget>(frm, "sgImporta");
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->columnCount(), 12);
    EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), QStringLiteral("Empregado"));
    auto* processar = filho<QPushButton>(frm, "btnProcessar");
    ASSERT_TRUE(processar->isEnabled());

    // No choice of fields, then a "No": nothing is written.
    filho<QPushButton>(frm, "btnLimpaSelecao")->click();
    // With no field selected the screen must stop at the message; the queue holds no answer at
    // this point.
    processar->click();
    EXPECT_TRUE(d->mostrou(S("Selecione pelo menos um campo a importar")));
    filho<QPushButton>(frm, "btnSelecionaTodos")->click();
    // The answer is queued before the click because the question is asked and answered while
    // click() is still running.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    processar->click();
    ASSERT_TRUE(d->mostrados.last().pergunta);
    EXPECT_TRUE(d->mostrados.last().texto.contains(QStringLiteral("'CLIENTE TESTE'")));
    EXPECT_EQ(empregados(700), 0);

    // Cleared so that the count below covers this run alone. No answer is queued, so the question
    // gets the guard's default, which has to let the import go on.
    d->mostrados.clear();
    processar->click();
    EXPECT_EQ(d->mostrados.size(), 2); // one question (no employees yet), then the outcome
    EXPECT_TRUE(d->mostrou(S("Importação efetuada com sucesso")));
    EXPECT_EQ(empregados(700), 2);

    // Now the client has employees: the second question; "No" changes nothing.
    d->mostrados.clear();
    // Answers are taken in order: Sim goes to the general question and Nao to the one about
    // existing employees. Two messages therefore mean two questions and no outcome, and the count
    // stays at 2 rather than growing to 4.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    d->respostas.enqueue(Dialogos::Botao::Nao);
    processar->click();
    EXPECT_EQ(d->mostrados.size(), 2);
    EXPECT_TRUE(d->mostrados.last().texto.contains(S("Já existem empregados cadastrados neste cliente.")));
    EXPECT_FALSE(d->mostrou(S("Importação efetuada com sucesso")));
    EXPECT_EQ(empregados(700), 2);
}

TEST_F(ImportacaoTela, BadCellsAreMarkedAndNothingIsWritten)
{
    zktest::DialogosGuard d;
    TfrmImportacaoDados frm(dm());
    filho<QPushButton>(frm, "btnLerPlanilha")->click(); // no file chosen
    EXPECT_TRUE(d->mostrou(S("Arquivo da planilha excel não selecionado")));

    le(frm, "empregados.xlsx");
    EXPECT_TRUE(d->mostrou(S("Processamento gerou erro\nVerifique as células invs, resolva e tente novamente.")));
    EXPECT_FALSE(d->mostrou(S("Sucesso!!! Pronto para importação")));
    auto* grade = filho<QTableWidget>(frm, "sgImporta");
    // Sheet row 4 ("masculino" as sex) is grid data row 2; a clean cell stays plain.
    QTableWidgetItem* sexo = grade->item(2, 4);
    // QTableWidget::item returns null for a cell that was never filled, so this is checked before
    // the item is used.
    ASSERT_NE(sexo, nullptr);
    // The error code takes the place of the value in the grid, so "masculino" itself is no longer
    // shown there.
    EXPECT_EQ(sexo->text(), QStringLiteral("inv-tam"));
    EXPECT_EQ(sexo->background().color(), QColor(Qt::red));
    EXPECT_EQ(sexo->foreground().color(), QColor(Qt::white));
    // By the same offset of two, grid row 0 is sheet row 2, whose sex is valid. NoBrush below
    // means that no background was set at all, not that it was painted white.
    EXPECT_EQ(grade->item(0, 4)->text(), QStringLiteral("F"));
    EXPECT_EQ(grade->item(0, 4)->background().style(), Qt::NoBrush);
    auto* status = filho<QTextEdit>(frm, "mStatus");
    EXPECT_FALSE(status->isHidden());
    EXPECT_TRUE(status->toPlainText().startsWith(QStringLiteral("<<<< COLUNAS COM ERROS >>>>")));

    auto* processar = filho<QPushButton>(frm, "btnProcessar");
    EXPECT_FALSE(processar->isEnabled());
    // A disabled button ignores clicks, so the method is called directly to prove that it refuses
    // by itself after a reading with errors.
    frm.processaImportacao(); // even when called directly
    EXPECT_EQ(empregados(700), 0);
    // An import could write the client's functions before reaching the bad row, so this table is
    // checked besides the employees.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = 700")).toInt(), 0);
}

// The versions' history the user opens says when the list cannot be read
// (here nothing listens on the address) instead of showing an empty history.
TEST_F(ManutencaoTelas, VersionHistoryThatCannotBeReadSaysSo)
{
    zktest::InstalacaoGuard inst;
    // Set before the screen is built, so that it meets this address from the start. A loopback
    // address keeps the test independent of any network.
    inst.define(QStringLiteral("EnderecoDownloadVersoes"), QStringLiteral("http://127.0.0.1:1/dl/"));
    TfrmVersaoAlteracoes t(dm());
    t.show();
    // Checked straight after show() without waiting, so the attempt to read the list must have
    // failed and been reported by then.
    EXPECT_EQ(dialogos->textos(), QStringList{S("Não foi possível obter a lista de versões.")});
    EXPECT_TRUE(filho<QPlainTextEdit>(t, "mVersao")->toPlainText().isEmpty());
}
