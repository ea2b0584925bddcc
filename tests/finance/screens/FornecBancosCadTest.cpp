/*
 * Drives the finance registers' windows by widget name, as an operator would, and then reads the
 * tables to see what was really stored. Answers and handlers are set up ahead of the click that
 * needs them, because the dialogs are met while that click is still running; the texts shown are
 * read back from dialogos afterwards. The tests cover saving a bank, the refusal to delete rows in
 * use, replacing one supplier by another, the supplier list's filter and the postcode lookup. Rows
 * come from the helpers in F or from direct SQL, so a test needs no other screen to prepare its
 * data.
 */
#include "finance/screens/BancosCad.h"
#include "finance/screens/CentroCustosCad.h"
#include "finance/screens/FornecCad.h"
#include "finance/screens/HistoricoCad.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "core/screens/Alerta.h"
#include "core/screens/CaixaImagem.h"
#include "finance/Historicos.h"
#include "finance/Pagar.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/CepTeste.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
using Dialogos::Botao;

class CadastrosFinanceiroTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the session changed below is reached through dm.
        TelaTest::SetUp();
        // The rights of the four registers opened by these tests are granted here once, so a
        // refusal seen in a test comes from the data and not from the operator's rights.
        zktest::ajustaSessao(*dm, [](Sessao& s) {
            s.Direitos.VerifBancos = true;
            s.Direitos.VerifFornecedores = true;
            s.Direitos.VerifContas = true;
            s.Direitos.VerifHistoricos = true;
        });
    }
};

// The logo is the JPEG file's bytes, unchanged; the PIX key keeps its case.
TEST_F(CadastrosFinanceiroTela, LogotipoJPEGIdaEVoltaByteAByte)
{
    const QString arquivo = QDir(tempDir()).filePath(QStringLiteral("logo.jpg"));
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(img.save(arquivo, "JPG"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The reference is the file as written, not img: JPEG is lossy, so a logo decoded and encoded
    // again could look the same and still differ in its bytes.
    const QByteArray bytes = f.readAll();

    TfrmBancosCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // Typed in lower case on purpose: the query below finds the row by its upper-case name, while
    // the PIX key typed next must come back in mixed case.
    digita(t, "dbeDescricaoBanco", QStringLiteral("banco da clinica"));
    digita(t, "dbePix", QStringLiteral("Financeiro@Clinica.com.br"));
    ASSERT_TRUE(t.logotipo()->carrega(arquivo));
    clica(t, "bbGrava");
    // Still editing would mean the save was refused; the texts of the dialogs shown are then
    // printed as the reason.
    ASSERT_FALSE(t.editando()) << dialogos->textos().join(QLatin1Char('|')).toStdString();

    const auto linhas = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT LOGOTIPO, PIX, DESCRICAO_BANCO FROM BANCOS WHERE DESCRICAO_BANCO = 'BANCO DA CLINICA'"));
    // Stops here unless exactly one row came back, since the checks below index the first one.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].value(0).toByteArray(), bytes);
    EXPECT_EQ(linhas[0].value(1).toString(), QStringLiteral("Financeiro@Clinica.com.br"));
    EXPECT_EQ(linhas[0].value(2).toString(), QStringLiteral("BANCO DA CLINICA"));
}

// One click gives three texts in a fixed order: the question, the reason for the refusal and the
// closing notice. The whole list is compared, so an extra, missing or swapped message fails the
// test.
TEST_F(CadastrosFinanceiroTela, ContaDoPagarRecusadaComAsDuasMensagensEmOrdem)
{
    // The account is inserted with the fixed number 7 so that the payable created next can name
    // it.
    zk::data::Sql::exec(
        db(), QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (1, 7, 'LUZ')"));
    F::pagar(db(), 1, { { "CONTA", 7 } });
    TfrmContasCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(0);
    // Queued before the click, because the confirmation is asked inside it.
    dialogos->respostas.enqueue(Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Confirma Eliminação de Registro?"),
            QStringLiteral("Esta Conta não pode ser eliminada,\npois existem lançamentos referentes a ela no Contas a "
                           "Pagar."),
            QStringLiteral("Eliminação não processada.") }));
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM CONTAS")), 1);
}

// A duplicate supplier in use: the delete offers the substitution, which
// moves its payables to the chosen one; a second delete then removes it.
TEST_F(CadastrosFinanceiroTela, SubstituicaoEDepoisEliminacao)
{
    // The two names differ by the final dot alone. The duplicate is created second and its name
    // also sorts second, so it is row 1 of the grid selected below.
    const int certo = F::fornecedor(db(), 1, QStringLiteral("ACME LTDA"));
    const int duplicado = F::fornecedor(db(), 1, QStringLiteral("ACME LTDA."));
    F::pagar(db(), 1, { { "CODIGO_FORNECEDOR", duplicado } });
    QStringList alertas;
    // Takes the place of the alert window and records its title. The handler refers to the local
    // list alertas, so the previous one must be put back before the test returns.
    const auto anterior = Geral::instalaApresentadorAlerta([&](const QString& titulo, const QString&, bool) {
        alertas << titulo;
        return true;
    });
    TfrmFornecCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(1);
    for (int i = 0; i < 3; ++i)
        dialogos->respostas.enqueue(Botao::Sim);
    // Registered before the click on "bbElimina", which opens this dialog and does not return
    // until it is closed.
    quandoAbrir<TfrmFornecCadSubstituicao>([&](TfrmFornecCadSubstituicao& d) {
        // Nothing was typed in the dialog yet: the other supplier is already proposed as the
        // destination.
        EXPECT_EQ(acha<QLabel>(d, "lCodigoDestino")->text(), QString::number(certo));
        clica(d, "bbOk");
    });
    clica(t, "bbElimina");
    EXPECT_EQ(alertas, QStringList { QStringLiteral("Fornecedores em outras movimentações") });
    EXPECT_EQ(F::contaLinhas(
                  db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR WHERE CODIGO_FORNECEDOR = :F"), { { "F", certo } }),
        1);
    // The substitution moves the payables but deletes nobody: both suppliers are still there,
    // which is why a second delete follows.
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM FORNECEDORES")), 2);

    t.grade()->setCurrentRow(1);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(t, "bbElimina");
    // Counted by the duplicate's number and not over the whole table, so removing the wrong
    // supplier would not pass.
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM FORNECEDORES WHERE ID_FORNEC = :F"),
                  { { "F", duplicado } }),
        0);
    Geral::instalaApresentadorAlerta(anterior);
}

// A substitution the database refuses says so and moves nothing.
TEST_F(CadastrosFinanceiroTela, SubstituicaoQueFalhaAvisaENadaMove)
{
    const int certo = F::fornecedor(db(), 1, QStringLiteral("ACME LTDA"));
    const int duplicado = F::fornecedor(db(), 1, QStringLiteral("ACME LTDA."));
    F::pagar(db(), 1, { { "CODIGO_FORNECEDOR", duplicado } });
    // The stock row gives the trigger below something to fire on. Without it the update would
    // touch no row, no error would be raised and the substitution would go through.
    F::estoqueVacina(db(), 1, duplicado);
    // The exception has to exist before the trigger that names it is created.
    zk::data::Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_ESTOQUE 'falha de teste'"));
    zk::data::Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_ESTOQUE FOR VACINAS_ESTOQUE BEFORE UPDATE AS BEGIN "
                       "EXCEPTION E_TESTE_ESTOQUE; END"));
    const auto anterior = Geral::instalaApresentadorAlerta([](const QString&, const QString&, bool) { return true; });
    TfrmFornecCad t(*dm);
    t.show();
    t.grade()->setCurrentRow(1);
    for (int i = 0; i < 3; ++i)
        dialogos->respostas.enqueue(Botao::Sim);
    quandoAbrir<TfrmFornecCadSubstituicao>([&](TfrmFornecCadSubstituicao& d) { clica(d, "bbOk"); });
    clica(t, "bbElimina");
    Geral::instalaApresentadorAlerta(anterior);
    EXPECT_TRUE(dialogos->textos().join(u'|').contains(QStringLiteral("Ocorreram erros. Tente novamente.")))
        << dialogos->textos().join(u'|').toStdString();
    // No payable names the destination after the failure, so a move of the payables cannot survive
    // an error raised by the stock.
    EXPECT_EQ(F::contaLinhas(
                  db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR WHERE CODIGO_FORNECEDOR = :F"), { { "F", certo } }),
        0);
}

// The dialog's refusals: a search that finds nothing leaves no destination.
TEST_F(CadastrosFinanceiroTela, SubstituicaoSemDestinoRecusada)
{
    const int origem = F::fornecedor(db(), 1, QStringLiteral("ACME"));
    F::fornecedor(db(), 1, QStringLiteral("BETA"));
    TfrmFornecCadSubstituicao d(*dm, origem, QStringLiteral("ACME"));
    // The failed search must clear any destination held before; otherwise "bbOk" would accept a
    // supplier the operator no longer sees.
    digita(d, "mePesquisa", QStringLiteral("inexistente"));
    clica(d, "bbOk");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar o código de destino.")));
    EXPECT_FALSE(d.destino());
    // Part of the name in lower case is enough to find BETA, and the dialog is usable again after
    // its refusal.
    digita(d, "mePesquisa", QStringLiteral("bet"));
    EXPECT_FALSE(acha<QLabel>(d, "lNomeDestino")->text().isEmpty());
}

// "Mostrar" filters the list, its typed search included, and the printed
// listing is the list as shown.
TEST_F(CadastrosFinanceiroTela, MostrarFiltraAListaEAListagem)
{
    F::fornecedor(db(), 1, QStringLiteral("ACME"));
    F::fornecedor(db(), 1, QStringLiteral("BETA"));
    const int gama = F::fornecedor(db(), 1, QStringLiteral("GAMA"));
    // A supplier of company 2, which must not turn up under any of the three choices.
    F::fornecedor(db(), 2, QStringLiteral("OUTRA EMPRESA"));
    zk::data::Sql::exec(
        db(), QStringLiteral("UPDATE FORNECEDORES SET ATIVO = 'N' WHERE ID_FORNEC = :F"), { { "F", gama } });
    TfrmFornecCad t(*dm);
    QStringList impressos;
    // Receives the listing instead of a printer and keeps the value at index 1 of each line, the
    // supplier's name. The list is emptied first because the same handler serves several prints.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) {
        impressos.clear();
        for (const auto& linha : l.linhas)
            impressos << linha.valores.value(1);
    });
    t.show();
    EXPECT_TRUE(acha<QRadioButton>(t, "rbAtivos")->isChecked());
    // The choice already set on opening comes last, so each click in the loop really changes the
    // filter: inactive, then all, then active.
    const struct {
        const char* botao;
        QStringList nomes;
    } casos[] = { { "rbInativos", { QStringLiteral("GAMA") } },
        { "rbTodos", { QStringLiteral("ACME"), QStringLiteral("BETA"), QStringLiteral("GAMA") } },
        { "rbAtivos", { QStringLiteral("ACME"), QStringLiteral("BETA") } } };
    for (const auto& c : casos) {
        acha<QRadioButton>(t, c.botao)->click();
        clica(t, "bbImprime");
        EXPECT_EQ(impressos, c.nomes) << c.botao;
        EXPECT_EQ(t.lista().rowCount(), c.nomes.size()) << c.botao;
    }
    // GAMA matches the text but is inactive, and the active filter is still on, so nothing is
    // listed.
    digita(t, "mePesquisa", QStringLiteral("GA"));
    EXPECT_EQ(t.lista().rowCount(), 0);
    // The typed text stays in force when the choice changes: of the three suppliers now allowed,
    // GAMA alone matches "GA".
    acha<QRadioButton>(t, "rbTodos")->click();
    clica(t, "bbImprime");
    EXPECT_EQ(impressos, QStringList { QStringLiteral("GAMA") });
}

// The postcode button of the address fills street, district, city and
// state from the program's postcode service while the supplier is edited.
TEST_F(CadastrosFinanceiroTela, CEPPreencheOEnderecoDoFornecedor)
{
    zktest::CepTesteGuard cep;
    TfrmFornecCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    ASSERT_TRUE(t.editando());
    digita(t, "dbeCEP", QStringLiteral("01001000"));
    clica(t, "imgCorreios");
    // One click makes one request, counted by the test's postcode service.
    EXPECT_EQ(cep->pedidos, 1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeEndereco")->text(), QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_EQ(acha<QLineEdit>(t, "dbeBairro")->text(), QStringLiteral("SÉ"));
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCidade")->text(), QStringLiteral("3830"));
    EXPECT_EQ(acha<QComboBox>(t, "dbeEstado")->currentText(), QStringLiteral("SP"));
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    // Ends the edit before the window is destroyed; the new supplier is not saved.
    t.cancela();
}

// Payables settled in full live on only in the cash book: deleting their
// history or their account would take them out of the cash book and the
// cost report, so both registers refuse while movements name the row, and
// say how many; the row and the movements stay.
TEST_F(CadastrosFinanceiroTela, HistoricoEContaDeMovimentosNaoSaoEliminados)
{
    const int conta = F::conta(db(), 1, QStringLiteral("ALUGUEL"));
    const int fornecedor = F::fornecedor(db(), 1, QStringLiteral("IMOBILIARIA SOL"));
    const int centro = F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
    const int historico
        = Historicos::grava(db(), 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
    // Creates a payable of 250,00 (25000 centavos) and settles it at once for the full amount due.
    // It is read back after saving because the settlement takes both the payable and the row as
    // loaded. With no fine or interest it adds a single movement, so the number of calls equals
    // the number of movements expected below.
    const auto quita = [&](const char* documento) {
        Pagar::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.documento = QString::fromLatin1(documento);
        t.vencimento = QDate(2027, 3, 10);
        t.valor = Moeda::fromCentavos(25000);
        const QVariantMap carregado = Pagar::carrega(db(), 1, Pagar::grava(db(), 1, t, 0, {}).first());
        t = Pagar::titulo(carregado);
        t.pagamento = t.vencimento;
        t.pago = t.devido();
        Pagar::baixa(db(), 1, t, carregado, {}, false);
    };
    const auto movimentos = [&] { return F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO")); };
    quita("NF 1");
    // With no payable left, the refusals below can come from the cash book's movements alone.
    ASSERT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR")), 0);
    ASSERT_EQ(movimentos(), 1);
    // One movement and two movements, since the messages change between singular and plural.
    const struct {
        int pagos;
        const char* historico;
        const char* conta;
    } casos[] = {
        { 1, "Este histórico não pode ser eliminado, pois existe 1 lançamento dele na Movimentação Diária",
            "Esta Conta não pode ser eliminada,\npois existe 1 lançamento referente a ela na Movimentação Diária." },
        { 2, "Este histórico não pode ser eliminado, pois existem 2 lançamentos dele na Movimentação Diária",
            "Esta Conta não pode ser eliminada,\npois existem 2 lançamentos referentes a ela na Movimentação "
            "Diária." },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.pagos);
        // The first movement was made before the loop; the second case adds one more and so
        // reaches 2.
        if (k.pagos == 2)
            quita("NF 2");
        {
            TfrmHistoricoCad t(*dm);
            t.show();
            t.grade()->setCurrentRow(0);
            // Forgets the texts of earlier windows, so that position 0 is the first one shown by
            // this delete.
            dialogos->mostrados.clear();
            dialogos->respostas.enqueue(Botao::Sim);
            clica(t, "bbElimina");
            // The history's refusal is the first text, with no question before it, whereas the
            // account's register below asks for confirmation first.
            EXPECT_EQ(dialogos->textos().value(0), QString::fromUtf8(k.historico))
                << dialogos->textos().join(u'|').toStdString();
        }
        {
            TfrmContasCad t(*dm);
            t.show();
            t.grade()->setCurrentRow(0);
            dialogos->mostrados.clear();
            dialogos->respostas.enqueue(Botao::Sim);
            clica(t, "bbElimina");
            EXPECT_EQ(dialogos->textos(),
                (QStringList { QStringLiteral("Confirma Eliminação de Registro?"), QString::fromUtf8(k.conta),
                    QStringLiteral("Eliminação não processada.") }));
        }
        // The history's refusal came before any question, so an answer may be left over. It is
        // dropped here, or it would answer a question of the next round.
        dialogos->respostas.clear();
        EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICOS")), 1);
        EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM CONTAS")), 1);
        EXPECT_EQ(movimentos(), k.pagos);
    }
}
