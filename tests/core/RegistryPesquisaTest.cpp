// The registry lists' rules: LIKE patterns with wildcards as data, the
// statements they build, button and navigation states, and the filters run
// against the delivered database (collation, escape, fixed conditions).
#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace RegistryPesquisa;
using zk::data::Sql::exec;

// padraoLike puts a backslash before each %, _ and backslash of the typed text, then appends a %
// of its own, and another one in front when the match may start anywhere. So "10%" becomes 10\%%
// where the first % is data and the last is the wildcard. The apostrophe stays as it is, because
// the pattern travels as a bound value and not inside the statement.
TEST(RegistryPesquisa, PadraoEscapaCuringas)
{
    // The expected patterns are C++ literals, so each backslash is written twice: "C:\\\\X%" is
    // the pattern C:\\X%, in which the pair stands for the single backslash of the typed C:\X.
    struct Caso {
        const char* texto;
        bool qualquer;
        const char* padrao;
    } casos[] = {
        {"AB", false, "AB%"},        {"AB", true, "%AB%"},          {"10%", false, "10\\%%"},
        {"A_B", true, "%A\\_B%"},    {"C:\\X", false, "C:\\\\X%"}, {"D'OLIVEIRA", false, "D'OLIVEIRA%"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(padraoLike(QString::fromUtf8(c.texto), c.qualquer), QString::fromUtf8(c.padrao)) << c.texto;
}

// itemPorDigitos returns its second argument when the text is made of digits and its third
// otherwise, so one search box can switch between a code item and a name item. One letter is
// enough to choose the name: "1A" gives 1.
TEST(RegistryPesquisa, TrocaPorDigitos)
{
    EXPECT_EQ(itemPorDigitos(QStringLiteral("12"), 0, 1), 0);
    EXPECT_EQ(itemPorDigitos(QStringLiteral("AB"), 0, 1), 1);
    EXPECT_EQ(itemPorDigitos(QStringLiteral("1A"), 0, 1), 1);
    EXPECT_EQ(itemPorDigitos(QStringLiteral("１２"), 0, 1), 1); // full-width digits are not a code
    // An empty text has no character that fails a digit test, so a plain loop over its characters
    // would accept it. The rule is that it does not count as digits.
    EXPECT_FALSE(soDigitos(QString()));
}

// Table and column names cannot be bound as parameters, so they end up in the statement's text and
// have to be plain names. Anything else must throw zk::Error before a statement is returned. The
// search text takes the other road, as a parameter.
TEST(RegistryPesquisa, ColunasETabelasSoDoCodigo)
{
    Lista l{QStringLiteral("CNAE"), {QStringLiteral("CODIGO")}};
    EXPECT_THROW(listaCompleta(l, {QStringLiteral("x"), QStringLiteral("CODIGO; DROP TABLE CNAE")}), zk::Error);
    // The column is valid here, so the throw can come only from the table. A blank inside the name
    // is enough to refuse it, with no semicolon needed.
    l.tabela = QStringLiteral("CNAE X");
    EXPECT_THROW(listaFiltrada(l, {QStringLiteral("x"), QStringLiteral("CODIGO")}, QStringLiteral("A"), false),
                 zk::Error);
    // The typed text must be missing from the SQL and present, already turned into a pattern,
    // under ZK_PADRAO. The quote is not doubled there, since a bound value needs no SQL quoting.
    const Consulta c = listaFiltrada({QStringLiteral("CNAE"), {QStringLiteral("CODIGO")}},
                                     {QStringLiteral("x"), QStringLiteral("DESCRICAO")}, QStringLiteral("O'BRIEN"), true);
    EXPECT_FALSE(c.sql.contains(QStringLiteral("O'BRIEN")));
    EXPECT_EQ(c.params.value(QStringLiteral("ZK_PADRAO")).toString(), QStringLiteral("%O'BRIEN%"));
    // The order's columns too: the list's leading ones and the item's own.
    Lista ordenada{QStringLiteral("CNAE"), {QStringLiteral("CODIGO")}};
    // The columns of ordemAntes go in front of the item's own in ORDER BY. They are checked as
    // plain names too, so even a direction such as DESC has no place in them.
    ordenada.ordemAntes = {QStringLiteral("CODIGO DESC; DROP TABLE CNAE")};
    EXPECT_THROW(listaCompleta(ordenada, {QStringLiteral("x"), QStringLiteral("CODIGO")}), zk::Error);
    // The leading column is made valid again so that the next throw can be caused only by the
    // item's ordem.
    ordenada.ordemAntes = {QStringLiteral("CODIGO")};
    Item porOutra{QStringLiteral("x"), QStringLiteral("DESCRICAO")};
    // ORDER BY 1 would be legal SQL, ordering by the position of a column, yet the builder accepts
    // names only.
    porOutra.ordem = QStringLiteral("1");
    EXPECT_THROW(listaFiltrada(ordenada, porOutra, QStringLiteral("A"), false), zk::Error);
    // A valid ordem takes the place of the searched column in the order: the list is filtered by
    // DESCRICAO and sorted by CODIGO. The leading CODIGO and the item's CODIGO are both written,
    // with no merging of equal names. The ordered statement and the few-rows one must end alike,
    // or the same search would change its order with the number of matches.
    porOutra.ordem = QStringLiteral("CODIGO");
    const Consulta o = listaFiltrada(ordenada, porOutra, QStringLiteral("A"), false);
    EXPECT_TRUE(o.sql.endsWith(QStringLiteral("ORDER BY CODIGO, CODIGO"))) << o.sql.toStdString();
    EXPECT_TRUE(o.sqlPoucas.endsWith(QStringLiteral("ORDER BY CODIGO, CODIGO"))) << o.sqlPoucas.toStdString();
}

// The arguments are, in order, whether a record is being edited, whether the page may be
// activated, and whether the list has rows. Including a record needs no rows, altering one does.
TEST(RegistryPesquisa, EstadoDosBotoes)
{
    const Botoes b = estadoBotoes(false, true, false);
    EXPECT_TRUE(b.inclui);
    EXPECT_FALSE(b.altera); // nothing to alter in an empty list
    EXPECT_FALSE(b.grava);
    EXPECT_TRUE(b.ativaPagina);
    // Page and rows are both available here, so only the editing state can switch the buttons off.
    // Saving and cancelling are then the only ways on, and changing page is blocked until one of
    // them is done.
    const Botoes e = estadoBotoes(true, true, true);
    EXPECT_FALSE(e.inclui || e.altera || e.elimina || e.ativaPagina);
    EXPECT_TRUE(e.grava && e.cancela);
    // Outside editing the second argument alone decides about the page, even with rows in the
    // list.
    EXPECT_FALSE(estadoBotoes(false, false, true).ativaPagina);
}

// Going to the start or back needs a row before the current one. Going forward or to the end needs
// a row after it, or rows that have not been fetched yet. At row 4 of 5 nothing follows, so both
// forward buttons are off, but with haMais set they come on again. While editing, or with a single
// complete row, all four are off.
TEST(RegistryPesquisa, Navegador)
{
    struct Caso {
        bool editando;
        int linhas, atual;
        bool haMais;
        // The four flags are in the order inicio, anterior, posterior, ultimo. A current row of -1
        // goes with the empty list.
        Navegador esperado;
    } casos[] = {
        {false, 0, -1, false, {false, false, false, false}}, {true, 5, 2, false, {false, false, false, false}},
        {false, 5, 0, false, {false, false, true, true}},    {false, 5, 4, false, {true, true, false, false}},
        {false, 5, 4, true, {true, true, true, true}},        {false, 1, 0, false, {false, false, false, false}},
    };
    for (const Caso& c : casos) {
        const Navegador n = estadoNavegador(c.editando, c.linhas, c.atual, c.haMais);
        EXPECT_EQ(n.inicio, c.esperado.inicio);
        EXPECT_EQ(n.anterior, c.esperado.anterior);
        EXPECT_EQ(n.posterior, c.esperado.posterior);
        EXPECT_EQ(n.ultimo, c.esperado.ultimo);
    }
}

// Runs the built statements on the test database. It also serves as the base of the prefix tests
// further down, so a change to busca reaches them as well.
class RegistryPesquisaDb : public zktest::DbTest {
protected:
    // Returns one column of every row found, in the statement's order. Only the ordered statement
    // is run here. Tests that care about sqlPoucas have to run it themselves. Values are trimmed,
    // so blanks at either end of a stored text cannot be checked through this method.
    QStringList busca(const Lista& l, const Item& i, const QString& texto, bool qualquer, const QString& campo)
    {
        const Consulta c = listaFiltrada(l, i, texto, qualquer);
        QStringList out;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(), c.sql, c.params))
            out << r.value(campo).toString().trimmed();
        return out;
    }
};

TEST_F(RegistryPesquisaDb, FiltrosNoBanco)
{
    {
        // The rows are committed before the first search. The six keys run from 900 to 905, and
        // the search by number further down counts on all of them beginning with 90.
        zk::data::Transaction t(db());
        int id = 900;
        for (const char* d : {"100% ALGODÃO", "100 ALGODAO", "D'OLIVEIRA", "A_B", "AXB", "C:\\PASTA"})
            exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (:I, :D)"),
                 {{QStringLiteral("I"), id++}, {QStringLiteral("D"), QString::fromUtf8(d)}});
        t.commit();
    }
    const Lista h{QStringLiteral("HOLDINGS"), {QStringLiteral("ID_HOLDING")}};
    const Item desc{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::Maiuscula};
    // With % left as a wildcard, "100%" would also bring "100 ALGODAO". Escaped, it asks for a
    // real percent sign after 100, which only one row has.
    EXPECT_EQ(busca(h, desc, QStringLiteral("100%"), false, QStringLiteral("DESCRICAO")),
              QStringList{QString::fromUtf8("100% ALGODÃO")});
    // An unescaped underscore stands for any one character and would let AXB in beside A_B.
    EXPECT_EQ(busca(h, desc, QStringLiteral("A_B"), false, QStringLiteral("DESCRICAO")), QStringList{QStringLiteral("A_B")});
    EXPECT_EQ(busca(h, desc, QStringLiteral("D'OLI"), false, QStringLiteral("DESCRICAO")),
              QStringList{QStringLiteral("D'OLIVEIRA")});
    // The escape character is itself data here. It has to be doubled in the pattern, and the match
    // has to be allowed in the middle, since the stored text begins with C:.
    EXPECT_EQ(busca(h, desc, QStringLiteral("\\PAS"), true, QStringLiteral("DESCRICAO")),
              QStringList{QStringLiteral("C:\\PASTA")});
    // Without collation clause the column's own one ignores accents too.
    EXPECT_EQ(busca(h, desc, QStringLiteral("ALGODAO"), true, QStringLiteral("DESCRICAO")).size(), 2);
    // The last member marks the column as numeric. Its key is still searched as text from the
    // start, not by equality: "90" finds 900, 901 and so on up to 905.
    const Item id{QStringLiteral("Código"), QStringLiteral("ID_HOLDING"), Comparacao::Maiuscula, true};
    EXPECT_EQ(busca(h, id, QStringLiteral("90"), false, QStringLiteral("ID_HOLDING")).size(), 6);

    // The reference catalogue: by code from the start, by description anywhere
    // and without regard to case or accents.
    const Lista cnae{QStringLiteral("CNAE"), {QStringLiteral("CODIGO")}};
    const QStringList codigos = busca(cnae, {QStringLiteral("Código"), QStringLiteral("CODIGO"), Comparacao::Simples},
                                      QStringLiteral("0111"), false, QStringLiteral("CODIGO"));
    // An empty result would let the loop below pass without checking a single code.
    ASSERT_FALSE(codigos.isEmpty());
    for (const QString& c : codigos)
        EXPECT_TRUE(c.startsWith(QStringLiteral("0111"))) << c.toStdString();
    // No comparison is given, so the item uses its default one. That default has to find the
    // capitals "CULTIVO" in descriptions written in either case.
    const QStringList cultivos = busca(cnae, {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")},
                                       QStringLiteral("CULTIVO"), true, QStringLiteral("DESCRICAO"));
    ASSERT_GT(cultivos.size(), 10);
    for (const QString& d : cultivos)
        EXPECT_TRUE(d.contains(QStringLiteral("cultivo"), Qt::CaseInsensitive)) << d.toStdString();
    // The dieresis must make no difference. Comparing the two lists directly checks both the rows
    // and their order, without tying the test to the catalogue's exact contents.
    EXPECT_EQ(busca(cnae, {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")}, QStringLiteral("AQUICULTURA"),
                    true, QStringLiteral("DESCRICAO")),
              busca(cnae, {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")}, QString::fromUtf8("AQÜICULTURA"),
                    true, QStringLiteral("DESCRICAO")));

    // Fixed conditions stay in every list.
    Lista cidades{QStringLiteral("CIDADES"), {QStringLiteral("ID_CIDADE")}, QStringLiteral("ESTADO = :ESTADO"),
                  {{QStringLiteral("ESTADO"), QStringLiteral("GO")}}};
    // The list's own condition and its :ESTADO value have to survive next to the name filter, with
    // both values travelling in the same parameter map.
    const Item nome{QStringLiteral("Nome"), QStringLiteral("NOME"), Comparacao::MaiusculaColacao};
    // The state column is read back instead of the name, so that each row found shows whether the
    // fixed condition held for it.
    const QStringList go = busca(cidades, nome, QStringLiteral("GOIAN"), true, QStringLiteral("ESTADO"));
    ASSERT_FALSE(go.isEmpty());
    EXPECT_EQ(go.count(QStringLiteral("GO")), go.size());
}

// The few-rows read must list what the ordered, paged read lists: the same
// rows in the same order, case and accents folded, on both sides of its limit.
TEST_F(RegistryPesquisaDb, PoucasOuMuitasNaOrdemDaLista)
{
    // The sizes cover a handful, exactly the limit, the first count above it, and a much longer
    // list. Each size is also written into its names, which lets one search pick out one group.
    const int casos[] = {3, kLimitePoucas, kLimitePoucas + 1, 150};
    {
        zk::data::Transaction t(db());
        // The key goes on increasing across all groups, so no two rows share one.
        int id = 1000;
        // Inserted in the order zebra, ábaco, BOLA. Key order would leave zebra first, and a
        // comparison of raw character codes would put the capital B first and the accented á last,
        // so neither can pass for the collated order.
        const char* raras[] = {"zebra Ação 3#", "ábaco ação 3#", "BOLA ACAO 3#"};
        // For the other groups, 919 and 1000 share no factor, so the three-digit prefixes do not
        // repeat within the first thousand: k = 0, 1, 2, 3 gives 000, 919, 838, 757. With no ties
        // there is just one right order. The closing # ends the number, so a search for 15# would
        // not take in 150#.
        for (int n : casos)
            for (int k = 0; k < n; ++k) {
                // Names out of key order, alternating case and accents.
                const QString d = n == 3 ? QString::fromUtf8(raras[k])
                                         : QStringLiteral("%1 %2 %3#")
                                               .arg((k * 919) % 1000, 3, 10, QLatin1Char('0'))
                                               .arg(k % 2 ? QStringLiteral("ACAO") : QStringLiteral("Ação"))
                                               .arg(n);
                exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (:I, :D)"),
                     {{QStringLiteral("I"), id++}, {QStringLiteral("D"), d}});
            }
        t.commit();
    }
    const Lista h{QStringLiteral("HOLDINGS"), {QStringLiteral("ID_HOLDING")}};
    const Item desc{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::MaiusculaColacao};
    const QString campo = QStringLiteral("DESCRICAO");
    // One model serves all the sizes, so each setQuery must also clear what the previous search
    // left behind.
    zk::grid::PagedQueryModel m(db());
    for (int n : casos) {
        // The text is in small letters with accents, while every second generated name holds ACAO.
        // Only a search that folds both reaches all n rows.
        const Consulta c = listaFiltrada(h, desc, QStringLiteral("ação %1#").arg(n), true);
        QStringList esperado;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(), c.sql, c.params))
            esperado << r.value(campo).toString();
        // Makes sure the reference itself is complete before the model is measured against it.
        ASSERT_EQ(esperado.size(), n);
        // Both statements share one parameter map, so they must use the same parameter names. The
        // model gets the limit along with them to decide which of the two reads serves the list.
        m.setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
        EXPECT_EQ(m.rowCount(), qMin(n, m.pageSize())) << n;
        // Whether more can be fetched depends on the few-rows limit, not on the page size.
        EXPECT_EQ(m.canFetchMore(), n > kLimitePoucas) << n; // up to the limit the list is complete
        // Without this only the first page would be counted in rowCount, and longer lists would
        // look cut short.
        m.fetchAll();
        QStringList lidos;
        for (int r = 0; r < m.rowCount(); ++r)
            lidos << m.value(r, campo).toString();
        EXPECT_EQ(lidos, esperado) << n;
        // The comparison above shows only that the two reads agree. Here the order is written out,
        // so both being wrong in the same way would still fail.
        if (n == 3) {
            EXPECT_EQ(lidos, (QStringList{QString::fromUtf8("ábaco ação 3#"), QStringLiteral("BOLA ACAO 3#"),
                                          QString::fromUtf8("zebra Ação 3#")}));
        }
    }
    // No match at all: an empty, complete list.
    const Consulta nada = listaFiltrada(h, desc, QStringLiteral("NENHUMA"), true);
    m.setQuery(nada.sql, nada.params, nada.sqlPoucas, nada.limitePoucas);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_FALSE(m.canFetchMore());
}

// primeiraReferencia goes through the table and column pairs and returns the third text of the
// first pair that has a row pointing at the key, or an empty text when none has. With no employee
// in city 1, E is passed over and C is returned. The client is inactive and still counts, since
// its row refers to the city all the same.
TEST_F(RegistryPesquisaDb, Referencias)
{
    const QList<Referencia> refs = {{QStringLiteral("EMPREGADO"), QStringLiteral("CIDADE"), QStringLiteral("E")},
                                    {QStringLiteral("CLIENTE"), QStringLiteral("CIDADE"), QStringLiteral("C")}};
    EXPECT_EQ(primeiraReferencia(db(), refs, 1), QString());
    zktest::makeClient(db(), { { "ID_CLIENTE", 1 }, { "RAZAO_SOCIAL", "X" }, { "ATIVO", "N" }, { "CIDADE", 1 } });
    EXPECT_EQ(primeiraReferencia(db(), refs, 1), QStringLiteral("C"));
}

// A search text longer than the column finds nothing: the pattern is bound
// as a wide text, never as the column's own type ("string right truncation").
TEST_F(RegistryPesquisaDb, TextoMaiorQueAColunaNaoAchaNada)
{
    exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO NORTE')"));
    exec(db(), QStringLiteral("INSERT INTO CNAE (CODIGO, DESCRICAO) VALUES ('99ZZ', 'TESTE')"));
    const Lista h { QStringLiteral("HOLDINGS"), { QStringLiteral("ID_HOLDING") } };
    const Lista cnae { QStringLiteral("CNAE"), { QStringLiteral("CODIGO") } };
    // One case for each way of comparing, plus the numeric key, because each can put the pattern
    // against the column in a different form.
    struct Caso {
        const char* nome;
        Lista lista;
        Item item;
        QString campo;
        QString prefixo; // begins a stored value, so only the length can fail the search
    } casos[] = {
        { "simples", cnae, { QStringLiteral("Código"), QStringLiteral("CODIGO"), Comparacao::Simples },
            QStringLiteral("CODIGO"), QStringLiteral("99ZZ") },
        { "colação", h, { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::Colacao },
            QStringLiteral("DESCRICAO"), QStringLiteral("GRUPO NORTE") },
        { "maiúscula e colação", h,
            { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::MaiusculaColacao },
            QStringLiteral("DESCRICAO"), QStringLiteral("GRUPO NORTE") },
        { "maiúscula", h, { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), Comparacao::Maiuscula },
            QStringLiteral("DESCRICAO"), QStringLiteral("GRUPO NORTE") },
        { "numérica", h, { QStringLiteral("Código"), QStringLiteral("ID_HOLDING"), Comparacao::Simples, true },
            QStringLiteral("ID_HOLDING"), QStringLiteral("77") },
    };
    // Rows of a statement; a database error, at the start or while the rows
    // are fetched, fails the case with its text.
    const auto linhas = [&](const QString& sql, const QVariantMap& p) {
        try {
            QSqlQuery q = zk::data::Sql::exec(db(), sql, p);
            int n = 0;
            while (q.next())
                ++n;
            // next() returns false both at the end and when a fetch fails. Without this check a
            // failed read would count as zero rows, which is exactly what the test expects to see.
            if (q.lastError().isValid()) {
                ADD_FAILURE() << q.lastError().text().toStdString();
                return -1;
            }
            return n;
        } catch (const zk::Error& e) {
            ADD_FAILURE() << e.fullText().toStdString();
            // No row count can be -1, so the comparison with 0 fails too and prints the length and
            // the kind of search.
            return -1;
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The stored value is still found by its own text.
        EXPECT_EQ(busca(c.lista, c.item, c.prefixo, false, c.campo), QStringList { c.prefixo });
        // The nines are added to the stored value, so "99ZZ" becomes a text of 49, 254 and 5004
        // characters. Each length must give an empty result and no database error.
        for (const int tamanho : { 45, 250, 5000 }) {
            const QString texto = c.prefixo + QString(tamanho, QLatin1Char('9'));
            for (const bool qualquer : { false, true }) {
                // The ordered read and the few-rows read of the grid.
                const Consulta q = listaFiltrada(c.lista, c.item, texto, qualquer);
                EXPECT_EQ(linhas(q.sql, q.params), 0) << tamanho << qualquer;
                EXPECT_EQ(linhas(q.sqlPoucas, q.params), 0) << tamanho << qualquer;
            }
        }
    }
}

namespace {

// A prefix search lists what the LIKE form of the same text lists, in the same
// order: case, accents, wildcards typed as text, a trailing blank, nothing.
class RegistryPesquisaPrefixo : public RegistryPesquisaDb { };

// The reference is a LIKE statement written out in the test, using padraoLike for its pattern. The
// builder is free to express a prefix search in another way, as long as both of its statements
// list the same names in the same order.
TEST_F(RegistryPesquisaPrefixo, MesmasLinhasNaMesmaOrdemQueOLike)
{
    const int cli = zktest::makeClient(db());
    // MARIA_X, MARIA%Y and MARIAZ tell a typed wildcard from a real one: "MARIA_" may find only
    // the first of them. Others differ in case or accent alone, and one holds a backslash.
    const char* nomes[] = { "MARIA DA SILVA", "maria josé", "Márcia Souza", "MARIANA", "ANA MARIA", "MARIA_X",
        "MARIA%Y", "MARIAZ", "MARIA", "Mário", "BRUNO\\SÁ", "ÁGATA", "agora" };
    for (const char* n : nomes)
        zktest::makeEmployee(db(), cli, { { "NOME", QString::fromUtf8(n) } });
    const Lista empregados { QStringLiteral("EMPREGADO"), { QStringLiteral("CODIGO") } };
    const QString campo = QStringLiteral("NOME");
    for (const Comparacao comparacao : { Comparacao::MaiusculaColacao, Comparacao::Colacao }) {
        const Item nome { QStringLiteral("Nome"), campo, comparacao };
        // The left side of the reference follows the comparison under test. WIN_PTBR ignores case
        // and accents, so the pattern needs no change of case even beside UPPER.
        const QString lado = comparacao == Comparacao::Colacao ? QStringLiteral("NOME COLLATE WIN_PTBR")
                                                               : QStringLiteral("UPPER(NOME) COLLATE WIN_PTBR");
        // "maria " must keep its blank: it finds MARIA DA SILVA but not MARIA alone. The empty
        // text becomes the pattern % and lists every name, Z begins none of them, and the last
        // text checks that a very long prefix gives an empty list instead of an error.
        for (const char* t : { "MARIA", "maria ", "MARIA_", "MARIA%", "mari", "MÁRI", "ma", "", "BRUNO\\", "AG", "Z",
                 "MARIA DA SILVA E MAIS UM NOME BEM COMPRIDO QUE NAO CABE NA COLUNA DO NOME" }) {
            const QString texto = QString::fromUtf8(t);
            SCOPED_TRACE(texto.toStdString());
            QStringList esperado;
            // The cast gives the pattern a wide type of its own, so the long text does not have to
            // fit the column. In the SQL the escape is a single backslash, the same character
            // padraoLike writes.
            for (const QSqlRecord& r : zk::data::Sql::rows(db(),
                     QStringLiteral("SELECT NOME FROM EMPREGADO WHERE %1 LIKE CAST(:P AS VARCHAR(2000) CHARACTER SET "
                                    "WIN1252) ESCAPE '\\' ORDER BY NOME")
                         .arg(lado),
                     { { QStringLiteral("P"), padraoLike(texto, false) } }))
                esperado << r.value(0).toString();
            const Consulta c = listaFiltrada(empregados, nome, texto, false);
            // busca trims its values and the reference does not. The two can be compared because
            // none of the names begins or ends with a blank.
            EXPECT_EQ(busca(empregados, nome, texto, false, campo), esperado);
            QStringList poucas;
            // The few-rows statement is run directly, outside the model, so a difference found
            // here belongs to the SQL and not to paging.
            for (const QSqlRecord& r : zk::data::Sql::rows(db(), c.sqlPoucas, c.params))
                poucas << r.value(campo).toString();
            EXPECT_EQ(poucas, esperado);
        }
    }
}

} // namespace
