// The text editor's entry point on a database that refuses a write: the
// operator is told the engine's error, and the editor does not open on a row
// that could not be prepared.
#include "core/ServicosFixture.h"
#include "core/screens/EditorDeTextos.h"
#include "platform/data/DataSet.h"
#include "support/DialogosRoteiro.h"

#include <functional>

namespace {

class TextosFalhasTest : public zktest::ServicosTest {
protected:
    void SetUp() override
    {
        zktest::ServicosTest::SetUp();
        Geral::instalaEditorDeTextos([this](const Geral::PedidoEditorTextos& p) {
            pedidos << p.chave;
            if (duranteAEdicao)
                duranteAEdicao();
            return Geral::RespostaEditorTextos { QStringLiteral("SIM"), QByteArrayLiteral("{\\rtf1 Texto}") };
        });
        sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravacao recusada pelo banco'"));
    }
    void TearDown() override
    {
        Geral::instalaEditorDeTextos({});
        zktest::ServicosTest::TearDown();
    }
    void recusa(const char* tabela)
    {
        sql(QStringLiteral("CREATE TRIGGER ZK_RECUSA FOR %1 BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA; END")
                .arg(QString::fromLatin1(tabela)));
    }

    QStringList pedidos;
    std::function<void()> duranteAEdicao;
};

// The rows the editor needs first could not be created: nothing opens.
TEST_F(TextosFalhasTest, ARowThatCannotBeCreatedIsReportedAndTheEditorStaysClosed)
{
    const struct {
        const char* chave;
        const char* tabela;
    } casos[] = {
        { "BIBLIOGRAFIA PCMSO", "BIOGRAFIA" }, { "PGRNR1", "PGR_TEXTO_PADRAO" }, // its "BASICO" row
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        zktest::DialogosGuard d;
        recusa(caso.tabela);
        pedidos.clear();
        Geral::EditorDeTextos(db(), QString::fromLatin1(caso.chave), QStringLiteral("0"), 0, 0);
        EXPECT_TRUE(pedidos.isEmpty());
        ASSERT_EQ(d->mostrados.size(), 1);
        // The database's refusal, not a missing row.
        EXPECT_NE(d->mostrados[0].texto.toStdString(), "O registro do texto não foi encontrado.");
        EXPECT_EQ(Geral::RespostaEditorDeTextos(), QStringLiteral("NÃO"));
        EXPECT_EQ(conta(QString::fromLatin1(caso.tabela)), 0);
        sql(QStringLiteral("DROP TRIGGER ZK_RECUSA"));
    }
}

// The text is saved but the caller's grid cannot be read back: said, not
// dropped.
TEST_F(TextosFalhasTest, ACallersGridThatCannotBeReadBackIsReported)
{
    zktest::DialogosGuard d;
    sql(QStringLiteral("INSERT INTO MEMORIZADOR (ID_CODIGO, MODULO, QUESTAO, OPCAO) VALUES (1, 'M', 'Q', '1')"));
    zk::data::DataSet grade(db());
    grade.setSql(QStringLiteral("SELECT * FROM MEMORIZADOR"));
    grade.open();
    duranteAEdicao
        = [&] { sql(QStringLiteral("ALTER TABLE MEMORIZADOR ADD ZK_ILEGIVEL COMPUTED BY (CAST('x' AS INTEGER))")); };
    DocumentosTexto::Contexto ctx;
    ctx.idSetor = 12;
    ctx.dataSet = &grade;
    Geral::EditorDeTextos(db(), QStringLiteral("INF_SETOR_PCMSO"), QStringLiteral("0"), 7, 0, ctx);
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = 7 AND ID_SETOR = 12")).toInt(),
        1);
    EXPECT_EQ(Geral::RespostaEditorDeTextos(), QStringLiteral("SIM"));
    EXPECT_EQ(d->mostrados.size(), 1);
}

} // namespace
