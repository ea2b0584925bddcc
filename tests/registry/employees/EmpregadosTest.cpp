// The employee save: every check with its message, the derived values, the
// folder number, the audit rows, the search matrix, and a failure in the
// middle of the save leaving nothing written.
#include "Construtores.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/employees/Empregados.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

namespace E = Empregados;
using namespace zktest::empregados;
using zk::data::Sql::value;

namespace {

// Calls the Empregados functions straight on the test database, without a form. makeEmployee
// builds a map of column values, E::salva checks and writes it, and the Resultado brings back the
// code, the folder number, the number of audit rows and the saved values. An alteration sends such
// values again with a copy of ctx marked alteracao, holding the previous name and the row as read
// by carregaEmpregado; the save compares that row with the stored one to detect another user's
// change. The deletion tests count rows per table before and after, and the EmpregadosCampos test
// needs no database at all.
class EmpregadosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = makeClient(db(), 17, QStringLiteral("METALÚRGICA AURORA"));
        ctx.idClienteSel = cli.id;
        ctx.idEmpresa = 1;
        ctx.idUsuario = 5;
        ctx.ip = QStringLiteral("10.0.0.2");
        // A fixed moment, so that nothing taken from ctx.agora depends on the day the tests run.
        ctx.agora = QDateTime(QDate(2025, 3, 10), QTime(9, 30, 15));
    }
    int conta(const QString& sql) { return value(db(), sql).toInt(); }
    // Returns the refusal text, or an empty string when the save went through. An empty result
    // therefore means the employee is now in the database, which matters to the calls that follow.
    // Errors that are not a ValidationError, such as a failed statement, leave this helper and
    // fail the test.
    QString mensagemDe(const QVariantMap& v, const E::Contexto& c)
    {
        try {
            E::salva(db(), v, c);
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        return {};
    }
    Cliente cli;
    // Describes an inclusion in client 17. Tests that alter or change client work on copies, or
    // change this one, which GoogleTest rebuilds for each test.
    E::Contexto ctx;
};

} // namespace

TEST_F(EmpregadosTest, InclusaoGravaValoresDerivadosPastaEAuditoria)
{
    const int pastas = conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL"));
    // Spaces around the name and punctuation in the CPF are deliberate: the row must come back
    // with the trimmed name and the bare 11 digits.
    QVariantMap v = makeEmployee(cli, QStringLiteral("  JOSÉ DA SILVA  "), QStringLiteral("529.982.247-25"));
    const E::Resultado r = E::salva(db(), v, ctx);
    ASSERT_GT(r.codigo, 0);
    EXPECT_GT(r.nrPasta, 0);
    const auto row = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT NOME, CPF, CODIGO_ESPECIAL, NR_PASTA, ID_CLIENTE "
                       "FROM EMPREGADO WHERE CODIGO = :C"),
        { { QStringLiteral("C"), r.codigo } });
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].value(0).toString(), QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_EQ(row[0].value(1).toString(), QStringLiteral("52998224725"));
    // The special code is derived from the new code and the client, so employee 5 of client 17
    // gets "5-17". It can only be built once the code is known.
    EXPECT_EQ(row[0].value(2).toString(), QStringLiteral("%1-17").arg(r.codigo));
    EXPECT_EQ(row[0].value(3).toInt(), r.nrPasta);
    // The folder number is backed by one new row in NR_PASTA_GERAL, which is why the failure test
    // further down counts that table too.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL")), pastas + 1);
    EXPECT_EQ(r.linhasAuditoria, 0); // a new employee has no records to audit

    // Two saves take two folder numbers, never the same one.
    const E::Resultado r2 = E::salva(db(), makeEmployee(cli, QStringLiteral("ANA")), ctx);
    EXPECT_NE(r2.nrPasta, r.nrPasta);
}

TEST_F(EmpregadosTest, ChecagensNaOrdemComSuasMensagens)
{
    // Makes the CPF compulsory, without which the "sem CPF" case would have nothing to refuse.
    ctx.esocialObrigatorio = true;
    // Gives the case with sector 181 another client to belong to. A sector counts as registered
    // only for the client being saved.
    makeClient(db(), 18, QStringLiteral("OUTRO"));
    // The sector must exist with DESATIVADO = 1 to reach its own message; a code with no row gives
    // "Setor não cadastrado" instead.
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, DESATIVADO) "
                       "VALUES (17, 999, 'VELHO', 1)"));
    // A real date, not a null one, so it gets past a test for missing values and has to be refused
    // for being too old.
    const QDateTime antiga(QDate(1899, 12, 30), QTime(0, 0));
    // A case spoils one field of an otherwise acceptable employee, so the message can be put down
    // to that field. An empty campo spoils nothing and expects no message.
    struct Caso {
        const char* nome;
        QString campo;
        QVariant valor;
        QString mensagem;
    } casos[] = {
        { "sem CPF", QStringLiteral("CPF"), QString(), QStringLiteral("Favor informar o CPF.") },
        { "CPF inválido", QStringLiteral("CPF"), QStringLiteral("52998224724"), QStringLiteral("CPF inválido") },
        { "sem nome", QStringLiteral("NOME"), QStringLiteral("   "),
            QStringLiteral("Favor informar o Nome do Empregado") },
        { "nascimento nulo", QStringLiteral("DATA_NASCIMENTO"), QVariant(),
            QStringLiteral("Data de nascimento inválida") },
        { "sem função", QStringLiteral("CODIGO_FUNCAO"), 0, QStringLiteral("Função não informada.") },
        { "sem setor", QStringLiteral("CODIGO_SETOR"), 0, QStringLiteral("Setor não informado.") },
        { "setor de outro cliente", QStringLiteral("CODIGO_SETOR"), 181, QStringLiteral("Setor não cadastrado") },
        { "setor desativado", QStringLiteral("CODIGO_SETOR"), 999,
            QStringLiteral("O setor selecionado encontra-se desativado. Fvr selecionar outro setor.") },
        { "sem sexo", QStringLiteral("SEXO"), QString(), QStringLiteral("Sexo não informado.") },
        { "válido", QString(), QVariant(), QString() },
    };
    // The accepted case has to stay last: mensagemDe really saves it, and from then on client 17
    // has an employee with kCPF, so a later case with that CPF could be refused as a duplicate.
    for (const Caso& c : casos) {
        QVariantMap v = makeEmployee(cli, QStringLiteral("MARIA"), QString::fromLatin1(kCPF));
        if (!c.campo.isEmpty())
            v.insert(c.campo, c.valor);
        EXPECT_EQ(mensagemDe(v, ctx), c.mensagem) << c.nome;
    }
    // Without required eSocial data the birth-date rule of the save still applies.
    ctx.esocialObrigatorio = false;
    // Built without passing a CPF, because the "válido" case above has just stored one under kCPF.
    QVariantMap v = makeEmployee(cli, QStringLiteral("MARIA"));
    v.insert(QStringLiteral("DATA_NASCIMENTO"), antiga);
    EXPECT_EQ(mensagemDe(v, ctx), QStringLiteral("Data de Nascimento inexistente ou inválida."));
}

TEST_F(EmpregadosTest, CPFDuplicadoNoClienteERecusadoEmOutroAceito)
{
    ctx.esocialObrigatorio = true;
    // The first save takes the CPF; the rest of the test is measured against this holder.
    const E::Resultado primeiro
        = E::salva(db(), makeEmployee(cli, QStringLiteral("JOÃO"), QString::fromLatin1(kCPF)), ctx);
    EXPECT_EQ(mensagemDe(makeEmployee(cli, QStringLiteral("JOÃO 2"), QString::fromLatin1(kCPF)), ctx),
        QStringLiteral("CPF já cadastrado."));

    // Another client may have the same person.
    const Cliente outro = makeClient(db(), 30, QStringLiteral("OUTRA"));
    // Only the selected client changes. The employee is built from `outro` as well, so its sector
    // and function belong to the client it is saved in.
    E::Contexto c2 = ctx;
    c2.idClienteSel = outro.id;
    EXPECT_NO_THROW(E::salva(db(), makeEmployee(outro, QStringLiteral("JOÃO"), QString::fromLatin1(kCPF)), c2));

    // A dismissed holder gets the readmission hint.
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE CODIGO = :C"),
        { { QStringLiteral("C"), primeiro.codigo } });
    // The same duplicate gets another text when its holder is dismissed, since the way forward is
    // then a readmission and not a new registration.
    EXPECT_EQ(mensagemDe(makeEmployee(cli, QStringLiteral("JOÃO 3"), QString::fromLatin1(kCPF)), ctx),
        QStringLiteral("CPF já cadastrado e demitido.\nFavor efetuar sua readmissão através da tela de Demitidos."));

    // Altering: an unchanged CPF passes; a change to another employee's CPF is refused.
    const E::Resultado segundo
        = E::salva(db(), makeEmployee(cli, QStringLiteral("PEDRO"), QString::fromLatin1(kCPF2)), ctx);
    // The saved values come back complete, code included, and can be sent again as an alteration.
    QVariantMap alt = segundo.valores;
    E::Contexto ca = ctx;
    ca.alteracao = true;
    ca.nomeAnterior = QStringLiteral("PEDRO");
    // The previous CPF lets the save tell an untouched CPF from a changed one; the employee's own
    // row must not count as a duplicate of itself.
    ca.cpfAnterior = QString::fromLatin1(kCPF2);
    ca.carregado = E::carregaEmpregado(db(), cli.id, segundo.codigo);
    EXPECT_EQ(mensagemDe(alt, ca), QString());
    alt.insert(QStringLiteral("CPF"), QString::fromLatin1(kCPF));
    // The holder of the wanted CPF is still dismissed here, yet an alteration gets the origin and
    // destination text rather than the readmission hint. Origin is cpfAnterior, destination the
    // CPF in the values.
    EXPECT_EQ(mensagemDe(alt, ca),
        QStringLiteral("Você está tentando alterar este CPF de empregado para um já "
                       "existente.\nCPF Origem: 11144477735\nCPF Destino: 52998224725"));
}

TEST_F(EmpregadosTest, ClienteCoordenadoExigeIdentificacaoDoESocial)
{
    // The last argument is the client's option to generate the eSocial events; the test after this
    // one varies it.
    const Cliente co = makeClient(db(), 40, QStringLiteral("COORDENADO"), 1, 1);
    ctx.idClienteSel = co.id;
    // The same map is completed step by step, so the order of the checks below matters: nothing
    // added, then the CPF, then registration and category together, then the registration without
    // the category.
    QVariantMap v = makeEmployee(co, QStringLiteral("LIA"));
    EXPECT_TRUE(
        mensagemDe(v, ctx).startsWith(QStringLiteral("Você optou por gerar os eventos SST do eSocial para esse "
                                                     "Cliente.\nCPF e Matrícula no Empregador são obrigatórios.")));
    v.insert(QStringLiteral("CPF"), QString::fromLatin1(kCPF));
    // With the CPF present the first demand is met, and the refusal moves on to the missing
    // registration or category.
    EXPECT_TRUE(mensagemDe(v, ctx).contains(QStringLiteral("TSVE")));
    v.insert(QStringLiteral("MATRICULA_NO_EMPREGADOR"), QStringLiteral("M-1"));
    v.insert(QStringLiteral("CATEGORIA_TRABALHADOR"), QStringLiteral("101"));
    EXPECT_TRUE(
        mensagemDe(v, ctx).contains(QStringLiteral("Se informar a matrícula a categora não poderá ser informada.")));
    v.remove(QStringLiteral("CATEGORIA_TRABALHADOR"));
    // CPF and registration without a category is the combination this client accepts.
    EXPECT_EQ(mensagemDe(v, ctx), QString());
}

// The refusal of a registration with a category says what the client's
// option really is: "Você optou..." only when it generates the events.
TEST_F(EmpregadosTest, AMensagemDoESocialSegueAOpcaoDoCliente)
{
    struct Caso {
        int id;
        int gera;
        const char* inicio;
    };
    // Both clients get the same employee and both refuse it; only the opening of the message may
    // differ. A refusal is expected from client 42 too, although its option is off.
    for (const Caso& k : { Caso { 41, 1, "Você optou por gerar os eventos SST do eSocial para esse Cliente." },
             Caso { 42, 0,
                 "Este Cliente não gera os eventos SST do eSocial (\"Gerar Eventos para o eSocial\" "
                 "desmarcado no Cadastro de Clientes)" } }) {
        const Cliente co = makeClient(db(), k.id, QStringLiteral("COORDENADO %1").arg(k.id), 1, k.gera);
        ctx.idClienteSel = co.id;
        QVariantMap v = makeEmployee(co, QStringLiteral("LIA"), QString::fromLatin1(kCPF));
        v.insert(QStringLiteral("MATRICULA_NO_EMPREGADOR"), QStringLiteral("M-1"));
        v.insert(QStringLiteral("CATEGORIA_TRABALHADOR"), QStringLiteral("101"));
        const QString m = mensagemDe(v, ctx);
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(k.inicio))) << m.toStdString();
        // Compares two booleans, so it checks both directions: client 41 must have the phrase and
        // client 42 must not.
        EXPECT_EQ(m.contains(QStringLiteral("Você optou")), k.gera > 0) << m.toStdString();
    }
}

TEST_F(EmpregadosTest, RenomearGravaParesDeAuditoriaPorFichaEAdmissao)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("CARLOS")), ctx);
    const E::Resultado semFicha = E::salva(db(), makeEmployee(cli, QStringLiteral("SEM FICHA")), ctx);
    // Three records with different exam types. The rename writes an origin and a destination row
    // for each, so 3 records give the 6 rows asserted below.
    makeRecord(db(), 501, cli.id, r.codigo, QStringLiteral("0"));
    makeRecord(db(), 502, cli.id, r.codigo, QStringLiteral("1"));
    makeRecord(db(), 503, cli.id, r.codigo, QStringLiteral("4"));
    E::Contexto ca = ctx;
    ca.alteracao = true;
    ca.nomeAnterior = QStringLiteral("CARLOS");
    // Loaded after the inclusion and before the rename, as a screen would do on opening the
    // record; the save needs it to accept the alteration.
    ca.carregado = E::carregaEmpregado(db(), cli.id, r.codigo);
    QVariantMap v = r.valores;
    v.insert(QStringLiteral("NOME"), QStringLiteral("CARLOS ALBERTO"));
    E::salva(db(), v, ca);
    // Ordering by record and then by type puts ALT1 before ALT2 inside each pair: rows 0 and 1
    // belong to record 501, and row 5 is the destination row of record 503.
    const auto rows = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT TIPO_ACESSO, DADOS2, ID_FICHA_MEDICA, TIPO_EXAME, "
                       "DADOS1 FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E AND "
                       "TIPO_ACESSO STARTING WITH 'ALT' ORDER BY ID_FICHA_MEDICA, "
                       "TIPO_ACESSO"),
        { { QStringLiteral("E"), r.codigo } });
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("ALT1_EMP_ORIGEM"));
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("CARLOS"));
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("ALT2_EMP_DESTINO"));
    EXPECT_EQ(rows[1].value(1).toString(), QStringLiteral("CARLOS ALBERTO"));
    EXPECT_EQ(rows[5].value(2).toInt(), 503);
    // The audit stores the exam type as a word: record 503 was made with type "4" and is written
    // as DEMISSIONAL.
    EXPECT_EQ(rows[5].value(3).toString(), QStringLiteral("DEMISSIONAL"));
    // DADOS1 carries the client's name, while DADOS2 carries the old or the new employee name
    // depending on the row of the pair.
    EXPECT_EQ(rows[0].value(4).toString(), QStringLiteral("METALÚRGICA AURORA"));
    EXPECT_EQ(conta(QStringLiteral("SELECT CODIGO_SETOR_ADMISSAO FROM EMPREGADO WHERE CODIGO = %1").arg(r.codigo)),
        cli.setor);

    // A rename without records writes none.
    QVariantMap s = semFicha.valores;
    s.insert(QStringLiteral("NOME"), QStringLiteral("OUTRO NOME"));
    // Starts from the other alteration, so the previous name and the loaded row must both be
    // replaced; left as they were, they would describe CARLOS and not this employee.
    E::Contexto cs = ca;
    cs.nomeAnterior = QStringLiteral("SEM FICHA");
    cs.carregado = E::carregaEmpregado(db(), cli.id, semFicha.codigo);
    EXPECT_EQ(E::salva(db(), s, cs).linhasAuditoria, 0);
}

TEST_F(EmpregadosTest, FalhaNoMeioDaGravacaoNaoDeixaNadaGravado)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("BEATRIZ")), ctx);
    // Gives the rename something to audit. Without a record no pair would be written, and an
    // unchanged audit count would prove nothing about the undo.
    makeRecord(db(), 601, cli.id, r.codigo, QStringLiteral("1"));
    const int auditoria = conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL"));
    // Counted after BEATRIZ was saved, so her own folder row is part of the baseline that the
    // failed inclusion must return to.
    const int pastas = conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL"));

    // Rename: the audit pair is written, then the row update fails (a text
    // longer than its column).
    E::Contexto ca = ctx;
    ca.alteracao = true;
    ca.nomeAnterior = QStringLiteral("BEATRIZ");
    ca.carregado = E::carregaEmpregado(db(), cli.id, r.codigo);
    QVariantMap v = r.valores;
    v.insert(QStringLiteral("NOME"), QStringLiteral("BEATRIZ SOUZA"));
    // 19 characters pass the save's own checks and fail only in the database. Should the save
    // begin to check the length of the RG, this test would need another way to fail in the middle.
    v.insert(QStringLiteral("RG"), QStringLiteral("1234567890123456789"));
    EXPECT_THROW(E::salva(db(), v, ca), zk::DbError);
    // The audit rows and the employee row share one transaction: either both are kept or neither
    // is.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL")), auditoria);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = %1").arg(r.codigo)).toString(),
        QStringLiteral("BEATRIZ"));

    // Inclusion: the folder number row goes with the failed insert.
    QVariantMap n = makeEmployee(cli, QStringLiteral("NOVO"));
    n.insert(QStringLiteral("RG"), QStringLiteral("1234567890123456789"));
    const int empregados = conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO"));
    EXPECT_THROW(E::salva(db(), n, ctx), zk::DbError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO")), empregados);
    // A folder number taken by a failed inclusion must not leave its row behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL")), pastas);
}

TEST_F(EmpregadosTest, MatrizDaPesquisaEBuscaSemAcento)
{
    const Cliente outro = makeClient(db(), 30, QStringLiteral("OUTRA"));
    // Three names begin with "jose" once case and accents are ignored: an active and a dismissed
    // employee in client 17, and an active one in client 30. The expected counts of the matrix
    // come from these three.
    E::salva(db(), makeEmployee(cli, QStringLiteral("JOSÉ CONCEIÇÃO")), ctx);
    const E::Resultado dem = E::salva(db(), makeEmployee(cli, QStringLiteral("JOSE DEMITIDO")), ctx);
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE CODIGO = :C"),
        { { QStringLiteral("C"), dem.codigo } });
    E::Contexto c2 = ctx;
    c2.idClienteSel = outro.id;
    E::salva(db(), makeEmployee(outro, QStringLiteral("JOSÉ DE OUTRO CLIENTE")), c2);

    // Hides the fixture's conta inside this test. It takes the filter by value, sets the selected
    // client in the copy, runs the query that consultaLista builds and returns the number of rows.
    const auto conta = [&](E::Filtro f, const QString& texto, bool qualquer, int item = E::ItemNome) {
        f.idClienteSel = cli.id;
        const E::Consulta q = E::consultaLista(f, item, texto, qualquer);
        return int(zk::data::Sql::rows(db(), q.sql, q.params).size());
    };
    struct Caso {
        bool demitidos, selecao, todos;
        int esperado;
    } matriz[] = {
        { true, true, true, 2 },
        { true, false, true, 3 },
        { true, false, false, 2 },
        { false, true, true, 1 },
        { false, false, true, 2 },
        { false, false, false, 1 },
    };
    for (const Caso& c : matriz) {
        E::Filtro f;
        f.mostrarDemitidos = c.demitidos;
        f.selecao = c.selecao;
        f.todosClientes = c.todos;
        EXPECT_EQ(conta(f, QStringLiteral("jose"), false), c.esperado) << c.demitidos << c.selecao << c.todos;
    }
    E::Filtro f;
    // The name begins with JOSÉ, so the same word is missed from the start and found anywhere.
    EXPECT_EQ(conta(f, QStringLiteral("CONCEICAO"), false), 0);
    EXPECT_EQ(conta(f, QStringLiteral("CONCEICAO"), true), 1); // anywhere, accents ignored
    // Taken as a pattern, "%" would match all names; as plain text it occurs in none of them.
    EXPECT_EQ(conta(f, QStringLiteral("%"), true), 0); // wildcards are data
    // The special code ends in "-17" because the client number comes last, and a search from the
    // start must not match that ending.
    EXPECT_EQ(conta(f, QStringLiteral("17"), false, E::ItemCodigoEspecial), 0);
    // The same rule applied to strings in memory: case and accents are ignored, and the second
    // text has to be the beginning of the first.
    EXPECT_TRUE(E::comecaSemAcento(QStringLiteral("JOSÉ CONCEIÇÃO"), QStringLiteral("jose conc")));
}

// The few-rows read of the list gives what the ordered read gives: a rare
// name (ties broken by code) and a common one past the 50-row limit.
TEST_F(EmpregadosTest, PesquisaRaraEComumNaOrdemDaLista)
{
    {
        // A single transaction for all 64 inserts, committed before the queries below read them.
        zk::data::Transaction t(db());
        const auto insere = [&](int codigo, const QString& nome) {
            zk::data::Sql::exec(db(),
                QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, CODIGO_FUNCAO, SEXO) "
                               "VALUES (:C, :K, :N, :S, :F, 'M')"),
                { { QStringLiteral("C"), cli.id }, { QStringLiteral("K"), codigo }, { QStringLiteral("N"), nome },
                    { QStringLiteral("S"), cli.setor }, { QStringLiteral("F"), cli.funcao } });
        };
        // 37 and 100 share no factor, so the 60 numbers are all different: k = 0, 1, 2, 3 gives
        // 00, 37, 74, 11. Order by name thus differs from order by code, and the two-digit padding
        // keeps text order equal to number order. Sixty rows go past the limit of the list.
        for (int k = 0; k < 60; ++k)
            insere(8000 + k, QStringLiteral("%1 SILVA").arg((k * 37) % 100, 2, 10, QLatin1Char('0')));
        // Inserted out of order, with the two equal names in descending code, so that reading rows
        // in the order of insertion cannot give the expected list.
        insere(9003, QString::fromUtf8("Zélia Conceição"));
        insere(9002, QString::fromUtf8("ANA CONCEIÇÃO"));
        insere(9001, QString::fromUtf8("ANA CONCEIÇÃO"));
        insere(9004, QString::fromUtf8("Átila conceicao"));
        t.commit();
    }
    zk::grid::PagedQueryModel m(db());
    // The page is as long as the list limit, so the model reads with the same limit as the query
    // it is compared with.
    m.setPageSize(E::kLimiteLista);
    struct Caso {
        const char* texto;
        int linhas;
    } casos[] = { { "conceicao", 4 }, { "silva", E::kLimiteLista } };
    for (const Caso& c : casos) {
        E::Filtro f;
        f.idClienteSel = cli.id;
        const E::Consulta q = E::consultaLista(f, E::ItemNome, QString::fromUtf8(c.texto), true);
        // The reference result: the codes as the ordered query alone returns them. The model's
        // codes must equal it in content and in order.
        QStringList esperado;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(), q.sql, q.params))
            esperado << r.value(QStringLiteral("CODIGO")).toString();
        ASSERT_EQ(esperado.size(), c.linhas) << c.texto;
        // The model receives both forms of the search, the ordered query and the one for few rows
        // with its limit. Which one it used must not show in the result.
        m.setQuery(q.sql, q.params, q.sqlPoucas, q.limitePoucas);
        m.fetchAll();
        QStringList lidos;
        for (int r = 0; r < m.rowCount(); ++r)
            lidos << m.value(r, QStringLiteral("CODIGO")).toString();
        EXPECT_EQ(lidos, esperado) << c.texto;
        EXPECT_EQ(m.value(0, QStringLiteral("DESCRICAO_SETOR")).toString(), QString::fromUtf8("ADMINISTRAÇÃO"));
    }
    // The model still holds the "silva" search, the last case of the loop. Its first row is the k
    // = 0 insert, the lowest name.
    EXPECT_EQ(m.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("00 SILVA"));
    // The braces set the client as the filter's first member and leave the others at their
    // defaults, as the loop above does by name.
    const E::Consulta rara = E::consultaLista({ cli.id }, E::ItemNome, QStringLiteral("conceicao"), true);
    m.setQuery(rara.sql, rara.params, rara.sqlPoucas, rara.limitePoucas);
    // Checked without calling fetchAll: a rare name must arrive complete with the first read.
    EXPECT_FALSE(m.canFetchMore());
    QStringList codigos;
    for (int r = 0; r < m.rowCount(); ++r)
        codigos << m.value(r, QStringLiteral("CODIGO")).toString();
    // Sorted without accents, ANA comes before ÁTILA and ÁTILA before ZÉLIA, while a plain
    // comparison of character codes would put Á after Z. The two equal ANA names are settled by
    // code, 9001 before 9002.
    EXPECT_EQ(codigos, (QStringList { QStringLiteral("9001"), QStringLiteral("9002"), QStringLiteral("9004"),
                           QStringLiteral("9003") }));
}

TEST(EmpregadosCampos, ChecagensDeCPFNITEValoresDerivados)
{
    // The field checks return two things: a message to show and whether the cursor must stay in
    // the field. They are independent, as the incomplete "5299822" holds the focus without a
    // message.
    struct {
        const char* cpf;
        bool esocial;
        QString mensagem;
        bool retem;
    } cpfs[] = {
        { "", true, {}, false },
        { "52998224725", true, {}, false },
        { "52998224724", true, QStringLiteral("CPF inválido"), true },
        { "99999999999", false, {}, false },
        { "5299822", false, {}, true },
        { "52998224724", false, QStringLiteral("CPF inválido"), true },
    };
    for (const auto& c : cpfs) {
        // An empty CPF passes here even when eSocial data is required, so that the operator can
        // move through the form; the save is what demands it. By the usual CPF rule the last digit
        // after 5299822472 is 5 (weighted sum 347, and 3470 mod 11 is 5), so the number ending in
        // 24 is refused.
        const auto r = E::checaCPF(QString::fromLatin1(c.cpf), c.esocial);
        EXPECT_EQ(r.mensagem, c.mensagem) << c.cpf;
        EXPECT_EQ(r.retemFoco, c.retem) << c.cpf;
    }
    EXPECT_TRUE(E::checaNIT(QString::fromLatin1(kPIS)).mensagem.isEmpty());
    // The weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 over the first ten digits add up to 149, which
    // leaves 6 when divided by 11. The check digit should be 11 - 6 = 5, and the number ends in 6.
    EXPECT_EQ(E::checaNIT(QStringLiteral("12056412546")).mensagem, QStringLiteral("NIT inválido"));
    EXPECT_EQ(E::cpfFormatado(QStringLiteral("52998224725")), QStringLiteral("(529.982.247-25)"));
    EXPECT_EQ(E::NomeEscolaridade(QStringLiteral("A")), QStringLiteral("Analfabeto"));
    EXPECT_EQ(E::EstadoCivil(QStringLiteral("6")), QStringLiteral("União Estável"));
    // The street type and 120 letters are longer than the address may be, and the joined text is
    // cut to 98 characters.
    EXPECT_EQ(E::enderecoDoCEP(QStringLiteral("RUA"), QString(120, QLatin1Char('X')), QString()).size(), 98);
    EXPECT_EQ(E::textoIdade(QDate(2000, 5, 1), QDate(2001, 5, 1)), QStringLiteral("1 ano."));
    // Counts completed years: on 30 April 2025 the 35th birthday is still one day away, so the age
    // is 34. One year takes the singular, as in the line above.
    EXPECT_EQ(E::textoIdade(QDate(1990, 5, 1), QDate(2025, 4, 30)), QStringLiteral("34 anos."));
}

TEST_F(EmpregadosTest, FichaMedicaVerificaStatusNascimentoECoordenador)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("RITA")), ctx);
    // The second member is the coordinating physician; 0 stands for none configured and leads to
    // the first refusal.
    E::ParametrosFicha p { cli.id, 0 };
    QVariantMap v = r.valores;
    EXPECT_THROW(
        {
            try {
                E::verificaFichaMedica(db(), v, p);
            } catch (const zk::ValidationError& e) {
                EXPECT_EQ(e.message(),
                    QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema"));
                // Thrown again after the text is compared, because EXPECT_THROW has to see the
                // exception leave the block.
                throw;
            }
        },
        zk::ValidationError);
    p.medicoCoordenador = 3;
    EXPECT_NO_THROW(E::verificaFichaMedica(db(), v, p));
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET STATUS_FINANCEIRO = '5' WHERE ID_CLIENTE = 17"));
    // Values and parameters are the ones that passed a moment ago, so the client's financial
    // status is the sole cause. It has its own exception type, which lets a caller tell it from a
    // validation message.
    EXPECT_THROW(E::verificaFichaMedica(db(), v, p), E::ErroStatus);
}

TEST_F(EmpregadosTest, GrupoPCMSOVemDoEscopoDoAnoBase)
{
    // The last base year is the client's last PCMSO row.
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (NEXT VALUE FOR CODIGO_PCMSO, 17, 2024)"));
    // A group is found through two tables: this row ties the scope to client, sector and base
    // year, and the ESCOPO_FUNCOES row below ties a function to the scope.
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) "
                       "VALUES (1, 17, :S, 2024, 'GRUPO A')"),
        { { QStringLiteral("S"), cli.setor } });
    zk::data::Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, :F)"),
        { { QStringLiteral("F"), cli.funcao } });
    EXPECT_EQ(E::ultimoAnoBase(db(), 17), 2024);
    const auto g = E::grupoPCMSO(db(), 17, cli.setor, cli.funcao, 2024);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->descricao, QStringLiteral("GRUPO A"));
    // The same sector and function with another year have no scope. The caller gets an empty
    // optional, not an error.
    EXPECT_FALSE(E::grupoPCMSO(db(), 17, cli.setor, cli.funcao, 2023).has_value());
    // The scope is also read in both directions: the functions covered in a sector, and the
    // sectors that cover a function.
    ASSERT_EQ(E::funcoesPCMSO(db(), 17, cli.setor, 2024).size(), 1);
    ASSERT_EQ(E::setoresPCMSO(db(), 17, cli.funcao, 2024).size(), 1);
}

TEST_F(EmpregadosTest, CodigoInexistenteDasCaixasDeConsulta)
{
    const Cliente outro = makeClient(db(), 30, QStringLiteral("OUTRA"));
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO CENTRO_CUSTOS_CLIENTE (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (17, 5, 'OBRAS')"));
    // Takes a city the test database already holds instead of a fixed number; the ASSERT stops the
    // test if there is none.
    const int cidade = value(db(), QStringLiteral("SELECT MIN(ID_CIDADE) FROM CIDADES")).toInt();
    ASSERT_GT(cidade, 0);
    // For sector and function the missing code is a real one belonging to client 30, which proves
    // that the lookup is made within the client. NATURAL_CIDADE passes its codes as text, unlike
    // CIDADE.
    struct Caso {
        const char* coluna;
        QVariant existe, falta;
        QString mensagem;
    } casos[] = {
        { "CODIGO_SETOR", cli.setor, outro.setor, QStringLiteral("Setor não cadastrado") },
        { "CODIGO_FUNCAO", cli.funcao, outro.funcao, QStringLiteral("Função não cadastrada") },
        { "CIDADE", cidade, 99999999, QStringLiteral("Cidade não cadastrada") },
        { "NATURAL_CIDADE", QString::number(cidade), QStringLiteral("99999999"),
            QStringLiteral("Cidade de Naturalidade não cadastrada") },
        { "CATEGORIA_TRABALHADOR", QStringLiteral("101"), QStringLiteral("999"),
            QStringLiteral("Categoria inexistente") },
        { "ID_CODIGO_CENTRO_CUSTOS", 5, 6, QStringLiteral("Centro de Custos não cadastrado") },
    };
    for (const Caso& c : casos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        // The missing code comes first and must give the message of its own box; the existing code
        // then has to pass for the same column and client.
        EXPECT_EQ(E::codigoInexistente(db(), coluna, cli.id, c.falta), c.mensagem) << c.coluna;
        EXPECT_EQ(E::codigoInexistente(db(), coluna, cli.id, c.existe), QString()) << c.coluna;
        // An empty box is not a missing code, nor 0 in a numeric one.
        for (const QVariant& vazio : { QVariant(), QVariant(QString()), QVariant(QStringLiteral(" ")) })
            EXPECT_EQ(E::codigoInexistente(db(), coluna, cli.id, vazio), QString()) << c.coluna;
        // The category holds text codes, so this test claims nothing about 0 there.
        if (coluna != QStringLiteral("CATEGORIA_TRABALHADOR")) {
            EXPECT_EQ(E::codigoInexistente(db(), coluna, cli.id, 0), QString()) << c.coluna;
        }
    }
}

TEST_F(EmpregadosTest, VarianteDoClienteSelecionado)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("RITA")), ctx);
    zktest::InstalacaoGuard inst;
    // Switches the installation setting on by defining it as 1 and off by removing it, so "off" is
    // tested as a setting that does not exist.
    const auto variante = [&](bool ligada) {
        if (ligada)
            inst.define(QStringLiteral("VarianteEmpregadoDoClienteSelecionado"), 1);
        else
            inst.remove(QStringLiteral("VarianteEmpregadoDoClienteSelecionado"));
    };
    const QString mensagem = QStringLiteral(
        "O empregado em referência pertence a um cliente diferente do selecionado.\nFavor sair e entrar novamente "
        "no Cadastro de Empregado ou selecionar o cliente correto através da tecla F2 na tela principal do sistema.");
    // Does for any call what mensagemDe does for the save: gives back the validation text, or an
    // empty string if nothing was refused.
    const auto erro = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        return QString();
    };
    variante(false);
    // With the setting off, different clients are accepted; the same pair is refused two lines
    // below.
    EXPECT_EQ(erro([] { E::verificaClienteDoEmpregado(17, 18); }), QString());
    variante(true);
    EXPECT_EQ(erro([] { E::verificaClienteDoEmpregado(17, 18); }), mensagem);
    EXPECT_EQ(erro([] { E::verificaClienteDoEmpregado(17, 17); }), QString());
    // With 0 as the first client there is nothing to compare, and the check passes even with the
    // setting on.
    EXPECT_EQ(erro([] { E::verificaClienteDoEmpregado(0, 17); }), QString());
    // The record button refuses it after its sector and function checks.
    EXPECT_EQ(erro([&] { E::verificaFichaMedica(db(), r.valores, { 18, 3 }); }), mensagem);
    EXPECT_EQ(erro([&] { E::verificaFichaMedica(db(), r.valores, { 17, 3 }); }), QString());
}

namespace {

// A second desk: another connection on the same database file.
struct OutraMesa {
    // conn already exists when this body runs, so all that is left is to open it on the given
    // file. The desk lasts as long as the object.
    explicit OutraMesa(const QString& banco)
    {
        zk::data::ConnectionParams p;
        p.database = banco;
        conn.open(p);
    }
    zk::data::Connection conn { QStringLiteral("outra-mesa") };
};

} // namespace

// Two desks load the same employee; the first saves the mother's name, the
// second the RG. The second save writes nothing and says why; loaded again,
// it keeps both changes.
TEST_F(EmpregadosTest, DuasMesasNaoSobrescrevemUmaAOutra)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("HELENA")), ctx);
    OutraMesa b(dbPath());
    E::Contexto ca = ctx;
    ca.alteracao = true;
    ca.nomeAnterior = QStringLiteral("HELENA");
    // Copied before anything is loaded, so that each desk gets its own picture of the row, read
    // through its own connection.
    E::Contexto cb = ca;
    ca.carregado = E::carregaEmpregado(db(), cli.id, r.codigo);
    cb.carregado = E::carregaEmpregado(b.conn, cli.id, r.codigo);
    QVariantMap va = ca.carregado, vb = cb.carregado;
    // The loaded values are used as the values to save, with client and code put in to say which
    // row is meant.
    for (QVariantMap* v : { &va, &vb }) {
        v->insert(QStringLiteral("ID_CLIENTE"), cli.id);
        v->insert(QStringLiteral("CODIGO"), r.codigo);
    }

    va.insert(QStringLiteral("MAE"), QStringLiteral("MARIA DAS DORES"));
    E::salva(db(), va, ca);
    vb.insert(QStringLiteral("RG"), QStringLiteral("12345"));
    try {
        // vb still holds the empty mother's name read before the first save, so writing it would
        // erase MARIA DAS DORES. The save finds that the stored row no longer equals cb.carregado
        // and refuses.
        E::salva(b.conn, vb, cb);
        FAIL() << "the second desk wrote over the first one's change";
    } catch (const zk::ConflictError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
    }
    // Reads both fields through the first desk's connection as "MAE|RG". An empty right side shows
    // that the refused save did not write the RG either.
    const auto linha = [&] {
        const auto rs = zk::data::Sql::rows(db(), QStringLiteral("SELECT MAE, RG FROM EMPREGADO WHERE CODIGO = :C"),
            { { QStringLiteral("C"), r.codigo } });
        return rs.front().value(0).toString() + QLatin1Char('|') + rs.front().value(1).toString();
    };
    EXPECT_EQ(linha(), QStringLiteral("MARIA DAS DORES|"));

    // Loaded again, the second desk's change goes through and keeps the first's.
    cb.carregado = E::carregaEmpregado(b.conn, cli.id, r.codigo);
    // The fresh load brings in the first desk's change, so adding the RG to it keeps both.
    // Refreshing cb.carregado alone would send the old mother's name again.
    vb = cb.carregado;
    vb.insert(QStringLiteral("ID_CLIENTE"), cli.id);
    vb.insert(QStringLiteral("CODIGO"), r.codigo);
    vb.insert(QStringLiteral("RG"), QStringLiteral("12345"));
    EXPECT_NO_THROW(E::salva(b.conn, vb, cb));
    EXPECT_EQ(linha(), QStringLiteral("MARIA DAS DORES|12345"));

    // A row another desk removed is a conflict too, and nothing comes back.
    ca.carregado = E::carregaEmpregado(db(), cli.id, r.codigo);
    zk::data::Sql::exec(
        b.conn, QStringLiteral("DELETE FROM EMPREGADO WHERE CODIGO = :C"), { { QStringLiteral("C"), r.codigo } });
    va.insert(QStringLiteral("MAE"), QStringLiteral("OUTRA"));
    // With the row gone there is nothing to compare or update. The save must report the conflict
    // and not turn the alteration into an inclusion, as the count of 0 below confirms.
    EXPECT_THROW(E::salva(db(), va, ca), zk::ConflictError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO = %1").arg(r.codigo)), 0);

    // An alteration without the loaded values is not written blind.
    const E::Resultado s = E::salva(db(), makeEmployee(cli, QStringLiteral("SEM CARGA")), ctx);
    E::Contexto cs = ca;
    // Without the loaded row the save cannot know whether somebody else changed the employee, so
    // it refuses instead of skipping the comparison.
    cs.carregado.clear();
    cs.nomeAnterior = QStringLiteral("SEM CARGA");
    EXPECT_THROW(E::salva(db(), s.valores, cs), zk::Error);
}

// A change of name audited on every record: a refused save leaves no audit row.
TEST_F(EmpregadosTest, ConflitoNaoDeixaAuditoria)
{
    const E::Resultado r = E::salva(db(), makeEmployee(cli, QStringLiteral("OTAVIO")), ctx);
    // Gives the rename a record to audit; otherwise the equal counts at the end would hold even if
    // the audit were left behind.
    makeRecord(db(), 701, cli.id, r.codigo, QStringLiteral("1"));
    E::Contexto ca = ctx;
    ca.alteracao = true;
    ca.nomeAnterior = QStringLiteral("OTAVIO");
    ca.carregado = E::carregaEmpregado(db(), cli.id, r.codigo);
    {
        OutraMesa b(dbPath());
        // The other desk changes a column that this rename does not touch. That is still a
        // conflict, since the comparison is not limited to the columns being altered.
        zk::data::Sql::exec(b.conn, QStringLiteral("UPDATE EMPREGADO SET TELEFONE = '99' WHERE CODIGO = :C"),
            { { QStringLiteral("C"), r.codigo } });
    }
    const int auditoria = conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL"));
    QVariantMap v = r.valores;
    v.insert(QStringLiteral("NOME"), QStringLiteral("OTAVIO AUGUSTO"));
    EXPECT_THROW(E::salva(db(), v, ca), zk::ConflictError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL")), auditoria);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = %1").arg(r.codigo)).toString(),
        QStringLiteral("OTAVIO"));
}

namespace {

// One row of every table the employee delete reaches, for employee `e` of
// client `idCliente` (its records and events numbered from `base`).
void movimentacao(zk::data::Connection& c, int idCliente, int e, int base)
{
    // Binds the same three values to each statement: E is the employee, B the record and event
    // number, C the client. Statements use the ones they need.
    const auto x = [&](const char* sql, const QVariantMap& p = {}) {
        QVariantMap q = p;
        q.insert(QStringLiteral("E"), e);
        q.insert(QStringLiteral("B"), base);
        q.insert(QStringLiteral("C"), idCliente);
        zk::data::Sql::exec(c, QString::fromLatin1(sql), q);
    };
    // The rows keyed by ID_FICHA point to the medical record numbered `base`, which the callers
    // create with makeRecord before calling this.
    x("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:B, '001', '2024-03-01')");
    x("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:B, 'F', 1)");
    x("INSERT INTO FICHA_MEDICA_AVALIACAO_VOZ (ID_FICHA) VALUES (:B)");
    // The events take `base` as their number as well. Their detail and history rows have no
    // employee column and are tied to him only through that number, so the delete has to go
    // through the event to reach them.
    x("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_EMPREGADO) VALUES (:B, :E)");
    x("INSERT INTO ES1_EVENTOS_S_2240_AGE_NOC (ID_EVENTO, ID_CODIGO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2240_AGENOCEPI (ID_EVENTO, ID_CODIGO, ID_EPI) VALUES (:B, :B, 1)");
    x("INSERT INTO ES1_EVENTOS_S_2240_RESP (ID_EVENTO, ID_CODIGO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_EMPREGADO) VALUES (:B, :E)");
    x("INSERT INTO ES1_EVENTOS_S_2220_EXAMES (ID_CODIGO, ID_EVENTO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2210 (ID_CODIGO, ID_EMPREGADO) VALUES (:B, :E)");
    x("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) "
      "VALUES (1, '2024-03-01 08:00', :C, :E)");
    x("INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_EMPREGADO, DATA_EXAME, TIPO_DE_EXAME) "
      "VALUES (:B, :C, :E, '2024-03-01', 'A')");
    x("INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, :B, 'J45')");
    x("INSERT INTO FICHA_PROTOCOLO_DORT (ID_FICHA) VALUES (:B)");
    x("INSERT INTO AUDIOMETRIA (ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, DATA_EXAME) "
      "VALUES (:C, :E, :B, '2024-03-01')");
    x("INSERT INTO ES1_EVENTOS_S_2240_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2220_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2210_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (:B, :B)");
    x("INSERT INTO ES1_EVENTOS_S_2221 (ID_CODIGO, ID_EMPREGADO) VALUES (:B, :E)");
    x("INSERT INTO ES1_EVENTOS_S_2221_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (:B, :B)");
    x("INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, '2024-02-01')");
    x("INSERT INTO EMPREGADO_FUNCOES (ID_CLIENTE, ID_EMPREGADO, ID_MUDANCA) VALUES (:C, :E, :B)");
    x("INSERT INTO ETIQUETAS_ADMISSIONAL (ID_EMPREGADO, ID_CLIENTE) VALUES (:E, :C)");
    x("INSERT INTO AGENDAMENTO_DESMARC (ID_DESMARC, ID_MEDICO, ID_CLIENTE, CODIGO_EMPREGADO, DATA_HORA_CONSULTA) "
      "VALUES (:B, 1, :C, :E, '2024-03-02 08:00')");
    // The function runs for two employees in one test and both use vaccine 1, so the vaccine is
    // matched and updated if it is already there. It comes before the two rows that refer to it,
    // and as shared data it is not among the tables counted below.
    x("UPDATE OR INSERT INTO VACINAS (ID_VACINA, DESCRICAO) VALUES (1, 'HEPATITE B') MATCHING (ID_VACINA)");
    x("INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA) VALUES (:B, :C, :E, 1)");
    x("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA) VALUES (:C, :E, 1)");
    x("INSERT INTO SEQUENCIA_2240_EMPREGADOS (ID_CODIGO, ID_EMPREGADO) VALUES (:B, :E)");
}

// The rows of employee `e` in each table the delete reaches.
std::vector<std::pair<std::string, int>> linhasDo(zk::data::Connection& c, int e, int base)
{
    // Rows are counted by employee where the table has that column, otherwise by record or event
    // number. The client is left out, so rows of the employee under another client count too. A
    // table added to movimentacao needs a line here, or its leftovers go unnoticed.
    const std::vector<std::pair<const char*, const char*>> consultas = {
        { "EMPREGADO", "SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO = :E" },
        { "FICHA_MEDICA", "SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E" },
        { "FICHA_MEDICA_EXAMES", "SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :B" },
        { "FICHA_MEDICA_RISCOS", "SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :B" },
        { "FICHA_MEDICA_AVALIACAO_VOZ", "SELECT COUNT(*) FROM FICHA_MEDICA_AVALIACAO_VOZ WHERE ID_FICHA = :B" },
        { "S_2240", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E" },
        { "S_2240_AGE_NOC", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO = :B" },
        { "S_2240_AGENOCEPI", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO = :B" },
        { "S_2240_RESP", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO = :B" },
        { "S_2220", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EMPREGADO = :E" },
        { "S_2220_EXAMES", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :B" },
        { "S_2210", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2210 WHERE ID_EMPREGADO = :E" },
        { "AGENDAMENTO", "SELECT COUNT(*) FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :E" },
        { "LISTA_CHAMADA", "SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :E" },
        { "FICHA_MEDICA_CID", "SELECT COUNT(*) FROM FICHA_MEDICA_CID WHERE ID_FICHA = :B" },
        { "FICHA_PROTOCOLO_DORT", "SELECT COUNT(*) FROM FICHA_PROTOCOLO_DORT WHERE ID_FICHA = :B" },
        { "AUDIOMETRIA", "SELECT COUNT(*) FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :B" },
        { "S_2240_HIST", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2240_HIST WHERE ID_CODIGO_EVENTO = :B" },
        { "S_2220_HIST", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :B" },
        { "S_2210_HIST", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2210_HIST WHERE ID_CODIGO_EVENTO = :B" },
        { "S_2221", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2221 WHERE ID_EMPREGADO = :E" },
        { "S_2221_HIST", "SELECT COUNT(*) FROM ES1_EVENTOS_S_2221_HIST WHERE ID_CODIGO_EVENTO = :B" },
        { "EMPREGADO_READMITIDO", "SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E" },
        { "EMPREGADO_FUNCOES", "SELECT COUNT(*) FROM EMPREGADO_FUNCOES WHERE ID_EMPREGADO = :E" },
        { "ETIQUETAS_ADMISSIONAL", "SELECT COUNT(*) FROM ETIQUETAS_ADMISSIONAL WHERE ID_EMPREGADO = :E" },
        { "AGENDAMENTO_DESMARC", "SELECT COUNT(*) FROM AGENDAMENTO_DESMARC WHERE CODIGO_EMPREGADO = :E" },
        { "VACINACAO_REFORCOS", "SELECT COUNT(*) FROM VACINACAO_REFORCOS WHERE ID_EMPREGADO = :E" },
        { "EMPREGADOS_VAC_INDIVIDUAL", "SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_EMPREGADO = :E" },
        { "SEQUENCIA_2240_EMPREGADOS", "SELECT COUNT(*) FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_EMPREGADO = :E" },
        { "TCP_IP_CONTROL", "SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E" },
    };
    std::vector<std::pair<std::string, int>> r;
    // Tables without rows stay in the result with 0, so two results have the same length and order
    // and can be compared with ==.
    for (const auto& [nome, sql] : consultas)
        r.emplace_back(nome,
            value(c, QString::fromLatin1(sql), { { QStringLiteral("E"), e }, { QStringLiteral("B"), base } }).toInt());
    return r;
}

} // namespace

// The delete takes the employee with everything that hangs on it, and
// nothing of another employee; one audit row per record of the selected
// client. A delete that cannot finish (the employee is not in that client)
// says so and leaves every row where it was.
TEST_F(EmpregadosTest, EliminacaoLevaAMovimentacaoDoEmpregadoEMaisNada)
{
    const Cliente outro = makeClient(db(), 18, QStringLiteral("OUTRO CLIENTE"));
    const int ana = E::salva(db(), makeEmployee(cli, QStringLiteral("ANA")), ctx).codigo;
    const int bia = E::salva(db(), makeEmployee(cli, QStringLiteral("BIA")), ctx).codigo;
    makeRecord(db(), 701, cli.id, ana, QStringLiteral("1"));
    // A record of the same employee held by client 18. The delete must take it as well, although
    // the call names client 17.
    makeRecord(db(), 702, outro.id, ana, QStringLiteral("2")); // held under another client
    makeRecord(db(), 801, cli.id, bia, QStringLiteral("1"));
    movimentacao(db(), cli.id, ana, 701);
    movimentacao(db(), cli.id, bia, 801);
    zk::data::Sql::exec(db(), QStringLiteral("INSERT INTO FOTO_EMPREGADOS (CPF) VALUES ('52998224725')"));
    // BIA is the control: she has the same set of rows under other numbers, and her counts must be
    // the same after ANA is deleted.
    const auto daBia = linhasDo(db(), bia, 801);
    const auto daAna = linhasDo(db(), ana, 701);
    // An empty table would pass the final check without proving anything, so there must be
    // something to delete in each of them. The audit table is excepted, as its rows come from the
    // delete itself.
    for (const auto& [tabela, n] : daAna) {
        if (tabela != "TCP_IP_CONTROL") {
            ASSERT_GT(n, 0) << tabela;
        }
    }
    const QString auditoria = QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE TIPO_ACESSO = 'EXC_EMPREGADO'");

    // Not in this client: refused, nothing gone.
    EXPECT_THROW(E::elimina(db(), outro.id, ana, QStringLiteral("ANA"), ctx), zk::DbError);
    EXPECT_EQ(linhasDo(db(), ana, 701), daAna);
    EXPECT_EQ(conta(auditoria), 0);

    // Call-list rows of the same number under another client stay.
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_EMPREGADO, DATA_EXAME, TIPO_DE_EXAME) "
                       "VALUES (9001, :C, :E, '2024-03-01', 'A')"),
        { { QStringLiteral("C"), outro.id }, { QStringLiteral("E"), ana } });
    // The preview counts what the delete would take: records 701 and 702, one event each in
    // S_2240, S_2220, S_2210 and S_2221, and one appointment.
    const E::Previa previa = E::previaEliminacao(db(), ana);
    EXPECT_EQ(previa.fichas, 2);
    EXPECT_EQ(previa.eventos, 4);
    EXPECT_EQ(previa.agendamentos, 1);

    E::elimina(db(), cli.id, ana, QStringLiteral("ANA"), ctx);
    std::vector<std::pair<std::string, int>> restam;
    for (const auto& [tabela, n] : linhasDo(db(), ana, 701))
        if (n != 0)
            restam.emplace_back(tabela, n);
    // Only the other client's call-list row and one audit row per record.
    const std::vector<std::pair<std::string, int>> esperado = { { "LISTA_CHAMADA", 1 }, { "TCP_IP_CONTROL", 2 } };
    EXPECT_EQ(restam, esperado);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_CLIENTE = 18")), 1);
    EXPECT_EQ(linhasDo(db(), bia, 801), daBia);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTO_EMPREGADOS")), 1); // the photo stays
    // Sorted by record, so front() is 701 and back() is 702.
    const auto rs = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT ID_FICHA_MEDICA, DADOS2, ID_EMPREGADO, ID_CLIENTE, TIPO_EXAME FROM TCP_IP_CONTROL "
                       "WHERE TIPO_ACESSO = 'EXC_EMPREGADO' ORDER BY ID_FICHA_MEDICA"));
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs.front().value(0).toInt(), 701);
    EXPECT_EQ(rs.front().value(1).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(rs.front().value(2).toInt(), ana);
    EXPECT_EQ(rs.front().value(3).toInt(), cli.id);
    EXPECT_EQ(rs.front().value(4).toString().trimmed(), QStringLiteral("PERIÓDICO"));
    // The record held under another client is audited under that client.
    EXPECT_EQ(rs.back().value(0).toInt(), 702);
    EXPECT_EQ(rs.back().value(3).toInt(), outro.id);
}

// A failure at the appointments step undoes the whole delete, the audit
// rows included; inside a caller's transaction the delete is the caller's
// to keep or undo.
TEST_F(EmpregadosTest, EliminacaoQueFalhaNaoDeixaNadaFeito)
{
    const Cliente outro = makeClient(db(), 18, QStringLiteral("OUTRO CLIENTE"));
    const int ana = E::salva(db(), makeEmployee(cli, QStringLiteral("ANA")), ctx).codigo;
    makeRecord(db(), 701, cli.id, ana, QStringLiteral("1"));
    makeRecord(db(), 702, outro.id, ana, QStringLiteral("2"));
    movimentacao(db(), cli.id, ana, 701);
    const auto antes = linhasDo(db(), ana, 701);
    // The failure is provoked inside the database: a trigger raises this exception when an
    // appointment is deleted, so the delete breaks at that step without any change to the code
    // under test.
    zk::data::Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
    zk::data::Sql::exec(db(),
        QStringLiteral(
            "CREATE TRIGGER ZK_TESTE_AGENDA FOR AGENDAMENTO BEFORE DELETE AS BEGIN EXCEPTION ZK_TESTE; END"));
    EXPECT_THROW(E::elimina(db(), cli.id, ana, QStringLiteral("ANA"), ctx), zk::DbError);
    // Covers the audit table too, so no row may claim a deletion that did not happen.
    EXPECT_EQ(linhasDo(db(), ana, 701), antes);
    // Removed so that the second part tests a delete that succeeds and is undone by its caller.
    zk::data::Sql::exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_AGENDA"));

    {
        // With a transaction already open, the delete must join it and not commit on its own. The
        // rollback here then brings back the full set of rows counted at the start.
        zk::data::Transaction chamador(db());
        E::elimina(db(), cli.id, ana, QStringLiteral("ANA"), ctx);
        chamador.rollback();
    }
    EXPECT_EQ(linhasDo(db(), ana, 701), antes);
}

// The one-off client is named in the audit only for records of the walk-in
// client; a record of an ordinary client that carries a one-off id keeps
// its own client.
TEST_F(EmpregadosTest, EliminacaoAuditaClienteAvulsoSoNoClienteSemContrato)
{
    // The name has to equal NOME_CLIENTE_SEM_CONTRATO set just below, which is what marks this
    // client as the walk-in one.
    const Cliente balcao = makeClient(db(), 19, QStringLiteral("BALCAO"));
    zk::data::Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET AVULSO_CADASTRADO = 1, "
                       "NOME_CLIENTE_SEM_CONTRATO = 'BALCAO'"));
    zk::data::Sql::exec(
        db(), QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (3, 'JOSE')"));
    const int ana = E::salva(db(), makeEmployee(cli, QStringLiteral("ANA")), ctx).codigo;
    makeRecord(db(), 701, cli.id, ana, QStringLiteral("1"));
    makeRecord(db(), 702, balcao.id, ana, QStringLiteral("1"));
    // Both records get the same one-off id, so the client that holds the record is the one thing
    // that differs between them.
    zk::data::Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_CLIENTE_AVULSO = 3 WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), ana } });
    E::elimina(db(), cli.id, ana, QStringLiteral("ANA"), ctx);
    const auto rs = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT ID_CLIENTE, DADOS1 FROM TCP_IP_CONTROL WHERE TIPO_ACESSO = 'EXC_EMPREGADO' "
                       "ORDER BY ID_FICHA_MEDICA"));
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs.front().value(0).toInt(), cli.id);
    EXPECT_EQ(rs.front().value(1).toString().trimmed(), QStringLiteral("METALÚRGICA AURORA"));
    // Record 702 is audited under the one-off client's number, 3, instead of 19, and with his name
    // in the form "A-(JOSE)". Record 701 keeps number 17 and the ordinary client's name.
    EXPECT_EQ(rs.back().value(0).toInt(), 3);
    EXPECT_EQ(rs.back().value(1).toString().trimmed(), QStringLiteral("A-(JOSE)"));
}
