// An employee's records over a real database: the readmission marks, the
// deletion of the most recent record and the coordinating physician.
#include "medical_record/FichasEmpregado.h"
#include "medical_record/MedicoCoordenador.h"

#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace F = FichasEmpregado;

namespace {

// Starts each test with one client and one employee who has no records yet. The tests write and
// check rows through db(), while deletions run through the session of a TDMBase that dm() opens on
// the same database.
class FichasEmpregadoTest : public zktest::DbTest {
protected:
    // The base goes first because db() is used right after it. The client comes before the
    // employee, who is created under it.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        empregado = zktest::makeEmployee(db(), cliente);
    }
    // Adds a record to the fixture's employee and returns the id that ID_FICHA holds. The types
    // used here are "0" admission, "1" periodic, "2" change of occupational risks and "4"
    // dismissal. The calls need not follow date order.
    int ficha(const char* tipo, const QDate& data)
    {
        return zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data } });
    }
    // The statement must name its only parameter :I. A null value also reads as 0.
    int conta(const QString& sql, int id) { return Sql::value(db(), sql, { { QStringLiteral("I"), id } }).toInt(); }
    // Has no WHERE, so the setting changes on every row of PARAMETROS_GERAIS.
    void desconsiderarReadmissao(int v)
    {
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET DESCONSIDERAR_READMIT = :V"),
            { { QStringLiteral("V"), v } });
    }
    // A column name cannot be bound as a parameter, so it is pasted into the SQL. Pass only
    // literals written in the tests; the employee's id is still bound.
    QVariant colunaEmpregado(const char* coluna)
    {
        const QString sql = QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = :I").arg(QLatin1String(coluna));
        return Sql::value(db(), sql, { { QStringLiteral("I"), empregado } });
    }
    // Opens the test's database file through a TDMBase with company 1 selected, for the calls that
    // take a session. The caller owns the object and must keep it alive while its sessao() is in
    // use.
    std::unique_ptr<TDMBase> dm()
    {
        auto d = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns one. A failed connection is therefore reported, but
        // the test goes on.
        EXPECT_TRUE(d->conectado(cfg));
        zktest::ajustaSessao(*d, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        return d;
    }
    int cliente = 0;
    int empregado = 0;
};

// The tests rely on d1 < d2 < d3 and on the wide gaps: d1.addDays(5), 15 January 2020, still falls
// before d2.
const QDate d1(2020, 1, 10), d2(2021, 5, 3), d3(2022, 7, 8);

} // namespace

// Feeds record sequences to derivaMarcas directly, with no rows written for them, and compares the
// whole set of marks at once.
TEST_F(FichasEmpregadoTest, DerivacaoDasMarcasPorSequenciaDeFichas)
{
    using V = QVector<F::Ficha>;
    // An employee already marked as dismissed and readmitted. With no record or just one, the
    // dismissal half must survive and the readmission half must go.
    F::Marcas demitidoAntes;
    demitidoAntes.demitido = true;
    demitidoAntes.dataDemissao = d1;
    demitidoAntes.readmitido = true;
    demitidoAntes.readmissao = F::Readmissao { d1, 9 };
    // The expected marks read: dismissed, dismissal date, readmitted, readmission (date and record
    // id). In the last case the dismissals fall on d1 and d2. The admission of 15 January 2020
    // precedes the second one, so only record 4 on d3 counts, giving { d3, 4 } and no dismissal.
    struct Caso {
        const char* nome;
        V fichas;
        F::Marcas atuais;
        bool desconsiderar;
        F::Marcas esperadas;
    } casos[] = {
        { "no records keeps the dismissal, clears the readmission", {}, demitidoAntes, false,
            { true, d1, false, std::nullopt } },
        { "one record keeps the dismissal, clears the readmission", { { 1, "4", d1 } }, demitidoAntes, false,
            { true, d1, false, std::nullopt } },
        { "admission then dismissal", { { 1, "0", d1 }, { 2, "4", d2 } }, {}, false,
            { true, d2, false, std::nullopt } },
        { "dismissal, admission, periodic", { { 1, "4", d1 }, { 2, "0", d2 }, { 3, "1", d3 } }, {}, false,
            { false, QDate(), true, F::Readmissao { d2, 2 } } },
        { "the same with readmissions disregarded", { { 1, "4", d1 }, { 2, "0", d2 }, { 3, "1", d3 } }, {}, true, {} },
        { "readmission after the latest of two dismissals",
            { { 1, "4", d1 }, { 2, "0", d1.addDays(5) }, { 3, "4", d2 }, { 4, "0", d3 } }, {}, false,
            { false, QDate(), true, F::Readmissao { d3, 4 } } },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(F::derivaMarcas(k.fichas, k.atuais, k.desconsiderar), k.esperadas) << k.nome;
}

// The return value tells whether anything was written, so the test calls the function in step,
// then out of step.
TEST_F(FichasEmpregadoTest, AjustaReadmitidosEscreveSoODiferente)
{
    ficha("4", d1);
    // The id is kept because the readmission row must point to this admission, not to the later
    // periodic record.
    const int admissao = ficha("0", d2);
    ficha("1", d3);
    EXPECT_TRUE(F::AjustaReadmitidos(db(), cliente, empregado));
    EXPECT_EQ(colunaEmpregado("READMITIDO").toString().trimmed(), QStringLiteral("S"));
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT DATA_DEMISSAO, ID_FICHA FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), empregado } });
    // Fatal, since front() on an empty result would be undefined behaviour.
    ASSERT_EQ(r.size(), 1u);
    // Whatever the column's name suggests, it holds the date of the admission that made the
    // readmission, d2, and not the dismissal's d1.
    EXPECT_EQ(r.front().value(0).toDate(), d2);
    EXPECT_EQ(r.front().value(1).toInt(), admissao);
    // In step: a second run writes nothing.
    EXPECT_FALSE(F::AjustaReadmitidos(db(), cliente, empregado));

    // Changing the setting puts the stored marks out of step again without touching a record, so
    // the next call must write: the mark becomes null and the readmission row goes.
    desconsiderarReadmissao(1);
    EXPECT_TRUE(F::AjustaReadmitidos(db(), cliente, empregado));
    EXPECT_TRUE(colunaEmpregado("READMITIDO").isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :I"), empregado), 0);
}

// Without records the readmission goes, but a dismissal (without exam, as
// it always is here) stays.
TEST_F(FichasEmpregadoTest, SemFichasLimpaAReadmissaoEMantemADemissao)
{
    // The marks are set by hand because there is no record to derive them from.
    Sql::exec(db(),
        QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D, READMITIDO = 'S' WHERE CODIGO = :E"),
        { { QStringLiteral("D"), d1 }, { QStringLiteral("E"), empregado } });
    // The readmission lives in two places, the READMITIDO column and this row, and both must be
    // cleared. The row names no record.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, :D)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("D"), d2 } });
    EXPECT_TRUE(F::AjustaReadmitidos(db(), cliente, empregado));
    EXPECT_EQ(colunaEmpregado("DEMITIDO").toString(), QStringLiteral("S"));
    EXPECT_EQ(colunaEmpregado("DATA_DEMISSAO").toDate(), d1);
    EXPECT_TRUE(colunaEmpregado("READMITIDO").isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :I"), empregado), 0);
}

// Each record is chosen so that the start of the message shows which rule refused it.
TEST_F(FichasEmpregadoTest, RecusasDaExclusaoNaOrdem)
{
    // Breaks two rules at once: a later type "2" record exists, and it is not the employee's most
    // recent record. The message must come from the first rule.
    const int mudanca1 = ficha("2", d1);
    ficha("2", d2);
    const int ultima = ficha("1", d3);
    // The MUDANÇA rule comes before the most-recent rule.
    EXPECT_TRUE(F::verificaExclusao(db(), cliente, empregado, mudanca1)
                    .erro.startsWith(QStringLiteral("Esta não é a última ficha MUDANÇA DE RISCOS OCUPACIONAIS.")));
    // Inserted last but dated 11 January 2020. It is refused while the record of d3 is still
    // accepted below, so "most recent" goes by exam date, not by order of insertion.
    const int antiga = ficha("1", d1.addDays(1));
    EXPECT_TRUE(F::verificaExclusao(db(), cliente, empregado, antiga)
                    .erro.startsWith(QStringLiteral("Este tipo de exame não pode ser eliminado")));
    EXPECT_TRUE(F::verificaExclusao(db(), cliente, empregado, ultima).erro.isEmpty());

    // An event past "A VALIDAR": refused, nothing deleted.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, SITUACAO) "
            "VALUES (77, :C, :E, :F, 'XML ENVIADO')"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("F"), ultima } });
    const auto v = F::verificaExclusao(db(), cliente, empregado, ultima);
    EXPECT_TRUE(v.erro.startsWith(QStringLiteral("Esta ficha médica não poderá ser exluida no momento.")));
    auto d = dm();
    // The deletion applies the check itself and throws, so a caller that skips verificaExclusao
    // cannot get past it. The two counts after it show that the record and its event both remain.
    EXPECT_THROW(F::eliminaFicha(d->sessao(), cliente, empregado, ultima), zk::Error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_FICHA = :I"), ultima), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"), 77), 1);
}

// Deleting the most recent record: a dismissal record takes its dismissal
// with it; a periodic one leaves a dismissal without exam in place.
TEST_F(FichasEmpregadoTest, ExclusaoSoDesfazADemissaoDaFichaDemissional)
{
    auto d = dm();
    ficha("0", d1);
    const int demissional = ficha("4", d2);
    // Set by hand so that the null read after the deletion is a real change.
    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado } });
    // Only the admission is left, and derivaMarcas keeps a dismissal when there is a single
    // record. The mark can go only because the deleted record was itself of type "4".
    F::eliminaFicha(d->sessao(), cliente, empregado, demissional);
    EXPECT_TRUE(colunaEmpregado("DEMITIDO").isNull());

    const int periodico = ficha("1", d3);
    // A dismissal on 7 August 2022, 30 days after the last exam and with no type "4" record behind
    // it. Deleting the periodic record must not undo it.
    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE CODIGO = :E"),
        { { QStringLiteral("D"), QDateTime(d3.addDays(30), QTime(9, 0)) }, { QStringLiteral("E"), empregado } });
    F::eliminaFicha(d->sessao(), cliente, empregado, periodico);
    EXPECT_EQ(colunaEmpregado("DEMITIDO").toString(), QStringLiteral("S"));
}

// Gives one record a row in each dependent table, deletes it, then checks that those rows are gone
// and that another record's are not.
TEST_F(FichasEmpregadoTest, ExclusaoLevaEventoListaEFilhos)
{
    ficha("4", d1);
    ficha("0", d2);
    const int f = ficha("1", d3);
    // Falls on 11 December 2019, before the dismissal, so it changes neither the readmission nor
    // which record is the most recent.
    const int outra = ficha("1", d1.addDays(-30)); // an earlier record keeps its rows
    const zk::data::Params p { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado },
        { QStringLiteral("F"), f }, { QStringLiteral("D"), d3 }, { QStringLiteral("O"), outra } };
    // Event 88 comes before the two rows that refer to it. Its state, 'A VALIDAR', still allows
    // the deletion. The LISTA_CHAMADA row carries no record id: only client, employee, date and
    // exam type tie it to the record.
    const char* filhos[] = {
        "INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, SITUACAO) "
        "VALUES (88, :C, :E, :F, 'A VALIDAR')",
        "INSERT INTO ES1_EVENTOS_S_2220_EXAMES (ID_CODIGO, ID_EVENTO) VALUES (1, 88)",
        "INSERT INTO ES1_EVENTOS_S_2220_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (1, 88)",
        "INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_EMPREGADO, DATA_EXAME, TIPO_DE_EXAME) "
        "VALUES (1, :C, :E, :D, '1')",
        "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, 'AUD', :D)",
        "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:O, 'AUD', :D)",
        "INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'F', 1)",
        "INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, :F, 'H83')",
        "INSERT INTO AUDIOMETRIA (ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, DATA_EXAME) VALUES (:C, :E, :F, :D)",
    };
    for (const char* sql : filhos) {
        zk::data::Params so;
        // Binds just the parameters that the statement names: the first FICHA_MEDICA_EXAMES insert
        // gets F and D, the two for event 88's children get none. The test is a plain text search,
        // so no key may be the beginning of another.
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            if (QString::fromLatin1(sql).contains(QLatin1Char(':') + it.key()))
                so.insert(it.key(), it.value());
        Sql::exec(db(), QString::fromLatin1(sql), so);
    }
    // Fatal because the last check needs the readmission to be marked before the deletion.
    ASSERT_TRUE(F::AjustaReadmitidos(db(), cliente, empregado));

    auto d = dm();
    F::eliminaFicha(d->sessao(), cliente, empregado, f);

    // Each count goes with the id it filters by: the record, the event or, for LISTA_CHAMADA, the
    // employee.
    const std::pair<const char*, int> restantes[] = {
        { "SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_FICHA = :I", f },
        { "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I", 88 },
        { "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :I", 88 },
        { "SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :I", 88 },
        { "SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :I", empregado },
        { "SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :I", f },
        { "SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :I", f },
        { "SELECT COUNT(*) FROM FICHA_MEDICA_CID WHERE ID_FICHA = :I", f },
        { "SELECT COUNT(*) FROM AUDIOMETRIA WHERE ID_FICHA_MEDICA = :I", f },
    };
    for (const auto& [sql, id] : restantes)
        EXPECT_EQ(conta(QString::fromLatin1(sql), id), 0) << sql;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :I"), outra), 1);
    // The audit row is written by the deletion and keeps the id of a record that no longer exists.
    EXPECT_EQ(
        conta(
            QStringLiteral(
                "SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :I AND TIPO_ACESSO = 'EXC_FICHA_MEDICA'"),
            f),
        1);
    // The readmission now stands on the admission, still the first record
    // after the dismissal.
    EXPECT_EQ(colunaEmpregado("READMITIDO").toString().trimmed(), QStringLiteral("S"));
}

// The records are inserted as d2, d1, d3 and must come back in date order. Situation "N" reads as
// CONCLUSO, the unknown "Z" as empty text, and physician 999, who has no MEDICO row, leaves the
// name empty without dropping the record.
TEST_F(FichasEmpregadoTest, ListaComColunasCalculadas)
{
    const int medico = 501;
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME) VALUES (:M, 'DRA. COORDENA')"),
        { { QStringLiteral("M"), medico } });
    zktest::makeRecord(db(), empregado,
        { { "TIPO_EXAME", "1" }, { "DATA_EXAME", d2 }, { "SITUACAO", "N" },
            { "ID_MEDICO_COORDENADOR_PCMSO", medico } });
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "0" }, { "DATA_EXAME", d1 }, { "SITUACAO", "Z" } });
    zktest::makeRecord(
        db(), empregado, { { "TIPO_EXAME", "4" }, { "DATA_EXAME", d3 }, { "ID_MEDICO_COORDENADOR_PCMSO", 999 } });
    const auto l = F::lista(db(), cliente, empregado);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].descricao, QStringLiteral("ADMISSIONAL"));
    EXPECT_TRUE(l[0].situacao.isEmpty());
    EXPECT_EQ(l[1].situacao, QStringLiteral("CONCLUSO"));
    EXPECT_EQ(l[1].medicoCoordenador, QStringLiteral("DRA. COORDENA"));
    EXPECT_EQ(l[2].descricao, QStringLiteral("DEMISSIONAL"));
    EXPECT_TRUE(l[2].medicoCoordenador.isEmpty());
}

TEST_F(FichasEmpregadoTest, MedicoCoordenadorPorTipoDeCliente)
{
    // Just 601 and 602 are registered, so 700 stands for a physician who is configured but does
    // not exist.
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME) VALUES (601, 'DR. PADRAO')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME) VALUES (602, 'DRA. PROPRIA')"));
    // Inserts a new client at each call. The table below calls it while it is being built, so all
    // its clients exist before the first case runs.
    auto cli = [&](QVariant tipo, QVariant medico, QVariant proprio) {
        return zktest::makeClient(db(),
            { { "COORDENACAO_TIPO", tipo }, { "TIPO_MEDICO_COORDENADOR", medico }, { "ID_MEDICO_COORDENADOR", proprio },
                { "RAZAO_SOCIAL", "ACME" } });
    };
    const QVariant nulo;
    // Pairs a client with the configured default physician. Type 1 with "E" takes the client's
    // own, 602 over the default 601; type 2 ignores the same "E" and 602 and gives 601. Client 0
    // means that no client was given.
    struct Caso {
        const char* nome;
        int cliente;
        int padrao;
        int id; // 0: refused
        const char* inicioErro;
    } casos[] = {
        { "coordinated, own physician", cli(1, "E", 602), 601, 602, "" },
        { "coordinated, own physician not registered", cli(1, "E", 700), 601, 0,
            "Médico Coordenador Específico informado em" },
        { "coordinated, own physician not given", cli(1, "E", 0), 601, 0,
            "Médico Específico em Cadastro de Clientes, não informado." },
        { "coordinated, default kind", cli(1, "P", 602), 601, 601, "" },
        { "coordinated, default kind, default not registered", cli(1, "P", nulo), 700, 0,
            "Médico Coordenador Padrão ." },
        { "coordinated without a kind", cli(1, nulo, 602), 601, 0, "Tipo de Médico Coordenador não informado" },
        { "partner takes the default", cli(2, "E", 602), 601, 601, "" },
        { "not coordinated takes the default", cli(3, nulo, nulo), 601, 601, "" },
        { "untyped client refused before any physician", cli(nulo, "E", 602), 601, 0, "Tipo de Cliente não informado" },
        { "default not configured", cli(3, nulo, nulo), 0, 0, "Médico Coordenador Padrão não configurado." },
        { "default not registered", cli(2, nulo, nulo), 700, 0,
            "Médico Coordenador Padrão configurado não está cadastrado.\nCódigo do Médico: 700" },
        { "no client: the default", 0, 601, 601, "" },
    };
    for (const Caso& k : casos) {
        const auto r = MedicoCoordenador::configura(db(), k.padrao, k.cliente);
        EXPECT_EQ(r.idMedico, k.id) << k.nome;
        EXPECT_EQ(r.ok(), k.id != 0) << k.nome;
        // A refusal must bring its message and leave the name empty. Only the beginning is
        // compared, as some messages continue with details of the case.
        if (k.id == 0) {
            EXPECT_TRUE(r.erro.startsWith(QString::fromUtf8(k.inicioErro))) << k.nome << ": " << qPrintable(r.erro);
            EXPECT_TRUE(r.nome.isEmpty()) << k.nome;
        }
    }
    // The table checks just the id of an accepted physician; this checks that the name belongs to
    // the same one.
    EXPECT_EQ(MedicoCoordenador::configura(db(), 601, cli(1, "E", 602)).nome, QStringLiteral("DRA. PROPRIA"));
}
