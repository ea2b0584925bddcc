// The ASO printed ahead of the exam, driven as the operator would: the
// client's or the holding's employees loaded ticked, "&Limpar Seleção",
// "Procura:", the run's refusals shown in their order, the ticked employees
// handed on, the selected client of the data module left alone; the run
// behind "&Confirma" with its confirmation, its printouts in order, the
// text-mode ASO cancelled with Esc, and the unregistered person's entry.
#include "printing/screens/RelAsoExterno.h"

#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AsoPreenchido.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/PreviewMatricial.h"
#include "printing/screens/RelAsoPreenchidoSelecao.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

class RelAsoExternoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        Sql::exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (7, 'GRUPO NORTE')"));
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" }, { "ID_HOLDING", 7 } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" }, { "ID_HOLDING", 7 } });
        zktest::makeEmployee(db(), alfa, { { "NOME", "ZECA" } });
        zktest::makeEmployee(db(), alfa, { { "NOME", "ANA" } });
        zktest::makeEmployee(db(), beta, { { "NOME", "BIA" } });
        dm->cliente().seleciona(alfa);
    }
    static QStringList nomes(const QVector<AsoExterno::Empregado>& v)
    {
        QStringList r;
        for (const auto& e : v)
            r << e.nome.trimmed();
        return r;
    }
    int alfa = 0, beta = 0;
};

TEST_F(RelAsoExternoTela, LoadsTheSelectedClientTickedAndRefusesInTheRunsOrder)
{
    TfrmRelAsoExterno tela(*dm);
    auto* lista = acha<QListWidget>(tela, "lvEmpregados");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(acha<QLabel>(tela, "lEncontrados")->text(), QStringLiteral("2 registros encontrados."));
    EXPECT_EQ(acha<QComboBox>(tela, "cbCliente")->currentText(), QStringLiteral("ALFA"));
    EXPECT_EQ(acha<QComboBox>(tela, "cbCliente")->count(), 1); // client mode: the selected client only

    // "Procura:" moves to the first name that begins with the text, case kept.
    for (const auto& [texto, linha] : { std::pair { "ZE", 1 }, std::pair { "A", 0 }, std::pair { "ze", 0 } }) {
        digita(tela, "edProcura", QString::fromLatin1(texto));
        EXPECT_EQ(lista->currentRow(), linha) << texto;
    }

    // No city: refused before the ticks are looked at.
    clica(tela, "bbLimpaSelecao");
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Favor informar a cidade.") });

    digita(tela, "edCidade", QStringLiteral("10"));
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Selecione pelo menos um empregado")));

    // "&Selecionar Todos" ticks them again; only the ticked ones go on.
    clica(tela, "bbTodos");
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);
    lista->item(0)->setCheckState(Qt::Unchecked);
    const int antes = dialogos->textos().size();
    EXPECT_EQ(nomes(tela.confirma()), QStringList { QStringLiteral("ZECA") });
    EXPECT_EQ(dialogos->textos().size(), antes);

    // The next periodic exam needs the exam date (today at opening).
    acha<QCheckBox>(tela, "ckProxPeriodico")->setChecked(true);
    EXPECT_EQ(tela.confirma().size(), 1);
    digita(tela, "deDataExame", QString());
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você selecionou calcular e imprimir o próximo periódico. \nAssim "
                                                 "sendo, é necessário preencher a Data do Exame")));
}

TEST_F(RelAsoExternoTela, HoldingModeListsEveryClientAndAHoldingWithoutClientsIsRefused)
{
    Sql::exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (8, 'GRUPO SUL')"));
    TfrmRelAsoExterno tela(*dm);
    acha<QRadioButton>(tela, "rbHolding")->setChecked(true);
    auto* holdings = acha<QComboBox>(tela, "cbHolding");
    ASSERT_EQ(holdings->count(), 2);
    EXPECT_EQ(holdings->itemText(0), QStringLiteral("GRUPO NORTE")); // by description, the first chosen
    EXPECT_EQ(acha<QLabel>(tela, "lClienteRotulo")->text(), QStringLiteral("Matriz"));
    auto* clientes = acha<QComboBox>(tela, "cbCliente");
    ASSERT_EQ(clientes->count(), 2);
    EXPECT_EQ(clientes->itemText(0), QStringLiteral("ALFA"));
    auto* lista = acha<QListWidget>(tela, "lvEmpregados");
    ASSERT_EQ(lista->count(), 3);
    digita(tela, "edCidade", QStringLiteral("10"));
    EXPECT_EQ(
        nomes(tela.confirma()), (QStringList { QStringLiteral("ANA"), QStringLiteral("BIA"), QStringLiteral("ZECA") }));

    holdings->setCurrentIndex(1);
    emit holdings->activated(1);
    EXPECT_EQ(clientes->count(), 0);
    EXPECT_EQ(lista->count(), 0);
    EXPECT_EQ(acha<QLabel>(tela, "lEncontrados")->text(), QStringLiteral("nenhum registro encontrado."));
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Holding não cadastrada ou cliente da Holding selecionada inexistente")));
    // The run never moves the client an open record editor relies on.
    EXPECT_EQ(dm->cliente().id(), alfa);
}

// The physicians: " Não Informado" first; the coordinator by the client's
// kind (its own here), the examiner list taking the physicians of kind P as well.
TEST_F(RelAsoExternoTela, PhysiciansListTheActiveOnesWithTheClientsCoordinatorChosen)
{
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR BRUNO', 'M', 0)"));
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (902, 'DR ALVES', 'M')"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (903, 'DR INATIVO', 'M', 1)"));
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (904, 'DRA PAULA', 'P')"));
    Sql::exec(db(),
        QStringLiteral(
            "UPDATE CLIENTE SET TIPO_MEDICO_COORDENADOR = 'E', ID_MEDICO_COORDENADOR = 901 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), alfa } });
    TfrmRelAsoExterno tela(*dm);
    auto* coord = acha<QComboBox>(tela, "cbMedicoCoordenador");
    auto* exam = acha<QComboBox>(tela, "cbMedicoExaminador");
    QStringList c, e;
    for (int i = 0; i < coord->count(); ++i)
        c << coord->itemText(i);
    for (int i = 0; i < exam->count(); ++i)
        e << exam->itemText(i);
    EXPECT_EQ(c, QStringList({ " Não Informado", "DR ALVES", "DR BRUNO" }));
    EXPECT_EQ(e, QStringList({ " Não Informado", "DR ALVES", "DR BRUNO", "DRA PAULA" }));
    EXPECT_EQ(coord->currentText(), QStringLiteral("DR BRUNO"));
    EXPECT_EQ(exam->currentText(), QStringLiteral(" Não Informado"));
}

// The kept screen reads its lists again at every showing: another client
// selected meanwhile is the one offered.
TEST_F(RelAsoExternoTela, EachShowingReloadsTheSelectedClient)
{
    TfrmRelAsoExterno tela(*dm);
    tela.show();
    tela.hide();
    dm->cliente().seleciona(beta);
    tela.show();
    EXPECT_EQ(acha<QComboBox>(tela, "cbCliente")->currentText(), QStringLiteral("BETA"));
    EXPECT_EQ(acha<QListWidget>(tela, "lvEmpregados")->count(), 1);
    tela.hide();
}

// The city: Right arrow in its code opens the city registry as a picker for
// the state chosen; the city picked fills the code and its name.
TEST_F(RelAsoExternoTela, RightArrowInTheCityCodeOpensThePicker)
{
    const auto cidade
        = Sql::rows(db(), QStringLiteral("SELECT FIRST 1 ID_CIDADE, NOME FROM CIDADES ORDER BY ID_CIDADE"));
    ASSERT_FALSE(cidade.empty());
    const int id = cidade.front().value(0).toInt();
    QString estadoPedido;
    Telas::registra(
        Chaves::Cidades,
        [&](QWidget* parent, const Telas::Nada&) -> QWidget* {
            estadoPedido = dm->IdEstadoPadrao;
            return new QDialog(parent);
        },
        [&](QWidget*) { return std::optional<int>(id); });
    quandoAbrir<QDialog>([](QDialog& d) { d.reject(); });
    TfrmRelAsoExterno tela(*dm);
    acha<QComboBox>(tela, "cbEstado")->setCurrentText(QStringLiteral("GO"));
    tecla(tela, "edCidade", Qt::Key_Right);
    EXPECT_EQ(estadoPedido, QStringLiteral("GO"));
    EXPECT_EQ(acha<QLineEdit>(tela, "edCidade")->text(), QString::number(id));
    EXPECT_EQ(acha<QLabel>(tela, "lCidade")->text(), cidade.front().value(1).toString().trimmed());
}

class RelAsoExternoExecucao : public RelAsoExternoTela {
protected:
    void SetUp() override
    {
        RelAsoExternoTela::SetUp();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            previstos << titulo;
            paginas << r.pageCount();
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        TfrmRelAsoExterno::aoPaginaTexto() = {};
        RelAsoExternoTela::TearDown();
    }
    // Confirms the run's confirmation when it opens, keeping its title and lines.
    void confirmaQuandoAbrir(bool aceita = true)
    {
        quandoAbrir<TfrmRelAsoExternoMens>([this, aceita](TfrmRelAsoExternoMens& m) {
            tituloConfirmacao = m.windowTitle();
            auto* l = m.findChild<QListWidget*>(QStringLiteral("lvSelecionados"));
            for (int i = 0; l && i < l->count(); ++i)
                linhasConfirmacao << l->item(i)->text();
            m.findChild<QPushButton*>(aceita ? QStringLiteral("bbConfirma") : QStringLiteral("bbCancela"))->click();
        });
    }
    QStringList previstos;
    QVector<int> paginas;
    QString tituloConfirmacao;
    QStringList linhasConfirmacao;
};

// Esc in the wait window while the second of five employees prints: two
// pages reach the printer's file and the run says it was cancelled.
TEST_F(RelAsoExternoExecucao, TextModeCancelledDuringTheSecondEmployeePrintsTwoPages)
{
    zktest::InstalacaoGuard inst;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("aso.prn"));
    inst.define(QStringLiteral("ArquivoAsoMatricial"), arquivo);
    for (const char* nome : { "CAIO", "DORA", "EVA" })
        zktest::makeEmployee(db(), alfa, { { "NOME", nome } });
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '4'"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO ASO_CONFIGURACAO (ID_CODIGO, DESCRICAO, NOME_L, NOME_C, EMPRESA_L, EMPRESA_C) "
                       "VALUES (1, 'PADRAO', 5, 3, 3, 3)"));
    TfrmRelAsoExterno tela(*dm);
    ASSERT_EQ(acha<QListWidget>(tela, "lvEmpregados")->count(), 5);
    digita(tela, "edCidade", QStringLiteral("10"));
    acha<QRadioButton>(tela, "rbAso")->setChecked(true);
    TfrmRelAsoExterno::aoPaginaTexto() = [&](int pagina) {
        if (pagina == 2)
            QTest::keyClick(tela.findChild<QProgressDialog*>(QStringLiteral("frmEspera")), Qt::Key_Escape);
    };
    confirmaQuandoAbrir();
    clica(tela, "bbConfirma");
    EXPECT_EQ(tituloConfirmacao, QStringLiteral("ASO - Confirmação"));
    ASSERT_EQ(linhasConfirmacao.size(), 5);
    EXPECT_TRUE(linhasConfirmacao.front().endsWith(QStringLiteral(" - ANA")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count('\f'), 2);
    EXPECT_TRUE(bytes.contains("ANA"));
    EXPECT_TRUE(bytes.contains("CAIO"));
    EXPECT_FALSE(bytes.contains("DORA"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Processo Cancelado...")));
    EXPECT_TRUE(previstos.isEmpty());
}

// Without a layout row the text-mode ASO says so and nothing else prints;
// with the monospace preview on, the operator sees the pages first.
TEST_F(RelAsoExternoExecucao, TextModeWithoutLayoutStopsAndThePreviewShowsThePages)
{
    zktest::InstalacaoGuard inst;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("aso.prn"));
    inst.define(QStringLiteral("ArquivoAsoMatricial"), arquivo);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '5'"));
    TfrmRelAsoExterno tela(*dm);
    digita(tela, "edCidade", QStringLiteral("10"));
    acha<QRadioButton>(tela, "rbAso")->setChecked(true);
    acha<QCheckBox>(tela, "ckListagemEmp")->setChecked(true);
    confirmaQuandoAbrir();
    clica(tela, "bbConfirma");
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Aso não configurado.\nConfigure o Aso colocando linhas e colunas para "
                                         "impressão\natravés da Página Secundário em Parâmetros do Sistema.")));
    EXPECT_EQ(dialogos->textos().size(), 1); // the listing after it is not reached
    EXPECT_FALSE(QFile::exists(arquivo));

    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO ASO_CONFIGURACAO (ID_CODIGO, DESCRICAO, NOME_L, NOME_C) VALUES (1, 'PADRAO', 2, 4)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, VISUALIZAR_O_ASO_MATRICIAL) "
                       "VALUES (9001, :E, :U, 1)"),
        { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
    dm->recarregaParametros(); // as the shell does before its next action
    acha<QCheckBox>(tela, "ckListagemEmp")->setChecked(false);
    dialogos->mostrados.clear();
    QString mostrado;
    quandoAbrir<TfrmRelAsoExternoMens>([&](TfrmRelAsoExternoMens& m) {
        quandoAbrir<TfrmPreviewMatricial>([&](TfrmPreviewMatricial& p) {
            mostrado = p.findChild<QPlainTextEdit*>(QStringLiteral("mPaginas"))->toPlainText();
            p.findChild<QPushButton*>(QStringLiteral("bbImprime"))->click();
        });
        m.accept();
    });
    clica(tela, "bbConfirma");
    const QStringList linhas = mostrado.split(QLatin1Char('\n'));
    EXPECT_EQ(dialogos->textos(), QStringList());
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas.at(0), QStringLiteral("---------- Página 1 de 2 ----------"));
    EXPECT_EQ(linhas.at(2), QStringLiteral("   ANA"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\f'), 2);
}

// The graphic run: cancelled at the confirmation nothing happens; confirmed,
// the printouts come in order and the exam-grid listing without rows says so.
TEST_F(RelAsoExternoExecucao, GraphicRunPrintsItsChoicesInOrder)
{
    TfrmRelAsoExterno tela(*dm);
    digita(tela, "edCidade", QStringLiteral("10"));
    acha<QRadioButton>(tela, "rbCabecalho")->setChecked(true);
    acha<QRadioButton>(tela, "rbAcuidadeTimbrada")->setChecked(true);
    acha<QCheckBox>(tela, "ckListagemExames")->setChecked(true);
    confirmaQuandoAbrir(false);
    clica(tela, "bbConfirma");
    EXPECT_EQ(tituloConfirmacao, QStringLiteral("Cabeçalho da Ficha Médica - Confirmação"));
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_TRUE(previstos.isEmpty());

    confirmaQuandoAbrir();
    clica(tela, "bbConfirma");
    QStringList esperado;
    for (const char* m : { "frRelatorioCabecalhoPadrao", "frAcuidade" })
        if (!ImpressaoFicha::Host::disponivel(QString::fromLatin1(m)))
            esperado << ImpressaoFicha::naoDisponivel(QString::fromLatin1(m));
    esperado << QStringLiteral("Nenhum empregado relacionado para exames complementares.");
    EXPECT_EQ(dialogos->textos(), esperado);
    if (ImpressaoFicha::Host::disponivel(QStringLiteral("frRelatorioCabecalhoPadrao"))) {
        EXPECT_EQ(previstos, QStringList { QStringLiteral("Cabeçalho Padrão") });
    }
}

// The default printout: the A4 ASO of every ticked employee, two copies
// each without the three-copy parameter, in one preview.
TEST_F(RelAsoExternoExecucao, A4RunPreviewsEveryTickedEmployee)
{
    TfrmRelAsoExterno tela(*dm);
    digita(tela, "edCidade", QStringLiteral("10"));
    acha<QListWidget>(tela, "lvEmpregados")->item(0)->setCheckState(Qt::Unchecked);
    confirmaQuandoAbrir();
    clica(tela, "bbConfirma");
    EXPECT_EQ(linhasConfirmacao.size(), 1);
    EXPECT_EQ(previstos, QStringList { QStringLiteral("Aso a4padrao") });
    EXPECT_EQ(paginas, QVector<int> { 2 });
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
}

// The unregistered person: the checks, one entry per name and exam date
// (saved again, overwritten), nothing printed unless the printout is "Aso",
// and the picker bringing an entry back into the fields.
TEST_F(RelAsoExternoExecucao, UnregisteredPersonKeepsOneEntryPerNameAndDate)
{
    TfrmRelAsoExterno tela(*dm);
    acha<QRadioButton>(tela, "rbNaoCadastrados")->setChecked(true);
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Favor entrar com o nome do empregado.") });
    digita(tela, "edEmpregado", QStringLiteral("joao avulso"));
    EXPECT_EQ(acha<QLineEdit>(tela, "edEmpregado")->text(), QStringLiteral("JOAO AVULSO"));
    digita(tela, "deDataExame", QString());
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data do exame inválida ou inexistente.")));
    digita(tela, "deDataExame", QStringLiteral("10/01/2025"));
    digita(tela, "edFuncao", QStringLiteral("SOLDADOR"));
    clica(tela, "bbConfirma");
    digita(tela, "edFuncao", QStringLiteral("PINTOR"));
    clica(tela, "bbConfirma");
    const auto linhas = AsoPreenchido::lista(db());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.front().funcao, QStringLiteral("PINTOR"));
    EXPECT_EQ(linhas.front().dataExame, QDate(2025, 1, 10));
    EXPECT_TRUE(previstos.isEmpty()); // "Aso A4 Padrao": saved, nothing printed
    EXPECT_EQ(dialogos->textos().size(), 2);

    // "&Inclui" clears the person after the question; the picker brings it back.
    clica(tela, "bbInclui");
    EXPECT_TRUE(acha<QLineEdit>(tela, "edFuncao")->text().isEmpty());
    quandoAbrir<TfrmRelAsoPreenchidoSelecao>(
        [](TfrmRelAsoPreenchidoSelecao& p) { p.findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click(); });
    clica(tela, "bbSeleciona");
    EXPECT_EQ(acha<QLineEdit>(tela, "edEmpregado")->text(), QStringLiteral("JOAO AVULSO"));
    EXPECT_EQ(acha<QLineEdit>(tela, "edFuncao")->text(), QStringLiteral("PINTOR"));

    // With "Aso" chosen the four-copy ASO and its authorisation print.
    acha<QRadioButton>(tela, "rbCadastrados")->setChecked(true);
    acha<QRadioButton>(tela, "rbAso")->setChecked(true);
    acha<QRadioButton>(tela, "rbNaoCadastrados")->setChecked(true);
    clica(tela, "bbConfirma");
    EXPECT_EQ(previstos,
        (QStringList { QStringLiteral("Aso Gráfico específico 4 vias"), QStringLiteral("Autorização para Exames") }));
    EXPECT_EQ(AsoPreenchido::lista(db()).size(), 1);
}

} // namespace
