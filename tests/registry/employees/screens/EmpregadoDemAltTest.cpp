// The dismissed employee's form driven as the operator does: the save
// checks with the focus on their field, the CPF check, the PPP client, the
// dismissal date locked by the row's mark, the window kept open while the
// edit is pending or after a failed write, and the dismissed list handing
// over the row's own client, the mode and the mark.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/employees/screens/EmpregadoDemAlt.h"
#include "registry/employees/screens/EmpregadoFoto.h"
#include "registry/employees/screens/ListasDemitidos.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class EmpregadoDemAltTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        cli = makeClient(c, 17, QStringLiteral("METALÚRGICA AURORA"));
        outro = makeClient(c, 18, QStringLiteral("OUTRO CLIENTE"));
        dm->cliente().seleciona(cli.id);
        ana = demitido(cli, "ANA", QString());
    }
    void TearDown() override
    {
        Telas::limpa();
        TelaTest::TearDown();
    }
    int demitido(const Cliente& cl, const char* nome, const QString& tipoFicha)
    {
        auto& c = dm->dbTolvane();
        const int e = zktest::makeEmployee(c, cl.id,
            { { "NOME", nome }, { "CODIGO_SETOR", cl.setor }, { "CODIGO_FUNCAO", cl.funcao }, { "DEMITIDO", "S" },
                { "DATA_DEMISSAO", QDateTime(QDate(2025, 1, 20), QTime()) }, { "ID_CLIENTE_PPP", outro.id } });
        if (!tipoFicha.isEmpty())
            zktest::makeRecord(c, e,
                { { "ID_CLIENTE", cl.id }, { "TIPO_EXAME", tipoFicha },
                    { "DATA_EXAME", QDateTime(QDate(2025, 1, 20), QTime()) } });
        return e;
    }
    QVariant coluna(int codigo, const QString& c)
    {
        return value(dm->dbTolvane(), QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = :E").arg(c),
            { { QStringLiteral("E"), codigo } });
    }
    std::unique_ptr<TfrmEmpregadoDemAlt> abre(int codigo, const QString& ficha = QStringLiteral("Não"))
    {
        auto t = std::make_unique<TfrmEmpregadoDemAlt>(*dm);
        EXPECT_TRUE(t->prepara(DemAlt::Modo::Alteracao, cli.id, codigo, ficha));
        t->show();
        QApplication::processEvents();
        return t;
    }
    Cliente cli, outro;
    int ana = 0;
};

} // namespace

// Each row empties one field and the fields checked after it: the first
// check's message, and the focus on its field.
TEST_F(EmpregadoDemAltTela, ChecagensDaGravacaoComOFocoNoCampo)
{
    struct Caso {
        QList<const char*> vazios;
        QString mensagem;
        const char* foco;
    };
    const QList<const char*> todos = { "dbeNome", "dbeFuncao", "dbeSetor", "dbeDataNascimento" };
    const Caso casos[] = {
        { todos, QStringLiteral("Favor informar o Nome do Empregado"), "dbeNome" },
        { todos.mid(1), QStringLiteral("Função não informada."), "dbeFuncao" },
        { todos.mid(2), QStringLiteral("Setor não informado."), "dbeSetor" },
        { todos.mid(3), QStringLiteral("Data de Nascimento inexistente ou inválida."), "dbeDataNascimento" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        auto t = abre(ana);
        for (const char* campo : caso.vazios)
            acha<QLineEdit>(*t, campo)->clear();
        dialogos->mostrados.clear();
        t->bbGrava->click();
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        EXPECT_EQ(dialogos->mostrados.front().texto, caso.mensagem);
        EXPECT_EQ(dialogos->mostrados.front().titulo, QStringLiteral("Erro"));
        EXPECT_EQ(QApplication::focusWidget(), acha<QWidget>(*t, caso.foco));
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(coluna(ana, QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
        t->cancela();
    }
}

// Ten digits are an invalid CPF (on leaving the box and at the save); the
// all-nines CPF passes unchecked and is saved.
TEST_F(EmpregadoDemAltTela, CPFDeDezDigitosRecusadoENovesAceito)
{
    auto t = abre(ana);
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    t->pcManutencao->setCurrentIndex(0);
    t->dbeCPF->setFocus();
    digita(*t, "dbeCPF", QStringLiteral("5299822472"));
    t->dbeNome->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("CPF inválido")));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t->dbeCPF);
    dialogos->mostrados.clear();
    t->bbGrava->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("CPF inválido")));
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(coluna(ana, QStringLiteral("CPF")).isNull());

    digita(*t, "dbeCPF", QStringLiteral("99999999999"));
    dialogos->mostrados.clear();
    t->bbGrava->click();
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("CPF inválido")));
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(coluna(ana, QStringLiteral("CPF")).toString().trimmed(), QStringLiteral("99999999999"));
}

// The PPP box starts on the row's client; "o mesmo do cadastro" empties it.
TEST_F(EmpregadoDemAltTela, MesmoDoCadastroEsvaziaClientePPP)
{
    auto t = abre(ana);
    EXPECT_EQ(t->cbCliente->currentText(), QStringLiteral("OUTRO CLIENTE"));
    EXPECT_EQ(t->cbCliente->itemText(0), QStringLiteral("o mesmo do cadastro"));
    t->cbCliente->setCurrentIndex(0);
    ASSERT_TRUE(t->grava());
    EXPECT_TRUE(coluna(ana, QStringLiteral("ID_CLIENTE_PPP")).isNull());
    // Function and sector unchanged, they still go to the admission columns.
    EXPECT_EQ(coluna(ana, QStringLiteral("CODIGO_FUNCAO_ADMISSAO")).toInt(), cli.funcao);
    EXPECT_EQ(coluna(ana, QStringLiteral("CODIGO_SETOR_ADMISSAO")).toInt(), cli.setor);
}

// The dismissal date of a dismissal with its record ("Sim") cannot be
// changed; without one ("Não") it can.
TEST_F(EmpregadoDemAltTela, DataDeDemissaoPelaMarcaDaLinha)
{
    const struct {
        QString ficha;
        bool livre;
    } casos[] = { { QStringLiteral("Sim"), false }, { QStringLiteral("Não"), true } };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.toStdString());
        auto t = abre(ana, caso.ficha);
        EXPECT_EQ(t->dbeDataDemissao->isReadOnly(), !caso.livre);
        digita(*t, "dbeDataDemissao", QStringLiteral("05/02/2025"));
        ASSERT_TRUE(t->grava());
        EXPECT_EQ(
            coluna(ana, QStringLiteral("DATA_DEMISSAO")).toDate(), caso.livre ? QDate(2025, 2, 5) : QDate(2025, 1, 20));
        exec(dm->dbTolvane(), QStringLiteral("UPDATE EMPREGADO SET DATA_DEMISSAO = :D WHERE CODIGO = :E"),
            { { QStringLiteral("D"), QDateTime(QDate(2025, 1, 20), QTime()) }, { QStringLiteral("E"), ana } });
    }
}

// The window stays while the edit is pending; a failed write says so and
// keeps the edit, which saves once the failure is gone.
TEST_F(EmpregadoDemAltTela, EdicaoPendenteEFalhaDeGravacao)
{
    auto& c = dm->dbTolvane();
    auto t = abre(ana);
    t->bbFecha->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição pendende. Grave ou Cancele a edição")));
    EXPECT_TRUE(t->isVisible());

    digita(*t, "dbeNome", QStringLiteral("ANA MARIA"));
    exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
    exec(c, QStringLiteral("CREATE TRIGGER ZK_TESTE_EMP FOR EMPREGADO BEFORE UPDATE AS BEGIN EXCEPTION ZK_TESTE; END"));
    dialogos->mostrados.clear();
    EXPECT_FALSE(t->grava());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema")));
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->dbeNome->text(), QStringLiteral("ANA MARIA"));
    exec(c, QStringLiteral("DROP TRIGGER ZK_TESTE_EMP"));
    EXPECT_TRUE(t->grava());
    EXPECT_EQ(coluna(ana, QStringLiteral("NOME")).toString(), QStringLiteral("ANA MARIA"));
}

// The dismissed list opens the form on the row's own employee and client
// (all clients listed), with the mode and the row's mark; an inclusion
// registers a new dismissed employee of the selected client.
TEST_F(EmpregadoDemAltTela, ListaDeDemitidosEntregaLinhaModoEMarca)
{
    registraTelasEmpregados();
    const int beto = demitido(outro, "BETO", QStringLiteral("4"));
    TfrmEmpregadosCadDemitidos lista(*dm);
    lista.show();
    lista.cgProcurarTodos->setChecked(true);
    lista.mePesquisa->setText(QStringLiteral("BETO"));
    lista.bbBusca->click();
    ASSERT_EQ(lista.lista->rowCount(), 1);

    QString titulo, nome, aba;
    bool dataTravada = false;
    quandoAbrir<TfrmEmpregadoDemAlt>([&](TfrmEmpregadoDemAlt& t) {
        titulo = t.windowTitle();
        aba = t.pcModo->tabText(0);
        nome = t.dbeNome->text();
        dataTravada = t.dbeDataDemissao->isReadOnly();
        t.dbeNome->setText(QStringLiteral("BETO SOUZA"));
        t.grava();
    });
    lista.bbAlteraCad->click();
    EXPECT_EQ(titulo, QStringLiteral("Empregados Demitidos - A L T E R A Ç Ã O"));
    EXPECT_EQ(aba, QStringLiteral("Alteração"));
    EXPECT_EQ(nome, QStringLiteral("BETO"));
    EXPECT_TRUE(dataTravada); // his latest record is the dismissal record
    EXPECT_EQ(coluna(beto, QStringLiteral("NOME")).toString(), QStringLiteral("BETO SOUZA"));
    EXPECT_EQ(coluna(beto, QStringLiteral("ID_CLIENTE")).toInt(), outro.id);

    quandoAbrir<TfrmEmpregadoDemAlt>([&](TfrmEmpregadoDemAlt& t) {
        titulo = t.windowTitle();
        dataTravada = t.dbeDataDemissao->isReadOnly();
        digita(t, "dbeNome", QStringLiteral("CAIO"));
        digita(t, "dbeFuncao", QString::number(cli.funcao));
        digita(t, "dbeSetor", QString::number(cli.setor));
        digita(t, "dbeDataNascimento", QStringLiteral("01/05/1990"));
        t.dbcbSexo->setCurrentIndex(1);
        t.grava();
    });
    lista.bbIncluiDemitido->click();
    EXPECT_EQ(titulo, QStringLiteral("Empregados Demitidos - I N C L U S Ã O"));
    EXPECT_FALSE(dataTravada);
    const QVariant caio
        = value(dm->dbTolvane(), QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE NOME = 'CAIO' AND ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli.id } });
    ASSERT_TRUE(caio.isValid());
    EXPECT_EQ(coluna(caio.toInt(), QStringLiteral("DEMITIDO")).toString(), QStringLiteral("S"));
    EXPECT_FALSE(coluna(caio.toInt(), QStringLiteral("DATA_DEMISSAO")).isNull());
}

// An alteration needs a row; the columns switch with "all clients".
TEST_F(EmpregadoDemAltTela, ListaVaziaEColunasDeTodosOsClientes)
{
    TfrmEmpregadosCadDemitidos lista(*dm);
    lista.show();
    lista.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    lista.bbAlteraCad->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo vazio. Acesso a evolução da ficha médica impossível")));
    EXPECT_FALSE(lista.bbBusca->isVisible());
    lista.cgProcurarTodos->setChecked(true);
    EXPECT_TRUE(lista.bbBusca->isVisible());
    EXPECT_FALSE(lista.dbgManut->isColumnHidden(TfrmEmpregadosCadDemitidos::kColunaCliente));
    EXPECT_EQ(lista.dbgManut->columnWidth(TfrmEmpregadosCadDemitidos::kColunaNome), 187);
    EXPECT_EQ(lista.dbgManut->font().pointSize(), 8);
    lista.cgProcurarTodos->setChecked(false);
    EXPECT_TRUE(lista.dbgManut->isColumnHidden(TfrmEmpregadosCadDemitidos::kColunaCliente));
    EXPECT_EQ(lista.dbgManut->columnWidth(TfrmEmpregadosCadDemitidos::kColunaNome), 244);
    EXPECT_EQ(lista.dbgManut->font().pointSize(), 10);

    // Down in the search box goes to the grid.
    lista.mePesquisa->setText(QStringLiteral("ANA"));
    lista.busca();
    ASSERT_EQ(lista.lista->rowCount(), 1);
    lista.mePesquisa->setFocus();
    tecla(lista, "mePesquisa", Qt::Key_Down);
    EXPECT_TRUE(lista.dbgManut->hasFocus());
}

// The sector picker is opened for the employee's own client (a row of
// another client than the selected one), which stays selected; the chosen
// sector comes back through the key, is described and saved.
TEST_F(EmpregadoDemAltTela, SeletorDeSetorDoClienteDoEmpregado)
{
    const int beto = demitido(outro, "BETO", QString());
    const int solda = zktest::makeSector(dm->dbTolvane(), outro.id, { { "DESCRICAO", "SOLDA" } });
    int clienteListado = 0;
    Telas::registra(
        Chaves::SetoresCliente,
        [&](QWidget* pai, const int& idCliente) -> QWidget* {
            auto* d = new QDialog(pai);
            clienteListado = idCliente;
            QTimer::singleShot(0, d, [d] { d->accept(); });
            return d;
        },
        [&](QWidget*) -> std::optional<int> { return solda; });
    auto t = std::make_unique<TfrmEmpregadoDemAlt>(*dm);
    ASSERT_TRUE(t->prepara(DemAlt::Modo::Alteracao, outro.id, beto, QStringLiteral("Não")));
    t->show();
    t->lkSetor->button()->click();
    EXPECT_EQ(clienteListado, outro.id);
    EXPECT_EQ(dm->cliente().id(), cli.id);
    EXPECT_EQ(t->lkSetor->code()->text(), QString::number(solda));
    EXPECT_EQ(t->lkSetor->description()->text(), QStringLiteral("SOLDA"));
    ASSERT_TRUE(t->grava());
    EXPECT_EQ(coluna(beto, QStringLiteral("CODIGO_SETOR")).toInt(), solda);
    EXPECT_EQ(coluna(beto, QStringLiteral("CODIGO_SETOR_ADMISSAO")).toInt(), solda);
}

// "Zoom": without a picture its message; with one, the zoom screen shows the
// picture of the edit, also before it is saved.
TEST_F(EmpregadoDemAltTela, ZoomDaFoto)
{
    registraTelasEmpregados();
    auto t = abre(ana);
    t->bbZoom->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor selecionar uma foto")));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    t->registro().setValue(QStringLiteral("FOTO"), png);
    bool mostrou = false;
    quandoAbrir<TfrmEmpregadosCadFotoZoom>([&](TfrmEmpregadosCadFotoZoom& z) {
        mostrou = z.FotoEmpregado->isVisible() && !z.FotoEmpregado->pixmap().isNull();
        z.accept();
    });
    t->bbZoom->click();
    EXPECT_TRUE(mostrou);
}
