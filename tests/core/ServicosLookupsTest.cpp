// Lookups, access audit and the reserved numbers.
#include "ServicosFixture.h"
#include "core/GeralAuditoria.h"
#include "core/GeralLookups.h"
#include "core/GeralNumeracao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Transaction.h"

#include <QSet>

#include <thread>

using namespace Geral;

namespace {

using LookupsTest = zktest::ServicosTest;

// Calling each lookup once also proves that its SQL runs against the real schema. Absence has
// three shapes here: achou() is false, the text is empty, or the code is 0.
TEST_F(LookupsTest, EveryLookupRunsAndFindsNothingForUnknownKeys)
{
    Connection& c = db();
    // The apostrophes would end a quoted literal early if a lookup joined the key into its SQL,
    // and the accented letter makes the key pass through character conversion.
    const QString x = QStringLiteral("NINGUÉM 'com' apóstrofo");
    EXPECT_FALSE(RetornaRazaoCliente(c, 0).achou());
    EXPECT_FALSE(RetornaCodigoCliente(c, x).achou());
    EXPECT_FALSE(RetornaRazaoEmpresa(c, -1).achou());
    EXPECT_TRUE(RetornaDescSetor(c, 1, 1).isEmpty());
    EXPECT_EQ(RetornaCodSetor(c, 1, x), 0);
    EXPECT_TRUE(RetornaRespSetor(c, 1, 1).isEmpty());
    EXPECT_TRUE(RetornaDescFuncao(c, 1, 1).isEmpty());
    EXPECT_FALSE(RetornaCodFuncao(c, 1, x).achou());
    EXPECT_TRUE(RetornaNomeCidade(c, 999999, QStringLiteral("SP")).isEmpty());
    EXPECT_TRUE(RetornaDescSetorEconomico(c, x).isEmpty());
    EXPECT_EQ(RetornaCodHolding(c, x), 0);
    EXPECT_TRUE(RetornaDescHolding(c, 0).isEmpty());
    EXPECT_EQ(RetornaCodRepresentante(c, x), 0);
    EXPECT_FALSE(RetornaDescCliParceira(c, 0).achou());
    EXPECT_TRUE(RetornaNomeClienteAvulso(c, 0).isEmpty());
    EXPECT_FALSE(RetornaCodigoClienteAvulso(c, x).achou());
    EXPECT_TRUE(RetornaDescExameCompl(c, 1, x).isEmpty());
    EXPECT_TRUE(RetornaCodExameCompl(c, 1, x).isEmpty());
    EXPECT_TRUE(RetornaDescExameESocial(c, x).isEmpty());
    EXPECT_TRUE(RetornaDescCategoriaExame(c, 0).isEmpty());
    EXPECT_EQ(RetornaCodCategoriaExame(c, x), 0);
    EXPECT_TRUE(RetornaDescAgente(c, 1, 0).isEmpty());
    EXPECT_TRUE(RetornaCodeSocial(c, 1, 0).isEmpty());
    EXPECT_TRUE(RetornaGrupoeSocial(c, 1, 0).isEmpty());
    EXPECT_TRUE(RetornaDescInstTrab(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescInstMedicao(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescMedidasControle(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescFonteGeradora(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescEPI(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescEPC(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescVacina(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescCID10(c, x).isEmpty());
    EXPECT_TRUE(RetornaDescCategoriaRiscoPadrao(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescPerigo(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescAnexos(c, 1, 0).isEmpty());
    EXPECT_TRUE(RetornaDescIntroducao(c, 0, x).isEmpty());
    EXPECT_TRUE(RetornaNomeMedico(c, 0).isEmpty());
    EXPECT_EQ(RetornaIdMedico(c, x), 0);
    EXPECT_EQ(RetornaCodigoMedico(c, x), 0);
    EXPECT_TRUE(RetornaCRM(c, x).isEmpty());
    EXPECT_FALSE(RetornaNomeResponsavel(c, 0).achou());
    EXPECT_EQ(RetornaCodigoClinicaResponsavel(c, x), 0);
    EXPECT_TRUE(RetornaNomeUsuario(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescUsuario(c, 1, 0).isEmpty());
    EXPECT_EQ(RetornaCodUsuario(c, 1, x), 0);
    EXPECT_FALSE(RetornaCodFornecedor(c, 1, x).achou());
    EXPECT_FALSE(RetornaCodConta(c, 1, x).achou());
    EXPECT_FALSE(RetornaCodCentroCusto(c, 1, x).achou());
    EXPECT_FALSE(RetornaCodHistorico(c, 1, x).achou());
    EXPECT_FALSE(RetornaDescHistorico(c, 1, 0).achou());
    EXPECT_TRUE(RetornaDescServico(c, 1, x).isEmpty());
    EXPECT_FALSE(RetornaCodConvenio(c, 1, x).achou());
    EXPECT_FALSE(RetornaRazaoConvenio(c, 1, 0).achou());
    EXPECT_EQ(RetornaCodPaciente(c, x), 0);
    EXPECT_TRUE(RetornaNomePaciente(c, 0).isEmpty());
    EXPECT_TRUE(RetornaDescExameAMB92(c, 0).isEmpty());
    EXPECT_TRUE(RetornaCodProcedimentoAMB92(c, 0).isEmpty());
    EXPECT_EQ(RetornaCodExameAMB92(c, x), 0);
    EXPECT_TRUE(RetornaDescProcedimentoAMB92(c, x).isEmpty());
    EXPECT_EQ(RetornaCodExameProcedimentoAMB92(c, x), 0);
    EXPECT_TRUE(Geral2::RetornaDescCentroCustoCliente(c, 1, 1).isEmpty());
    EXPECT_EQ(Geral2::RetornaCodCentroCustoCliente(c, 1, x), 0);
    // This lookup returns a structure, so absence is read from its empty IdCodigo.
    EXPECT_TRUE(Geral2::RetornaCodTabela27(c, x).IdCodigo.isEmpty());
    EXPECT_FALSE(Geral2::RetornaDescGrupoeSocial(c, 0).achou());
    // A value longer than any column is simply not found.
    EXPECT_EQ(RetornaCodSetor(c, 1, QString(500, u'A')), 0);
}

// The stored texts and the keys differ on purpose in case, accents or outer blanks, so each
// assertion shows which differences a lookup forgives.
TEST_F(LookupsTest, TextComparisonsExactOrInsensitiveAsEachMemberSays)
{
    cliente(1, QStringLiteral("PADARIA SAO JOAO"), {{QStringLiteral("CNPJ_CPF"), QStringLiteral("12.345.678/0001-95")}});
    sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, RESPONSAVEL) "
                       "VALUES (1, 11, 'ADMINISTRATIVO', 'ANA')"));
    // The doubled apostrophe is SQL's escape for a single one, and the three trailing blanks are
    // part of the stored name.
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (4, 'JOSE D''AVILA   ')"));

    // The key differs from the stored PADARIA SAO JOAO in both case and accents and still matches.
    const Linha l = RetornaCodigoCliente(db(), QStringLiteral("Padaria São João"));
    EXPECT_EQ(l.inteiro(), 1);
    // The row found by name also carries other columns of the client, read by column name.
    EXPECT_EQ(l.campo(QStringLiteral("CNPJ_CPF")).toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(RetornaCodSetor(db(), 1, QStringLiteral("ADMINISTRATIVO")), 11);
    // Same word as in the line above but in another case: the sector lookup compares exactly, so
    // the answer is 0.
    EXPECT_EQ(RetornaCodSetor(db(), 1, QStringLiteral("Administrativo")), 0);
    EXPECT_EQ(RetornaRespSetor(db(), 1, 11), QStringLiteral("ANA"));
    // The key has a leading blank and the stored name trailing ones; neither prevents the match.
    EXPECT_EQ(RetornaCodigoClienteAvulso(db(), QStringLiteral(" JOSE D'AVILA")).inteiro(), 4);
    // A record saved without its state (the clinic's, before the state box
    // followed the city picker) still names its city; a state that is not
    // the city's names none.
    sql(QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'SP', 'SÃO JOSÉ DO TESTE')"));
    // A state of blanks counts as no state, so "  " still finds the city, whereas "RJ" contradicts
    // the stored SP and gives an empty name. Id 0 gives an empty name with or without a state.
    const struct {
        int id;
        const char* estado;
        const char* nome;
    } cidades[] = { { 990001, "SP", "SÃO JOSÉ DO TESTE" }, { 990001, "", "SÃO JOSÉ DO TESTE" },
        { 990001, "  ", "SÃO JOSÉ DO TESTE" }, { 990001, "RJ", "" }, { 0, "SP", "" }, { 0, "", "" } };
    for (const auto& x : cidades)
        EXPECT_EQ(RetornaNomeCidade(db(), x.id, QString::fromUtf8(x.estado)), QString::fromUtf8(x.nome))
            << x.id << " " << x.estado;
}

// These two functions take no connection: the answer depends on the arguments alone, and an
// unknown code gives an empty text.
TEST_F(LookupsTest, FixedCodeTables)
{
    EXPECT_EQ(RetornaDescExame(QStringLiteral("1")), QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(RetornaDescExame(QStringLiteral("P")), QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS"));
    EXPECT_TRUE(RetornaDescExame(QStringLiteral("B")).isEmpty());
    EXPECT_EQ(RetornaDescRisco(QStringLiteral("X"), false), QStringLiteral("MECÂNICO/ACIDENTE"));
    // The second argument changes the wording for the same code: X is MECÂNICO/ACIDENTE with false
    // and ACIDENTE with true.
    EXPECT_EQ(RetornaDescRisco(QStringLiteral("X"), true), QStringLiteral("ACIDENTE"));
    EXPECT_EQ(RetornaDescRisco(QStringLiteral("Z"), false), QStringLiteral("AUSÊNCIA DE FATORES DE RISCO"));
    EXPECT_TRUE(RetornaDescRisco(QStringLiteral("A"), false).isEmpty());
}

// The order is given as text and ends up in a query, so the function must accept real columns with
// an optional direction and throw on anything else.
TEST_F(LookupsTest, RegistryReopenChecksTheOrderAgainstTheTable)
{
    // The ids run against the alphabet (1 is ZETA, 2 is ALFA), so a result left in id order would
    // not pass for one sorted by description.
    sql(QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (1, 1, 'ZETA')"));
    sql(QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (1, 2, 'ALFA')"));
    sql(QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (2, 3, 'BETA')"));
    zk::data::DataSet q(db());
    // With true only company 1's rows are read: ALFA and ZETA, without company 2's BETA.
    MudaOrdemEmpresa(db(), q, TabelaEmpresa::CONTAS, QStringLiteral("DESCRICAO"), true, 1);
    // Fatal on purpose, since the next line reads row 0.
    ASSERT_EQ(q.rowCount(), 2);
    EXPECT_EQ(q.value(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ALFA"));
    // With false the company no longer filters, so all three rows come back; the lower-case column
    // and its desc are accepted and put ZETA first.
    MudaOrdemEmpresa(db(), q, TabelaEmpresa::CONTAS, QStringLiteral("descricao desc"), false, 1);
    EXPECT_EQ(q.rowCount(), 3);
    EXPECT_EQ(q.value(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ZETA"));
    EXPECT_THROW(MudaOrdemEmpresa(db(), q, TabelaEmpresa::CONTAS, QStringLiteral("DESCRICAO; DROP TABLE X"), true, 1),
                 zk::Error);
    // A well-formed name is not enough: this one is refused because the table has no such column.
    EXPECT_THROW(MudaOrdem(db(), q, TabelaCliente::CLIENTE_SETOR, QStringLiteral("NAO_EXISTE"), true, 1), zk::Error);
}

// The audit row names either the company or the one-off client, depending on a parameter, and is
// written within whatever transaction the caller has open.
TEST_F(LookupsTest, AuditRowsInsideTheCallersTransactionWithTheWalkInRule)
{
    cliente(1, QStringLiteral("EMPRESA X"));
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (4, 'MARIA')"));
    const QDateTime momento(QDate(2026, 3, 2), QTime(9, 30, 5));

    // The switch has not been turned on yet, so one-off client 4 is ignored and the company's name
    // is used.
    EXPECT_EQ(ClienteDaAuditoria(db(), 1, 4).dados1, QStringLiteral("EMPRESA X"));
    parametro(QStringLiteral("AVULSO_CADASTRADO"), 1);
    // With the switch on, the same arguments give id 4 and the name wrapped as A-(MARIA).
    const ClienteAuditoria a = ClienteDaAuditoria(db(), 1, 4);
    EXPECT_EQ(a.idCliente, 4);
    EXPECT_EQ(a.dados1, QStringLiteral("A-(MARIA)"));
    EXPECT_EQ(ClienteDaAuditoria(db(), 1, 0).idCliente, 1); // a record without a one-off client

    {
        zk::data::Transaction t(db());
        // Stands for the caller's own work, which has to survive the failed audit row further
        // down.
        sql(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL) VALUES (2, 'DO CHAMADOR')"));
        // The two rows share every other value, so the access type must be part of the key for
        // both to be accepted. A duplicate key is answered with false, whereas a refusal raised by
        // a trigger reaches the caller as an exception.
        for (const char* tipo : {"ALT1_EMP_ORIGEM", "ALT2_EMP_DESTINO"})
            EXPECT_TRUE(LancaIP(db(), 1, 38, QStringLiteral("10.0.0.5"), QString::fromLatin1(tipo), momento,
                                QStringLiteral("09:30:05"), 77, a.dados1, QStringLiteral("JOAO"), a.idCliente, 500,
                                RetornaDescExame(QStringLiteral("1"))));
        // The same key again fails: only that row is lost, the caller's
        // work and the earlier rows stay.
        EXPECT_FALSE(LancaIP(db(), 1, 38, QStringLiteral("10.0.0.5"), QStringLiteral("ALT1_EMP_ORIGEM"), momento,
                             QStringLiteral("09:30:05"), 77, a.dados1, QStringLiteral("JOAO"), a.idCliente, 500,
                             QString()));
        // Without the commit the block's end would undo everything, and the counts below would
        // find no rows.
        t.commit();
    }
    EXPECT_EQ(conta(QStringLiteral("TCP_IP_CONTROL")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = 2")).toInt(), 1);
    // Sorting by access type makes r[0] the ALT1_EMP_ORIGEM row and r[1] the ALT2_EMP_DESTINO one.
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT * FROM TCP_IP_CONTROL ORDER BY TIPO_ACESSO"));
    EXPECT_EQ(r[0].value(QStringLiteral("ID_CLIENTE")).toInt(), 4);
    EXPECT_EQ(r[0].value(QStringLiteral("DADOS1")).toString(), QStringLiteral("A-(MARIA)"));
    // The refused duplicate passed an empty exam type, so this text also shows that the first row
    // was not overwritten.
    EXPECT_EQ(r[0].value(QStringLiteral("TIPO_EXAME")).toString(), QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(r[0].value(QStringLiteral("DATA_ACESSO")).toDateTime(), momento);
    EXPECT_EQ(r[1].value(QStringLiteral("DATA_ACESSO")).toDateTime(), momento);
}

// The guide number arrives as text but is stored as a number: blanks become null, "15" becomes 15,
// and text that is no number is an error.
TEST_F(LookupsTest, OperatorAccessRowWithExamListsAndEmptyGuide)
{
    Geral2::TParamGravaAcesso d;
    d.IdOperador = 3;
    d.IdModulo = 200;
    d.IdTipoAcesso = 2;
    d.DADOS_NomePaciente = QStringLiteral("ANA");
    d.DADOS_NrGuia = QStringLiteral("  ");
    d.DADOSANT_NrGuia = QStringLiteral("15");
    Geral2::ExamesAtendimento ex;
    // Each pair is written as code, hyphen, description and a line break, giving
    // "40301630-HEMOGRAMA\n".
    ex.atuais = {{QStringLiteral("40301630"), QStringLiteral("HEMOGRAMA")}};
    Geral2::GravaAcessoOperador(db(), d, &ex);
    // The same data without a list: the second row must have an empty exam text, with nothing
    // carried over from the first call.
    Geral2::GravaAcessoOperador(db(), d);
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT * FROM OPERADORES_ACESSO ORDER BY ID_ACESSO"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].value(QStringLiteral("DADOS_NUMERO_GUIA")).isNull());
    EXPECT_EQ(r[0].value(QStringLiteral("DADOSANT_NUMERO_GUIA")).toInt(), 15);
    EXPECT_EQ(r[0].value(QStringLiteral("DADOS_EXAMES")).toString(), QStringLiteral("40301630-HEMOGRAMA\n"));
    EXPECT_TRUE(r[1].value(QStringLiteral("DADOS_EXAMES")).toString().isEmpty());
    d.DADOS_NrGuia = QStringLiteral("12A");
    EXPECT_THROW(Geral2::GravaAcessoOperador(db(), d), zk::Error);
    // The call with "12A" left no row, so only the two earlier ones are counted.
    EXPECT_EQ(conta(QStringLiteral("OPERADORES_ACESSO")), 2);
}

// ASO numbers belong to a record and come from one running sequence; invoice numbers run
// separately for each company. The two also differ in what a rollback does to them.
TEST_F(LookupsTest, AsoNumbersPerRecordAndInvoiceNumbers)
{
    // Fixes the starting point, so the first number drawn is 42.
    defineUltimoNumeroAso(db(), 41);
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 7, false), 42);
    // With false, a record that already has a number gets the same one back.
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 7, false), 42);
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 7, false), 42);
    // With true a new number is drawn although record 7 already has 42.
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 7, true), 43);
    // Record 8 has no number yet, so even false draws one.
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 8, false), 44);
    // Five calls, five rows: asking again adds a control row even when the number 42 is repeated.
    EXPECT_EQ(conta(QStringLiteral("ASO_NUMERO_CONTROLE")), 5);
    EXPECT_EQ(ultimoNumeroAso(db()), 44);

    // Company 1 gets 1 and 2, and company 2 starts again at 1.
    EXPECT_EQ(GeraNumeroNF(db(), 1), 1);
    EXPECT_EQ(GeraNumeroNF(db(), 1), 2);
    EXPECT_EQ(GeraNumeroNF(db(), 2), 1);

    // Inside a caller's transaction that is then undone, the caller's
    // rollback takes the number back with it; a failure gives no number.
    {
        zk::data::Transaction t(db());
        EXPECT_EQ(GeraNumeroNF(db(), 1), 3);
    }
    // The 3 drawn inside the undone transaction is handed out again, so the invoice series has no
    // gap.
    EXPECT_EQ(GeraNumeroNF(db(), 1), 3);
    // The ASO number no longer hangs on the parameters row; a number drawn
    // in a transaction that is then undone is skipped, never given again.
    {
        zk::data::Transaction t(db());
        EXPECT_EQ(RetornaNumeroAso(db(), 38, 9, true), 45);
    }
    // The row written with 45 went away with the rollback, although the number itself stays used.
    EXPECT_EQ(conta(QStringLiteral("ASO_NUMERO_CONTROLE")), 5);
    // With no parameters row left, the next number still follows on as 46.
    sql(QStringLiteral("DELETE FROM PARAMETROS_GERAIS"));
    EXPECT_EQ(RetornaNumeroAso(db(), 38, 9, true), 46);
}

// Two threads draw numbers at the same time, each over its own connection to the same database
// file; repeats would show up as a set smaller than the lists.
TEST_F(LookupsTest, TwoConnectionsReserveAsoNumbersConcurrentlyWithoutRepeats)
{
    constexpr int porConexao = 500;
    // Each thread touches only the slot of its own index, so the lists and the failure counters
    // need no lock.
    std::vector<int> numeros[2];
    int falhas[2] = {0, 0};
    auto trabalho = [&](int i) {
        // Opened inside the thread under a name of its own, because the fixture's connection
        // belongs to the test's main thread.
        zk::data::Connection c(QStringLiteral("aso%1").arg(i));
        zk::data::ConnectionParams p;
        p.database = dbPath();
        c.open(p);
        for (int n = 0; n < porConexao; ++n) {
            // The record keys never meet: thread 0 uses 0 to 499 and thread 1 uses 1000 to 1499.
            // An empty result counts as a failure and is checked after the threads end.
            if (auto numero = RetornaNumeroAso(c, i, 1000 * i + n, true))
                numeros[i].push_back(*numero);
            else
                ++falhas[i];
        }
    };
    std::thread a(trabalho, 0), b(trabalho, 1);
    // Both joins must come before the lists are read, as the threads write to them without
    // synchronisation.
    a.join();
    b.join();
    QSet<int> todos;
    for (const auto& v : numeros)
        for (int n : v)
            todos.insert(n);
    EXPECT_EQ(falhas[0] + falhas[1], 0);
    // A set keeps one copy of each value, so equal sizes mean no number was given twice; the next
    // check requires all 1000 to be there.
    EXPECT_EQ(todos.size(), int(numeros[0].size() + numeros[1].size()));
    EXPECT_EQ(todos.size(), 2 * porConexao);
    // The same is asked of the table itself, so numbers returned but not stored would be noticed.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ID_ASO) FROM ASO_NUMERO_CONTROLE")).toInt(), 2 * porConexao);
}

} // namespace
