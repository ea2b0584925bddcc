// The data fix-ups of the first show against a real database: what each
// does, that a second run changes nothing, and that a failed fix-up rolls
// back whole, is reported, and leaves the others done.
#include "core/AjustesAbertura.h"
#include "core/RegistroServicos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

namespace Sql = zk::data::Sql;

namespace {

// Seeds rows that still need each opening fix-up, runs AjustesAbertura::primeiraExibicao over them
// and reads the columns back through db(). An empty result means that no fix-up failed; otherwise
// it holds one entry per failed fix-up, with its name and message, in the order they ran. SetUp
// leaves the same starting rows for every test, and a test adds its own rows, triggers or
// registered service before the call. The expected values depend on those rows, so a change in
// SetUp shows up in several tests.
class AjustesAberturaTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF, ATIVO) "
                           "VALUES (1, 'CONSTRUTORA LIMA', '11222333000181', 'S')"));
        // Cleared explicitly, so that the fix-up finds the column null whatever the insert above
        // left in it.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET CNPJ_CPF_FORMATADO = NULL"));
        // PCMSO 1 gets no type and PCMSO 2 gets 'E'. After the fix-up the two read "AE": the null
        // became A and the E was kept.
        for (int id : { 1, 2 })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, TIPO_ELABORACAO_ATUALIZACAO) "
                               "VALUES (:I, 1, 2025, :T)"),
                { { QStringLiteral("I"), id },
                    { QStringLiteral("T"), id == 1 ? QVariant() : QVariant(QStringLiteral("E")) } });
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MENSAGEM_INEXISTENCIA_RISCO = NULL"));
        // With the table emptied, a later count of 3 can only be the categories the fix-up itself
        // created.
        Sql::exec(db(), QStringLiteral("DELETE FROM CATEGORIA_EXAME"));
        // The three values of GENERICO_LABORATORIAL lead to three categories: 1 to LABORATÓRIO, 2
        // to RADIOLÓGICO and null to GENÉRICO. The codes start with Z so that categorias() can
        // tell these rows from other exam types.
        for (const auto& [codigo, generico] :
            { std::pair { "ZLB", QVariant(1) }, std::pair { "ZRX", QVariant(2) }, std::pair { "ZGN", QVariant() } })
            Sql::exec(db(),
                QStringLiteral(
                    "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, GENERICO_LABORATORIAL) "
                    "VALUES (1, 'COMPLEMENT', :C, '', :G)"),
                { { QStringLiteral("C"), QString::fromLatin1(codigo) }, { QStringLiteral("G"), generico } });
    }
    // A null column comes back as an empty string here, so a test that must tell null from empty
    // calls Sql::value itself.
    QString texto(const QString& sql) { return Sql::value(db(), sql).toString(); }
    // The category each of the test's exam types points to, in code order.
    QString categorias()
    {
        // The left join keeps the types without a category and shows them as '-', as in "ZGN=-
        // ZLB=- ZRX=-". The inner query sorts by code, so the text does not depend on the
        // insertion order.
        return texto(QStringLiteral(
            "SELECT LIST(T.CODIGO || '=' || COALESCE(C.DESCRICAO, '-'), ' ') FROM "
            "(SELECT CODIGO, ID_CATEGORIA_EXAME FROM TIPO_EXAME WHERE CODIGO STARTING WITH 'Z' ORDER BY CODIGO) T "
            "LEFT JOIN CATEGORIA_EXAME C ON C.ID_CATEGORIA_EXAME = T.ID_CATEGORIA_EXAME"));
    }
};

TEST_F(AjustesAberturaTest, FixesTheRowsOnceAndASecondRunChangesNothing)
{
    // A fixed moment in whole seconds lets the stored date be compared for equality and gives the
    // base year 2027.
    const QDateTime agora(QDate(2027, 2, 3), QTime(9, 30));
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(db(), agora).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT CNPJ_CPF_FORMATADO FROM CLIENTE WHERE ID_CLIENTE = 1")),
        QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(TIPO_ELABORACAO_ATUALIZACAO, '') FROM "
                                   "(SELECT TIPO_ELABORACAO_ATUALIZACAO FROM PCMSO ORDER BY ID_PCMSO)")),
        QStringLiteral("AE"));
    EXPECT_EQ(texto(QStringLiteral("SELECT MENSAGEM_INEXISTENCIA_RISCO FROM PARAMETROS_GERAIS")),
        QStringLiteral("RISCOS OCUPACIONAIS NÃO IDENTIFICADOS"));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ANO_BASE_PCMSO_AGE_NOC FROM PARAMETROS_GERAIS")).toInt(), 2027);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT DATA_INICIO_COND_AGENTE_NOCIVOS FROM PARAMETROS_GERAIS")).toDateTime(),
        agora);
    EXPECT_EQ(categorias(), QStringLiteral("ZGN=GENÉRICO ZLB=LABORATÓRIO ZRX=RADIOLÓGICO"));

    // A message of one's own is kept, and the categories are not created twice.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MENSAGEM_INEXISTENCIA_RISCO = 'NENHUM RISCO'"));
    // The same call on rows already fixed: it must report no failure and leave the operator's text
    // alone.
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(db(), agora).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT MENSAGEM_INEXISTENCIA_RISCO FROM PARAMETROS_GERAIS")),
        QStringLiteral("NENHUM RISCO"));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CATEGORIA_EXAME")).toInt(), 3);
    // With no failures there is no text to show.
    EXPECT_EQ(AjustesAbertura::mensagem({}), QString());
}

TEST_F(AjustesAberturaTest, AFailedFixUpRollsBackWholeIsReportedAndTheOthersStillRun)
{
    // The general parameters refuse every change, and the exam types refuse
    // the second of the three category updates.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSADO 'alteração recusada'"));
    // One trigger stops two fix-ups, since the message and the base year are both updates of this
    // table; hence two of the three names expected below.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER PG_RECUSA FOR PARAMETROS_GERAIS BEFORE UPDATE AS BEGIN "
                       "EXCEPTION E_RECUSADO; END"));
    // Only ZRX, with the value 2, is refused. For ZGN the comparison with null is not true, so its
    // update would pass.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TE_RECUSA FOR TIPO_EXAME BEFORE UPDATE AS BEGIN "
                       "IF (NEW.GENERICO_LABORATORIAL = 2) THEN EXCEPTION E_RECUSADO; END"));
    const auto falhas = AjustesAbertura::primeiraExibicao(db(), QDateTime::currentDateTime());
    QStringList ajustes;
    for (const auto& f : falhas) {
        ajustes << f.ajuste;
        EXPECT_FALSE(f.mensagem.isEmpty()) << f.ajuste.toStdString();
    }
    // Comparing the whole list checks the order of the failures as well as their names.
    EXPECT_EQ(ajustes,
        (QStringList { QStringLiteral("mensagem de inexistência de riscos"),
            QStringLiteral("ano base dos agentes nocivos"), QStringLiteral("categorias dos tipos de exame") }));
    // The laboratory update ran before the refused one and went back with it.
    EXPECT_EQ(categorias(), QStringLiteral("ZGN=- ZLB=- ZRX=-"));
    // The three categories exist although no exam type points to them: their creation is not
    // undone with the refused updates.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CATEGORIA_EXAME")).toInt(), 3);
    EXPECT_EQ(
        texto(QStringLiteral("SELECT TIPO_ELABORACAO_ATUALIZACAO FROM PCMSO WHERE ID_PCMSO = 1")), QStringLiteral("A"));
    // Checked with isNull, because texto() would give the same empty string for a null and for an
    // empty message.
    EXPECT_TRUE(Sql::value(db(), QStringLiteral("SELECT MENSAGEM_INEXISTENCIA_RISCO FROM PARAMETROS_GERAIS")).isNull());
    const QString m = AjustesAbertura::mensagem(falhas);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Alguns ajustes dos dados na abertura do sistema não foram feitos")));
    EXPECT_TRUE(m.contains(QStringLiteral("- categorias dos tipos de exame: "))) << m.toStdString();
}

TEST_F(AjustesAberturaTest, EveryAnnexGetsTheSizeOfItsContents)
{
    // Leaves only the rows of the cases, numbered from 1.
    Sql::exec(db(), QStringLiteral("DELETE FROM INFORMACOES_ADICIONAIS"));
    // The first byte is zero, so a length taken up to the first zero would give 0 instead of
    // 70000.
    QByteArray binario(70000, '\0');
    binario[1] = '\xff';
    struct Caso {
        QVariant conteudo;
        // What the size column holds before the run; the next field is what it must hold
        // afterwards.
        QVariant tamanhoGravado;
        int tamanho;
    };
    // The wrong sizes are 0, null and 12, and the last row is already right. The row without
    // contents uses a null of byte array type, and its old 12 must become 0.
    const Caso casos[] = {
        { QByteArray("abc"), 0, 3 }, // written since the last start
        { binario, QVariant(), 70000 }, // zero bytes count
        { QVariant(QMetaType(QMetaType::QByteArray)), 12, 0 }, // no contents
        { QByteArray("certo"), 5, 5 },
    };
    for (int i = 0; i < int(std::size(casos)); ++i)
        Sql::exec(db(),
            QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO, INFORMACOES, "
                           "TAMANHO_BYTES_BLOB_INF) VALUES (1, :I, 'ANEXO', :B, :T)"),
            { { QStringLiteral("I"), i + 1 }, { QStringLiteral("B"), casos[i].conteudo },
                { QStringLiteral("T"), casos[i].tamanhoGravado } });
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(db(), QDateTime::currentDateTime()).isEmpty());
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const QVariant t = Sql::value(db(),
            QStringLiteral("SELECT TAMANHO_BYTES_BLOB_INF FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), i + 1 } });
        // A null also converts to 0, so without this check the row without contents would pass
        // with its size left null.
        EXPECT_FALSE(t.isNull()) << i;
        EXPECT_EQ(t.toInt(), casos[i].tamanho) << i;
    }
}

TEST_F(AjustesAberturaTest, TheCurrentDateGoesToTheOperatorsRowOnly)
{
    // Two rows of the same company, 9007 for operator 7 and 9008 for operator 8, which differ only
    // in their key and operator.
    for (int u : { 7, 8 })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES (:P, 1, :U)"),
            { { QStringLiteral("P"), 9000 + u }, { QStringLiteral("U"), u } });
    const QDateTime d(QDate(2027, 5, 6), QTime(8, 0));
    AjustesAbertura::gravaDataAtual(db(), 1, 7, d);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT DATA_ATUAL FROM PARAMETROS WHERE ID_USUARIO = 7")).toDateTime(), d);
    // The other row only has to differ from the new date; it may well hold no date at all.
    EXPECT_NE(
        Sql::value(db(), QStringLiteral("SELECT DATA_ATUAL FROM PARAMETROS WHERE ID_USUARIO = 8")).toDateTime(), d);
}

TEST_F(AjustesAberturaTest, TheAgentsSortKeyRunsThroughTheCatalogueServiceAndItsFailureIsReported)
{
    // No catalogue registered (a program without it): nothing to run, nothing failed.
    Servicos::remove(AjustesAbertura::kServicoDescricaoAgentes);
    EXPECT_TRUE(AjustesAbertura::primeiraExibicao(db(), QDateTime::currentDateTime()).isEmpty());
    int chamadas = 0;
    // The service is found by its key and its signature, a connection in and an int out. The
    // function keeps a reference to the local counter, so it must not stay registered after this
    // test.
    Servicos::registra<int(zk::data::Connection&)>(
        AjustesAbertura::kServicoDescricaoAgentes, [&](zk::data::Connection& c) {
            ++chamadas;
            // Written before the throw so that the rollback can be seen: if this change survived,
            // the last check would read 'MEIO'.
            Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MENSAGEM_INEXISTENCIA_RISCO = 'MEIO'"));
            throw zk::Error(QStringLiteral("falhou"));
            return 0;
        });
    const auto falhas = AjustesAbertura::primeiraExibicao(db(), QDateTime::currentDateTime());
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the function registered with a dangling reference.
    Servicos::remove(AjustesAbertura::kServicoDescricaoAgentes);
    EXPECT_EQ(chamadas, 1);
    // An ASSERT, since first() below needs a non-empty list.
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas.first().ajuste, QStringLiteral("descrição ordenada dos agentes"));
    // Its own transaction was rolled back; the earlier fix-ups stay done.
    EXPECT_EQ(texto(QStringLiteral("SELECT MENSAGEM_INEXISTENCIA_RISCO FROM PARAMETROS_GERAIS")),
        QStringLiteral("RISCOS OCUPACIONAIS NÃO IDENTIFICADOS"));
}

} // namespace
