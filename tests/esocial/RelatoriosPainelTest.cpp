// The event panel's printed lists against a real database: the answers of
// the ticked events with the duplicate message, the contract's eSocial
// prices per page and the invoice rows, and golden dumps of the protocol
// list and the invoice.

#include "esocial/RelatoriosPainel.h"
#include "esocial/screens/eSocialPainelRelatorios.h"

#include "CenarioESocial.h"
#include "platform/data/Sql.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlField>

#include <gtest/gtest.h>

using eSocial::Evento;

namespace {

// Both report builders receive this fixed moment instead of the clock, so their dumps come out the
// same on every run and can be compared with stored text.
const QDateTime kAgora(QDate(2026, 4, 2), QTime(10, 30));

// Each test starts from the client and employee of the scenario, writes event rows through
// evento() and reads them back through the panel's own queries. GoogleTest builds a new fixture
// object per test, so the id counter starts over each time.
class RelatoriosPainelTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the scenario on the next line is built on db().
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }
    // Inserts one event row of any kind and returns its key. The map is taken by value, so the
    // caller's copy is untouched. QVariantMap::insert replaces an existing key, so the columns set
    // here win over the same names in campos. Rows are ticked unless selecao says otherwise.
    int evento(Evento e, const QString& nome, QVariantMap campos, int selecao = 1)
    {
        // One counter serves every event kind: the first row gets 1, and a later row of another
        // kind carries on from there.
        const int id = ++proximo;
        // The key column depends on the event kind, just as the table does, so both are looked up
        // from e.
        campos.insert(eSocial::chaveEvento(e), id);
        campos.insert(QStringLiteral("ID_CLIENTE"), s.cliente);
        campos.insert(QStringLiteral("ID_EMPREGADO"), s.empregado);
        campos.insert(QStringLiteral("NOME_EMPREGADO"), nome);
        campos.insert(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME LTDA"));
        campos.insert(QStringLiteral("SELECAO"), selecao);
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), campos);
        return id;
    }
    // The caller picks the contract id because the price test depends on which id is lower. The
    // last three arguments are the generation price, the general sending price and the S-2221
    // sending price, in that order.
    void contrato(int id, int cliente, double gerar, double enviar, double enviar2221)
    {
        zk::data::Sql::exec(db(),
            QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_GERAR_XML, "
                           "ESOCIAL_VLR_ENVIAR_XML, ESOCIAL_VLR_ENVIAR_2221) VALUES (1, :K, :C, :G, :E, :T)"),
            { { QStringLiteral("K"), id }, { QStringLiteral("C"), cliente }, { QStringLiteral("G"), gerar },
                { QStringLiteral("E"), enviar }, { QStringLiteral("T"), enviar2221 } });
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
        // No receipt number or date is given, as the event was rejected. The word DUPLICIDADE
        // occurs only inside the returned XML, so a list that shows the duplicate message must
        // have read it there and not in MENSAGERIA_MENSAGEM.
        QVariantMap rejeitado { { QStringLiteral("MENSAGERIA_NR_EVENTO"),
                                    QStringLiteral("ID1123456780000002026031109050000002") },
            { QStringLiteral("MENSAGERIA_COD_STATUS"), QStringLiteral("401") },
            { QStringLiteral("MENSAGERIA_MENSAGEM"), QStringLiteral("Lote processado com erros.") },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("REJEITADO") },
            { QStringLiteral("MENSAGERIA_XML_RETORNO"),
                QStringLiteral("<retorno><descricao>Foi localizado no sistema um evento em "
                               "DUPLICIDADE.</descricao></retorno>") } };
        // A braced list is evaluated left to right, so CARLA always gets the lower id. That puts
        // id order and name order at odds, which lets a test tell a sort by name from plain key
        // order.
        return { evento(e, QStringLiteral("CARLA"), autorizado), evento(e, QStringLiteral("ANA"), rejeitado) };
    }
    zktest::CenarioESocial s;
    // Last id handed out; evento() raises it before use.
    int proximo = 0;
};

TEST_F(RelatoriosPainelTest, TheAnswersListMapsTheDuplicateMessageAndSortsByEmployee)
{
    // The three kinds share one database and one counter, so the ids run 1 and 2, then 3 and 4,
    // then 5 and 6.
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const auto ids = respondidos(e);
        const auto l = eSocial::historicoProtocolos(db(), e, ids);
        // This stops the test when the size is wrong, since the lines below index both elements.
        ASSERT_EQ(l.size(), 2u);
        // ANA was inserted second and her id is passed second, so finding her first shows the sort
        // by name.
        EXPECT_EQ(l[0].NomeEmpregado, QStringLiteral("ANA"));
        // The stored message was "Lote processado com erros."; the list replaces it because of the
        // returned XML. CARLA's row below has no such XML and keeps its own message.
        EXPECT_EQ(l[0].MENSAGERIA_MENSAGEM, QStringLiteral("EVENTO EM DUPLICIDADE"));
        EXPECT_EQ(l[0].TipoEvento, eSocial::nomeEvento(e));
        EXPECT_EQ(l[1].MENSAGERIA_MENSAGEM, QStringLiteral("Sucesso."));
        EXPECT_EQ(l[1].MENSAGERIA_DATA_HORA_RECIBO, QDateTime(QDate(2026, 3, 11), QTime(9, 5)));
    }
}

// Only ticked rows count, on every page.
TEST_F(RelatoriosPainelTest, TheTickedRowsAreTheOnesListed)
{
    // The ticked row gets id 1 and the unticked one id 2, which is why marcado + 1 further down
    // names row B.
    const int marcado = evento(Evento::S2220, QStringLiteral("A"), {}, 1);
    evento(Evento::S2220, QStringLiteral("B"), {}, 0);
    // Builds grid rows in memory, numbered from 1 in the order of the ticks: { 1, 0, 1 } gives ids
    // 1, 2 and 3 with 1 and 3 ticked. They are unrelated to the rows in the database.
    const auto lista = [&](std::initializer_list<int> selecoes) {
        std::vector<QSqlRecord> r;
        int id = 0;
        for (int sel : selecoes) {
            QSqlRecord rec;
            rec.append(QSqlField(QStringLiteral("ID_EVENTO"), QMetaType(QMetaType::Int)));
            rec.append(QSqlField(QStringLiteral("SELECAO"), QMetaType(QMetaType::Int)));
            // Values are set by position, so these indexes must follow the order of the two
            // appends above.
            rec.setValue(0, ++id);
            rec.setValue(1, sel);
            r.push_back(rec);
        }
        return r;
    };
    EXPECT_EQ(eSocial::checaSelecaoListagem(Evento::S2220, lista({ 0, 0 })),
        QStringLiteral("Favor selecionar pelo menos um evento para a listagem."));
    // An empty string means the listing may go ahead; one ticked row among several is enough.
    EXPECT_TRUE(eSocial::checaSelecaoListagem(Evento::S2220, lista({ 0, 1 })).isEmpty());
    EXPECT_EQ(eSocial::marcados(Evento::S2220, lista({ 1, 0, 1 })), (std::vector<int> { 1, 3 }));

    // The invoice rereads the tick: a row unticked meanwhile is not billed.
    const auto f = eSocial::faturaESocial(db(), Evento::S2220, { marcado, marcado + 1 }, {});
    // Both ids were passed, yet only the row with SELECAO 1 comes back.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].IdEvento, marcado);
}

TEST_F(RelatoriosPainelTest, TheInvoiceTakesTheFirstContractsPricesOfThePage)
{
    // Contract 7 is inserted before contract 3 and with other prices. The expected values are
    // those of 3, so the first contract is the one with the lowest id, not the one written first.
    contrato(7, s.cliente, 9, 9, 9);
    contrato(3, s.cliente, 1.5, 2.25, 4.75);
    struct Caso {
        Evento e;
        // A QVariant, because the S-2221 page has no generation price at all, which is not the
        // same as a price of 0.
        QVariant gerar;
        double enviar;
    };
    for (const Caso& k : { Caso { Evento::S2220, 1.5, 2.25 }, Caso { Evento::S2240, 1.5, 2.25 },
             Caso { Evento::S2221, QVariant(), 4.75 } }) {
        SCOPED_TRACE(eSocial::nomeEvento(k.e).toStdString());
        const auto p = eSocial::precosContrato(db(), s.cliente, k.e);
        EXPECT_EQ(p.gerar.isNull(), k.gerar.isNull());
        EXPECT_DOUBLE_EQ(p.gerar.toDouble(), k.gerar.toDouble());
        EXPECT_DOUBLE_EQ(p.enviar, k.enviar);
        // The event is inserted ticked, the default of evento(), as the invoice leaves out
        // unticked rows.
        const auto f = eSocial::faturaESocial(db(), k.e, { evento(k.e, QStringLiteral("X"), {}) }, p);
        ASSERT_EQ(f.size(), 1u);
        // The missing generation price must stay null on the invoice row too, and not turn into 0.
        EXPECT_EQ(f[0].VlrGerarXML.isNull(), k.e == Evento::S2221);
        EXPECT_DOUBLE_EQ(f[0].VlrEnviarXML.toDouble(), k.enviar);
        EXPECT_EQ(f[0].TipoServico, QStringLiteral("Envio do XML ao eSocial"));
    }
    // A client without contracts raises no error; both prices read as 0.
    const auto semContrato = eSocial::precosContrato(db(), s.cliente + 1000, Evento::S2220);
    EXPECT_DOUBLE_EQ(semContrato.gerar.toDouble(), 0);
    EXPECT_DOUBLE_EQ(semContrato.enviar, 0);
}

TEST_F(RelatoriosPainelTest, TheListingsPrintAsTheirReferences)
{
    const painelRelatorios::Cabecalho cab { { QStringLiteral("CLÍNICA VIDA"), QStringLiteral("RUA A, 10"),
                                                QStringLiteral("CENTRO"), QStringLiteral("01000-000 SÃO PAULO - SP"),
                                                QStringLiteral("(11) 5555-0000") },
        {} };
    // respondidos() writes the rows first and its ids go straight into the query, so the printed
    // list comes from the database and not from the maps above.
    const auto protocolos = eSocial::historicoProtocolos(db(), Evento::S2240, respondidos(Evento::S2240));
    zktest::confereReferencia(QStringLiteral("tests/esocial/golden"), QStringLiteral("ListagemProtocolos"),
        painelRelatorios::relatorioProtocolos(protocolos, cab, kAgora).dump());

    // The S-2221 page: no generation value, the toxicological sending price.
    contrato(1, s.cliente, 1.5, 2.25, 4.75);
    // The contract has to be in place before this statement, since the prices are read inside it.
    // With the values above the sending price is 4.75, not 2.25, and the generation price is null.
    const auto fatura = eSocial::faturaESocial(
        db(), Evento::S2221, respondidos(Evento::S2221), eSocial::precosContrato(db(), s.cliente, Evento::S2221));
    zktest::confereReferencia(QStringLiteral("tests/esocial/golden"), QStringLiteral("FaturaESocial"),
        painelRelatorios::relatorioFatura(fatura, cab, kAgora).dump());
}

} // namespace
