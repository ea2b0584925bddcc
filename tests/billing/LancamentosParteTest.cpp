// Separate billing entries: the checks of a header and of an item with their
// messages, an entry deleted with its items, the data a picked client fills,
// the searches, and an entry recorded here billed by the next run.
#include "billing/LancamentosParte.h"

#include "FaturamentoFixture.h"
#include "billing/ExecucaoFaturamento.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"

using namespace Faturamento;
namespace Sql = zk::data::Sql;

namespace {

// Tests start from maps that would be accepted as they stand and then spoil one column, so a
// refusal can only come from that column. Row counts are taken over whole tables and compared with
// fixed numbers, which holds only while each test begins with both entry tables empty.
class LancamentosParteTest : public zktest::FaturamentoTest {
protected:
    // A header the checks accept. The client is null by default, as in a typed-in entry. The state
    // is in lower case on purpose: a later test reads it back as "SP". There is no ID_CODIGO, so a
    // test that alters an entry has to add it.
    QVariantMap cabecalho(const QVariant& cliente = {}, const QString& nome = QStringLiteral("VISITA TECNICA"))
    {
        return { { QStringLiteral("ID_CLIENTE"), cliente }, { QStringLiteral("DATA_LANCAMENTO"), em(12) },
            { QStringLiteral("NOME"), nome }, { QStringLiteral("ESTADO"), QStringLiteral("sp") },
            { QStringLiteral("ISSQN"), 2.5 }, { QStringLiteral("RETER_IRRF"), true } };
    }
    // An item the checks accept, tied to a header saved before it by the code in lancamento. The
    // amounts are texts with a decimal comma and agree with each other: 2 x 10,50 = 21,00. The
    // item's own number is absent; gravaItemLancamento returns it.
    QVariantMap item(int lancamento, const QVariant& quant = 2, const QVariant& unit = QStringLiteral("10,50"),
        const QVariant& total = QStringLiteral("21,00"))
    {
        return { { QStringLiteral("ID_CODIGO"), lancamento }, { QStringLiteral("UN"), QStringLiteral("UN") },
            { QStringLiteral("QUANT"), quant }, { QStringLiteral("VLR_UNIT"), unit },
            { QStringLiteral("VLR_TOTAL"), total }, { QStringLiteral("DESCRICAO"), QStringLiteral("PALESTRA") } };
    }
    // The table name is joined into the SQL text, since a name cannot be a bound parameter, so
    // pass only literals. It counts the rows of all entries together.
    int conta(const char* tabela)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt();
    }
};

TEST_F(LancamentosParteTest, HeaderAndItemChecksWithTheirMessages)
{
    // One spoiled column per case. The column name serves twice: as the key to replace in the map
    // and as the field the error must report, which tells the screen where to put the user.
    struct Caso {
        const char* coluna;
        QVariant valor;
        const char* mensagem;
    };
    // A null date and a day that does not exist (31 February) get the same message, and a name of
    // blanks counts as missing.
    const Caso cabecalhos[] = {
        { "DATA_LANCAMENTO", QVariant(), "Data de Lançamento inexistente ou inválida" },
        { "DATA_LANCAMENTO", QStringLiteral("31/02/2024"), "Data de Lançamento inexistente ou inválida" },
        { "NOME", QStringLiteral("   "), "Nome/Razão Social inexistente." },
        { "ESTADO", QStringLiteral("XX"), "Estado inválido." },
    };
    for (const Caso& c : cabecalhos) {
        // A fresh header for each case, so that the value spoiled in one does not leak into the
        // next; insert replaces the value already under that key.
        QVariantMap v = cabecalho();
        v.insert(QString::fromLatin1(c.coluna), c.valor);
        try {
            // The third argument is true for a new entry and false for an alteration, which also
            // passes the row as it was loaded.
            gravaLancamento(db(), v, true);
            ADD_FAILURE() << c.mensagem;
        } catch (const zk::ValidationError& e) {
            // toStdString gives UTF-8, so the accented literals match only if the source is
            // compiled as UTF-8.
            EXPECT_EQ(e.message().toStdString(), c.mensagem);
            EXPECT_EQ(e.field().toStdString(), c.coluna);
        }
    }
    // A refused header leaves no row behind.
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 0);

    // The items need a stored header to belong to, so a good one is saved before their cases run.
    const int l = gravaLancamento(db(), cabecalho(), true);
    // The numbers come both as numbers and as text: -1 and "dois" fail alike, and "-0,01" shows
    // that even one cent below zero is refused.
    const Caso itens[] = {
        { "QUANT", -1, "Quantidade inexistente ou inválida." },
        { "QUANT", QStringLiteral("dois"), "Quantidade inexistente ou inválida." },
        { "UN", QStringLiteral(" "), "Unidade inexistente." },
        { "DESCRICAO", QString(), "Descricao inexistente." },
        { "VLR_UNIT", QStringLiteral("-0,01"), "Valor Unitário inexistente ou inválido." },
        { "VLR_UNIT", QStringLiteral("abc"), "Valor Unitário inexistente ou inválido." },
        { "VLR_TOTAL", -5.0, "Valor Total inexistente ou inválido." },
    };
    for (const Caso& c : itens) {
        QVariantMap v = item(l);
        v.insert(QString::fromLatin1(c.coluna), c.valor);
        try {
            gravaItemLancamento(db(), v, true);
            ADD_FAILURE() << c.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message().toStdString(), c.mensagem);
            EXPECT_EQ(e.field().toStdString(), c.coluna);
        }
    }
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 0);
    // Zero passes every number check.
    gravaItemLancamento(db(), item(l, 0, 0, 0), true);
    // Only the item of zeros is there, as the seven refused ones stored nothing.
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 1);
}

TEST_F(LancamentosParteTest, AnEntryIsDeletedWithItsItemsAndAnItemAlone)
{
    const int l = gravaLancamento(db(), cabecalho(), true);
    // A second entry with an item of its own, so that a delete reaching beyond its entry would
    // show in the counts.
    const int outro = gravaLancamento(db(), cabecalho(QVariant(), QStringLiteral("OUTRO")), true);
    const int i1 = gravaItemLancamento(db(), item(l), true);
    gravaItemLancamento(db(), item(l), true);
    gravaItemLancamento(db(), item(outro), true);

    // An item is deleted by its entry's code and its own number together. Three items were saved,
    // so two remain, and both headers stay.
    eliminaItemLancamento(db(), l, i1);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 2);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 2);
    const QVariantMap chave { { QStringLiteral("ID_CODIGO"), l } };
    // The delete takes the row as loaded, to compare it with what is stored. Loaded just now, it
    // matches, and the entry goes with its one remaining item.
    eliminaLancamento(db(), l, zk::data::loadRow(db(), QStringLiteral("FATURAMENTO_A_PARTE"), chave));
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 1);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 1); // the other entry's item stays
}

// The entry as the screen listed it, changed meanwhile by another desk or
// already deleted there: the delete is refused and removes nothing.
TEST_F(LancamentosParteTest, DeletingRefusesAnotherDesksChange)
{
    const int l = gravaLancamento(db(), cabecalho(), true);
    gravaItemLancamento(db(), item(l), true);
    const QVariantMap chave { { QStringLiteral("ID_CODIGO"), l } };
    // The row as the list showed it, taken before the change below. It must not be loaded again,
    // or the delete would find nothing to refuse.
    const QVariantMap listado = zk::data::loadRow(db(), QStringLiteral("FATURAMENTO_A_PARTE"), chave);
    QVariantMap v = cabecalho();
    v.insert(QStringLiteral("ID_CODIGO"), l);
    v.insert(QStringLiteral("CEP"), QStringLiteral("01001000"));
    // This save stands for the other desk. It passes the same loaded row and succeeds because
    // nothing has changed yet; from here on listado is out of date, since the stored CEP differs.
    gravaLancamento(db(), v, false, listado);
    try {
        eliminaLancamento(db(), l, listado);
        ADD_FAILURE() << "deleted over another desk's change";
    } catch (const zk::ConflictError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
    }
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 1);
    // The item is still there too, so a refused delete does not leave a header stripped of its
    // items.
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 1);
    // Without the row as shown nothing tells the change apart: refused too.
    EXPECT_THROW(eliminaLancamento(db(), l, {}), zk::Error);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 1);
}

TEST_F(LancamentosParteTest, AlteringStoresTheEditAndRefusesAnotherDesksChange)
{
    const int l = gravaLancamento(db(), cabecalho(), true);
    const QVariantMap chave { { QStringLiteral("ID_CODIGO"), l } };
    // The row before any edit. It is used for two saves: the first finds it current, the second
    // finds it stale.
    const QVariantMap carregado = zk::data::loadRow(db(), QStringLiteral("FATURAMENTO_A_PARTE"), chave);
    QVariantMap v = cabecalho();
    v.insert(QStringLiteral("ID_CODIGO"), l);
    v.insert(QStringLiteral("NOME"), QStringLiteral("AUDITORIA"));
    gravaLancamento(db(), v, false, carregado);
    // No WHERE is needed, since this test stores a single entry.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT NOME FROM FATURAMENTO_A_PARTE")).toString(),
        QStringLiteral("AUDITORIA"));
    // The header was given "sp"; the save stores the state in capitals.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT ESTADO FROM FATURAMENTO_A_PARTE")).toString(), QStringLiteral("SP"));
    // Saved again from the first load: the row has changed since.
    v.insert(QStringLiteral("NOME"), QStringLiteral("OUTRA"));
    // The stored name is now AUDITORIA while carregado still says VISITA TECNICA, so the save is
    // refused even though the change came from this same desk. Code that saves twice must load the
    // row again in between.
    EXPECT_THROW(gravaLancamento(db(), v, false, carregado), zk::ConflictError);
}

TEST_F(LancamentosParteTest, APickedClientFillsTheHeader)
{
    Sql::exec(
        db(), QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'MG', 'CIDADE TESTE')"));
    // The stray blanks after the address and before the district are deliberate, and the city is
    // given by its code, as the client's row holds it.
    cliente(31, QStringLiteral("ACME SA"),
        { { QStringLiteral("ENDERECO"), QStringLiteral("RUA A, 10 ") },
            { QStringLiteral("BAIRRO"), QStringLiteral(" CENTRO") }, { QStringLiteral("CIDADE"), 990001 },
            { QStringLiteral("ESTADO"), QStringLiteral("MG") }, { QStringLiteral("CEP"), QStringLiteral("30100000") },
            { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") },
            { QStringLiteral("INSC_ESTADUAL"), QStringLiteral("123") },
            { QStringLiteral("TELEFONE"), QStringLiteral("3133334444") } });
    cliente(32, QStringLiteral("SEM CIDADE"), { { QStringLiteral("ESTADO"), QStringLiteral("SP") } });
    const QVariantMap d = dadosClienteLancamento(db(), 31);
    EXPECT_EQ(d.value(QStringLiteral("ID_CLIENTE")).toInt(), 31);
    EXPECT_EQ(d.value(QStringLiteral("NOME")).toString(), QStringLiteral("ACME SA"));
    // Address and district are trimmed and joined with a hyphen into the header's single address
    // field.
    EXPECT_EQ(d.value(QStringLiteral("ENDERECO")).toString(), QStringLiteral("RUA A, 10-CENTRO"));
    // The header takes the city's name, looked up from code 990001, not the code.
    EXPECT_EQ(d.value(QStringLiteral("CIDADE")).toString(), QStringLiteral("CIDADE TESTE"));
    EXPECT_EQ(d.value(QStringLiteral("CNPJ_CPF")).toString(), QStringLiteral("11222333000181"));
    // The header's columns have other names than the client's: INSC_ESTADUAL fills INSC_EST, and
    // TELEFONE fills FONE.
    EXPECT_EQ(d.value(QStringLiteral("INSC_EST")).toString(), QStringLiteral("123"));
    EXPECT_EQ(d.value(QStringLiteral("FONE")).toString(), QStringLiteral("3133334444"));
    EXPECT_FALSE(d.contains(QStringLiteral("COND_PAGAMENTO"))); // payment terms stay as typed
    // A client without a city is still found and gives an empty city; the lookup must not drop the
    // client's row.
    EXPECT_EQ(dadosClienteLancamento(db(), 32).value(QStringLiteral("CIDADE")).toString(), QString());
    // An unknown client gives an empty map, not an error.
    EXPECT_TRUE(dadosClienteLancamento(db(), 999).isEmpty());
}

TEST_F(LancamentosParteTest, Searches)
{
    cliente(31, QStringLiteral("ACME SA"));
    QVariantMap a = cabecalho(31, QStringLiteral("JOÃO"));
    // Moved to the 20th so that the two entries differ in date as well as in name and client; the
    // other stays on the 12th.
    a.insert(QStringLiteral("DATA_LANCAMENTO"), em(20));
    gravaLancamento(db(), a, true);
    gravaLancamento(db(), cabecalho(QVariant(), QStringLiteral("ANA")), true);
    // Runs the query and joins the names in the order returned, so the expected texts check the
    // order too. The name is read by position, the fourth column, so changing the column order of
    // the search breaks this helper.
    const auto nomes = [&](const FiltroLancamento& f) {
        const ConsultaLancamento q = consultaLancamentos(f);
        QStringList r;
        for (const QSqlRecord& l : Sql::rows(db(), q.sql, q.parametros))
            r << l.value(3).toString();
        return r.join(QLatin1Char(' ')).toStdString();
    };
    // The name is found whatever the case and the accents.
    EXPECT_EQ(nomes({ PesquisaLancamento::Nome, QStringLiteral("joao") }), "JOÃO");
    // Without a text the search lists every entry, by name: ANA comes first although she was saved
    // second.
    EXPECT_EQ(nomes({ PesquisaLancamento::Nome }), "ANA JOÃO");
    // The text travels as a bound parameter, so the quote cannot close the SQL string and no name
    // matches.
    EXPECT_EQ(nomes({ PesquisaLancamento::Nome, QStringLiteral("' OR 1=1 --") }), "");
    // Equal dates select that one day, both ends included.
    EXPECT_EQ(nomes({ PesquisaLancamento::Data, {}, QDate(2024, 3, 20), QDate(2024, 3, 20) }), "JOÃO");
    EXPECT_EQ(nomes({ PesquisaLancamento::Data }), "ANA JOÃO");
    EXPECT_EQ(nomes({ PesquisaLancamento::Cliente, {}, {}, {}, 31 }), "JOÃO");
    // The period is checked by a function of its own, apart from the one that builds the query.
    EXPECT_EQ(recusaFiltroLancamento({ PesquisaLancamento::Data, {}, QDate(2024, 3, 2), QDate(2024, 3, 1) }),
        QStringLiteral("Data final inferior a data inicial."));
}

TEST_F(LancamentosParteTest, AnEntryWithThreeItemsIsBilledByTheNextRun)
{
    const int cli = cliente(31, QStringLiteral("ACME SA"));
    const int l = gravaLancamento(db(), cabecalho(cli), true);
    for (const auto& [q, u, d] : { std::tuple { 1, "100,00", "PALESTRA" }, std::tuple { 2, "25,50", "TREINAMENTO" },
             std::tuple { 3, "0,10", "CÓPIAS" } }) {
        // The total comes from totalItem, in Moeda, so that it agrees with quantity and unit
        // price: 1 x 100,00 = 100,00, 2 x 25,50 = 51,00 and 3 x 0,10 = 0,30. fromTexto's result is
        // dereferenced unchecked, so the prices in the list must be readable amounts.
        QVariantMap v
            = item(l, q, QString::fromLatin1(u), totalItem(q, *Moeda::fromTexto(QString::fromLatin1(u))).toTexto());
        // fromUtf8 here, unlike the plain ASCII amounts above: read as Latin-1, the accent in
        // CÓPIAS would be garbled.
        v.insert(QStringLiteral("DESCRICAO"), QString::fromUtf8(d));
        gravaItemLancamento(db(), v, true);
    }
    // A typed-in entry has no client: the run never bills it.
    gravaItemLancamento(db(), item(gravaLancamento(db(), cabecalho(), true)), true);
    auto o = opcoes();
    // Asks the run to include the separate entries.
    o.incluirParte = true;
    const Resultado r = roda(o);
    QStringList d;
    for (const LinhaServicoEventual& s : r.tabelas.mdServicos_e_Eventuais)
        d << s.Descricao_Servico_Parte;
    // The lines come in the order in which the items were recorded.
    EXPECT_EQ(d.join(QLatin1Char('|')), QStringLiteral("PALESTRA|TREINAMENTO|CÓPIAS"));
    // 100,00 + 51,00 + 0,30 = 151,30. With the 21,00 of the entry without a client it would be
    // 172,30.
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, reais(151.30));
}

} // namespace
