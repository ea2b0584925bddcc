// The services of a contract driven offscreen: a "PCMSO" service priced per
// kind, a "COMPLEMENT" service with the standard exams, one picked from the
// catalogue and one from the client's scope, a plan with a down payment and
// instalments; an alteration keeping the stored total; the cash-book
// question before a regeneration, also for a service put back; the plan's
// instalment shown as it is typed, a down payment above the total refused,
// the single-payment question; and the contract's save continuing here.
#include "contracts/screens/ContratosServ.h"
#include "admin/ExamesPadrao.h"
#include "contracts/Contratos.h"
#include "contracts/screens/ContratoCad.h"
#include "contracts/screens/SelExamesEscopo.h"
#include "core/DMBase.h"
#include "core/GeralTextos.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include "../../pcmso/EscopoFixture.h"
#include "../ContratoFixture.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class ContratosServTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifContratos = true; });
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
        contrato = zktest::contratos::novo(db(), 1, cliente);
        for (auto [c, d, v] : { std::tuple { "H01", "HEMOGRAMA", 12.5 }, { "G01", "GLICEMIA", 8.0 },
                 { "A01", "AUDIOMETRIA", 30.0 }, { "E01", "ELETROCARDIOGRAMA", 40.0 } })
            exec(db(),
                "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, VALOR) "
                "VALUES (1, 'COMPLEMENT', :C, '.', :D, :V)",
                { { "C", c }, { "D", d }, { "V", v } });
    }
    void TearDown() override
    {
        Telas::limpa();
        TelaTest::TearDown();
    }
    void codigo(TfrmContratosServ& t, const QString& c)
    {
        auto* e = acha<QLineEdit>(t, "dbeServico");
        e->setFocus();
        e->setText(c);
        emit e->editingFinished();
    }
    static QString itens(TfrmContratosServ& t)
    {
        auto* g = acha<QTableWidget>(t, "dbgItens");
        QStringList s;
        for (int r = 0; r < g->rowCount(); ++r)
            s << g->item(r, 0)->text() + u'=' + g->item(r, 2)->text();
        return s.join(u' ');
    }
    QString texto(const char* sql) { return value(db(), QString::fromLatin1(sql), { { "K", contrato } }).toString(); }
    // A picker double: a dialog that closes as soon as it runs.
    static QDialog* fechaSozinho(QWidget* pai)
    {
        auto* d = new QDialog(pai);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    }
    int cliente = 0, contrato = 0;
};

} // namespace

TEST_F(ContratosServTela, PCMSOEComplementarComPlanoEItensDoEscopo)
{
    ExamesPadrao::inclui(db(), 1, "H01");
    ExamesPadrao::inclui(db(), 1, "G01");
    const auto ano = zktest::escopo::anoBase(db(), cliente, 2026);
    const int g1 = zktest::escopo::grupo(db(), ano, zktest::makeSector(db(), cliente), "G1", {});
    const int g2 = zktest::escopo::grupo(db(), ano, zktest::makeSector(db(), cliente), "G2", {});
    for (int g : { g1, g2 })
        zktest::escopo::exame(db(), g, "E01", "SNNNN", 0, 12);
    zktest::escopo::exame(db(), g2, "G01", "SNNNN", 0, 12);

    TfrmContratosServ t(*dm, contrato);
    t.show();
    EXPECT_EQ(acha<QLabel>(t, "lContrato")->text(), Geral::StrZero(contrato, 4));
    EXPECT_EQ(acha<QLabel>(t, "lCliente")->text(), QStringLiteral("%1 - ALFA LTDA").arg(cliente));
    EXPECT_EQ(value(db(),
                  "SELECT COUNT(*) FROM SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO IN "
                  "('AVA', 'ATE', 'HOM', 'PNE', 'ASS', 'APR')")
                  .toInt(),
        6);

    // "PCMSO": the kinds with the catalogue's prices, one retyped; paid at once with no total.
    clica(t, "bbInclui");
    codigo(t, "PCMSO");
    EXPECT_EQ(itens(t), "ADM=0,00 AVA=0,00 DEM=0,00 ESP=0,00 MUD=0,00 PER=0,00 RET=0,00");
    EXPECT_FALSE(acha<QPushButton>(t, "bbIncluiItem")->isVisibleTo(&t));
    acha<QTableWidget>(t, "dbgItens")->item(0, 2)->setText("55,00");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto("SELECT LIST(CODIGO || '=' || VALOR) FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K "
                    "AND ID_SERVICO = 'PCMSO' AND VALOR > 0"),
        "ADM=55.00");

    // "COMPLEMENT": the standard exams, one from the catalogue (twice: refused), the scope's.
    QString escolhido = "A01";
    Telas::registra(
        Chaves::TiposExames, [](QWidget* pai, const Telas::Nada&) -> QWidget* { return fechaSozinho(pai); },
        [&](QWidget*) -> std::optional<QString> { return escolhido; });
    clica(t, "bbInclui");
    codigo(t, "COMPLEMENT");
    EXPECT_EQ(itens(t), "G01=8,00 H01=12,50");
    clica(t, "bbIncluiItem");
    EXPECT_EQ(itens(t), "A01=30,00 G01=8,00 H01=12,50");
    clica(t, "bbIncluiItem");
    EXPECT_TRUE(dialogos->mostrou("Exame já lançado"));
    // Closed without confirming: nothing added; confirmed: the marked exam, listed once.
    quandoAbrir<TfrmSelExamesEscopo>([](TfrmSelExamesEscopo& d) {
        d.marcaTodos(true);
        d.reject();
    });
    clica(t, "bbIncluiEscopo");
    EXPECT_EQ(itens(t), "A01=30,00 G01=8,00 H01=12,50");
    int listados = 0;
    quandoAbrir<TfrmSelExamesEscopo>([&](TfrmSelExamesEscopo& d) {
        listados = d.findChild<QTableWidget*>("dbgExames")->rowCount();
        d.marcaTodos(true);
        d.accept();
    });
    clica(t, "bbIncluiEscopo");
    EXPECT_EQ(listados, 2); // E01 of two groups once, G01
    EXPECT_EQ(itens(t), "A01=30,00 E01=40,00 G01=8,00 H01=12,50");

    // 1000 with 100 down and three instalments from 10/02.
    digita(t, "dbeVlrTotal", "1000,00");
    acha<QCheckBox>(t, "cbEntrada")->click();
    EXPECT_FALSE(acha<QCheckBox>(t, "cbAvista")->isChecked());
    digita(t, "dbeVlrEntrada", "100,00");
    digita(t, "dbeDataEntrada", "05012026");
    digita(t, "dbeQtdParc", "3");
    digita(t, "dbeDataPrimeira", "10022026");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto("SELECT LIST(CODIGO || '=' || VALOR, ' ') FROM (SELECT CODIGO, VALOR FROM CONTRATOS_SERV_ITENS "
                    "WHERE ID_CONTRATO = :K AND ID_SERVICO = 'COMPLEMENT' ORDER BY CODIGO)"),
        "A01=30.00 E01=40.00 G01=8.00 H01=12.50");
    EXPECT_EQ(texto("SELECT LIST(CAST(DATA_VENCIMENTO AS DATE) || '=' || VALOR, ' ') FROM (SELECT DATA_VENCIMENTO, "
                    "VALOR FROM RECEBER WHERE CODIGO_CONTRATO = :K ORDER BY DATA_VENCIMENTO)"),
        "2026-01-05=100.00 2026-02-10=300.00 2026-03-10=300.00 2026-04-10=300.00");
    EXPECT_EQ(texto("SELECT CAST(VLR_TOTAL AS VARCHAR(20)) FROM CONTRATO WHERE ID_CONTRATO = :K"), "1000.00");
    EXPECT_EQ(acha<QLabel>(t, "lVlrTotal")->text(), "1.000,00");
}

TEST_F(ContratosServTela, AlteracaoMantemOTotalEPerguntaAntesDeApagarOCaixa)
{
    TfrmContratosServ t(*dm, contrato);
    t.show();
    clica(t, "bbInclui");
    codigo(t, "HOM");
    digita(t, "dbeVlrTotal", "100,00");
    acha<QCheckBox>(t, "cbAvista")->click();
    digita(t, "dbeQtdParc", "2");
    digita(t, "dbeDataPrimeira", "10022026");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    const char* receber = "SELECT COUNT(*) FROM RECEBER WHERE CODIGO_CONTRATO = :K AND CODIGO_SERVICO = 'HOM'";
    EXPECT_EQ(texto(receber), "2");

    // Altered and saved without retyping the total: it stays, and so do the receivables.
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    digita(t, "dbeValorFixo", "15,00");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(
        texto("SELECT CAST(VLR_TOTAL AS VARCHAR(20)) FROM CONTRATO_SERVICOS WHERE CODIGO_CONTRATO = :K"), "100.00");
    EXPECT_EQ(texto(receber), "2");

    // A settled cash-book row: the save asks first; "Não" keeps everything.
    exec(db(),
        "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, CODIGO_SERVICO) "
        "VALUES (1, (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM MOVIMENTACAO), 1, :K, 'HOM')",
        { { "K", contrato } });
    const char* caixa = "SELECT COUNT(*) FROM MOVIMENTACAO WHERE CODIGO_CONTRATO = :K";
    clica(t, "bbAltera");
    digita(t, "dbeQtdParc", "4");
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(Receber::perguntaMovimentos(1))) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(caixa), "1");
    EXPECT_EQ(texto(receber), "2");
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(caixa), "0");
    EXPECT_EQ(texto(receber), "4");

    // The delete: the service, its receivables and the contract's total.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM CONTRATO_SERVICOS WHERE CODIGO_CONTRATO = :K"), "0");
    EXPECT_EQ(texto(receber), "0");
    EXPECT_EQ(texto("SELECT CAST(VLR_TOTAL AS VARCHAR(20)) FROM CONTRATO WHERE ID_CONTRATO = :K"), "0.00");
}

TEST_F(ContratosServTela, GravaDoContratoSegueParaOsServicos)
{
    int aberto = 0;
    Telas::registra(Chaves::ContratosServ, [&](QWidget* pai, const int& id) -> QWidget* {
        aberto = id;
        return fechaSozinho(pai);
    });
    const int b = zktest::makeClient(db());
    TfrmContratoCad t(*dm);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao); // the services question at show
    t.show();
    clica(t, "bbInclui");
    auto* c = acha<QLineEdit>(t, "dbeCliente");
    c->setFocus();
    c->setText(QString::number(b));
    emit c->editingFinished();
    digita(t, "dbeDataInicio", "01012026");
    digita(t, "dbeDataFim", "31122026");
    digita(t, "dbeDiaVencimento", "10");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(
        aberto, value(db(), "SELECT ID_CONTRATO FROM CONTRATO WHERE CODIGO_CLIENTE = :C", { { "C", b } }).toInt());
    EXPECT_GT(aberto, 0);
}

TEST_F(ContratosServTela, PlanoMostraAParcelaERecusaEntradaAcimaDoTotal)
{
    TfrmContratosServ t(*dm, contrato);
    t.show();
    QApplication::setActiveWindow(&t);
    clica(t, "bbInclui");
    codigo(t, "HOM");
    acha<QCheckBox>(t, "cbEntrada")->click();
    const auto deixa = [&](const char* campo, const QString& texto) {
        digita(t, campo, texto);
        emit acha<QLineEdit>(t, campo)->editingFinished();
    };
    deixa("dbeVlrTotal", "1000,00");
    deixa("dbeVlrEntrada", "100,00");
    deixa("dbeQtdParc", "3");
    // The instalment as soon as the plan says it, before any save.
    EXPECT_EQ(acha<QLabel>(t, "lVlrParcela")->text(), "300,00");
    // Tab from the plan's last field stays in the form.
    auto* primeira = acha<QLineEdit>(t, "dbeDataPrimeira");
    primeira->setFocus();
    QTest::keyClick(primeira, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget() == acha<QTableWidget>(t, "dbgItens")
        || QApplication::focusWidget() == acha<QPushButton>(t, "bbGrava"))
        << QApplication::focusWidget()->objectName().toStdString();

    // A down payment above the total: refused on its field, nothing written.
    deixa("dbeVlrEntrada", "1.500,00");
    digita(t, "dbeDataEntrada", "05012026");
    digita(t, "dbeDataPrimeira", "10022026");
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou("O Valor da Entrada não pode ser maior que o Valor Total do serviço."))
        << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), acha<QLineEdit>(t, "dbeVlrEntrada"));
    const char* receber = "SELECT LIST(VALOR, ' ') FROM (SELECT VALOR FROM RECEBER WHERE CODIGO_CONTRATO = :K "
                          "ORDER BY DATA_VENCIMENTO)";
    EXPECT_EQ(texto(receber), "");
    // Equal to the total: instalments of 0.
    deixa("dbeVlrEntrada", "1.000,00");
    EXPECT_EQ(acha<QLabel>(t, "lVlrParcela")->text(), "0,00");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(receber), "1000.00 0.00 0.00 0.00");
    // The list's "Valor" (per medical record) reads 0,00 when none was typed.
    EXPECT_EQ(t.lista().data(t.lista().index(0, 2)).toString(), "0,00");
}

TEST_F(ContratosServTela, AVistaSemDataPerguntaComNaoPadraoEServicoDeVoltaPerguntaPeloCaixa)
{
    dm->Data_Atual = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    TfrmContratosServ t(*dm, contrato);
    t.show();
    clica(t, "bbInclui");
    codigo(t, "HOM");
    digita(t, "dbeVlrTotal", "80,00");
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    const zktest::DialogoMostrado q = dialogos->mostrados.back();
    EXPECT_TRUE(q.texto.startsWith("A forma de pagamento deste serviço é À VISTA.")) << q.texto.toStdString();
    EXPECT_EQ(q.titulo, "Atenção");
    EXPECT_EQ(q.icone, Dialogos::Icone::Informacao);
    EXPECT_EQ(q.padrao, Dialogos::Botao::Nao); // Enter does not confirm a receivable due today
    EXPECT_EQ(texto("SELECT COUNT(*) FROM CONTRATO_SERVICOS WHERE CODIGO_CONTRATO = :K"), "0");
    clica(t, "bbGrava"); // "Sim"
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();

    // Deleted, its cash-book row stays; put back, the save asks as an alteration does.
    exec(db(),
        "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, CODIGO_SERVICO) "
        "VALUES (1, (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM MOVIMENTACAO), 1, :K, 'HOM')",
        { { "K", contrato } });
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    const char* caixa = "SELECT COUNT(*) FROM MOVIMENTACAO WHERE CODIGO_CONTRATO = :K";
    EXPECT_EQ(texto(caixa), "1");
    clica(t, "bbInclui");
    codigo(t, "HOM");
    digita(t, "dbeVlrTotal", "90,00");
    digita(t, "dbeDataAvista", "10032026");
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_TRUE(dialogos->mostrou(Receber::perguntaMovimentos(1))) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(caixa), "0");
    EXPECT_EQ(
        texto("SELECT LIST(CAST(DATA_VENCIMENTO AS DATE) || '=' || VALOR) FROM RECEBER WHERE CODIGO_CONTRATO = :K"),
        "2026-03-10=90.00");
}

// What another connection changes while a service is being altered: the
// price items (a readjustment) or the contract's client (a move). The save
// says so and writes nothing; "Cancela" shows what the database holds, and
// the next alteration saves over it.
TEST_F(ContratosServTela, AlteracaoRecusadaQuandoOutraMesaMudouItensOuContrato)
{
    ExamesPadrao::inclui(db(), 1, "H01");
    TfrmContratosServ t(*dm, contrato);
    t.show();
    clica(t, "bbInclui");
    codigo(t, "COMPLEMENT");
    digita(t, "dbeVlrTotal", "200,00");
    acha<QCheckBox>(t, "cbAvista")->click();
    digita(t, "dbeQtdParc", "2");
    digita(t, "dbeDataPrimeira", "10022026");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    const char* h01
        = "SELECT CAST(VALOR AS VARCHAR(20)) FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K AND CODIGO = 'H01'";

    // The screen's own save is not another desk's change.
    clica(t, "bbAltera");
    acha<QTableWidget>(t, "dbgItens")->item(0, 2)->setText("20,00");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(h01), "20.00");

    const QString conflito = QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.");
    clica(t, "bbAltera");
    acha<QTableWidget>(t, "dbgItens")->item(0, 2)->setText("25,00");
    exec(db(), "UPDATE CONTRATOS_SERV_ITENS SET VALOR = 22 WHERE ID_CONTRATO = :K AND CODIGO = 'H01'",
        { { "K", contrato } });
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(conflito)) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(h01), "22.00");
    clica(t, "bbCancela");
    EXPECT_EQ(itens(t), "H01=22,00");

    // The contract moved to another client meanwhile: its receivables are
    // not written for the former one.
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA LTDA" } });
    clica(t, "bbAltera");
    const QVariantMap chave { { "ID_EMPRESA", 1 }, { "ID_CONTRATO", contrato } };
    const QVariantMap carregado = zk::data::loadRow(db(), QStringLiteral("CONTRATO"), chave);
    QVariantMap movido = carregado;
    movido.insert("CODIGO_CLIENTE", outro);
    Contratos::grava(db(), 1, movido, false, contrato, carregado);
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(conflito)) << dialogos->textos().join("|").toStdString();
    clica(t, "bbCancela");
    EXPECT_EQ(acha<QLabel>(t, "lCliente")->text(), QStringLiteral("%1 - BETA LTDA").arg(outro));
    clica(t, "bbAltera");
    acha<QTableWidget>(t, "dbgItens")->item(0, 2)->setText("25,00");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(texto(h01), "25.00");
}
