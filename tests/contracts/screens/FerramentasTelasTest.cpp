// The contract tools driven offscreen: the clone's target dialog and the
// listing's "&Clona", the readjustment's two modes with their refusals, and
// the contract listings with the limit date's refusal.
#include "contracts/Contratos.h"
#include "contracts/ServicosContrato.h"
#include "contracts/screens/ContratoCad.h"
#include "contracts/screens/ContratosClona.h"
#include "contracts/screens/ContratosReajuste.h"
#include "contracts/screens/RelContratos.h"
#include "contracts/screens/RelContratosListas.h"
#include "contracts/screens/TelasContratos.h"
#include "core/DMBase.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include "../ContratoFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using zk::data::Sql::value;

namespace {

// Each test builds its clients and contracts through these helpers in company 1, drives a screen
// offscreen, and checks either the dialogs collected in `dialogos` or the rows left in the
// database.
class FerramentasTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base goes first because the session adjusted next belongs to the `dm` it prepares.
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) {
            s.Direitos.VerifContratos = true;
            s.Direitos.Verif_ReajusteContratos = true;
        });
    }
    void TearDown() override
    {
        // Openers registered by the tests capture locals of the test body by reference, and those
        // are gone by now. They are dropped here, before the base takes down its own part.
        Telas::limpa();
        TelaTest::TearDown();
    }
    int contrato(int cliente) { return zktest::contratos::novo(db(), 1, cliente); }
    // Saves `l` as the items of contract `k` under the service COMPLEMENT, each item being code,
    // description and price. The standard services are ensured first, since the contract's service
    // is one of them.
    void itens(int k, const ServicosContrato::Itens& l)
    {
        ServicosContrato::garanteServicosPadrao(db(), 1);
        ServicosContrato::grava(db(), ServicosContrato::contrato(db(), 1, k),
            { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } }, l, true, {},
            QDate(2026, 6, 1), false);
    }
    // The price is compared as text with its two decimals, so 12 must come back as "12.00". A
    // missing item gives an empty string and cannot pass for a price of "0.00".
    QString preco(int k, const char* codigo)
    {
        return value(db(),
            "SELECT CAST(VALOR AS VARCHAR(20)) FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K AND CODIGO = :C",
            { { "K", k }, { "C", codigo } })
            .toString();
    }
    // Finds a client's row by the id shown in column 1, or returns -1. Callers must check the
    // result before using it as a row, and every row needs an item in that column.
    static int linha(QTableWidget* g, int cliente)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1)->text() == QString::number(cliente))
                return r;
        return -1;
    }
};

} // namespace

TEST_F(FerramentasTela, DialogoDaClonagemEClonaDaListagem)
{
    // Four clients cover the cases of a clone's target: the source itself, one that already has a
    // contract, a free one and an inactive one.
    const int origem = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int comContrato = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    const int livre = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA" } });
    const int inativo = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DELTA" }, { "ATIVO", "N" } });
    const int k = contrato(origem);
    contrato(comContrato);
    itens(k, { { "H01", "HEMOGRAMA", Moeda::fromDouble(12) } });

    TfrmContratosClona d(*dm, origem);
    auto* cb = acha<QComboBox>(d, "cbDestino");
    QList<int> oferecidos;
    // The ids are gathered in combo order, so a position in `oferecidos` is also the combo index
    // to select below.
    for (int i = 0; i < cb->count(); ++i)
        oferecidos << cb->itemData(i).toInt();
    EXPECT_FALSE(oferecidos.contains(origem));
    EXPECT_FALSE(oferecidos.contains(inativo));
    cb->setCurrentIndex(int(oferecidos.indexOf(comContrato)));
    // A client with a contract is offered in the list but refused on confirming, and the dialog's
    // answer stays empty.
    d.confirma();
    EXPECT_TRUE(dialogos->mostrou("Cliente destino já possui contrato"));
    EXPECT_FALSE(d.saida());
    cb->setCurrentIndex(int(oferecidos.indexOf(livre)));
    // The queued "Nao" answers the first confirmation, which leaves no result. The second
    // confirmation finds the queue empty, goes through, and the free client becomes the answer.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    d.confirma();
    EXPECT_FALSE(d.saida());
    d.confirma();
    EXPECT_EQ(d.saida().value_or(0), livre);

    // The listing's "&Clona" with the dialog answering the free client.
    Telas::registra(
        Chaves::ContratosClona,
        [](QWidget* pai, const int&) -> QWidget* {
            auto* x = new QDialog(pai);
            // The zero timer accepts the dialog once its event loop runs. Accepting it here
            // directly would come before it is executed and would not close it.
            QTimer::singleShot(0, x, &QDialog::accept);
            return x;
        },
        [&](QWidget*) -> std::optional<int> { return livre; });
    TfrmContratoCad t(*dm);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao); // the services question at show
    t.show();
    // Messages from opening the screen are dropped, so the success text can only come from the
    // click.
    dialogos->mostrados.clear();
    clica(t, "bbClona");
    EXPECT_TRUE(dialogos->mostrou("Clonagem efetuada com sucesso.")) << dialogos->textos().join("|").toStdString();
    const int novo
        = value(db(), "SELECT ID_CONTRATO FROM CONTRATO WHERE CODIGO_CLIENTE = :C", { { "C", livre } }).toInt();
    // The price proves which contract was copied: the source's was given H01 at 12, while the
    // other existing contract received no items here.
    EXPECT_EQ(preco(novo, "H01"), "12.00");
}

TEST_F(FerramentasTela, ReajustePorPorcentagemEPorValores)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int k = contrato(a);
    // One price needs rounding after the readjustment and the other is zero, which a percentage
    // must leave at zero.
    itens(k, { { "H01", "HEMOGRAMA", Moeda::fromDouble(99.99) }, { "G01", "GLICEMIA", Moeda::fromDouble(0) } });
    zk::data::Sql::exec(db(),
        "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', 'H01', "
        "'.', 'HEMOGRAMA')");

    TfrmContratosReajuste t(*dm);
    t.show();
    auto* c1 = acha<QTableWidget>(t, "dbgClientes1");
    auto* c2 = acha<QTableWidget>(t, "dbgClientes2");
    const int r = linha(c1, a);
    // Row `r` is used to reach grid items directly, so a client missing from the grid must stop
    // the test here.
    ASSERT_GE(r, 0);

    // The refusals come in order: first no client ticked, then, with one ticked, no percentage
    // typed.
    clica(t, "bbOkPercentual");
    EXPECT_TRUE(dialogos->mostrou("Você não selecionou nenhum Cliente"));
    // A tick on one page shows on the other.
    c1->item(r, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(c2->item(r, 0)->checkState(), Qt::Checked);
    clica(t, "bbOkPercentual");
    EXPECT_TRUE(dialogos->mostrou("Favor entrar com o valor do reajuste (%)"));

    digita(t, "edtPercentual", "3");
    // The callback has to be in place before the click, because the selection dialog opens and is
    // answered while the click is still being handled.
    quandoAbrir<TfrmContratosReajusteSel>([](TfrmContratosReajusteSel& d) { d.ok(); });
    clica(t, "bbOkPercentual");
    EXPECT_TRUE(dialogos->mostrou("Reajustes efetuados com sucesso.")) << dialogos->textos().join("|").toStdString();
    // 3% on 99.99 gives 102.9897, which is stored rounded as 102.99.
    EXPECT_EQ(preco(k, "H01"), "102.99");
    EXPECT_EQ(preco(k, "G01"), "0.00");

    // By values: an exam without a typed price refuses; a typed one is written.
    auto* ex = acha<QTableWidget>(t, "dbgExames");
    int h01 = -1;
    for (int i = 0; i < ex->rowCount(); ++i)
        if (ex->item(i, 1)->text() == u"H01")
            h01 = i;
    ASSERT_GE(h01, 0);
    ex->item(h01, 0)->setCheckState(Qt::Checked);
    dialogos->mostrados.clear();
    // The first ok finds no price and is refused with the dialog still usable. With H01 the one
    // exam ticked, row 0 is its row, and column 2 takes the new price with a decimal comma. The
    // closing reject ends the dialog.
    quandoAbrir<TfrmContratosReajusteSel>([](TfrmContratosReajusteSel& d) {
        d.ok();
        d.findChild<QTableWidget*>("dbgExames")->item(0, 2)->setText("80,00");
        d.ok();
        d.reject();
    });
    clica(t, "bbOkValores");
    EXPECT_TRUE(dialogos->mostrou("Existem exames sem valores ou com valores inválidos."))
        << dialogos->textos().join("|").toStdString();
    // 80.00 replaces the 102.99 left by the percentage step: the typed value is the new price, not
    // an increase over the old one.
    EXPECT_EQ(preco(k, "H01"), "80.00");
}

TEST_F(FerramentasTela, ListagensDeVencidosESemContratoNaJanelaDeRelatorio)
{
    QStringList titulos, textos;
    // The handler keeps title and text of each report in the order shown: index 0 is the expired
    // list without a limit, 1 the same list with one, 2 the clients without contract.
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        titulos << titulo;
        textos << r.dump();
    });
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA VENCIDO" } });
    contrato(a);
    TfrmRelContratosVencidos v(*dm);
    v.confirma(); // no limit: an empty list
    digita(v, "dbeDataLimite", "31122026");
    v.confirma();
    TfrmRelClientesSemContratos s(*dm);
    acha<QRadioButton>(s, "rbInativos")->setChecked(true);
    s.confirma();
    // The handler refers to local lists, so it is removed before the ASSERT, whose failure would
    // leave the test at once.
    zk::report::setPreviewHandler({});
    ASSERT_EQ(titulos.size(), 3);
    EXPECT_FALSE(textos[0].contains("ALFA VENCIDO"));
    EXPECT_TRUE(textos[1].contains("ALFA VENCIDO"));
    EXPECT_EQ(titulos[2], "Clientes Sem Contrato - INATIVOS");
    EXPECT_TRUE(textos[2].contains("FILTRO: Clientes Sem Contrato - INATIVOS"));
}

// A limit that is no date is refused by its box, with the focus on it, and
// nothing is listed: it never passes as the blank limit that lists nothing.
TEST_F(FerramentasTela, ALimitThatIsNoDateIsRefusedByItsBox)
{
    int previas = 0;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport&, const QString&) { ++previas; });
    contrato(zktest::makeClient(db()));
    // June has 30 days, 2027 is not a leap year, and the last text stops before the year. Each one
    // gets a fresh screen, so no refusal depends on the one before.
    for (const char* texto : { "31/06/2026", "29/02/2027", "3112" }) {
        SCOPED_TRACE(texto);
        TfrmRelContratosVencidos v(*dm);
        v.show();
        auto* caixa = acha<zk::grid::DateEdit>(v, "dbeDataLimite");
        caixa->setText(QString::fromLatin1(texto));
        dialogos->mostrados.clear();
        v.confirma();
        // Comparing the whole list also fails the test if a second message follows the refusal.
        EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Data Limite Inválida") });
        EXPECT_EQ(v.focusWidget(), caixa);
    }
    zk::report::setPreviewHandler({});
    // A blank limit would still have called the preview with an empty list, so a count of zero
    // tells a refusal from a blank.
    EXPECT_EQ(previas, 0);
}

TEST_F(FerramentasTela, DescritivoDoClienteEscolhidoEAberturaSemContratos)
{
    // The menu's opening refuses a company without contracts.
    registraTelasContratos();
    // Company 2 has no contracts, so the guard refuses. The session returns to company 1 before
    // the clients' contracts are created there.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.IdEmpresaSel = 2; });
    Telas::Pedido pedido { *dm };
    const Telas::Abridor abridor = Telas::abridor(QStringLiteral("TfrmRelDescritivoContratos"));
    EXPECT_TRUE(abridor.empresa);
    EXPECT_FALSE(abridor.guarda(pedido));
    EXPECT_TRUE(dialogos->mostrou("Não existem contratos cadastrados."));
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.IdEmpresaSel = 1; });

    // With equal names only the id tells the two clients apart, and the prices 11 and 22 show
    // whose contract was printed.
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
    itens(contrato(a), { { "H01", "", Moeda::fromDouble(11) } });
    itens(contrato(b), { { "H01", "", Moeda::fromDouble(22) } });
    zk::data::Sql::exec(db(),
        "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', 'H01', "
        "'.', 'HEMOGRAMA')");
    QString texto;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString&) { texto = r.dump(); });
    TfrmRelDescritivoContratos d(*dm);
    auto* cb = acha<QComboBox>(d, "cbCliente");
    cb->setCurrentIndex(cb->findData(b));
    // Choosing in the combo already moves the shared client record, before anything is confirmed.
    EXPECT_EQ(dm->cliente().id(), b);
    d.confirma();
    zk::report::setPreviewHandler({});
    EXPECT_TRUE(texto.contains("22,00")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("11,00"));
}

TEST_F(FerramentasTela, ImpressaoDoContratoLembraModeloEPeriodo)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA IMPRESSA" }, { "CNPJ_CPF", "12345678909" } });
    const int k = contrato(a);
    itens(k, { { "H01", "", Moeda::fromDouble(12) } });

    // "Im&prime" of the maintenance page prints the contract shown there.
    std::optional<int> pedido;
    Telas::registra(Chaves::RelContratos,
        [&](QWidget* pai, const int& id) -> QWidget* {
            pedido = id;
            auto* x = new QDialog(pai);
            QTimer::singleShot(0, x, &QDialog::accept);
            return x;
        },
        {});
    {
        TfrmContratoCad t(*dm);
        t.show();
        clica(t, "bbImprimeContrato");
        EXPECT_EQ(pedido.value_or(0), k);
    }

    QStringList titulos, textos;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        titulos << titulo;
        textos << r.dump();
    });
    {
        TfrmRelContratos d(*dm, k);
        EXPECT_TRUE(acha<QRadioButton>(d, "rbModelo1")->isChecked());
        EXPECT_TRUE(acha<QRadioButton>(d, "rbExames")->isChecked());
        for (const char* c : { "cbAgrupar", "cbOcultarTotal", "cbOcultarTermos" })
            EXPECT_TRUE(acha<QCheckBox>(d, c)->isChecked()) << c;
        acha<QRadioButton>(d, "rbModelo2")->setChecked(true);
        acha<QLineEdit>(d, "edPeriodo")->setText("ano de 2027");
        d.confirma();
    }
    TfrmRelContratos d(*dm, k);
    EXPECT_TRUE(acha<QRadioButton>(d, "rbModelo2")->isChecked());
    EXPECT_EQ(acha<QLineEdit>(d, "edPeriodo")->text(), "ano de 2027");
    // "&Edita" edits the chosen model's text.
    QString titulo;
    Geral::instalaEditorDeTextos([&](const Geral::PedidoEditorTextos& p) {
        titulo = p.titulo;
        return Geral::RespostaEditorTextos { QStringLiteral("SIM"), QByteArray("{\\rtf1 Texto da proposta}") };
    });
    clica(d, "bbEdita");
    Geral::instalaEditorDeTextos({});
    EXPECT_TRUE(titulo.startsWith("Texto Padrão do Contrato")) << titulo.toStdString();
    EXPECT_TRUE(
        value(db(), "SELECT PADRAO2_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO").toByteArray().contains("proposta"));
    // Model 2 is the one checked, so its column takes the text and model 1's stays null.
    EXPECT_TRUE(value(db(), "SELECT PADRAO1_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO").isNull());
    // Going back to model 1 makes the second printing differ from the first, and the setting read
    // at the end is the one left by this last confirmation.
    acha<QRadioButton>(d, "rbModelo1")->setChecked(true);
    d.confirma();
    zk::report::setPreviewHandler({});
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(titulos[0], "Impressão de Contratos");
    EXPECT_TRUE(textos[0].contains("exames ocupacionais no ano de 2027.")) << textos[0].toStdString();
    // The client's eleven digits, 12345678909, are printed with the CPF punctuation.
    EXPECT_TRUE(textos[1].contains("CPF/CNPJ: 123.456.789-09")) << textos[1].toStdString();
    EXPECT_EQ(value(db(), "SELECT TIPO_CONTRATO_ORCAMENTO FROM PARAMETROS_GERAIS").toInt(), 1);
}
