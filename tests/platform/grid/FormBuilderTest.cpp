// The form builder over a table of its own: what each kind of box stores and
// shows, the one date box (typing, blank, half-typed), the look-up box's
// refusal of an unknown code, the labels and widths of the layout, and the
// width a scrolling page asks of its window.
#include "platform/grid/FormBuilder.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/TextCheck.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zk::grid;
using zk::data::DataSet;
namespace Sql = zk::data::Sql;

namespace {

TEST(DataUnica, DigitadaComOuSemBarras)
{
    struct Caso {
        const char* digitado;
        const char* mostrado;
        QDate data; // invalid: no date
    };
    const Caso casos[] = {
        { "01021980", "01/02/1980", QDate(1980, 2, 1) },
        { "01/02/1980", "01/02/1980", QDate(1980, 2, 1) },
        { "1/2/1980", "01/02/1980", QDate(1980, 2, 1) },
        { "29022024", "29/02/2024", QDate(2024, 2, 29) },
        { "29022023", "29/02/2023", {} }, // no such day
        { "0102", "01/02", {} }, // half typed
        { "010219801", "01/02/1980", QDate(1980, 2, 1) }, // a ninth digit is dropped
        { "ab01x02y1980", "01/02/1980", QDate(1980, 2, 1) },
    };
    for (const Caso& c : casos) {
        DateEdit d;
        QTest::keyClicks(&d, QString::fromLatin1(c.digitado));
        EXPECT_EQ(d.text(), QString::fromLatin1(c.mostrado)) << c.digitado;
        EXPECT_EQ(d.date(), c.data) << c.digitado;
        EXPECT_EQ(d.isAcceptable(), c.data.isValid()) << c.digitado;
    }
    DateEdit d;
    EXPECT_TRUE(d.isBlank());
    EXPECT_TRUE(d.isAcceptable());
    d.setDate(QDate(2026, 3, 1));
    EXPECT_EQ(d.text(), QStringLiteral("01/03/2026"));
    // Erasing blanks it; an invalid date given blanks it too.
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&d, Qt::Key_Delete);
    EXPECT_TRUE(d.isBlank());
    d.setDate(QDate(2026, 3, 1));
    d.setDate(QDate());
    EXPECT_TRUE(d.isBlank());
    // The clear button blanks an editable box only; a read-only box keeps its date.
    d.setDate(QDate(2026, 3, 1));
    QAction* limpa = d.findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
    ASSERT_NE(limpa, nullptr);
    QAbstractButton* botao = nullptr;
    for (QObject* o : limpa->associatedObjects())
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            botao = b;
    ASSERT_NE(botao, nullptr);
    d.setReadOnly(true);
    botao->click();
    EXPECT_EQ(d.date(), QDate(2026, 3, 1));
    d.setReadOnly(false);
    botao->click();
    EXPECT_TRUE(d.isBlank());

    // The calendar opens on today for a blank box and puts the day picked in it;
    // a read-only box opens none.
    d.show();
    d.showCalendar();
    auto* cal = d.findChild<QCalendarWidget*>(QStringLiteral("calendarioPopup"));
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->selectedDate(), QDate::currentDate());
    emit cal->clicked(QDate(2025, 12, 24));
    EXPECT_EQ(d.date(), QDate(2025, 12, 24));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d.setReadOnly(true);
    d.showCalendar();
    EXPECT_EQ(d.findChild<QCalendarWidget*>(QStringLiteral("calendarioPopup")), nullptr);
}

// Typing over a filled box, as a receptionist correcting a date does: the
// digits replace the date from where the cursor stands (after a click, a Tab
// or a selection), never leaving old parts mixed with the new ones.
TEST(DataUnica, DigitadaSobreUmaDataASubstitui)
{
    enum class Foco { Cursor, Tab, Selecao };
    struct Caso {
        const char* nome;
        Foco foco;
        int inicio, fim; // the cursor (inicio) or the selection
        const char* digitado;
        const char* mostrado;
    };
    const Caso casos[] = {
        { "whole date from the start", Foco::Cursor, 0, 0, "31122026", "31/12/2026" },
        { "whole date with slashes", Foco::Cursor, 0, 0, "28/02/2026", "28/02/2026" },
        { "short parts with slashes", Foco::Cursor, 0, 0, "1/2/2026", "01/02/2026" },
        { "whole date after a click past the text", Foco::Cursor, 10, 10, "28022026", "28/02/2026" },
        { "whole date after Tab", Foco::Tab, 0, 0, "28022026", "28/02/2026" },
        { "day only", Foco::Cursor, 0, 0, "15", "15/12/2018" },
        { "day only with a slash", Foco::Cursor, 0, 0, "5/", "05/12/2018" },
        { "day selected", Foco::Selecao, 0, 2, "15", "15/12/2018" },
        { "month only", Foco::Cursor, 3, 3, "06", "31/06/2018" },
        { "month after the slash typed", Foco::Cursor, 2, 2, "/1/", "31/01/2018" },
        { "year only", Foco::Cursor, 6, 6, "2026", "31/12/2026" },
        { "month and year selected", Foco::Selecao, 3, 10, "032026", "31/03/2026" },
    };
    QWidget janela;
    auto* d = new DateEdit(&janela);
    auto* outro = new QLineEdit(&janela);
    auto* l = new QVBoxLayout(&janela);
    l->addWidget(outro);
    l->addWidget(d);
    janela.show();
    QApplication::setActiveWindow(&janela);
    for (const Caso& c : casos) {
        d->setDate(QDate(2018, 12, 31));
        outro->setFocus();
        switch (c.foco) {
        case Foco::Tab:
            QTest::keyClick(outro, Qt::Key_Tab);
            ASSERT_TRUE(d->hasFocus()) << c.nome;
            break;
        case Foco::Cursor:
            d->setFocus(Qt::MouseFocusReason);
            d->setCursorPosition(c.inicio);
            break;
        case Foco::Selecao:
            d->setFocus(Qt::MouseFocusReason);
            d->setSelection(c.inicio, c.fim - c.inicio);
            break;
        }
        QTest::keyClicks(d, QString::fromLatin1(c.digitado));
        EXPECT_EQ(d->text().toStdString(), c.mostrado) << c.nome;
    }
    // A digit typed past a date just completed is dropped, as in a blank box.
    d->setFocus(Qt::MouseFocusReason);
    d->setCursorPosition(0);
    QTest::keyClicks(d, QStringLiteral("010219801"));
    EXPECT_EQ(d->text(), QStringLiteral("01/02/1980"));
}

// A scrolling page scrolls up and down only: the window makes room for its
// widest row at its first show, while the page's tab is still behind another,
// and keeps it when the tab is picked or a wider row shows later; its hint
// asks for the whole page in height.
TEST(PaginaRolante, JanelaAbreComALarguraDaLinhaMaisLarga)
{
    QWidget janela;
    auto* v = new QVBoxLayout(&janela);
    auto* abas = new QTabWidget(&janela);
    v->addWidget(abas);
    abas->addTab(new QWidget, QStringLiteral("Listagem"));
    QWidget* pagina = FormBuilder::scrollPage(abas, QStringLiteral("Dados"), QStringLiteral("tsDados"));
    FormBuilder f(pagina, 1);
    auto* largo = new QLineEdit;
    largo->setFixedWidth(700);
    f.add(largo, QStringLiteral("Nome"));
    auto* maisLargo = new QLineEdit;
    maisLargo->setFixedWidth(900);
    maisLargo->setVisible(false);
    f.add(maisLargo, QStringLiteral("Endereço"));
    janela.resize(300, 200);
    janela.show();
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(abas->widget(1));
    ASSERT_NE(area, nullptr);
    const auto cabe = [&](QWidget* w) { return w->mapTo(&janela, QPoint(w->width(), 0)).x() <= janela.width(); };
    const int larguraAoAbrir = janela.width();
    EXPECT_GE(larguraAoAbrir, 700);
    abas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(janela.width(), larguraAoAbrir);
    EXPECT_TRUE(cabe(largo));
    EXPECT_GE(area->viewport()->width(), pagina->minimumSizeHint().width());
    maisLargo->setVisible(true);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(cabe(maisLargo)) << janela.width();
    EXPECT_GE(area->viewport()->width(), pagina->minimumSizeHint().width());
    // The page asks for its whole height; the window, bounded to the
    // screen, gives what it can and the page scrolls in it.
    for (int i = 0; i < 30; ++i)
        f.add(new QLineEdit, QStringLiteral("Linha %1").arg(i))->buddy()->show();
    EXPECT_GE(area->sizeHint().height(), pagina->sizeHint().height());
}

// A field given the focus from code (a refused save points at it) scrolls
// into view; the page does not move for a field already shown.
TEST(PaginaRolante, CampoFocadoPeloCodigoAparece)
{
    QWidget janela;
    auto* v = new QVBoxLayout(&janela);
    auto* abas = new QTabWidget(&janela);
    v->addWidget(abas);
    QWidget* pagina = FormBuilder::scrollPage(abas, QStringLiteral("Dados"), QStringLiteral("tsDados"));
    FormBuilder f(pagina, 1);
    QList<QLineEdit*> campos;
    for (int i = 0; i < 40; ++i) {
        campos << new QLineEdit;
        f.add(campos.back(), QStringLiteral("Linha %1").arg(i));
    }
    janela.setMaximumHeight(300);
    janela.resize(500, 300);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    auto* area = qobject_cast<QScrollArea*>(abas->widget(0));
    ASSERT_NE(area, nullptr);
    const auto aparece = [&](QWidget* w) {
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(r);
    };
    campos.front()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    ASSERT_FALSE(aparece(campos.back()));
    campos.back()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(aparece(campos.back()));
    campos.front()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(aparece(campos.front()));
}

// Long texts wrap instead of widening the form past the screen: a long label
// keeps the column of labels narrow, a long check box text wraps beside its
// box and a click on it ticks the box; a spin box is as wide as its range, a
// button as its text; a memo's label stands at its first line.
// In a form wider than its fields, a list of options is as wide as its
// widest item (and follows items added after it is shown), a date box as a
// date, in the builder's rows and in a layout built by hand; a long text box
// takes the row.
TEST(FormBuilderLargura, ListasEDatasTemALarguraDoQueMostram)
{
    QWidget area;
    area.resize(1200, 400);
    FormBuilder f(&area, 1);
    QLineEdit* nome = f.text({ .name = "dbeNome", .label = "Nome", .length = 200 });
    QComboBox* sexo = f.options({ .name = "dbcbSexo", .label = "Sexo" },
        Option::texts({ QStringLiteral("Masculino"), QStringLiteral("Feminino") }));
    QComboBox* cliente = f.options({ .name = "cbCliente", .label = "Cliente" }, {});
    DateEdit* nascimento = f.date({ .name = "dbeNascimento", .label = "Nascimento" });
    auto* solta = new QWidget(&area);
    auto* g = new QGridLayout(solta);
    auto* data = new DateEdit(solta);
    auto* largo = new QLineEdit(solta);
    largo->setMinimumWidth(900);
    g->addWidget(data, 0, 0);
    g->addWidget(largo, 1, 0);
    f.add(solta, QStringLiteral("Período"));
    area.show();
    QApplication::processEvents();
    const auto areaDoTexto = [](QComboBox* c) {
        QStyleOptionComboBox op;
        op.initFrom(c);
        return c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c).width();
    };
    const int letra = area.fontMetrics().averageCharWidth();
    EXPECT_GT(nome->width(), 600) << "a long text takes the row";
    EXPECT_LE(areaDoTexto(sexo), sexo->fontMetrics().horizontalAdvance(QStringLiteral("Masculino")) + 4 * letra);
    cliente->addItem(QStringLiteral("CONSTRUTORA HORIZONTE AZUL DE ENGENHARIA E SERVIÇOS LTDA"));
    QApplication::processEvents();
    const int cabe = cliente->fontMetrics().horizontalAdvance(cliente->itemText(0));
    EXPECT_GE(areaDoTexto(cliente), cabe) << "the list grew with its item";
    EXPECT_LE(areaDoTexto(cliente), cabe + 4 * letra);
    for (DateEdit* d : { nascimento, data }) {
        EXPECT_EQ(d->width(), d->sizeHint().width()) << d->objectName().toStdString();
        EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")));
    }
}

TEST(FormBuilderLargura, TextosLongosQuebramEmVezDeAlargar)
{
    QWidget area;
    FormBuilder f(&area, 1);
    const QString longo = QStringLiteral("Não mostrar a mensagem de ausência de riscos ocupacionais no atestado");
    QString muitoLongo;
    for (int i = 0; i < 6; ++i)
        muitoLongo += QStringLiteral("Considerar os empregados sem ficha médica no próximo periódico. ");
    auto* curto = f.text({ .name = "dbeCurto", .label = "Nome", .length = 10 });
    auto* comRotuloLongo = f.text({ .name = "dbeLongo", .label = longo, .length = 10 });
    QCheckBox* marca = f.check({ .name = "ckLongo", .label = muitoLongo.trimmed() });
    QCheckBox* marcaCurta = f.check({ .name = "ckCurto", .label = "Ativo" });
    auto* sp = new QSpinBox;
    sp->setRange(0, 99);
    f.add(sp, QStringLiteral("Intervalo"));
    auto* escolhe = new QPushButton(QStringLiteral("..."));
    f.add(escolhe, QString());
    QPlainTextEdit* obs = f.memo({ .name = "mObs", .label = "Observações" }, 8);
    area.show();
    QApplication::processEvents();
    const int letra = area.fontMetrics().averageCharWidth();
    EXPECT_LE(area.minimumSizeHint().width(), letra * 120) << "the form is as wide as its longest text";
    EXPECT_LE(comRotuloLongo->x() - curto->x(), 0) << "both boxes start at one column";
    EXPECT_LE(curto->x(), letra * 40) << "the long label widened the column of labels";
    EXPECT_EQ(marcaCurta->text(), QStringLiteral("Ativo"));
    auto* texto = marca->parentWidget()->findChild<QLabel*>();
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->text(), muitoLongo.trimmed());
    EXPECT_GE(texto->height(), 2 * texto->fontMetrics().height()) << "the long text wraps";
    EXPECT_FALSE(marca->isChecked());
    QTest::mouseClick(texto, Qt::LeftButton);
    EXPECT_TRUE(marca->isChecked());
    EXPECT_LE(sp->width(), letra * 20);
    EXPECT_EQ(escolhe->width(), escolhe->sizeHint().width());
    escolhe->setText(QStringLiteral("Escolher outra cor"));
    QApplication::processEvents();
    EXPECT_EQ(escolhe->width(), escolhe->sizeHint().width()) << "the button follows its new text";
    // Beside a box of many lines the label stands at its first line.
    QLabel* rotuloObs = nullptr;
    for (QLabel* l : area.findChildren<QLabel*>())
        if (l->buddy() == obs)
            rotuloObs = l;
    ASSERT_NE(rotuloObs, nullptr);
    EXPECT_LE(rotuloObs->y(), obs->y() + obs->fontMetrics().height());
    EXPECT_LE(rotuloObs->height(), 2 * rotuloObs->fontMetrics().height()) << "the label's text is centred on the memo";
}

class Formulario : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Sql::exec(db(),
            QStringLiteral("CREATE TABLE FORM_TESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                           "CEP VARCHAR(8), NASC DATE, QUANDO TIMESTAMP, ATIVO CHAR(1), "
                           "MARCADO SMALLINT, VALOR NUMERIC(15,2), CIDADE INTEGER, UF CHAR(2))"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FORM_TESTE (ID, NOME, CEP, NASC, QUANDO, ATIVO, VALOR, CIDADE) "
                           "VALUES (1, 'ANA', '01001000', '1980-02-01', '2026-03-01 10:00:00', 'S', "
                           "1234.5, 7)"));
        ds = std::make_unique<DataSet>(db());
        ds->setSql(QStringLiteral("SELECT * FROM FORM_TESTE WHERE ID = 1"));
        ds->setTable(QStringLiteral("FORM_TESTE"), { QStringLiteral("ID") });
        ds->open();
        binder = std::make_unique<FieldBinder>(ds.get());
        area = std::make_unique<QWidget>();
    }
    QVariant gravado(const char* coluna)
    {
        return Sql::value(db(), QStringLiteral("SELECT %1 FROM FORM_TESTE WHERE ID = 1").arg(QLatin1String(coluna)));
    }

    std::unique_ptr<DataSet> ds;
    std::unique_ptr<FieldBinder> binder;
    std::unique_ptr<QWidget> area;
    QStringList erros;
};

TEST_F(Formulario, CadaTipoGravaOQueMostra)
{
    FormBuilder f(*binder, area.get());
    auto* cep = f.text({ .name = "dbeCEP", .column = "CEP", .label = "CEP", .mask = "99999-999" });
    auto* valor = f.number({ .name = "dbeValor", .column = "VALOR", .label = "Valor", .decimals = 2 });
    auto* ativo = f.check(
        { .name = "dbcbAtivo", .column = "ATIVO", .label = "Ativo" }, QStringLiteral("S"), QStringLiteral("N"));
    auto* marcado = f.check({ .name = "dbcbMarcado", .column = "MARCADO", .label = "Marcado" });
    auto* uf = f.options({ .name = "dbeUF", .column = "UF", .label = "UF" },
        { { QStringLiteral("São Paulo"), QStringLiteral("SP") },
            { QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ") } });
    EXPECT_EQ(cep->text(), QStringLiteral("01001-000"));
    EXPECT_EQ(valor->text(), QStringLiteral("1234,50"));
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_FALSE(marcado->isChecked());
    EXPECT_EQ(uf->currentIndex(), -1);

    ds->edit();
    cep->selectAll();
    QTest::keyClicks(cep, QStringLiteral("20040020"));
    valor->clear();
    QTest::keyClicks(valor, QStringLiteral("99,9"));
    ativo->setChecked(false);
    marcado->setChecked(true);
    uf->setCurrentIndex(1);
    EXPECT_EQ(binder->invalidWidget(), nullptr);
    ds->post();
    EXPECT_EQ(gravado("CEP").toString(), QStringLiteral("20040020")); // the digits, not the mask
    EXPECT_DOUBLE_EQ(gravado("VALOR").toDouble(), 99.9);
    EXPECT_EQ(gravado("ATIVO").toString(), QStringLiteral("N"));
    EXPECT_EQ(gravado("MARCADO").toInt(), 1);
    EXPECT_EQ(gravado("UF").toString(), QStringLiteral("RJ"));

    // A half-typed postcode writes nothing and is named as invalid.
    ds->edit();
    cep->selectAll();
    QTest::keyClicks(cep, QStringLiteral("200"));
    EXPECT_EQ(binder->invalidWidget(), cep);
    ds->cancel();
    EXPECT_EQ(binder->invalidWidget(), nullptr);
}

TEST_F(Formulario, DataEmBrancoENulaEIncompletaNaoPassa)
{
    FormBuilder f(*binder, area.get());
    DateEdit* nasc = f.date({ .name = "dbeNasc", .column = "NASC", .label = "Nascimento" });
    DateEdit* quando = f.date({ .name = "dbeQuando", .column = "QUANDO", .label = "Quando" });
    EXPECT_EQ(nasc->text(), QStringLiteral("01/02/1980"));
    EXPECT_EQ(quando->text(), QStringLiteral("01/03/2026"));
    EXPECT_TRUE(nasc->isReadOnly());

    ds->edit();
    nasc->clear();
    quando->clear();
    QTest::keyClicks(quando, QStringLiteral("15032026"));
    ds->post();
    EXPECT_TRUE(gravado("NASC").isNull());
    EXPECT_EQ(gravado("QUANDO").toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(0, 0)));

    ds->edit();
    QTest::keyClicks(nasc, QStringLiteral("3102"));
    EXPECT_EQ(binder->invalidWidget(), nasc);
    EXPECT_EQ(binder->fieldOf(nasc), QStringLiteral("NASC"));
    QTest::keyClicks(nasc, QStringLiteral("1990"));
    EXPECT_EQ(binder->invalidWidget(), nasc); // 31/02 is no day
    nasc->selectAll();
    QTest::keyClicks(nasc, QStringLiteral("28021990"));
    EXPECT_EQ(binder->invalidWidget(), nullptr);
    ds->post();
    EXPECT_EQ(gravado("NASC").toDate(), QDate(1990, 2, 28));
}

TEST_F(Formulario, BuscaRecusaCodigoDesconhecidoEMantemOFoco)
{
    FormBuilder f(*binder, area.get(), 1, [this](const QString& m) { erros << m; });
    auto* nome = f.text({ .name = "dbeNome", .column = "NOME", .label = "Nome" });
    QString escolhido;
    bool haCidades = true;
    LookupBox* cidade = f.lookup({ .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        { .button = "bbCidade",
            .description = "lCidade",
            .describe = [](const QString& c) -> std::optional<QString> {
                if (c == QStringLiteral("7"))
                    return QStringLiteral("SETE LAGOAS");
                if (c == QStringLiteral("8"))
                    return QStringLiteral("OITO");
                return std::nullopt;
            },
            .pick = [&] { return escolhido; },
            .unknown = QStringLiteral("Cidade não cadastrada"),
            .checked = [&] { return haCidades; } });
    auto* depois = f.text({ .name = "dbeDepois", .label = "Depois" });
    area->show();
    area->activateWindow(); // focus moves (and edits finish) in the active window only
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    EXPECT_EQ(cidade->description()->text(), QStringLiteral("SETE LAGOAS"));
    EXPECT_FALSE(cidade->button()->isEnabled());

    ds->edit();
    EXPECT_TRUE(cidade->button()->isEnabled());
    cidade->code()->setFocus();
    cidade->code()->selectAll();
    QTest::keyClicks(cidade->code(), QStringLiteral("99"));
    nome->setFocus(); // leaving the box
    EXPECT_EQ(erros, QStringList { QStringLiteral("Cidade não cadastrada") });
    EXPECT_EQ(area->focusWidget(), cidade->code());
    EXPECT_TRUE(cidade->description()->text().isEmpty());

    // With nothing to choose from, an unknown code passes.
    erros.clear();
    haCidades = false;
    nome->setFocus();
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(area->focusWidget(), nome);
    haCidades = true;

    // The picker puts its code in the box and in the record, then moves on.
    escolhido = QStringLiteral("8");
    cidade->code()->setFocus();
    cidade->button()->click();
    EXPECT_EQ(cidade->code()->text(), QStringLiteral("8"));
    EXPECT_EQ(cidade->description()->text(), QStringLiteral("OITO"));
    EXPECT_EQ(ds->value(QStringLiteral("CIDADE")).toInt(), 8);
    EXPECT_EQ(area->focusWidget(), depois);
    EXPECT_TRUE(erros.isEmpty());
    // The description follows the code, also when the record puts it back
    // while the user is still in the box.
    cidade->code()->setFocus();
    cidade->code()->selectAll();
    QTest::keyClicks(cidade->code(), QStringLiteral("7"));
    EXPECT_EQ(cidade->description()->text(), QStringLiteral("SETE LAGOAS"));
    QTest::keyClick(cidade->code(), Qt::Key_Backspace);
    QTest::keyClicks(cidade->code(), QStringLiteral("8"));
    EXPECT_EQ(cidade->description()->text(), QStringLiteral("OITO"));
    ds->cancel();
    EXPECT_EQ(area->focusWidget(), cidade->code());
    EXPECT_EQ(cidade->description()->text(), QStringLiteral("SETE LAGOAS"));
    EXPECT_FALSE(cidade->button()->isEnabled());
}

TEST_F(Formulario, RotulosNomeiamOsCamposELargurasSeguemOTamanho)
{
    FormBuilder f(*binder, area.get(), 2);
    f.useColumns(zk::data::textColumns(db(), QStringLiteral("FORM_TESTE")));
    auto* nome = f.text({ .name = "dbeNome", .column = "NOME", .label = "&Nome:", .letters = Case::Upper, .span = 2 });
    auto* cep = f.text({ .name = "dbeCEP", .column = "CEP", .label = "CEP", .digits = true });
    auto* nasc = f.date({ .name = "dbeNasc", .column = "NASC", .label = "Nascimento" });
    f.newRow();
    auto* valor = f.number({ .name = "dbeValor", .column = "VALOR", .label = "Valor", .decimals = 2 });
    area->show();
    EXPECT_EQ(nome->maxLength(), 40); // the column's length
    EXPECT_EQ(cep->maxLength(), 8);
    EXPECT_EQ(binder->label(QStringLiteral("NOME")), QStringLiteral("Nome"));
    EXPECT_EQ(binder->label(QStringLiteral("NASC")), QStringLiteral("Nascimento"));
    EXPECT_LT(cep->width(), nome->width());
    EXPECT_GE(cep->width(), cep->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    // Two pairs a row: the name takes a whole row, CEP and date share the next.
    QGridLayout* g = f.grid();
    int r = 0, c = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(nome), &r, &c, &rs, &cs);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cs, 3);
    g->getItemPosition(g->indexOf(cep), &r, &c, &rs, &cs);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 1);
    g->getItemPosition(g->indexOf(nasc), &r, &c, &rs, &cs);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 3);
    g->getItemPosition(g->indexOf(valor), &r, &c, &rs, &cs);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);
    // Upper-case entry applies to what is typed.
    ds->edit();
    nome->clear();
    QTest::keyClicks(nome, QStringLiteral("bea"));
    EXPECT_EQ(ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("BEA"));
    ds->cancel();
}

// Boxes that share one label: each in the cell after the other, the cell's
// label naming the first box (the messages and FieldBinder::label read it),
// an inner label naming its own box, hiding a box hiding its label, the
// description taking the room left; the cell's boxes still bound.
TEST_F(Formulario, CelulaPoeCaixasLadoALadoSobUmRotulo)
{
    FormBuilder f(*binder, area.get());
    f.useColumns(zk::data::textColumns(db(), QStringLiteral("FORM_TESTE")));
    f.beginCell(QStringLiteral("Nome"));
    QLineEdit* nome = f.text({ .name = "dbeNome", .column = "NOME", .length = 12 });
    auto* escolhe = new QPushButton(QStringLiteral("..."));
    f.add(escolhe, QString());
    auto* descricao = new QLabel(QStringLiteral("descrição"));
    f.add(descricao, QString());
    f.beginCell(QStringLiteral("CEP"));
    QLineEdit* cep = f.text({ .name = "dbeCEP", .column = "CEP", .digits = true });
    DateEdit* nasc = f.date({ .name = "dbeNasc", .column = "NASC", .label = "Nascimento" });
    f.newRow();
    QLineEdit* uf = f.text({ .name = "dbeUF", .column = "UF", .label = "UF" });
    area->resize(900, 300);
    area->show();
    QApplication::processEvents();

    EXPECT_EQ(binder->label(QStringLiteral("NOME")), QStringLiteral("Nome"));
    EXPECT_EQ(binder->label(QStringLiteral("CEP")), QStringLiteral("CEP"));
    EXPECT_EQ(binder->label(QStringLiteral("NASC")), QStringLiteral("Nascimento"));
    // One row a cell, the boxes of a cell side by side.
    QGridLayout* g = f.grid();
    const auto linhaDe = [&](QWidget* w) {
        QWidget* celula = w->parentWidget() == area.get() ? w : w->parentWidget();
        int r = -1, c = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(celula), &r, &c, &rs, &cs);
        return r;
    };
    EXPECT_EQ(linhaDe(nome), 0);
    EXPECT_EQ(linhaDe(escolhe), 0);
    EXPECT_EQ(linhaDe(cep), 1);
    EXPECT_EQ(linhaDe(nasc), 1);
    EXPECT_EQ(linhaDe(uf), 2);
    EXPECT_GT(escolhe->x(), nome->x() + nome->width() - 1);
    EXPECT_GT(nasc->x(), cep->x() + cep->width());
    EXPECT_EQ(nome->width(), FormBuilder::widthFor(nome, 12, false)) << "the box keeps its own width";
    EXPECT_GE(descricao->width(), area->width() / 3) << "the description takes the room left";
    // Its hint and, beside it, the calendar and clear buttons (some 60 px).
    EXPECT_GE(nasc->width(), nasc->fontMetrics().horizontalAdvance(nasc->placeholderText()) + 60)
        << "the date box shows its whole hint";
    // A box of the cell hidden hides its own label, and the cell's label
    // with the cell's first box.
    const auto rotuloDe = [&](QWidget* caixa) -> QLabel* {
        for (QLabel* l : area->findChildren<QLabel*>())
            if (l->buddy() == caixa)
                return l;
        return nullptr;
    };
    ASSERT_NE(rotuloDe(nasc), nullptr);
    ASSERT_NE(rotuloDe(cep), nullptr);
    FormBuilder::setFieldVisible(nasc, false);
    EXPECT_TRUE(rotuloDe(nasc)->isHidden());
    EXPECT_FALSE(rotuloDe(cep)->isHidden());
    FormBuilder::setFieldVisible(cep, false);
    EXPECT_TRUE(rotuloDe(cep)->isHidden());

    ds->edit();
    nome->clear();
    QTest::keyClicks(nome, QStringLiteral("BIA"));
    ds->post();
    EXPECT_EQ(gravado("NOME").toString(), QStringLiteral("BIA"));
}

} // namespace
