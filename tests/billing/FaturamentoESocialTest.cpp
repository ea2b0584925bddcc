// The billing of eSocial events: the one pricing rule (screen totals and
// invoice lines agree), the period, status and mark conditions for one
// client and for "Todos", the marks and the date choices in the database,
// the contract of lowest id.
#include "billing/FaturamentoESocial.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace E = FaturamentoESocial;
namespace Sql = zk::data::Sql;
using E::Tipo;

namespace {

// Converts whole reais to the centavos Moeda is built from: reais(25) is 2500 centavos.
Moeda reais(int r)
{
    return Moeda::fromCentavos(r * 100);
}

TEST(FaturamentoESocialPreco, TabelaDePrecos)
{
    // The two prices differ, so a generation price charged as sending, or the reverse, shows up in
    // the table.
    const E::Precos p { reais(10), reais(25) };
    // One row of the price table: the event kind, the client's configuration and the event's
    // status go in; the two prices in reais and the status text of the invoice line are expected
    // back.
    struct Caso {
        Tipo tipo;
        QString config, status;
        int geracao, envio;
        const char* linha;
    };
    // Pricing and line text are separate results. A rejected event of a sending client costs 0 + 0
    // yet its line reads "REJEITADO", and one without a configuration costs nothing even when
    // authorised, with the line "XML GERADO".
    const Caso casos[] = {
        { Tipo::S2220, E::Texto::GeraXml, QString(), 10, 0, "XML GERADO" },
        { Tipo::S2220, E::Texto::GeraXml, E::Texto::Autorizado, 10, 0, "XML GERADO" }, // generate only: any status
        { Tipo::S2240, E::Texto::GeraXml, E::Texto::Rejeitado, 10, 0, "XML GERADO" },
        { Tipo::S2220, E::Texto::GeraEEnvia, E::Texto::Autorizado, 0, 25, "AUTORIZADO" },
        { Tipo::S2210, E::Texto::GeraEEnvia, E::Texto::Rejeitado, 0, 0, "REJEITADO" },
        { Tipo::S2240, QString(), E::Texto::Autorizado, 0, 0, "XML GERADO" },
        { Tipo::S2221, E::Texto::GeraXml, E::Texto::Autorizado, 0, 25, "AUTORIZADO" }, // always priced as sent
        { Tipo::S2221, E::Texto::GeraEEnvia, E::Texto::Rejeitado, 0, 0, "REJEITADO" },
    };
    for (const Caso& c : casos) {
        const E::Preco r = E::precoEvento(c.tipo, c.config, c.status, p);
        SCOPED_TRACE((E::nomeTipo(c.tipo) + u' ' + c.config + u' ' + c.status).toStdString());
        EXPECT_EQ(r.geracao, reais(c.geracao));
        EXPECT_EQ(r.envio, reais(c.envio));
        EXPECT_EQ(E::statusLinha(c.tipo, c.config, c.status).toStdString(), c.linha);
    }
    // The two numbers are the client's generate and send flags. Sending without generating gives
    // an empty configuration, which the table above prices at zero. S-2221 ignores both flags and
    // counts as generate and send.
    EXPECT_EQ(E::configuracao(Tipo::S2220, 1, 0), E::Texto::GeraXml);
    EXPECT_EQ(E::configuracao(Tipo::S2220, 1, 1), E::Texto::GeraEEnvia);
    EXPECT_EQ(E::configuracao(Tipo::S2220, 0, 1), QString());
    EXPECT_EQ(E::configuracao(Tipo::S2221, 0, 0), E::Texto::GeraEEnvia);
}

// Each test builds its own clients, contracts, employees and events through these helpers, in that
// order, since each step needs the ids returned by the one before.
class FaturamentoESocialTest : public zktest::DbTest {
protected:
    // One counter serves the four event tables, so no two events of a test share an id, even
    // across kinds. It is raised before use, so the first event gets 101.
    int m_idEvento = 100;

    void sql(const QString& s, const zk::data::Params& p = {}) { Sql::exec(db(), s, p); }

    // A client that generates (and sends, with `envia`), with one contract.
    int cliente(const QString& nome, bool envia, int gerar = 10, int enviar = 25)
    {
        const int id = zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), nome }, { QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), 1 },
                { QStringLiteral("ESOCIAL_ENVIAR_AO_GOVERNO"), envia ? 1 : 0 } });
        // With a positive client id the contract id is above 50, which leaves room for a test to
        // add contracts with lower ids, such as 1, that must take precedence.
        contrato(id, 50 + id, gerar, enviar);
        return id;
    }
    // Prices are given in whole reais, so 7 here is read back as reais(7). The company defaults to
    // 1; a test passes another one to prove that contracts are chosen within a company.
    void contrato(int idCliente, int idContrato, int gerar, int enviar, int empresa = 1)
    {
        sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_GERAR_XML, "
                           "ESOCIAL_VLR_ENVIAR_XML) VALUES (:EMP, :K, :C, :G, :E)"),
            { { QStringLiteral("EMP"), empresa }, { QStringLiteral("K"), idContrato },
                { QStringLiteral("C"), idCliente }, { QStringLiteral("G"), gerar }, { QStringLiteral("E"), enviar } });
    }
    // Each employee gets a new sector of the client. With comFuncao false the function column is
    // left out of the insert, which is the case the S-2220 list has to drop.
    int empregado(int idCliente, const QString& nome, bool comFuncao = true)
    {
        zktest::Campos c { { QStringLiteral("NOME"), nome },
            { QStringLiteral("CODIGO_SETOR"), zktest::makeSector(db(), idCliente) } };
        if (comFuncao)
            c.insert(QStringLiteral("CODIGO_FUNCAO"), zktest::makeFunction(db(), idCliente));
        return zktest::makeEmployee(db(), idCliente, c);
    }
    // The defaults describe an event that is billed for a generate-only client: own date inside
    // March 2024, validated, marked, without status or receipt. A test overrides just what it is
    // about, and designated initialisers must keep the order of these fields.
    struct Ev {
        QDate propria = QDate(2024, 3, 10);
        QString validado = QStringLiteral("S");
        QString status;
        QDateTime recibo;
        // An integer and not a bool, because the column can hold other values: one test stores 5.
        int sel = 1;
    };
    // An S-2220 (or another kind) of the employee; returns its key.
    int evento(Tipo t, int idCliente, int idEmpregado, const QString& nome, const Ev& v)
    {
        // The first text of each pair ends inside the column list because the key column differs:
        // ID_EVENTO for S-2220 and S-2240, ID_CODIGO for S-2221 and S-2210. The second is the
        // column with the event's own date.
        static const QHash<Tipo, std::pair<QString, QString>> tabelas {
            { Tipo::S2220, { QStringLiteral("ES1_EVENTOS_S_2220 (ID_EVENTO"), QStringLiteral("ASO_DTASO") } },
            { Tipo::S2240,
                { QStringLiteral("ES1_EVENTOS_S_2240 (ID_EVENTO"), QStringLiteral("INIEXPRISCO_DTINICONDICAO") } },
            { Tipo::S2221,
                { QStringLiteral("ES1_EVENTOS_S_2221 (ID_CODIGO"), QStringLiteral("TOXICOLOGICO_DTEXAME") } },
            { Tipo::S2210, { QStringLiteral("ES1_EVENTOS_S_2210 (ID_CODIGO"), QStringLiteral("DTACID") } },
        };
        const int id = ++m_idEvento;
        // Table and column names cannot be bound, so they are filled in from the fixed texts
        // above; the values are parameters. :V fills both VALIDADO and GERADO, so "N" means
        // neither validated nor generated. An empty status or invalid receipt time is stored as
        // NULL, while the receipt number is filled in even then.
        sql(QStringLiteral("INSERT INTO %1, ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, %2, VALIDADO, GERADO, "
                           "MENSAGERIA_STATUS_EVENTO, MENSAGERIA_DATA_HORA_RECIBO, MENSAGERIA_NR_RECIBO, SEL_FATURA) "
                           "VALUES (:K, :C, :E, :N, :D, :V, :V, :S, :R, :NR, :M)")
                .arg(tabelas[t].first, tabelas[t].second),
            { { QStringLiteral("K"), id }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
                { QStringLiteral("N"), nome }, { QStringLiteral("D"), v.propria }, { QStringLiteral("V"), v.validado },
                { QStringLiteral("S"), v.status.isEmpty() ? QVariant() : QVariant(v.status) },
                { QStringLiteral("R"), v.recibo.isValid() ? QVariant(v.recibo) : QVariant() },
                { QStringLiteral("NR"), QStringLiteral("REC-%1").arg(id) }, { QStringLiteral("M"), v.sel } });
        return id;
    }
    // The period includes both end days. The other conditions keep their defaults: rejected events
    // left out and the own date used for billing.
    static E::CondicoesLista marco()
    {
        E::CondicoesLista c;
        c.inicio = QDate(2024, 3, 1);
        c.fim = QDate(2024, 3, 31);
        return c;
    }
    // Keeps the order of the list, so comparing the names also checks the sorting.
    static QStringList nomes(const std::vector<E::Evento>& l)
    {
        QStringList r;
        for (const auto& e : l)
            r << e.nomeEmpregado;
        return r;
    }
    // Reads the mark from the table itself, so a change made only to the list in memory would not
    // pass.
    int marcaNoBanco(const QString& tabela, const QString& chave, int id)
    {
        return Sql::value(db(), QStringLiteral("SELECT SEL_FATURA FROM %1 WHERE %2 = :K").arg(tabela, chave),
            { { QStringLiteral("K"), id } })
            .toInt();
    }
};

// A generate-only client: validated and generated events with their own date
// in the period, whatever their status; a sending client: authorised ones
// with a receipt in the period (rejected ones with the option). The same
// holds when the list is for every client.
TEST_F(FaturamentoESocialTest, CondicoesValemParaUmClienteEParaTodos)
{
    const int gera = cliente(QStringLiteral("GERA LTDA"), false);
    const int envia = cliente(QStringLiteral("ENVIA SA"), true);
    const int g = empregado(gera, QStringLiteral("G"));
    const int s = empregado(envia, QStringLiteral("S"));
    const QDateTime recibo(QDate(2024, 3, 20), QTime(15, 0));
    // Authorised but without a receipt. For a generate-only client neither matters, so this event
    // is expected in each list below.
    evento(Tipo::S2220, gera, g, QStringLiteral("G NO PERIODO"), { .status = E::Texto::Autorizado });
    evento(Tipo::S2220, gera, g, QStringLiteral("G FORA"), { .propria = QDate(2024, 2, 28) });
    evento(Tipo::S2220, gera, g, QStringLiteral("G NAO VALIDADO"), { .validado = QStringLiteral("N") });
    evento(Tipo::S2220, envia, s, QStringLiteral("S AUTORIZADO"), { .status = E::Texto::Autorizado, .recibo = recibo });
    evento(Tipo::S2220, envia, s, QStringLiteral("S REJEITADO"), { .status = E::Texto::Rejeitado, .recibo = recibo });
    // Has a receipt number from the helper but no receipt time. The missing time is what keeps it
    // out of the lists of a sending client.
    evento(Tipo::S2220, envia, s, QStringLiteral("S SEM RECIBO"), { .status = E::Texto::Autorizado });
    // Receipt on the last day after midnight: inside the period.
    evento(Tipo::S2220, envia, s, QStringLiteral("S ULTIMO DIA"),
        { .status = E::Texto::Autorizado, .recibo = QDateTime(QDate(2024, 3, 31), QTime(18, 0)) });
    evento(Tipo::S2220, envia, s, QStringLiteral("S RECIBO ABRIL"),
        { .status = E::Texto::Autorizado, .recibo = QDateTime(QDate(2024, 4, 1), QTime(0, 0)) });

    E::CondicoesLista c = marco();
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2220, gera, c)), QStringList { QStringLiteral("G NO PERIODO") });
    // Billed by the own date: the April receipt counts, the missing one not.
    const QStringList enviados { QStringLiteral("S AUTORIZADO"), QStringLiteral("S RECIBO ABRIL"),
        QStringLiteral("S ULTIMO DIA") };
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2220, envia, c)), enviados);
    // Client 0 means all clients. The events of "ENVIA SA" come before those of "GERA LTDA", and
    // within a client they follow the employee name, not the order of insertion.
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2220, 0, c)), enviados + QStringList { QStringLiteral("G NO PERIODO") });
    c.incluirRejeitados = true;
    // The four from before and "S REJEITADO", which has a receipt. "S SEM RECIBO" stays out, as
    // this option does not lift the need for one.
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2220, 0, c)).size(), 5);
    // By receipt date: the receipt on the last day after midnight is inside
    // the period, the one of 1 April outside, the own date plays no part.
    c.incluirRejeitados = false;
    c.escolhas.porRecibo2220 = true;
    evento(Tipo::S2220, envia, s, QStringLiteral("S ASO FEVEREIRO"),
        { .propria = QDate(2024, 2, 1), .status = E::Texto::Autorizado, .recibo = recibo });
    // Compared with the list by own date, the April receipt drops out and the February exam comes
    // in. "G NO PERIODO" stays although it has no receipt: a generate-only client is still billed
    // by the own date.
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2220, 0, c)),
        (QStringList { QStringLiteral("S ASO FEVEREIRO"), QStringLiteral("S AUTORIZADO"),
            QStringLiteral("S ULTIMO DIA"), QStringLiteral("G NO PERIODO") }));
}

TEST_F(FaturamentoESocialTest, EmpregadoSemFuncaoFicaForaDaListaEContratoDeMenorCodigo)
{
    const int cli = cliente(QStringLiteral("A"), false, 10, 25);
    // The client now has contract 50 + cli at 10 and 25, and this one at 7 and 8, both in company
    // 1.
    contrato(cli, 1, 7, 8); // a lower contract id wins
    // Id 0 is the lowest of the three, so its price of 90 would win if the company were left out
    // of the choice.
    contrato(cli, 0, 90, 95, 2); // within the own company: another's contract prices nothing here
    const int com = empregado(cli, QStringLiteral("COM"));
    const int sem = empregado(cli, QStringLiteral("SEM"), false);
    evento(Tipo::S2220, cli, com, QStringLiteral("COM"), {});
    evento(Tipo::S2220, cli, sem, QStringLiteral("SEM"), {});
    // The same employee without a function has an S-2210 too, and that one must be listed: the
    // function is required for S-2220 but not here.
    evento(Tipo::S2210, cli, sem, QStringLiteral("CAT SEM"), {});
    const auto l = E::lista(db(), Tipo::S2220, cli, marco());
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(nomes(l), QStringList { QStringLiteral("COM") });
    EXPECT_EQ(l.front().precos.gerar, reais(7));
    EXPECT_EQ(l.front().precos.enviar, reais(8));
    EXPECT_EQ(nomes(E::lista(db(), Tipo::S2210, cli, marco())), QStringList { QStringLiteral("CAT SEM") });
    E::CondicoesLista outra = marco();
    // Changing the company swaps the contract and not the events: the same event is listed, now
    // priced by contract 0.
    outra.idEmpresa = 2;
    EXPECT_EQ(E::lista(db(), Tipo::S2220, cli, outra).front().precos.gerar, reais(90));
}

// The screen's total and the invoice's lines come from one pricing rule:
// the marked generate-only event that the government authorised bills its
// generation price in both; unmarked events bill nothing, also for "Todos".
TEST_F(FaturamentoESocialTest, TotaisELinhasConcordamEMarcaValeParaTodos)
{
    const int gera = cliente(QStringLiteral("GERA"), false, 10, 25);
    const int envia = cliente(QStringLiteral("ENVIA"), true, 11, 30);
    const int g = empregado(gera, QStringLiteral("G"));
    const int s = empregado(envia, QStringLiteral("S"));
    const QDateTime recibo(QDate(2024, 3, 20), QTime(15, 0));
    evento(Tipo::S2220, gera, g, QStringLiteral("G1"), { .status = E::Texto::Autorizado });
    evento(Tipo::S2240, gera, g, QStringLiteral("G2"), {});
    evento(Tipo::S2240, gera, g, QStringLiteral("G NAO MARCADO"), { .sel = 0 });
    evento(Tipo::S2220, envia, s, QStringLiteral("S1"), { .status = E::Texto::Autorizado, .recibo = recibo });
    evento(Tipo::S2221, envia, s, QStringLiteral("S TOX"), { .status = E::Texto::Autorizado, .recibo = recibo });
    evento(Tipo::S2220, envia, s, QStringLiteral("S REJ"), { .status = E::Texto::Rejeitado, .recibo = recibo });

    E::CondicoesLista c = marco();
    c.incluirRejeitados = true;
    // The expected sums are 20 for the first client, 60 for the second and 80 for both. Total and
    // lines are computed from the same loaded lists, so a difference can only come from the
    // pricing.
    for (int id : { gera, envia, 0 }) {
        SCOPED_TRACE(id);
        const E::Listas l = E::carregaListas(db(), id, c);
        const E::TValoresESocial t = E::totais(l, E::FiltroEventos::Todos);
        const auto linhas = E::AlimentaFaturaeSocial(l, id, E::FiltroEventos::Todos, false);
        Moeda soma;
        for (const auto& h : linhas) {
            EXPECT_NE(h.NomeEmpregado, QStringLiteral("G NAO MARCADO"));
            // Both prices are added for each line. A rejected event contributes zero, and an
            // unmarked one must not have a line at all.
            soma += h.VlrGerarXML + h.VlrEnviarXML;
        }
        EXPECT_EQ(t.Vlr_TotalESocial, soma);
    }
    const E::Listas todos = E::carregaListas(db(), 0, c);
    const E::TValoresESocial t = E::totais(todos, E::FiltroEventos::Todos);
    EXPECT_EQ(t.VlrTotGeracaoXML, reais(20)); // G1 and G2
    EXPECT_EQ(t.VlrTotEnvioXML, reais(60)); // S1 and the S-2221
    // G1 brings its generation price of 10 and S1 its sending price of 30; the rejected S-2220
    // adds nothing.
    EXPECT_EQ(t.Vlr_TotalESocial2220, reais(40));
    EXPECT_EQ(E::totais(todos, E::FiltroEventos::S2221).Vlr_TotalESocial, reais(30));
    const auto linhas = E::AlimentaFaturaeSocial(todos, 0, E::FiltroEventos::Todos, true);
    // Six events were stored and one is unmarked. The rejected one keeps its line at zero value,
    // so the invoice still shows it.
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas.front().NomeCliente, QStringLiteral("ENVIA"));
    const auto rej = std::find_if(linhas.begin(), linhas.end(), [](auto& h) { return h.NomeEmpregado == u"S REJ"; });
    // The iterator is read below, so the test has to stop here when the line is not found.
    ASSERT_NE(rej, linhas.end());
    EXPECT_EQ(rej->STATUS, E::Texto::Rejeitado);
    EXPECT_EQ(rej->VlrEnviarXML, Moeda());
    EXPECT_EQ(rej->MENSAGERIA_DATA_HORA_RECIBO, recibo);
}

// A click toggles the mark in the database; a mark that reaches no row is
// reported, and storing many counts the rows that failed.
TEST_F(FaturamentoESocialTest, MarcaNoBancoEFalhaRelatada)
{
    const int cli = cliente(QStringLiteral("A"), false);
    const int emp = empregado(cli, QStringLiteral("E"));
    const int id = evento(Tipo::S2220, cli, emp, QStringLiteral("E"), { .sel = 0 });
    const int cat = evento(Tipo::S2210, cli, emp, QStringLiteral("E"), { .sel = 5 });
    // Unmarked events are loaded as well; the mark decides what is billed, not what is listed.
    E::Listas l = E::carregaListas(db(), cli, marco());
    ASSERT_EQ(l.s2220.size(), 1u);
    // The entry is passed by reference and changes along with its row, so a second call on the
    // same entry switches the mark back: 0, 1, 0.
    E::alternaMarca(db(), l.s2220.front());
    EXPECT_EQ(l.s2220.front().selFatura, 1);
    EXPECT_EQ(marcaNoBanco(QStringLiteral("ES1_EVENTOS_S_2220"), QStringLiteral("ID_EVENTO"), id), 1);
    E::alternaMarca(db(), l.s2220.front());
    EXPECT_EQ(marcaNoBanco(QStringLiteral("ES1_EVENTOS_S_2220"), QStringLiteral("ID_EVENTO"), id), 0);
    ASSERT_EQ(l.s2210.size(), 1u);
    E::alternaMarca(db(), l.s2210.front()); // 5 becomes 1
    EXPECT_EQ(marcaNoBanco(QStringLiteral("ES1_EVENTOS_S_2210"), QStringLiteral("ID_CODIGO"), cat), 1);

    sql(QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220"));
    // Copied while its mark is 0. Its row has just been deleted, so no update for this key can
    // reach the table.
    E::Evento sumido = l.s2220.front();
    // An update that touches no row raises an error instead of passing silently.
    EXPECT_THROW(E::alternaMarca(db(), l.s2220.front()), zk::Error);
    EXPECT_EQ(l.s2220.front().selFatura, 0); // the list keeps the stored mark
    std::vector<E::Evento> varios { sumido, l.s2210.front() };
    // The first entry has no row left and the second still has one, so one failure is counted.
    // Unlike the single toggle, storing many does not throw for the missing row.
    EXPECT_EQ(E::gravaMarcas(db(), varios), 1);
}

TEST_F(FaturamentoESocialTest, EscolhaDaDataGravada)
{
    // Each choice is written and then read back from the database, so a kind tied to the wrong
    // column on one side only would fail here.
    for (Tipo t : E::kTipos) {
        E::gravaEscolha(db(), t, true);
        EXPECT_TRUE(E::leEscolhas(db()).porRecibo(t)) << E::nomeTipo(t).toStdString();
    }
    // Switching one kind off must leave the others on, which shows that a write touches just its
    // own choice.
    E::gravaEscolha(db(), Tipo::S2240, false);
    const E::EscolhasData e = E::leEscolhas(db());
    EXPECT_FALSE(e.porRecibo2240);
    EXPECT_TRUE(e.porRecibo2220);
    // Reads the column directly, since writing and reading through the same wrong column would go
    // unnoticed in the loop above.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT FAT_2221_RECIBO FROM PARAMETROS_GERAIS")).toInt(), 1);
}

} // namespace
