// The event panel's printed lists against a real database: the answers of
// the ticked events with the duplicate message, the contract's eSocial
// prices per page and the invoice rows, and golden dumps of the protocol
// list and the invoice.

#include "esocial/RelatoriosPainel.h"
#include "esocial/GeraS2220.h"
#include "esocial/screens/eSocialPainelRelatorios.h"

#include "../CenarioESocial.h"
#include "platform/data/Sql.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlField>

#include <gtest/gtest.h>

using eSocial::Evento;

namespace {

// The print moment handed to each report builder. It is a constant and not the current time,
// because the dumps are compared with stored references and a moving clock would change them on
// each run.
const QDateTime kAgora(QDate(2026, 4, 2), QTime(10, 30));

// Fixture for tests that write event and contract rows straight into the tables and then call the
// panel's list functions on them. A row made by `evento` needs no generator, so a test can give it
// just the state it is about; the certificate data test is the exception and generates its event.
class RelatoriosPainelTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base class runs first, since the scenario on the next line is written through the
        // connection that `db()` returns.
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }
    // Inserts one event row into the table of kind `e` and returns its key. The map is taken by
    // value, so the caller's copy stays as it was, and the fixed columns are inserted after the
    // caller's: a value passed for `SELECAO` or `RAZAO_SOCIAL` in `campos` would be replaced here.
    int evento(Evento e, const QString& nome, QVariantMap campos, int selecao = 1)
    {
        // One counter serves the three event kinds, so a key given to an S-2220 row is not given
        // again to an S-2240 row of the same test.
        const int id = ++proximo;
        campos.insert(eSocial::chaveEvento(e), id);
        campos.insert(QStringLiteral("ID_CLIENTE"), s.cliente);
        campos.insert(QStringLiteral("ID_EMPREGADO"), s.empregado);
        campos.insert(QStringLiteral("NOME_EMPREGADO"), nome);
        campos.insert(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME LTDA"));
        campos.insert(QStringLiteral("SELECAO"), selecao);
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), campos);
        return id;
    }
    // Inserts a contract with its generation price, sending price and separate S-2221 sending
    // price. The caller picks the contract number, because the number decides which contract's
    // prices are read.
    void contrato(int id, int cliente, double gerar, double enviar, double enviar2221, int empresa = 1)
    {
        zk::data::Sql::exec(db(),
            QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_GERAR_XML, "
                           "ESOCIAL_VLR_ENVIAR_XML, ESOCIAL_VLR_ENVIAR_2221) VALUES (:EMP, :K, :C, :G, :E, :T)"),
            { { QStringLiteral("EMP"), empresa }, { QStringLiteral("K"), id }, { QStringLiteral("C"), cliente },
                { QStringLiteral("G"), gerar }, { QStringLiteral("E"), enviar }, { QStringLiteral("T"), enviar2221 } });
    }
    // The answered rows of the golden dumps.
    std::vector<int> respondidos(Evento e)
    {
        const QVariantMap autorizado { { QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"),
                                           QDateTime(QDate(2026, 3, 11), QTime(9, 5)) },
            { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("ID1123456780000002026031109050000001") },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.1.0000000000012345678") },
            { QStringLiteral("MENSAGERIA_COD_STATUS"), QStringLiteral("201") },
            { QStringLiteral("MENSAGERIA_MENSAGEM"), QStringLiteral("Sucesso.") },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") } };
        // The plain message here says just that the batch had errors; the duplicate is named in
        // the return XML alone. A list that shows the duplicate text must therefore have read the
        // XML and not this column.
        QVariantMap rejeitado { { QStringLiteral("MENSAGERIA_NR_EVENTO"),
                                    QStringLiteral("ID1123456780000002026031109050000002") },
            { QStringLiteral("MENSAGERIA_COD_STATUS"), QStringLiteral("401") },
            { QStringLiteral("MENSAGERIA_MENSAGEM"), QStringLiteral("Lote processado com erros.") },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("REJEITADO") },
            { QStringLiteral("MENSAGERIA_XML_RETORNO"),
                QStringLiteral("<retorno><descricao>Foi localizado no sistema um evento em "
                               "DUPLICIDADE.</descricao></retorno>") } };
        // A braced list is evaluated from left to right, so CARLA gets the lower key and comes
        // first in the returned ids. A result that starts with ANA thus proves a sort by name and
        // not by key or by the order asked.
        return { evento(e, QStringLiteral("CARLA"), autorizado), evento(e, QStringLiteral("ANA"), rejeitado) };
    }
    zktest::CenarioESocial s;
    // The last key handed out. GoogleTest builds a new fixture object for each test, so the first
    // event of a test has key 1.
    int proximo = 0;
};

TEST_F(RelatoriosPainelTest, TheAnswersListMapsTheDuplicateMessageAndSortsByEmployee)
{
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        // Each turn adds two rows: keys 1 and 2 for the first kind, 3 and 4 for the second, 5 and
        // 6 for the third.
        const auto ids = respondidos(e);
        const auto l = eSocial::historicoProtocolos(db(), e, ids);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].NomeEmpregado, QStringLiteral("ANA"));
        // The stored message of this row is "Lote processado com erros."; the list replaces it
        // after finding the duplicate in the return XML. The accepted row, checked below, keeps
        // its stored text.
        EXPECT_EQ(l[0].MENSAGERIA_MENSAGEM, QStringLiteral("EVENTO EM DUPLICIDADE"));
        EXPECT_EQ(l[0].TipoEvento, eSocial::nomeEvento(e));
        EXPECT_EQ(l[1].MENSAGERIA_MENSAGEM, QStringLiteral("Sucesso."));
        EXPECT_EQ(l[1].MENSAGERIA_DATA_HORA_RECIBO, QDateTime(QDate(2026, 3, 11), QTime(9, 5)));
    }
}

// Only ticked rows count, on every page.
TEST_F(RelatoriosPainelTest, TheTickedRowsAreTheOnesListed)
{
    // This row gets key 1 and the unticked one after it key 2, which is why `marcado + 1` names
    // the unticked row further down.
    const int marcado = evento(Evento::S2220, QStringLiteral("A"), {}, 1);
    evento(Evento::S2220, QStringLiteral("B"), {}, 0);
    // Builds the page's rows in memory, without the database: the tick of each row is given and
    // the keys count from 1 by position.
    const auto lista = [&](std::initializer_list<int> selecoes) {
        std::vector<QSqlRecord> r;
        int id = 0;
        for (int sel : selecoes) {
            QSqlRecord rec;
            rec.append(QSqlField(QStringLiteral("ID_EVENTO"), QMetaType(QMetaType::Int)));
            rec.append(QSqlField(QStringLiteral("SELECAO"), QMetaType(QMetaType::Int)));
            // Fields are set by index, so 0 and 1 depend on the order of the two appends above.
            rec.setValue(0, ++id);
            rec.setValue(1, sel);
            r.push_back(rec);
        }
        return r;
    };
    EXPECT_EQ(eSocial::checaSelecaoListagem(Evento::S2220, lista({ 0, 0 })),
        QStringLiteral("Favor selecionar pelo menos um evento para a listagem."));
    // An empty text means there is no objection; one ticked row among unticked ones is enough.
    EXPECT_TRUE(eSocial::checaSelecaoListagem(Evento::S2220, lista({ 0, 1 })).isEmpty());
    // The ticks 1, 0, 1 belong to keys 1, 2 and 3, so keys 1 and 3 come back, in row order.
    EXPECT_EQ(eSocial::marcados(Evento::S2220, lista({ 1, 0, 1 })), (std::vector<int> { 1, 3 }));

    // The invoice rereads the tick: a row unticked meanwhile is not billed.
    const auto f = eSocial::faturaESocial(db(), Evento::S2220, { marcado, marcado + 1 }, {});
    // Both keys are asked for, yet one row returns: the tick stored in the database decides, not
    // the list of ids the caller holds.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].IdEvento, marcado);
}

TEST_F(RelatoriosPainelTest, TheInvoiceTakesTheFirstContractsPricesOfThePage)
{
    // Contract 7 is inserted before contract 3, so taking the first one inserted would give 9. The
    // expected 1.5, 2.25 and 4.75 belong to number 3, the lowest of company 1.
    contrato(7, s.cliente, 9, 9, 9);
    contrato(3, s.cliente, 1.5, 2.25, 4.75);
    // The second own company's contract of the client, with a lower number:
    // its prices are that company's only.
    contrato(2, s.cliente, 8, 8, 8, 2);
    struct Caso {
        Evento e;
        // A `QVariant` because no generation price differs from a price of zero: the S-2221 page
        // has none and expects null.
        QVariant gerar;
        double enviar;
    };
    for (const Caso& k : { Caso { Evento::S2220, 1.5, 2.25 }, Caso { Evento::S2240, 1.5, 2.25 },
             Caso { Evento::S2221, QVariant(), 4.75 } }) {
        SCOPED_TRACE(eSocial::nomeEvento(k.e).toStdString());
        const auto p = eSocial::precosContrato(db(), 1, s.cliente, k.e);
        EXPECT_EQ(p.gerar.isNull(), k.gerar.isNull());
        // A null variant converts to 0 on both sides, so this line also holds for S-2221; the null
        // check before it is what tells null and zero apart.
        EXPECT_DOUBLE_EQ(p.gerar.toDouble(), k.gerar.toDouble());
        EXPECT_DOUBLE_EQ(p.enviar, k.enviar);
        // The prices just read are passed on to the invoice, which ties the two functions
        // together: the row must carry the page's sending price and, for S-2221, a null generation
        // value.
        const auto f = eSocial::faturaESocial(db(), k.e, { evento(k.e, QStringLiteral("X"), {}) }, p);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].VlrGerarXML.isNull(), k.e == Evento::S2221);
        EXPECT_DOUBLE_EQ(f[0].VlrEnviarXML.toDouble(), k.enviar);
        EXPECT_EQ(f[0].TipoServico, QStringLiteral("Envio do XML ao eSocial"));
    }
    // The same client seen from company 2 gets the 8s of contract 2, so the company is part of the
    // search and not the client alone.
    const auto daSegunda = eSocial::precosContrato(db(), 2, s.cliente, Evento::S2220);
    EXPECT_DOUBLE_EQ(daSegunda.gerar.toDouble(), 8);
    EXPECT_DOUBLE_EQ(daSegunda.enviar, 8);
    // A client without a contract is no error: its prices read as zero. The same holds below for
    // company 3, which has no contract with this client.
    const auto semContrato = eSocial::precosContrato(db(), 1, s.cliente + 1000, Evento::S2220);
    EXPECT_DOUBLE_EQ(semContrato.gerar.toDouble(), 0);
    EXPECT_DOUBLE_EQ(semContrato.enviar, 0);
    EXPECT_DOUBLE_EQ(eSocial::precosContrato(db(), 3, s.cliente, Evento::S2220).enviar, 0);
}

TEST_F(RelatoriosPainelTest, TheListingsPrintAsTheirReferences)
{
    const painelRelatorios::Cabecalho cab { { QStringLiteral("CLÍNICA VIDA"), QStringLiteral("RUA A, 10"),
                                                QStringLiteral("CENTRO"), QStringLiteral("01000-000 SÃO PAULO - SP"),
                                                QStringLiteral("(11) 5555-0000") },
        {} };
    // The call inserts its own two S-2240 rows, one accepted and one rejected as a duplicate, so
    // the reference covers both kinds of answer.
    const auto protocolos = eSocial::historicoProtocolos(db(), Evento::S2240, respondidos(Evento::S2240));
    // The dump is compared with the stored reference of this name. Its rows, header and print time
    // are all fixed by the test, so a difference comes from the report or the list behind it.
    zktest::confereReferencia(QStringLiteral("tests/esocial/golden"), QStringLiteral("ListagemProtocolos"),
        painelRelatorios::relatorioProtocolos(protocolos, cab, kAgora).dump());

    // The S-2221 page: no generation value, the toxicological sending price.
    contrato(1, s.cliente, 1.5, 2.25, 4.75);
    const auto fatura = eSocial::faturaESocial(
        db(), Evento::S2221, respondidos(Evento::S2221), eSocial::precosContrato(db(), 1, s.cliente, Evento::S2221));
    zktest::confereReferencia(QStringLiteral("tests/esocial/golden"), QStringLiteral("FaturaESocial"),
        painelRelatorios::relatorioFatura(fatura, cab, kAgora).dump());
}

TEST_F(RelatoriosPainelTest, PeriodoDadosAsoInItsFourForms)
{
    // Day and month differ in both dates, so swapping them would show: 2 January 2024 must print
    // as 02/01/24, with the day first and a two-digit year.
    const QDate ini(2024, 1, 2), fim(2024, 3, 5);
    struct Caso {
        QDate inicial, final;
        const char* texto;
    };
    // A default `QDate` is null and stands for an open end, which gives the four forms: both ends,
    // end alone, start alone and neither. The expected text is read as UTF-8 because of the accent
    // in "até".
    for (const Caso& k : { Caso { ini, fim, "FILTRO: Exames entre, Data Inicial: 02/01/24  Data Final: 05/03/24" },
             Caso { {}, fim, "FILTRO: Todos os exames realizados até 05/03/24" },
             Caso { ini, {}, "FILTRO: Exames realizados a partir de 02/01/24" },
             Caso { {}, {}, "FILTRO: Todos os exames realizados" } })
        EXPECT_EQ(eSocial::periodoDadosAso(k.inicial, k.final), QString::fromUtf8(k.texto));
}

// The certificates behind the ticked S-2220 events not authorised, with
// their professionals and the exams that go into events.
TEST_F(RelatoriosPainelTest, TheAsoDataListsTheCertificatesOfTickedUnauthorisedEvents)
{
    // Two exams go on the same record, but just AUD, with table code 0281, is expected among the
    // certificate's exams at the end; ACU carries the code 0000.
    zktest::makeTipoExame(db(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeTipoExame(db(), QStringLiteral("ACU"), QStringLiteral("0000"), QStringLiteral("ACUIDADE"), 1);
    zktest::makeExameFicha(db(), s.ficha, QStringLiteral("AUD"), QDate(2026, 3, 9));
    zktest::makeExameFicha(db(), s.ficha, QStringLiteral("ACU"), QDate(2026, 3, 9));
    // The event comes from the real generator, so it is linked to the record and its
    // professionals, which the certificate data needs to find them.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, s.ficha, 2));
    // Reads the rows again at each call, so every check sees the state the last `marca` wrote. The
    // columns are the key, the tick and the event status.
    const auto lista = [&] {
        return zk::data::Sql::rows(db(),
            QStringLiteral(
                "SELECT ID_EVENTO, SELECAO, MENSAGERIA_STATUS_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
    };
    // Sets tick and status on all the client's S-2220 events at once; this test has generated a
    // single one, so it acts as a switch for that event.
    const auto marca = [&](int sel, const QString& status) {
        zk::data::Sql::exec(db(),
            QStringLiteral(
                "UPDATE ES1_EVENTOS_S_2220 SET SELECAO = :S, MENSAGERIA_STATUS_EVENTO = :ST WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("S"), sel }, { QStringLiteral("ST"), status }, { QStringLiteral("C"), s.cliente } });
    };

    // Ticked but already authorised: there is nothing to export, so the check gives its message
    // and the data is empty even when asked for directly.
    marca(1, QStringLiteral("AUTORIZADO"));
    EXPECT_EQ(eSocial::checaSelecaoDadosAso(lista()),
        QStringLiteral("Favor selecionar pelo menos um evento NÃO AUTORIZADO para gerar o eSocial."));
    EXPECT_TRUE(eSocial::dadosAso(db(), s.cliente, lista()).empty());
    // The other half of the condition: not authorised, but not ticked either, is refused as well.
    marca(0, QStringLiteral("REJEITADO"));
    EXPECT_FALSE(eSocial::checaSelecaoDadosAso(lista()).isEmpty());

    // Ticked and not authorised together: the check gives no message, and the count of 1 goes into
    // the question put to the user.
    marca(1, QStringLiteral("REJEITADO"));
    EXPECT_TRUE(eSocial::checaSelecaoDadosAso(lista()).isEmpty());
    EXPECT_EQ(eSocial::perguntaDadosAso(eSocial::contaNaoAutorizados(lista())),
        QStringLiteral("Foram selecionados 1 eventos NÃO AUTORIZADOS para gerar o eSocial. Confirma ?"));
    const auto d = eSocial::dadosAso(db(), s.cliente, lista());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].ID_FICHA, s.ficha);
    EXPECT_EQ(d[0].CPF, QStringLiteral("529.982.247-25"));
    EXPECT_EQ(d[0].TIPO_EXAME_CLINICO, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(d[0].ID_MED_EXAMINADOR, s.examinador);
    EXPECT_EQ(d[0].NR_CRM_EXAMINADOR, QStringLiteral("12345"));
    EXPECT_EQ(d[0].UF_CRM_MED_COORD, QStringLiteral("SP"));
    EXPECT_TRUE(d[0].DATA_ASO.isValid());
    // Another client's export finds no record of its own.
    EXPECT_TRUE(eSocial::dadosAso(db(), s.cliente + 1000, lista()).empty());

    const auto x = eSocial::examesAso(db(), s.ficha);
    // One of the record's two exams comes back, so ACU was filtered out.
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].ID_EXAME, QStringLiteral("AUD"));
    EXPECT_EQ(x[0].DESC_EXAME, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(x[0].COD_TAB_27, QStringLiteral("0281"));
    EXPECT_EQ(x[0].DATA_EXAME_COMPL, QDate(2026, 3, 9));

    const painelRelatorios::Cabecalho cab { { QStringLiteral("CLÍNICA VIDA"), QStringLiteral("RUA A, 10"),
                                                QStringLiteral("CENTRO"), QStringLiteral("01000-000 SÃO PAULO - SP"),
                                                QStringLiteral("(11) 5555-0000") },
        {} };
    // The exams are passed as a map from record key to exam list, so the report can place each
    // list under its certificate.
    zktest::confereReferencia(QStringLiteral("tests/esocial/golden"), QStringLiteral("DadosAso"),
        painelRelatorios::relatorioDadosAso(
            d, { { s.ficha, x } }, eSocial::periodoDadosAso(QDate(2026, 3, 1), QDate(2026, 3, 31)), cab, kAgora)
            .dump());
}

} // namespace
