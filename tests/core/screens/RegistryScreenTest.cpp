// The registry screen's save when the database cannot take a value: the
// message names the field by the label the user sees and the focus goes to
// that field, on its own tab; the record stays in editing with what was typed.
#include "core/screens/RegistryScreen.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// A registry over a small table: "Nome" in a form row on the first tab,
// "Observação" with its buddy label on the second.
class TelaTeste : public RegistryScreen {
public:
    explicit TelaTeste(zk::data::Connection& c, BuscaFechada busca = {})
        : RegistryScreen(c)
    {
        Parametros p;
        p.titulo = QStringLiteral("Cadastro de Teste");
        p.lista.tabela = QStringLiteral("T_CADASTRO");
        p.lista.chave = { QStringLiteral("ID") };
        p.gerador = QStringLiteral("G_T_CADASTRO");
        p.itens = { { QStringLiteral("Nome"), QStringLiteral("NOME"), RegistryPesquisa::Comparacao::Maiuscula } };
        p.colunas = { { QStringLiteral("ID"), QStringLiteral("Código") },
            { QStringLiteral("NOME"), QStringLiteral("Nome") } };
        p.busca = std::move(busca);
        configura(std::move(p));

        abas = new QTabWidget(areaManutencao());
        areaManutencao()->layout()->addWidget(abas);
        auto* geral = new QWidget;
        auto* form = new QFormLayout(geral);
        nome = new QLineEdit;
        form->addRow(QStringLiteral("&Nome:"), nome);
        data = new zk::grid::DateEdit;
        form->addRow(QStringLiteral("Data de Saída"), data);
        abas->addTab(geral, QStringLiteral("Geral"));
        auto* outros = new QWidget;
        auto* coluna = new QVBoxLayout(outros);
        auto* rotulo = new QLabel(QStringLiteral("Observação"), outros);
        obs = new QPlainTextEdit(outros);
        rotulo->setBuddy(obs);
        coluna->addWidget(rotulo);
        coluna->addWidget(obs);
        abas->addTab(outros, QStringLiteral("Outros"));
        binder().bind(nome, QStringLiteral("NOME"));
        binder().bind(obs, QStringLiteral("OBS"));
        binder().bind(data, QStringLiteral("DATA"));
    }
    QTabWidget* abas;
    zk::grid::DateEdit* data;
    QLineEdit* nome;
    QPlainTextEdit* obs;
    using RegistryScreen::areaManutencao;

protected:
    QWidget* primeiroCampo() const override { return nome; }
};

class RegistryScreenTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(db(),
            QStringLiteral("CREATE TABLE T_CADASTRO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), "
                           "OBS VARCHAR(30), DATA DATE)"));
        exec(db(), QStringLiteral("CREATE SEQUENCE G_T_CADASTRO"));
    }
};

TEST_F(RegistryScreenTest, ASaveTheDatabaseRefusesNamesTheFieldByItsLabelAndFocusesIt)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    zktest::DialogosGuard dialogos;
    TelaTeste t(db());
    t.show();
    t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    t.inclui();
    ASSERT_TRUE(t.editando());

    struct Caso {
        const char* nome;
        QString textoNome, textoObs;
        QString mensagem;
        QWidget* campo;
        int aba;
    };
    const std::vector<Caso> casos = {
        { "emoji no nome", QStringLiteral("ANA ") + emoji, QString(),
            QStringLiteral("Não foi possível gravar o registro.\n"
                           "O campo Nome contém caracteres que não podem ser gravados: ")
                + emoji,
            t.nome, 0 },
        { "nome chinês", QStringLiteral("王小明"), QString(),
            QStringLiteral("Não foi possível gravar o registro.\n"
                           "O campo Nome contém caracteres que não podem ser gravados: 王小明"),
            t.nome, 0 },
        { "observação longa, em outra aba", QStringLiteral("ANA"), QString(31, QLatin1Char('O')),
            QStringLiteral("Não foi possível gravar o registro.\nO campo Observação aceita no máximo 30 caracteres."),
            t.obs, 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->mostrados.clear();
        t.abas->setCurrentIndex(0);
        t.nome->setFocus();
        t.nome->setText(c.textoNome);
        t.obs->setPlainText(c.textoObs);
        t.grava();
        EXPECT_EQ(dialogos->textos(), QStringList { c.mensagem });
        EXPECT_EQ(t.focusWidget(), c.campo);
        EXPECT_EQ(t.abas->currentIndex(), c.aba);
        EXPECT_TRUE(t.editando());
        EXPECT_EQ(t.nome->text(), c.textoNome); // nothing typed is lost
        EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM T_CADASTRO")).toInt(), 0);
    }

    dialogos->mostrados.clear();
    t.obs->setPlainText(QStringLiteral("ATÉ 30 CARACTERES € Œ"));
    t.grava();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(value(db(), QStringLiteral("SELECT OBS FROM T_CADASTRO WHERE NOME = 'ANA'")).toString(),
        QStringLiteral("ATÉ 30 CARACTERES € Œ"));
}

// The closed search: typing alone lists nothing; "&Busca", or the Right
// arrow after the text or on the item, lists the matches up to the limit,
// the first by the item's column; emptying the box empties the list; a search
// that finds nothing says so. The open search lists as the text is typed and
// the Right arrow only says when nothing was found.
TEST_F(RegistryScreenTest, TheClosedSearchListsOnlyOnRequestUpToItsLimit)
{
    for (const char* n : { "ANA", "ANABELA", "ANTONIO", "BRUNO", "ANDRE" })
        exec(db(), QStringLiteral("INSERT INTO T_CADASTRO (ID, NOME) VALUES (NEXT VALUE FOR G_T_CADASTRO, :N)"),
            { { QStringLiteral("N"), QString::fromLatin1(n) } });
    zktest::DialogosGuard dialogos;
    RegistryScreen::BuscaFechada fechada;
    fechada.fechada = true;
    fechada.limite = 2;
    TelaTeste t(db(), fechada);
    t.show();
    auto* texto = t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
    auto* botao = t.findChild<QPushButton*>(QStringLiteral("bbBusca"));
    auto* item = t.findChild<QWidget*>(QStringLiteral("cbPesquisa"));
    ASSERT_TRUE(texto && botao && item);
    EXPECT_TRUE(botao->isVisibleTo(&t));
    const auto nomes = [&] {
        t.lista().fetchAll();
        QStringList l;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            l << t.lista().value(r, QStringLiteral("NOME")).toString();
        return l;
    };
    const QString naoEncontrado = QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>");
    EXPECT_TRUE(nomes().isEmpty());

    struct Caso {
        const char* nome;
        QString digitado;
        std::function<void()> busca; // empty: only typed
        QStringList lista;
        QStringList mensagens;
    };
    const auto clique = [&] { botao->click(); };
    const auto direita = [&] { QTest::keyClick(texto, Qt::Key_Right); };
    const std::vector<Caso> casos = {
        { "só digitado", QStringLiteral("AN"), {}, {}, {} },
        { "botão, até o limite", QStringLiteral("AN"), clique, { QStringLiteral("ANA"), QStringLiteral("ANABELA") },
            {} },
        { "esvaziado fecha", QString(), {}, {}, {} },
        { "seta após o texto", QStringLiteral("ANT"), direita, { QStringLiteral("ANTONIO") }, {} },
        { "seta no meio move o cursor", QStringLiteral("BR"),
            [&] {
                texto->setCursorPosition(1);
                direita();
            },
            { QStringLiteral("ANTONIO") }, {} },
        { "seta no item", QStringLiteral("BR"), [&] { QTest::keyClick(item, Qt::Key_Right); },
            { QStringLiteral("BRUNO") }, {} },
        { "nada achado", QStringLiteral("ZZ"), clique, {}, { naoEncontrado } },
        { "curinga é texto", QStringLiteral("%N"), clique, {}, { naoEncontrado } },
        { "sem texto", QString(), clique, {}, { naoEncontrado } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos->mostrados.clear();
        texto->setFocus();
        texto->setText(c.digitado);
        if (c.busca)
            c.busca();
        EXPECT_EQ(nomes(), c.lista);
        EXPECT_EQ(dialogos->textos(), c.mensagens);
    }

    // Open: the list follows the text; the Right arrow says when nothing is found.
    dialogos->mostrados.clear();
    TelaTeste aberta(db());
    aberta.show();
    auto* textoAberto = aberta.findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
    EXPECT_FALSE(aberta.findChild<QPushButton*>(QStringLiteral("bbBusca"))->isVisibleTo(&aberta));
    textoAberto->setFocus();
    textoAberto->setText(QStringLiteral("AN"));
    aberta.lista().fetchAll();
    EXPECT_EQ(aberta.lista().rowCount(), 4);
    QTest::keyClick(textoAberto, Qt::Key_Right);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    textoAberto->setText(QStringLiteral("ZZ"));
    QTest::keyClick(textoAberto, Qt::Key_Right);
    EXPECT_EQ(dialogos->textos(), QStringList { naoEncontrado });
}

// A date box holding no date (half typed, or no such day) would save the
// record's earlier date while the box shows another: the save stops on it.
TEST_F(RegistryScreenTest, ADateBoxWithoutADateStopsTheSaveOnIt)
{
    zktest::DialogosGuard dialogos;
    TelaTeste t(db());
    t.show();
    t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    t.inclui();
    t.nome->setText(QStringLiteral("ANA"));
    for (const char* digitado : { "0103", "31022026" }) {
        SCOPED_TRACE(digitado);
        dialogos->mostrados.clear();
        t.data->clear();
        QTest::keyClicks(t.data, QString::fromLatin1(digitado));
        t.grava();
        EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Data de Saída: data inválida.") });
        EXPECT_EQ(t.focusWidget(), t.data);
        EXPECT_TRUE(t.editando());
        EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM T_CADASTRO")).toInt(), 0);
    }
    dialogos->mostrados.clear();
    t.data->clear();
    QTest::keyClicks(t.data, QStringLiteral("01032026"));
    t.grava();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DATA FROM T_CADASTRO WHERE NOME = 'ANA'")).toDate(), QDate(2026, 3, 1));
}

// A refusal of the rules that names a column no box binds (or names it
// for another box) puts the focus on the box the screen associated with it.
class TelaAssociada : public TelaTeste {
public:
    explicit TelaAssociada(zk::data::Connection& c)
        : TelaTeste(c)
    {
        codigo = new QLineEdit(areaManutencao());
        areaManutencao()->layout()->addWidget(codigo);
        associaCampo(QStringLiteral("CODIGO_EXTERNO"), codigo);
        associaCampo(QStringLiteral("NOME"), obs);
    }
    QLineEdit* codigo;

protected:
    bool validaGravacao() override
    {
        return validaPelasRegras([this] { throw zk::ValidationError(QStringLiteral("Recusado."), recusa); });
    }

public:
    QString recusa;
};

TEST_F(RegistryScreenTest, ARefusalFocusesTheBoxAssociatedWithItsColumn)
{
    zktest::DialogosGuard dialogos;
    TelaAssociada t(db());
    t.show();
    t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    t.inclui();
    for (const auto& [coluna, campo] :
        std::vector<std::pair<QString, QWidget*>> { { QStringLiteral("CODIGO_EXTERNO"), t.codigo },
            { QStringLiteral("NOME"), t.obs }, { QStringLiteral("OBS"), t.obs } }) {
        SCOPED_TRACE(coluna.toStdString());
        t.nome->setFocus();
        t.recusa = coluna;
        t.grava();
        EXPECT_EQ(t.focusWidget(), campo);
        EXPECT_TRUE(t.editando());
    }
}

} // namespace

namespace {

// The maintenance page over its buttons: contents that grow downwards (a tab
// widget) take the page's whole height, not sharing it with the spacer below
// them; a small form keeps its own height at the top.
TEST_F(RegistryScreenTest, GrowingMaintenanceContentsTakeThePageASmallFormKeepsItsHeight)
{
    for (const bool soFormulario : { false, true }) {
        SCOPED_TRACE(soFormulario ? "small form" : "tab widget");
        TelaTeste t(db());
        if (soFormulario) {
            t.abas->hide();
            auto* form = new QWidget(t.areaManutencao());
            (new QFormLayout(form))->addRow(QStringLiteral("Código"), new QLineEdit(form));
            t.areaManutencao()->layout()->addWidget(form);
        }
        t.resize(760, 540);
        t.show();
        t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
        QApplication::processEvents();
        QWidget* area = t.areaManutencao();
        const auto* botoes = t.findChild<QWidget*>(QStringLiteral("bpManut"));
        ASSERT_NE(botoes, nullptr);
        const int espacamento = area->parentWidget()->layout()->spacing();
        const int folga = botoes->y() - (area->geometry().bottom() + 1);
        if (soFormulario) {
            EXPECT_EQ(area->height(), area->sizeHint().height());
            EXPECT_GT(folga, 100);
        } else {
            // Only the layout's spacing between the area and the buttons.
            EXPECT_LE(folga, 2 * espacamento);
            EXPECT_GT(t.abas->height(), area->sizeHint().height());
        }
    }
}

} // namespace
