// The event panel's rules against a real database: the list conditions per
// filter, the rows whose employee, sector or function is gone, the
// dismissed-employee rule, the opening synchronisation, the selection
// groups, the batch of 50, the client search, the configuration and the
// export folders, the production conversion and the open-records check.

#include "esocial/PainelESocial.h"

#include "CenarioESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// A null that still has the string type, to be stored as SQL NULL. An empty string is a different
// case for the status filters, so the tests need both.
QVariant nulo()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// Holds the scenario and a key counter for its tests. GoogleTest builds a new fixture object for
// each test, so both start afresh every time.
class PainelESocialTest : public zktest::DbTest {
protected:
    // The order matters: the base set-up comes before db() is used, and the scenario must exist
    // before its client can be updated. The client search test gives its second client the same
    // two values.
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        exec(db(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ATIVO = 'S' WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
    }

    // One event row of `e` for the scenario's employee (or `empregado`).
    int evento(Evento e, QVariantMap campos = {}, int empregado = 0, int cliente = 0)
    {
        // One counter serves all the event tables, so within a test no two rows made here share a
        // key, whatever their event.
        const int id = ++proximo;
        // insert() replaces an existing entry, so a key, client or employee passed in `campos` is
        // overwritten. Choose the last two through the parameters, where 0 stands for the
        // scenario's own.
        campos.insert(eSocial::chaveEvento(e), id);
        campos.insert(QStringLiteral("ID_CLIENTE"), cliente ? cliente : s.cliente);
        campos.insert(QStringLiteral("ID_EMPREGADO"), empregado ? empregado : s.empregado);
        // The name and the tick are defaults that a caller may override. Key 7 gives "E0007"; the
        // padding keeps the names in key order up to 9999.
        if (!campos.contains(QStringLiteral("NOME_EMPREGADO")))
            campos.insert(QStringLiteral("NOME_EMPREGADO"), QStringLiteral("E%1").arg(id, 4, 10, QLatin1Char('0')));
        if (!campos.contains(QStringLiteral("SELECAO")))
            campos.insert(QStringLiteral("SELECAO"), 0);
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), campos);
        return id;
    }

    // Runs the list and keeps just the keys. As a set it ignores order and would hide a row listed
    // twice, so check those on the list itself.
    QSet<int> ids(Evento e, const eSocial::FiltroPainel& f)
    {
        QSet<int> r;
        for (const QSqlRecord& rec : eSocial::listaEventos(db(), e, f))
            r.insert(rec.value(eSocial::chaveEvento(e)).toInt());
        return r;
    }
    // Sets the client and leaves the other conditions at their defaults; each test then changes
    // the one it is about.
    eSocial::FiltroPainel filtro() const
    {
        eSocial::FiltroPainel f;
        f.idCliente = s.cliente;
        return f;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the id is bound. A NULL tick also reads as 0.
    int selecao(Evento e, int id)
    {
        return value(db(),
            QStringLiteral("SELECT SELECAO FROM %1 WHERE %2 = :I")
                .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("I"), id } })
            .toInt();
    }

    zktest::CenarioESocial s;
    // Last key given out. It is raised before use, so the first row of a test gets 1.
    int proximo = 0;
};

TEST_F(PainelESocialTest, StatusFilterConditionsStayWithinTheClient)
{
    const QString st = QStringLiteral("MENSAGERIA_STATUS_EVENTO");
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const int aut
            = evento(e, { { st, QStringLiteral("AUTORIZADO") }, { QStringLiteral("VALIDADO"), QStringLiteral("S") } });
        const int rej
            = evento(e, { { st, QStringLiteral("REJEITADO") }, { QStringLiteral("VALIDADO"), QStringLiteral("S") } });
        // A NULL status needs care in SQL: comparing it with <> gives unknown, not true, so a
        // plain "not authorised" condition would drop this row from "PRO".
        const int nul = evento(e, { { st, nulo() }, { QStringLiteral("VALIDADO"), QStringLiteral("N") } });
        // An empty status with GERADO set belongs to "PRO" but not to "REI", which separates it
        // from the row above.
        const int vaz = evento(e, { { st, QStringLiteral("") }, { QStringLiteral("GERADO"), QStringLiteral("S") } });
        const int out
            = evento(e, { { st, QStringLiteral("EM ANALISE") }, { QStringLiteral("ENVIADO"), QStringLiteral("S") } });
        // Another client's row in process, with its own employee.
        const int cli2 = zktest::makeClient(db());
        // The second employee needs a sector and a function that exist, or the row would be left
        // out of the list for that reason and the client condition would go untested.
        const int set2 = zktest::makeSector(db(), cli2);
        const int fun2 = zktest::makeFunction(db(), cli2);
        const int emp2 = zktest::makeEmployee(db(), cli2, { { "CODIGO_SETOR", set2 }, { "CODIGO_FUNCAO", fun2 } });
        const int alheio = evento(e, { { st, nulo() } }, emp2, cli2);

        // One row can meet several filters: `nul` is in both "REI" and "PRO". "PRO" takes what is
        // neither authorised nor rejected, including a status such as "EM ANALISE".
        const struct {
            const char* filtro;
            QSet<int> esperado;
        } casos[] = {
            { "SEM", { aut, rej, nul, vaz, out } },
            { "AUT", { aut } },
            { "REJ", { rej } },
            { "REI", { nul } },
            { "PRO", { nul, vaz, out } },
        };
        for (const auto& caso : casos) {
            auto f = filtro();
            f.tipoFiltro = QString::fromLatin1(caso.filtro);
            EXPECT_EQ(ids(e, f), caso.esperado) << caso.filtro;
        }
        // The same filter seen from the other client: its row is listed alone, so the earlier
        // absence was due to the client and not to the row.
        auto f2 = filtro();
        f2.idCliente = cli2;
        f2.tipoFiltro = QStringLiteral("PRO");
        EXPECT_EQ(ids(e, f2), QSet<int> { alheio });
    }
}

TEST_F(PainelESocialTest, EventOfAGoneEmployeeSectorOrFunctionIsListedOnlyOnS2210)
{
    // The employee exists but its sector code matches no sector. The next one lacks the function
    // in the same way, and the third case has no employee row at all.
    const int semSetor
        = zktest::makeEmployee(db(), s.cliente, { { "CODIGO_SETOR", 9999 }, { "CODIGO_FUNCAO", s.funcao } });
    const int semFuncao
        = zktest::makeEmployee(db(), s.cliente, { { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", 9999 } });
    const int inexistente = 987654;
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221, Evento::S2210 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const int bom = evento(e);
        const QSet<int> orfaos = { evento(e, {}, semSetor), evento(e, {}, semFuncao), evento(e, {}, inexistente) };
        const QSet<int> lista = ids(e, filtro());
        EXPECT_TRUE(lista.contains(bom));
        // contains() with a set asks for all three orphans, whereas intersects() is true for a
        // single one. Each branch therefore checks all of them, in opposite directions.
        if (e == Evento::S2210)
            EXPECT_TRUE(lista.contains(orfaos));
        else
            EXPECT_FALSE(lista.intersects(orfaos));
    }
}

TEST_F(PainelESocialTest, TheEmptyListsReasonInItsOrder)
{
    using eSocial::motivoListaVazia;
    // Inputs of one call plus a fragment of the expected reason. `nome` just labels a failure.
    struct Caso {
        const char* nome;
        int cliente;
        bool validado;
        const char* filtro;
        const char* contem;
    };
    // The problems arrive as one string with a carriage return after each. The reason must show
    // them as lines starting with " - " and ending in a newline.
    const QString problemas = QStringLiteral("CNPJ/CPF do Cliente não cadastrado.\rGrupo do eSocial não informado.\r");
    // The cases check precedence. The first is also unvalidated and filtered, yet the missing
    // client wins; the second still has a filter, yet the client's problems win. "SEM" counts as
    // no filter, so the last one explains where the events come from.
    const Caso casos[] = {
        { "no client first", 0, false, "AUT", "nenhum cliente selecionado" },
        { "the client's problems before a filter", 7, false, "AUT",
            " - CNPJ/CPF do Cliente não cadastrado.\n - Grupo do eSocial não informado.\n" },
        { "a filter", 7, true, "REJ", "Nenhum evento S-2220 neste filtro." },
        { "the origin", 7, true, "SEM", "ficha médica ocupacional" },
    };
    for (const Caso& k : casos)
        EXPECT_TRUE(motivoListaVazia(Evento::S2220, k.cliente, k.validado, problemas, QString::fromLatin1(k.filtro))
                        .contains(QString::fromUtf8(k.contem)))
            << k.nome;
    // With a valid client and no filter given, the reason depends on the event, each pointing to
    // its own source of records.
    EXPECT_TRUE(motivoListaVazia(Evento::S2210, 7, true, {}).contains(QStringLiteral("aba CAT")));
    EXPECT_TRUE(motivoListaVazia(Evento::S2240, 7, true, {}).contains(QStringLiteral("agentes nocivos")));
}

TEST_F(PainelESocialTest, S2210ListCarriesSectorFunctionAndReceiptDate)
{
    evento(Evento::S2210,
        { { QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"), QDateTime(QDate(2026, 5, 2), QTime(14, 30)) } });
    // S-2210 is read here through its own function, which takes a client and no filter.
    const auto l = eSocial::LancaEmpregados(db(), s.cliente);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].value(QStringLiteral("DESC_SETOR")).toString(), QStringLiteral("PRODUÇÃO"));
    EXPECT_EQ(l[0].value(QStringLiteral("DESC_FUNCAO")).toString(), QStringLiteral("OPERADOR"));
    // The row stores a date with the time 14:30, and the list offers a separate column that yields
    // the day.
    EXPECT_EQ(l[0].value(QStringLiteral("MENSAGERIA_DATA_RECIBO")).toDate(), QDate(2026, 5, 2));
}

TEST_F(PainelESocialTest, DismissedEmployeeRowsOnS2240WithAndWithoutTheOption)
{
    const int demitido = zktest::makeEmployee(db(), s.cliente,
        { { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao }, { "DEMITIDO", QStringLiteral("S") } });
    const QString st = QStringLiteral("MENSAGERIA_STATUS_EVENTO");
    const int ativo = evento(Evento::S2240);
    // Being authorised is what keeps a dismissed employee's row on the list while the option is
    // off; turning the option on removes it too.
    const int demAut = evento(Evento::S2240, { { st, QStringLiteral("AUTORIZADO") } }, demitido);
    // The keys of this row and the next are not kept, because neither a rejected nor an unsent
    // event of a dismissed employee may appear in either list.
    evento(Evento::S2240, { { st, QStringLiteral("REJEITADO") } }, demitido);
    evento(Evento::S2240, {}, demitido);

    auto f = filtro();
    EXPECT_EQ(ids(Evento::S2240, f), (QSet<int> { ativo, demAut }));
    f.ocultarDemitidos = true;
    EXPECT_EQ(ids(Evento::S2240, f), QSet<int> { ativo });
    // The rule is the S-2240 list's own.
    const int s2220 = evento(Evento::S2220, {}, demitido);
    // The filter still has the option on, and this row has no status, so it would vanish if the
    // S-2240 rule applied here.
    EXPECT_TRUE(ids(Evento::S2220, f).contains(s2220));
}

TEST_F(PainelESocialTest, DatesAndExamTypeBoundTheLists)
{
    // The time of 10:00 is deliberate test data: a row of 30 April at 10:00 lies after midnight of
    // that day, so comparing the timestamp directly with the end date would lose it.
    auto dia = [](int m, int d) { return QDateTime(QDate(2026, m, d), QTime(10, 0)); };
    const QString aso = QStringLiteral("ASO_DTASO");
    const QString rec = QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO");
    const QString tp = QStringLiteral("EXMEDOCUP_TPEXAMEOCUP");
    // Exam and receipt dates fall in different months, so a list bounded by the wrong column gives
    // a different set. March, for example, has its receipt in June.
    const int marco = evento(Evento::S2220, { { aso, dia(3, 10) }, { rec, dia(6, 1) }, { tp, QStringLiteral("0") } });
    const int abril = evento(Evento::S2220, { { aso, dia(4, 30) }, { rec, dia(5, 1) }, { tp, QStringLiteral("9") } });
    const int maio = evento(Evento::S2220, { { aso, dia(5, 20) }, { tp, QStringLiteral("1") } });

    // An invalid QDate leaves that end open. In the receipt case the range is May: `abril` has its
    // receipt on 1 May, while `maio` has its exam in May but no receipt and stays out.
    const struct {
        QDate ini, fim;
        bool recibo;
        const char* tipo;
        QSet<int> esperado;
    } casos[] = {
        { QDate(2026, 3, 10), QDate(2026, 4, 30), false, "TODOS", { marco, abril } }, // both ends inclusive
        { QDate(2026, 4, 1), QDate(), false, "TODOS", { abril, maio } },
        { QDate(), QDate(2026, 3, 31), false, "TODOS", { marco } },
        { QDate(2026, 5, 1), QDate(2026, 5, 31), true, "TODOS", { abril } },
        { QDate(), QDate(), false, "ADM", { marco } },
        { QDate(), QDate(), false, "DEM", { abril } },
        { QDate(), QDate(), false, "PER", { maio } },
        { QDate(), QDate(), false, "RET", {} },
    };
    for (const auto& c : casos) {
        auto f = filtro();
        f.dataInicial = c.ini;
        f.dataFinal = c.fim;
        f.pelaDataRecibo = c.recibo;
        f.tipoExame = QString::fromLatin1(c.tipo);
        EXPECT_EQ(ids(Evento::S2220, f), c.esperado) << c.ini.toString().toStdString() << " " << c.tipo;
    }
    // The S-2221 exam date is a DATE column.
    const int tox = evento(Evento::S2221, { { QStringLiteral("TOXICOLOGICO_DTEXAME"), QDate(2026, 4, 30) } });
    auto f = filtro();
    // Start and end are the same day, so the row is found only if both ends are inclusive for a
    // plain date as well.
    f.dataInicial = f.dataFinal = QDate(2026, 4, 30);
    EXPECT_EQ(ids(Evento::S2221, f), QSet<int> { tox });
}

TEST(PainelESocial, ExamTypeAbbreviation)
{
    // The first element names its type, which lets the others be bare pairs. An unlisted code such
    // as "4" and an empty one both give an empty abbreviation.
    for (auto [tp, ab] : { std::pair { "0", "ADM" }, { "1", "PER" }, { "2", "RET" }, { "3", "MUD" }, { "9", "DEM" },
             { "4", "" }, { "", "" } })
        EXPECT_EQ(eSocial::tipoExameAbreviado(QString::fromLatin1(tp)), QString::fromLatin1(ab)) << tp;
}

TEST_F(PainelESocialTest, OpeningMarksEveryClientsAuthorisedRowsWithAReceipt)
{
    const int cli2 = zktest::makeClient(db());
    // The rows start with VALIDADO at "N" and the other flags unset, so a changed row is easy to
    // tell from an untouched one.
    const QVariantMap autorizado { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") },
        { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.3") },
        { QStringLiteral("VALIDADO"), QStringLiteral("N") } };
    // Same row with the receipt number as NULL: being authorised is not enough to be marked.
    QVariantMap semRecibo = autorizado;
    semRecibo.insert(QStringLiteral("MENSAGERIA_NR_RECIBO"), nulo());
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221, Evento::S2210 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const int a = evento(e, autorizado);
        const int b = evento(e, autorizado, 0, cli2);
        const int c = evento(e, semRecibo);
        // The call takes no client, which is why the row of the second client must change as well.
        // It comes after the three inserts, as it works on rows already stored.
        eSocial::sincronizaAutorizados(db());
        // Joins the five flags into one string. Concatenating a NULL would make the whole result
        // NULL, hence the COALESCE on each; an untouched row reads "N", from VALIDADO alone.
        auto flags = [&](int id) {
            return value(db(),
                QStringLiteral("SELECT TRIM(COALESCE(VALIDADO,'')||COALESCE(GERADO,'')||COALESCE(ASSINADO,'')||"
                               "COALESCE(ENVIADO,'')||COALESCE(PROCESSADO,'')) FROM %1 WHERE %2 = :I")
                    .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
                { { QStringLiteral("I"), id } })
                .toString();
        };
        // S-2210 keeps its initial "N" even with a receipt; the other events end with all five
        // flags at "S".
        const QString feito = e == Evento::S2210 ? QStringLiteral("N") : QStringLiteral("SSSSS");
        EXPECT_EQ(flags(a), feito);
        EXPECT_EQ(flags(b), feito);
        EXPECT_EQ(flags(c), QStringLiteral("N"));
    }
}

TEST_F(PainelESocialTest, SelectionGroupsTouchOnlyTheirRows)
{
    const QString st = QStringLiteral("MENSAGERIA_STATUS_EVENTO");
    // Authorised and also validated, so it falls into two groups; the second step below relies on
    // this.
    const int aut = evento(
        Evento::S2220, { { st, QStringLiteral("AUTORIZADO") }, { QStringLiteral("VALIDADO"), QStringLiteral("S") } });
    const int val = evento(
        Evento::S2220, { { QStringLiteral("VALIDADO"), QStringLiteral("S") }, { QStringLiteral("SELECAO"), 1 } });
    // The flags are set to "N" explicitly. This is the row the restarted group must find, as
    // opposed to `val`, whose VALIDADO is "S".
    const int rei = evento(Evento::S2220,
        { { QStringLiteral("VALIDADO"), QStringLiteral("N") }, { QStringLiteral("GERADO"), QStringLiteral("N") },
            { QStringLiteral("ENVIADO"), QStringLiteral("N") }, { QStringLiteral("ASSINADO"), QStringLiteral("N") },
            { QStringLiteral("SELECAO"), 1 } });
    const int cli2 = zktest::makeClient(db());
    const int alheio = evento(Evento::S2220, { { st, QStringLiteral("AUTORIZADO") } }, 0, cli2);
    // Reads the four ticks from the database on each call, in the order authorised, validated,
    // restarted, other client.
    auto estado = [&] {
        return QList<int> { selecao(Evento::S2220, aut), selecao(Evento::S2220, val), selecao(Evento::S2220, rei),
            selecao(Evento::S2220, alheio) };
    };
    using G = eSocial::GrupoSelecao;

    // Ticking a group adds to what is there: the two rows already ticked stay ticked, and the
    // other client's authorised row stays at 0.
    eSocial::aplicaGrupoSelecao(db(), Evento::S2220, s.cliente, G::Autorizados, true);
    EXPECT_EQ(estado(), (QList<int> { 1, 1, 1, 0 }));
    // Clears two ticks, since the authorised row is validated too. The restarted row keeps its
    // own.
    eSocial::aplicaGrupoSelecao(db(), Evento::S2220, s.cliente, G::Validados, false);
    EXPECT_EQ(estado(), (QList<int> { 0, 0, 1, 0 }));
    // No row here is rejected, so the group matches nothing and the ticks stay as they were.
    eSocial::aplicaGrupoSelecao(db(), Evento::S2220, s.cliente, G::Rejeitados, true);
    EXPECT_EQ(estado(), (QList<int> { 0, 0, 1, 0 }));
    // Unticking "AUTORIZADOS" clears every tick of the client.
    eSocial::aplicaGrupoSelecao(db(), Evento::S2220, s.cliente, G::Autorizados, false);
    EXPECT_EQ(estado(), (QList<int> { 0, 0, 0, 0 }));
    eSocial::aplicaGrupoSelecao(db(), Evento::S2220, s.cliente, G::Reiniciados, true);
    EXPECT_EQ(estado(), (QList<int> { 0, 0, 1, 0 }));
    // S-2210 changes nothing.
    const int cat = evento(Evento::S2210);
    // The return value is the number of rows changed. Even the group of all rows gives 0 for this
    // event.
    EXPECT_EQ(eSocial::aplicaGrupoSelecao(db(), Evento::S2210, s.cliente, G::Todos, true), 0);
    EXPECT_EQ(selecao(Evento::S2210, cat), 0);
}

TEST_F(PainelESocialTest, TickColumnTogglesOneRow)
{
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2221, Evento::S2210 }) {
        const int a = evento(e);
        const int b = evento(e);
        // The function returns the new state of the tick, 1 and then 0. The second row shows that
        // the update is limited to the given key.
        EXPECT_EQ(eSocial::alternaSelecao(db(), e, s.cliente, a), 1);
        EXPECT_EQ(selecao(e, a), 1);
        EXPECT_EQ(selecao(e, b), 0);
        EXPECT_EQ(eSocial::alternaSelecao(db(), e, s.cliente, a), 0);
        EXPECT_EQ(selecao(e, a), 0);
    }
}

TEST_F(PainelESocialTest, BatchOfFiftyOverOneHundredTwentyRows)
{
    std::vector<eSocial::LinhaLista> linhas;
    // This row starts ticked and sits first in the list, so it shows both that a press unticks an
    // authorised row and that it takes no place among the fifty.
    const int autorizado = evento(Evento::S2240,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") },
            { QStringLiteral("SELECAO"), 1 } });
    linhas.push_back({ autorizado, QStringLiteral("AUTORIZADO") });
    for (int i = 0; i < 120; ++i)
        linhas.push_back({ evento(Evento::S2240), QString() });
    // Starts at 1 to skip the authorised row, which makes the indexes match the ordinary rows 1 to
    // 120.
    auto marcados = [&] {
        QList<int> r;
        for (std::size_t i = 1; i < linhas.size(); ++i)
            if (selecao(Evento::S2240, linhas[i].id) == 1)
                r << int(i);
        return r;
    };
    auto faixa = [](int de, int ate) {
        QList<int> r;
        for (int i = de; i <= ate; ++i)
            r << i;
        return r;
    };
    // The position between presses lives in this counter, so the same object must be passed to
    // each call.
    eSocial::Contador50 k;
    // 120 rows split into 50, 50 and 20, and the fourth press finds nothing left. The sets do not
    // overlap, so each press must also clear the ticks of the one before.
    const QList<QList<int>> esperado = { faixa(1, 50), faixa(51, 100), faixa(101, 120), {} };
    for (int vez = 0; vez < 4; ++vez) {
        eSocial::selecionaDe50(db(), Evento::S2240, linhas, k);
        EXPECT_EQ(marcados(), esperado[vez]) << "press " << vez + 1;
        EXPECT_EQ(selecao(Evento::S2240, autorizado), 0);
    }
    // Takes the same counter, so that the next press begins again with rows 1 to 50.
    eSocial::reiniciaContador(db(), Evento::S2240, s.cliente, k);
    EXPECT_EQ(marcados(), QList<int> {});
    eSocial::selecionaDe50(db(), Evento::S2240, linhas, k);
    EXPECT_EQ(marcados(), faixa(1, 50));
}

TEST_F(PainelESocialTest, ClientSearchIsAccentInsensitiveAndTakesQuotesAsData)
{
    // The name has an apostrophe and an accent, and the CNPJ repeats "222" after its first digits;
    // the searches below use each of these.
    const int outro = zktest::makeClient(db(),
        { { "RAZAO_SOCIAL", QStringLiteral("D'ÁVILA & FILHOS") }, { "CNPJ_CPF", QStringLiteral("11222333000181") } });
    exec(db(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ATIVO = 'S' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), outro } });
    auto achados = [&](eSocial::ProcuraCliente col, const QString& t) {
        QSet<int> r;
        for (const auto& rec : eSocial::clientesEnviar(db(), col, t))
            r.insert(rec.value(QStringLiteral("ID_CLIENTE")).toInt());
        return r;
    };
    using P = eSocial::ProcuraCliente;
    // A lower-case word finds the stored name, so case does not matter. The next search also
    // leaves out the accent and holds an apostrophe that would end a quoted SQL text if it were
    // pasted in.
    EXPECT_EQ(achados(P::RazaoSocial, QStringLiteral("industria")), QSet<int> { s.cliente });
    EXPECT_EQ(achados(P::RazaoSocial, QStringLiteral("d'avila")), QSet<int> { outro });
    // Pasted into the statement this would match all rows. Bound as a value it is merely a name
    // nobody has.
    EXPECT_EQ(achados(P::RazaoSocial, QStringLiteral("' OR 1=1 --")), QSet<int> {});
    EXPECT_EQ(achados(P::Cnpj, QStringLiteral("112")), QSet<int> { outro });
    EXPECT_EQ(achados(P::Cnpj, QStringLiteral("222")), QSet<int> {}); // from the start only
    // An empty text sets no limit, so both clients come back.
    EXPECT_EQ(achados(P::RazaoSocial, QString()), (QSet<int> { s.cliente, outro }));
}

TEST_F(PainelESocialTest, ConfigurationFoldersCertificateAndTransmitter)
{
    // The stored certificate is "CERT A", while the first call below reports just "CERT B" as
    // installed; the result must then leave the name blank.
    exec(db(),
        QStringLiteral("INSERT INTO ESOCIAL_CONFIGURACAO (ID_CODIGO, CERTIFICADO_DIGITAL, ID_CERTIFICADO) "
                       "VALUES (1, 'CERT A', 7)"));
    auto cfg = eSocial::Configuracao_eSocial(
        db(), 1, 1, s.cliente, QStringLiteral("/opt/esocial"), { QStringLiteral("CERT B") }, QString());
    EXPECT_EQ(cfg.diretorioTemplates, QStringLiteral("/opt/esocial/Templates"));
    EXPECT_EQ(cfg.diretorioEsquemas, QStringLiteral("/opt/esocial/Esquemas"));
    EXPECT_EQ(cfg.certificado, QString()); // no longer installed
    EXPECT_EQ(cfg.versaoManual, QStringLiteral("S.01.03.00"));
    EXPECT_EQ(cfg.cnpjEmpregador, QStringLiteral("12.ABC.345/01DE-35"));

    // The operator's own folders: a blank one keeps the default, a filled one
    // replaces it; another operator's row does not count.
    zktest::insereLinha(db(), QStringLiteral("PARAMETROS"),
        { { QStringLiteral("ID_PARAMETRO"), 9001 }, { QStringLiteral("ID_EMPRESA"), 7 },
            { QStringLiteral("ID_USUARIO"), 3 }, { QStringLiteral("ESOCIAL_DIR_TEMPLATES"), QStringLiteral("  ") },
            { QStringLiteral("ESOCIAL_DIR_ESQUEMAS"), QStringLiteral("/srv/esquemas") } });
    // Same company, another user: its folder would show up in the next result if the lookup went
    // by company alone.
    zktest::insereLinha(db(), QStringLiteral("PARAMETROS"),
        { { QStringLiteral("ID_PARAMETRO"), 9002 }, { QStringLiteral("ID_EMPRESA"), 7 },
            { QStringLiteral("ID_USUARIO"), 4 },
            { QStringLiteral("ESOCIAL_DIR_TEMPLATES"), QStringLiteral("/outro/templates") } });
    // Company 7 and user 3 select the first row. Its templates folder holds two spaces, which
    // count as blank, so that one falls back to the default while the schemas folder is taken
    // over.
    cfg = eSocial::Configuracao_eSocial(db(), 7, 3, s.cliente, QStringLiteral("/opt/esocial"), {}, QString());
    EXPECT_EQ(cfg.diretorioTemplates, QStringLiteral("/opt/esocial/Templates"));
    EXPECT_EQ(cfg.diretorioEsquemas, QStringLiteral("/srv/esquemas"));

    // With "CERT A" installed, the stored name and its id 7 are returned. The last argument is the
    // transmitter's CNPJ and comes back unchanged.
    cfg = eSocial::Configuracao_eSocial(db(), 1, 1, s.cliente, QStringLiteral("/opt/esocial"),
        { QStringLiteral("CERT A") }, QStringLiteral("99888777000166"));
    EXPECT_EQ(cfg.certificado, QStringLiteral("CERT A"));
    EXPECT_EQ(cfg.idCertificado, 7);
    EXPECT_EQ(cfg.cnpjTransmissor, QStringLiteral("99888777000166"));

    eSocial::gravaConfiguracao(db(), QStringLiteral("CERT C"), 9);
    // A count of 1 shows that saving replaced the existing row and did not add a second one.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ESOCIAL_CONFIGURACAO")).toInt(), 1);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT ID_CERTIFICADO FROM ESOCIAL_CONFIGURACAO")).toInt(), 9);
}

TEST_F(PainelESocialTest, ExportFolderStaysInsideTheChosenFolder)
{
    // Takes the client out of any group, so its own folder sits directly below the base.
    exec(db(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = 0, ID_GRUPO_ESOCIAL = NULL WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    const QString base = QStringLiteral("/home/u/Export");
    // The client's folder is an underscore, the name and the id padded to six digits: id 12 would
    // end in "-COD.000012". The event's folder comes below it.
    EXPECT_EQ(eSocial::pastaExportacao(db(), s.cliente, base, Evento::S2220),
        base + QStringLiteral("/_INDUSTRIA DE TESTE LTDA-COD.")
            + QStringLiteral("%1").arg(s.cliente, 6, 10, QLatin1Char('0')) + QStringLiteral("/S-2220"));

    // Names that would climb out of the base, add levels or give a hidden folder if they were used
    // as they stand.
    for (const char* nome : { "../../etc", "..", "a/../../b", ".oculto" }) {
        exec(db(), QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = :R WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("R"), QString::fromLatin1(nome) }, { QStringLiteral("C"), s.cliente } });
        const QString p = eSocial::pastaExportacao(db(), s.cliente, base, Evento::S2240);
        EXPECT_TRUE(p.startsWith(base + QLatin1Char('/'))) << nome << " " << p.toStdString();
        // Looks at each part below the base. Refusing a leading dot rules out ".." as well as
        // hidden folders, and an empty part would come from a doubled slash.
        for (const QString& parte : p.mid(base.size() + 1).split(QLatin1Char('/')))
            EXPECT_FALSE(parte.isEmpty() || parte.startsWith(QLatin1Char('.'))) << p.toStdString();
        // Exactly two levels are added, client and event, so a slash in the name must not create
        // another.
        EXPECT_EQ(p.count(QLatin1Char('/')), base.count(QLatin1Char('/')) + 2) << p.toStdString();
    }
    // The leading dots, both kinds of slash, the colon and the asterisk are dropped and not
    // replaced, so "abcde" remains. The doubled backslash in the literal is a single character.
    EXPECT_EQ(eSocial::parteSegura(QStringLiteral("..a/b\\c:d*e")), QStringLiteral("abcde"));
}

TEST_F(PainelESocialTest, ProductionConversionTouchesOnlyTickedRows)
{
    const QString amb = QStringLiteral("IDEEVENTO_TPAMB");
    const int marcado = evento(Evento::S2240, { { amb, QStringLiteral("2") }, { QStringLiteral("SELECAO"), 1 } });
    const int livre = evento(Evento::S2240, { { amb, QStringLiteral("2") } });
    // The count is taken before the conversion and matches its result, one ticked row out of two.
    EXPECT_EQ(eSocial::contaMarcados(db(), Evento::S2240, s.cliente), 1);
    EXPECT_EQ(eSocial::converteProducao(db(), Evento::S2240, s.cliente), 1);
    auto tpamb = [&](int id) {
        return value(db(), QStringLiteral("SELECT IDEEVENTO_TPAMB FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = :I"),
            { { QStringLiteral("I"), id } })
            .toString();
    };
    // The ticked row goes from "2" to "1"; the unticked one must keep its value.
    EXPECT_EQ(tpamb(marcado), QStringLiteral("1"));
    EXPECT_EQ(tpamb(livre), QStringLiteral("2"));
    // A ticked S-2221 row is not converted: the call reports 0 and the value stays "2". This
    // table's key is ID_CODIGO, so the lambda above, written for S-2240, cannot read it.
    const int tox = evento(Evento::S2221, { { amb, QStringLiteral("2") }, { QStringLiteral("SELECAO"), 1 } });
    EXPECT_EQ(eSocial::converteProducao(db(), Evento::S2221, s.cliente), 0);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT IDEEVENTO_TPAMB FROM ES1_EVENTOS_S_2221 WHERE ID_CODIGO = :I"),
                  { { QStringLiteral("I"), tox } })
                  .toString(),
        QStringLiteral("2"));
}

TEST_F(PainelESocialTest, OpenRecordsInThePeriodAndTheHideOption)
{
    // The scenario's record is closed ("A").
    EXPECT_FALSE(eSocial::ChecaFichasEmAberto(db(), s.cliente, QDate(), QDate()));
    // Adds a record with status "P", which counts as open, dated 10 June; the checks below move
    // the period around that day.
    zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 6, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("P") } });
    EXPECT_TRUE(eSocial::ChecaFichasEmAberto(db(), s.cliente, QDate(), QDate()));
    // A period of that single day finds the record, so both ends are inclusive. Starting one day
    // later, with the end left open, misses it.
    EXPECT_TRUE(eSocial::ChecaFichasEmAberto(db(), s.cliente, QDate(2026, 6, 10), QDate(2026, 6, 10)));
    EXPECT_FALSE(eSocial::ChecaFichasEmAberto(db(), s.cliente, QDate(2026, 6, 11), QDate()));

    // The option is read back through the database after each change. Switching it on and off
    // again shows that the second call overwrites the stored value.
    EXPECT_FALSE(eSocial::ocultarDemitidos(db()));
    eSocial::ProcessaOcultarDemitidos(db(), true);
    EXPECT_TRUE(eSocial::ocultarDemitidos(db()));
    eSocial::ProcessaOcultarDemitidos(db(), false);
    EXPECT_FALSE(eSocial::ocultarDemitidos(db()));
}

} // namespace
