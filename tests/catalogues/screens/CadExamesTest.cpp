// The exam type and category screens offscreen over a copy of the database:
// including an exam with its proposed code and what the save writes, the
// save's refusal keeping the row in editing, the search by the procedure's
// description and with wildcards as data, the clinical rows' table-27 code
// at opening, and the category's usage check before any question.
#include "catalogues/screens/CadExames.h"
#include "catalogues/screens/CadExamesImp.h"
#include "catalogues/screens/CategoriaExames.h"
#include "catalogues/screens/ExamesBusca.h"
#include "catalogues/screens/ExamesCadSubstituicao.h"
#include "core/Moeda.h"
#include "core/screens/Alerta.h"

#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

using Dialogos::Botao;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Fixture of the exam and category screens. The tests put their rows in by SQL, drive a screen
// through its named controls, and then read the result both from the screen and from the table.
class ExamesTela : public zktest::TelaTest {
protected:
    // The base goes first because the session is adjusted through `dm`. The rights are set before
    // a test builds its form, so the form finds them from its construction on.
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifTiposExames = true;
            s.Direitos.VerifCategoriaExames = true;
            s.Direitos.VerifValorExame = true;
        });
    }
    // Inserts a complementary exam behind the screen's back, with none of its checks. Without
    // `t27` the table-27 code is null, and the company is 1 unless given. The values are bound, so
    // a description may hold an apostrophe or a percent sign.
    void exame(const QString& codigo, const QString& descricao, const QVariant& t27 = QVariant(), int empresa = 1)
    {
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                           "CODIGO_ESOCIAL_TABELA_27) VALUES (:E, 'COMPLEMENT', :C, '.', :D, :T)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo }, { QStringLiteral("D"), descricao },
                { QStringLiteral("T"), t27 } });
    }
    static QComboBox* cbPesquisa(TfrmCadExames& t) { return t.findChild<QComboBox*>(QStringLiteral("cbPesquisa")); }
    // Codes of the rows loaded in the list, in list order and without padding, ready to compare
    // with literals.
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
    // The exam belongs to company 2, yet the proposal expected below for company 1 is "002": the
    // numbering runs across the companies.
    exame(QStringLiteral("001"), QStringLiteral("HEMOGRAMA"), QStringLiteral("0295"), 2);
    TfrmCadExames t(*dm);
    t.show();
    // Page 1 is the maintenance page, with the buttons and fields the test uses; page 0 holds the
    // list.
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    // The whole maintenance page fits a 1366x768 desktop.
    EXPECT_LE(t.minimumSizeHint().width(), 1366);
    EXPECT_LE(t.minimumSizeHint().height(), 768);
    clica(t, "bbInclui");
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCodigo")->text(), QStringLiteral("002"));
    // The service group's caption and its fixed value show whole.
    QApplication::processEvents();
    // One label is found by its text and the other by its object name.
    for (QLabel* l : t.findChildren<QLabel*>()) {
        if (l->text() != u"Tipo de Serviço (Grupo)" && l->objectName() != u"lServico")
            continue;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_TRUE(l->isVisible());
        // A wrapped label is cut in height, so the height its text needs at the present width is
        // compared. An unwrapped one is cut in width.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
        else
            EXPECT_GE(l->width(), l->minimumSizeHint().width());
    }
    // Typed in lower case on purpose: the table is expected to hold "GLICEMIA".
    digita(t, "dbeDescricao", QStringLiteral("glicemia"));
    clica(t, "bbGrava");
    // Without a table-27 code the row stays in editing.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().first().startsWith(QStringLiteral("Código Associado da Tabela 27")));
    EXPECT_TRUE(t.editando());
    // Ticking this box lifts the demand for a table-27 code, so the same row, still in editing,
    // can now be saved.
    acha<QCheckBox>(t, "dbcbNaoGerarEvento")->setChecked(true);
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    // Reads the table instead of the form, because the service group and the "." in OBS were never
    // typed: the save has to supply them.
    const auto r = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT CODIGO_SERVICO, OBS, DESCRICAO, NAO_GERAR_EVENTO_ESOCIAL FROM TIPO_EXAME "
                       "WHERE ID_EMPRESA = 1 AND CODIGO = '002'"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("COMPLEMENT"));
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("."));
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("GLICEMIA"));
    EXPECT_EQ(r[0].value(3).toInt(), 1);
}

// A new exam's row in the list shows its procedure's description and its
// category at once, as the list view gives them for the stored rows.
TEST_F(ExamesTela, ANewExamsRowShowsItsProcedureAndCategory)
{
    // The code is taken from the table itself, so the test does not depend on its contents. "0295"
    // is left out because it is the one the clinical rows carry.
    const QString t27 = value(db(),
        QStringLiteral("SELECT FIRST 1 CODIGO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO <> '0295' ORDER BY CODIGO"))
                            .toString();
    const QString proc = value(db(), QStringLiteral("SELECT DESCRICAO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO = :C"),
        { { QStringLiteral("C"), t27 } })
                             .toString();
    // front() needs the database copy to hold at least one category.
    const QSqlRecord cat = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT FIRST 1 ID_CATEGORIA_EXAME, DESCRICAO FROM CATEGORIA_EXAME ORDER BY ID_CATEGORIA_EXAME"))
                               .front();
    TfrmCadExames t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("GLICEMIA"));
    digita(t, "dbeTabela27", t27);
    digita(t, "dbeCategoria", cat.value(0).toString());
    clica(t, "bbGrava");
    // On failure the message carries the dialogs shown, which tell why the save was refused.
    ASSERT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    // Stays -1 when no row matches, and the assertion after the loop stops the test before it is
    // used as a row number.
    int linha = -1;
    for (int r = 0; r < t.lista().rowCount(); ++r)
        if (t.lista().value(r, QStringLiteral("DESCRICAO")).toString().trimmed() == u"GLICEMIA")
            linha = r;
    ASSERT_GE(linha, 0);
    // The form is not reopened between the save and this check, so the joined descriptions must
    // have reached the row through the save itself.
    EXPECT_EQ(t.lista().value(linha, QStringLiteral("DESCRICAO_TABELA27")).toString().trimmed(), proc.trimmed());
    EXPECT_EQ(t.lista().value(linha, QStringLiteral("DESCRICAO_CATEGORIA")).toString().trimmed(),
        cat.value(1).toString().trimmed());
}

// A code emptied while including comes back as the proposal when the field
// is entered again; a code typed over it stays.
TEST_F(ExamesTela, EnteringAnEmptiedCodeGivesTheProposalBack)
{
    TfrmCadExames t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbInclui");
    auto* codigo = acha<QLineEdit>(t, "dbeCodigo");
    const QString proposto = codigo->text();
    ASSERT_EQ(proposto.size(), 3);
    // The form keeps the proposal apart from the field, which is what lets it come back after the
    // field is emptied.
    EXPECT_EQ(t.Cod_Exame_Gerado, proposto);
    digita(t, "dbeCodigo", QString());
    // The focus has to leave first, since setFocus() on a field that already has it raises no
    // focus event. The check below also shows that leaving the field does not refill it; entering
    // does.
    acha<QLineEdit>(t, "dbeDescricao")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(codigo->text().isEmpty());
    codigo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(codigo->text(), proposto);
    // The proposal must reach the record being edited as well as the text box, or the save would
    // write an empty code.
    EXPECT_EQ(t.registro().value(QStringLiteral("CODIGO")).toString(), proposto);
    digita(t, "dbeCodigo", QStringLiteral("ZZ9"));
    acha<QLineEdit>(t, "dbeDescricao")->setFocus();
    codigo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(codigo->text(), QStringLiteral("ZZ9"));
}

// The sale price is the money box: what is no amount (a slip in the
// thousands' dots among it), a negative amount and one beyond NUMERIC(15,2)
// stop the save naming the field, with the focus on it; the largest amount is
// stored to the centavo.
TEST_F(ExamesTela, ThePriceRefusesWhatIsNoAmountAndStoresTheLargestExactly)
{
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifValorExame = true; });
    TfrmCadExames t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("glicemia"));
    acha<QCheckBox>(t, "dbcbNaoGerarEvento")->setChecked(true);
    // Each text fails for its own reason: a letter O in place of a zero, a group of four digits
    // after the dot, a group of one digit, a minus sign, and too many digits. NUMERIC(15,2) leaves
    // 13 digits before the comma, and the last text has 15.
    const struct {
        const char* texto;
        QString recusa;
    } recusados[] = {
        { "1O,00", QStringLiteral("Valor (VENDA): valor inválido.") },
        { "1.0000", QStringLiteral("Valor (VENDA): valor inválido.") },
        { "1.5,00", QStringLiteral("Valor (VENDA): valor inválido.") },
        { "-100,00", Moeda::textoNegativo() },
        { "999.999.999.999.999,99", QStringLiteral("Valor (VENDA): o valor máximo é 9.999.999.999.999,99.") },
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.texto);
        digita(t, "dbeValor", QString::fromLatin1(c.texto));
        // Takes the focus off the price, so that finding it there after the save proves the
        // refusal put it back.
        acha<QLineEdit>(t, "dbeDescricao")->setFocus();
        // Emptied on each pass, so the comparison below sees the messages of this save alone.
        dialogos->mostrados.clear();
        clica(t, "bbGrava");
        EXPECT_EQ(dialogos->textos(), QStringList { c.recusa });
        EXPECT_TRUE(t.editando());
        EXPECT_EQ(t.focusWidget(), acha<QLineEdit>(t, "dbeValor"));
    }
    // The same row, refused five times, is now saved with 13 digits before the comma and two after
    // it, the most the column holds.
    digita(t, "dbeValor", QStringLiteral("9.999.999.999.999,99"));
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_FALSE(t.editando());
    // The cast makes the database write out its own digits, so the comparison does not pass
    // through a floating-point number.
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT CAST(VALOR AS VARCHAR(30)) FROM TIPO_EXAME WHERE DESCRICAO = 'GLICEMIA'"))
            .toString(),
        QStringLiteral("9999999999999.99"));
    EXPECT_EQ(acha<QLineEdit>(t, "dbeValor")->text(), QStringLiteral("9.999.999.999.999,99"));
}

TEST_F(ExamesTela, OpeningPutsTheClinicalProcedureBack)
{
    // Spoils the code of a clinical row, so that opening the screen has something to put right.
    // Nothing is pressed afterwards.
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
    // X01 and X04 share the procedure and differ in company, so only the company can keep X04 out.
    // X02 and X03 differ in what a pattern would blur: "100%" read as a wildcard would also match
    // "TAXA 1000 OBRIEN".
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
    // Read as a pattern, "_" would match any character and bring rows back; as plain text it is in
    // none of them. The apostrophe would end the literal early if the text were pasted into the
    // SQL.
    for (const auto& [texto, esperado] : { std::pair { "100%", QStringList { QStringLiteral("X02") } },
             std::pair { "O'BRIEN", QStringList { QStringLiteral("X02") } }, std::pair { "_", QStringList {} } }) {
        digita(t, "mePesquisa", QString::fromUtf8(texto));
        EXPECT_EQ(codigos(t), esperado) << texto;
    }
    // The code column does not look at the procedure.
    acha<QComboBox>(t, "cbPesquisa")->setCurrentIndex(0);
    // The same word that found X01 above must miss it now, as it occurs in the procedure's name
    // and not in the exam's code.
    digita(t, "mePesquisa", palavra);
    EXPECT_FALSE(codigos(t).contains(QStringLiteral("X01")));
}

// The list's rows are 35 pixels high; an exam with a table-27 procedure is
// light cyan, one without white, both in dark type; the current row keeps
// the grid's highlight.
TEST_F(ExamesTela, RowsWithAProcedureArePaintedLightCyan)
{
    const QString t27
        = value(db(), QStringLiteral("SELECT FIRST 1 CODIGO FROM ES_TABELA_27_PROC_DIAG ORDER BY CODIGO")).toString();
    exame(QStringLiteral("X01"), QStringLiteral("PINTURA A"));
    exame(QStringLiteral("X02"), QStringLiteral("PINTURA B"), t27);
    exame(QStringLiteral("X03"), QStringLiteral("PINTURA C"));
    TfrmCadExames t(*dm);
    t.resize(1200, 700);
    t.show();
    // Narrows the list to the three exams in code order. Row 0 becomes the current one, so the
    // plain colours are read from rows 1 and 2.
    digita(t, "mePesquisa", QStringLiteral("PINTURA"));
    ASSERT_EQ(codigos(t), (QStringList { QStringLiteral("X01"), QStringLiteral("X02"), QStringLiteral("X03") }));
    auto* g = t.grade();
    QApplication::processEvents();
    // The viewport is grabbed, not the whole grid, because visualRect() answers in viewport
    // coordinates and the pixels can then be read without an offset for the header.
    const QImage img = g->viewport()->grab().toImage();
    const auto cor = [&](int linha) {
        // The far end of the code column's cell, past its text.
        const QRect r = g->visualRect(g->model()->index(linha, 0));
        return img.pixelColor(r.right() - 3, r.center().y());
    };
    // The lowest grey level found in the cell. The backgrounds alone would give 246 for the cyan
    // (230, 255, 255) and 255 for white, so a value under 80 can only come from dark letters.
    const auto tinta = [&](int linha) {
        // The darkest point of the description cell: its letters.
        const QRect r = g->visualRect(g->model()->index(linha, 1));
        int minimo = 255;
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y < r.bottom(); ++y)
                minimo = qMin(minimo, qGray(img.pixel(x, y)));
        return minimo;
    };
    for (int linha = 0; linha < 3; ++linha)
        EXPECT_EQ(g->rowHeight(linha), 35) << linha;
    EXPECT_EQ(cor(1), QColor(230, 255, 255));
    EXPECT_EQ(cor(2), QColor(Qt::white));
    EXPECT_NE(cor(0), QColor(230, 255, 255)); // the current row
    EXPECT_NE(cor(0), QColor(Qt::white));
    EXPECT_LT(tinta(1), 80);
    EXPECT_LT(tinta(2), 80);
}

TEST_F(ExamesTela, ACategoryInUseIsRefusedBeforeAnyQuestion)
{
    // The exam using category 2 belongs to company 2, while the screen runs for company 1: use by
    // any company must block the deletion.
    exec(db(),
        QStringLiteral(
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, ID_CATEGORIA_EXAME) "
            "VALUES (2, 'COMPLEMENT', 'RXT', '.', 'RX', 2)"));
    TfrmCategoriaExames t(*dm);
    t.show();
    digita(t, "mePesquisa", QStringLiteral("RADIOL"));
    // Exactly one row, so it is known which category the deletion will be tried on.
    ASSERT_EQ(t.lista().rowCount(), 1);
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbElimina");
    // The whole list is compared, so a confirmation asked before or after the refusal would fail
    // here.
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("Esta categoria não pode ser eliminada pois existem \n"
                                     "registros fazendo referência a ela no cadastro de Exames Complementares.") });
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT COUNT(*) FROM CATEGORIA_EXAME WHERE ID_CATEGORIA_EXAME = 2")).toInt(), 1);
}

TEST_F(ExamesTela, TheAgentsPickerListsComplementaryExamsOnlyAndHandsTheCodeOver)
{
    // "123" is the code of one exam and part of the other's description. Typing digits must
    // therefore find the first alone, although it belongs to another company.
    exame(QStringLiteral("123"), QStringLiteral("AUDIOMETRIA"), QVariant(), 2);
    exame(QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA 123"));
    {
        TfrmExamesBusca t(*dm);
        t.mostraSelecao(true);
        t.show();
        QStringList todos;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            todos << t.lista().value(r, QStringLiteral("CODIGO_SERVICO")).toString();
        EXPECT_FALSE(todos.contains(QStringLiteral("PCMSO")));
        // Both exams come from this test, one from each company, and the clinical rows stay out.
        EXPECT_EQ(todos.size(), 2);
        t.reject();
        EXPECT_FALSE(t.saida()); // closed without a choice
    }
    TfrmExamesBusca t(*dm);
    t.mostraSelecao(true);
    t.show();
    digita(t, "mePesquisa", QStringLiteral("12")); // digits: the code, of any company
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("AUDIOMETRIA"));
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida(), QStringLiteral("123"));
    // The state the picker offers untouched: the first three exam types ticked, the last two not,
    // and twelve months for both intervals.
    EXPECT_EQ(t.tiposMarcados(), (QList<bool> { true, true, true, false, false }));
    EXPECT_EQ(TfrmExamesBusca::meses(t.itemAposAdmissao()), 12);
    EXPECT_EQ(TfrmExamesBusca::meses(t.itemPeriodicidade()), 12);
}

TEST_F(ExamesTela, PrintedListChoosesByCategoryAndChangesPricesForThePrintoutOnly)
{
    // A category without exams gives the printout nothing to list, which has its own message,
    // different from the one for exams listed but not ticked.
    exec(db(), QStringLiteral("INSERT INTO CATEGORIA_EXAME (ID_CATEGORIA_EXAME, DESCRICAO) VALUES (9, 'VAZIA')"));
    exame(QStringLiteral("RX1"), QStringLiteral("RX TORAX"), QStringLiteral("0295"), 2);
    exame(QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"));
    // Starting prices of 80 and 20, so that the 95,50 typed later can be told from what the table
    // holds.
    exec(db(),
        QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = 2, VALOR = 80, VALOR_CUSTO = 20 "
                       "WHERE CODIGO = 'RX1'"));
    TfrmCadExamesImp t(*dm);
    t.show();
    auto* cat = acha<QComboBox>(t, "cbCategoria");
    EXPECT_EQ(cat->itemText(0), QStringLiteral("Todas"));
    cat->setCurrentText(QStringLiteral("VAZIA"));
    clica(t, "bbImprime");
    // The dialogs pile up during this test, so only the last one is looked at.
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Não existem registros nestes parâmetros"));
    cat->setCurrentText(QStringLiteral("RADIOLÓGICO"));
    ASSERT_EQ(t.mdExames().size(), 1); // any company
    clica(t, "bbImprime");
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Você deve selecionar pelo menos um exame."));
    // Ticks are set here only to see them lost: the change of category that follows must clear
    // them, and the exams have to be ticked again before printing.
    clica(t, "bbSelecionaTodos");
    cat->setCurrentText(QStringLiteral("Todas"));
    for (const auto& e : t.mdExames())
        EXPECT_FALSE(e.selecao) << e.CodExame.toStdString(); // a new category clears the ticks
    cat->setCurrentText(QStringLiteral("RADIOLÓGICO"));
    clica(t, "bbSelecionaTodos");
    // Registered before the click, because the click opens the dialog and returns only once it is
    // closed. Column 4 is the sale price, as the value checked afterwards shows.
    quandoAbrir<TfrmCadExamesImpSel>([](TfrmCadExamesImpSel& s) {
        s.findChild<QTableWidget*>(QStringLiteral("dbgSel"))->item(0, 4)->setText(QStringLiteral("95,50"));
        s.confirma();
    });
    clica(t, "bbImprime");
    ASSERT_EQ(t.mdExamesSel.size(), 1);
    EXPECT_DOUBLE_EQ(t.mdExamesSel[0].ValorVenda, 95.5);
    // The table still holds 80: the typed price lives only in the rows chosen for printing.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT VALOR FROM TIPO_EXAME WHERE CODIGO = 'RX1'")).toDouble(), 80.0);
    // Both reports come from the same rows, so the flag alone must account for the sale column's
    // heading and price disappearing while the exam stays.
    const QString comVenda = ImpressaoExames::relatorio(t.mdExamesSel, true).dump();
    const QString semVenda = ImpressaoExames::relatorio(t.mdExamesSel, false).dump();
    EXPECT_TRUE(comVenda.contains(QStringLiteral("95,50")));
    EXPECT_TRUE(comVenda.contains(QStringLiteral("Venda")));
    EXPECT_FALSE(semVenda.contains(QStringLiteral("Venda")));
    EXPECT_FALSE(semVenda.contains(QStringLiteral("95,50")));
    EXPECT_TRUE(semVenda.contains(QStringLiteral("RX TORAX")));
}

// The deletion and substitution, driven from "&Elimina" on the maintenance tab.
class EliminacaoTela : public ExamesTela {
protected:
    // Adds to the base fixture two exams that can stand in for each other and two operators, with
    // the session on 901, the one named SUPERVISOR.
    void SetUp() override
    {
        ExamesTela::SetUp();
        // Alerts do not go through the recorded dialogs, so they are caught here as
        // "title|message". The presenter in force until now is kept for TearDown.
        alertaAnterior = Geral::instalaApresentadorAlerta([this](const QString& t, const QString& m, bool) {
            alertas << t + QStringLiteral("|") + m;
            return true;
        });
        exame(QStringLiteral("OLD"), QStringLiteral("EXAME ANTIGO"), QStringLiteral("0295"));
        exame(QStringLiteral("NEW"), QStringLiteral("EXAME NOVO"), QStringLiteral("0295"));
        exec(db(),
            QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (901, 1, 'SUPERVISOR')"));
        exec(db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (902, 1, 'TECNICO')"));
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 901; });
    }
    void TearDown() override
    {
        // The presenter installed in SetUp holds `this`, so it must be taken out before the
        // fixture goes away.
        Geral::instalaApresentadorAlerta(alertaAnterior);
        ExamesTela::TearDown();
    }
    // Shows the exam `codigo` on the maintenance tab and presses "&Elimina".
    void elimina(TfrmCadExames& t, const QString& codigo)
    {
        // Finds the exam by its code, so the caller has to put the search on the code column
        // first.
        digita(t, "mePesquisa", codigo);
        // A fatal assertion leaves only this helper; the test that called it goes on.
        ASSERT_GE(t.lista().rowCount(), 1);
        acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        clica(t, "bbElimina");
    }
    int conta(const QString& sql) { return value(db(), sql).toInt(); }
    // Makes OLD an exam in use, through a single row the substitution can move to another code.
    void usaEmAgente()
    {
        exec(db(),
            QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) "
                           "VALUES (1, 'Q', 1, 'OLD')"));
    }
    // The substitution dialog chooses NEW.
    void escolheDestino()
    {
        // Call it before the click that opens the dialog: that click does not return while the
        // dialog is open, and it is this callback that fills it in and closes it.
        quandoAbrir<TfrmExamesCadSubstituicao>([](TfrmExamesCadSubstituicao& d) {
            d.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("NEW"));
            d.confirma();
        });
    }
    Geral::ApresentadorAlerta alertaAnterior;
    QStringList alertas;
};

TEST_F(EliminacaoTela, AnUnusedExamIsDeletedAfterTheQuestionAndSystemRowsNever)
{
    TfrmCadExames t(*dm);
    t.show();
    cbPesquisa(t)->setCurrentIndex(0);
    elimina(t, QStringLiteral("OLD"));
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Confirma Eliminação de Registro?") });
    // No answer was queued, and the deletion went ahead: an unanswered question counts as
    // accepted.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO = 'OLD'")), 0);
    dialogos->mostrados.clear();
    // The search works on the list page, and the first deletion left the form on the maintenance
    // page.
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(0);
    elimina(t, QStringLiteral("ADM"));
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("Este tipo de exame não pode ser excluído\nOBS.: Cadastro padrão do sistema.") });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO = 'ADM'")), 1);
}

TEST_F(EliminacaoTela, AnExamInUseShowsWhereAndEachAnswerOfTheQuestion)
{
    usaEmAgente();
    // A second kind of use. In the alert expected below just these two lines read "Sim",
    // "Formatação" for this row and "Exames em Agentes" for the agent's.
    exec(db(), QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME) VALUES (3, 'OLD')"));
    TfrmCadExames t(*dm);
    t.show();
    cbPesquisa(t)->setCurrentIndex(0);
    // Has to be in the queue before the click, since the question is asked and answered during it.
    dialogos->respostas.enqueue(Botao::Nao);
    elimina(t, QStringLiteral("OLD"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(alertas[0],
        QStringLiteral("Exame em outras movimentações|Este exame está lançado em:\nFormatação: Sim\nExames Padrão: "
                       "Não\nFichas Médicas: Não\nItens de Contratos: Não\nExames em Agentes: Sim\nAgendamentos: "
                       "Não\nTabela de Preços de Avulsos: Não\nValores Alterados de Avulsos: Não\nVocê poderá "
                       "substituir o código destes exames por um outro e então eliminá-lo."));
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Abrir tela de substituição?") });
    // Answering no leaves the exam where it was.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO = 'OLD'")), 1);

    // Yes, by an operator who is not the SUPERVISOR: refused before the dialog.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        // Operator 902 is TECNICO in the table while the session's name says SUPERVISOR, so a
        // refusal shows that the name is looked up by the operator's number.
        s.IdUsuarioSel = 902;
        s.IdUsuarioNome = QStringLiteral("SUPERVISOR"); // the name held does not count
    });
    dialogos->mostrados.clear();
    bool abriu = false;
    // An open dialog would hold the click below for good. The timer still fires in the dialog's
    // own event loop, so within some 5 ms it notes the opening and closes the dialog, and the test
    // fails instead of hanging.
    QTimer vigia; // closes the dialog should it open; gone with the test
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmExamesCadSubstituicao*>(w); d && d->isVisible()) {
                abriu = true;
                d->reject();
            }
    });
    vigia.start(5);
    clica(t, "bbElimina");
    EXPECT_FALSE(abriu);
    // The order matters too: the question comes first, and the operator is checked only after it
    // is accepted.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Abrir tela de substituição?"),
            QStringLiteral("Somente o usuário SUPERVISOR poderá\nefetuar a substituição.") }));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EXAME = 'OLD'")), 1);
}

TEST_F(EliminacaoTela, TheSupervisorSubstitutesThenDeletes)
{
    usaEmAgente();
    TfrmCadExames t(*dm);
    t.show();
    cbPesquisa(t)->setCurrentIndex(0);
    escolheDestino();
    elimina(t, QStringLiteral("OLD"));
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Substituição efetuada com sucesso."));
    EXPECT_TRUE(dialogos->textos().contains(QStringLiteral(
        "Tem certeza que deseja efetuar a substituição abaixo?\n\nExame: OLD-EXAME ANTIGO\nPor: NEW-EXAME "
        "NOVO\n\n")));
    // The substitution moves the references from OLD to NEW but leaves the OLD exam itself in
    // place, so removing it takes another press.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EXAME = 'NEW'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO = 'OLD'")), 1);
    // The second "&Elimina" finds nothing left and deletes it.
    dialogos->mostrados.clear();
    // Pressed directly, without a new search, because OLD is still the exam on the maintenance
    // page.
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Confirma Eliminação de Registro?") });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO = 'OLD'")), 0);
}

TEST_F(EliminacaoTela, TheDialogOffersOtherComplementaryExamsOnlyAndNeedsADestination)
{
    // Its description also contains "EXAME NOVO", so only its company can keep it out of the list.
    exame(QStringLiteral("OTR"), QStringLiteral("EXAME NOVO OUTRA EMPRESA"), QVariant(), 2);
    TfrmExamesCadSubstituicao d(*dm, QStringLiteral("OLD"), QStringLiteral("EXAME ANTIGO"));
    d.show();
    auto* grade = d.findChild<QAbstractItemView*>(QStringLiteral("dbgExames"));
    ASSERT_NE(grade, nullptr);
    QStringList oferecidos;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        oferecidos << grade->model()->index(r, 0).data().toString().trimmed();
    EXPECT_EQ(oferecidos, QStringList { QStringLiteral("NEW") }); // not OLD, not the clinical rows, not company 2
    // The first row offered is already taken as the destination, with nothing chosen by hand.
    EXPECT_EQ(d.pCodigoDestino->text(), QStringLiteral("NEW"));
    // A search without results must also clear that destination. Confirming then warns and keeps
    // the dialog open, where a stale NEW would have let the substitution through.
    d.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("NADA DISSO"));
    d.confirma();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Favor informar o código de destino.") });
    EXPECT_TRUE(d.isVisible());
}

TEST_F(EliminacaoTela, AFailedFirstStageChangesNothingAndNeverSaysItWorked)
{
    usaEmAgente();
    // Created before the trigger, whose body refers to it by name.
    exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    // Makes each update of AGENTE_EXAMES fail inside the database, which stops the substitution at
    // the row it has to move.
    exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_ESCOPO FOR AGENTE_EXAMES BEFORE UPDATE AS "
                       "BEGIN EXCEPTION ZK_TESTE; END"));
    TfrmCadExames t(*dm);
    t.show();
    cbPesquisa(t)->setCurrentIndex(0);
    escolheDestino();
    elimina(t, QStringLiteral("OLD"));
    ASSERT_FALSE(dialogos->textos().isEmpty());
    // Only the beginning is compared, as the message may go on with the details of the error.
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Ocorreram erros, tente novamente.")));
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Substituição efetuada com sucesso.")));
    // The agent's row still points to OLD, so the failed attempt left no part of the change
    // behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EXAME = 'OLD'")), 1);
}

} // namespace
