// The certificate registry against a real database: a certificate made by
// the test read back with what the registry lists, and its password sealed
// under the installation's key, asked once per run without a key, an older
// cipher's value read once and replaced, a wrong password refused without
// a trace of it.

#include "esocial/CertificadoDigital.h"

#include "Amostras.h"
#include "core/SeloSenha.h"
#include "core/Senhas.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/CertificadosTeste.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using zk::data::Sql::value;

namespace {

const QString kSenha = QStringLiteral("s3nh@-do-A1");
const QString kChave = QStringLiteral("chave-da-instalacao-de-teste");

// The issuing authority is shared by the suite, while the question counter belongs to the fixture
// object, which GoogleTest creates anew for each test. Forgetting the remembered passwords stands
// for starting a new run of the program.
class CertificadoDigitalTest : public zktest::DbTest {
protected:
    static void SetUpTestSuite() { ac = new zktest::AutoridadeTeste(); }
    static void TearDownTestSuite()
    {
        delete ac;
        ac = nullptr;
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Remembered passwords outlive a fixture object, so one left by an earlier test could
        // answer in place of the stored value or the question.
        eSocial::esqueceSenhasLembradas();
    }
    void TearDown() override
    {
        eSocial::esqueceSenhasLembradas();
        DbTest::TearDown();
    }

    // The container is protected with kSenha whatever the emission says, which is why registra and
    // senhaDe default to that password.
    QByteArray pfx(const zktest::Emissao& e = {}) { return ac->emite(e).pkcs12(kSenha.toUtf8()); }

    // A row as the screen saves it after reading the file.
    int registra(const QByteArray& arquivo, const QString& senha = kSenha)
    {
        // The file is opened before anything is saved, so a wrong password throws here and leaves
        // no row. senhaParaGravar decides what goes in the column from the key in force at this
        // moment, so a test must define its key first.
        eSocial::CertificadoDigital c;
        const auto info = eSocial::leInfoCertificado(arquivo, senha);
        c.descricao = info.titular;
        c.dtCadastro = QDateTime::currentDateTime();
        c.certificado = arquivo;
        c.senha = eSocial::senhaParaGravar(arquivo, senha);
        c.caminho = QStringLiteral("/tmp/a1.pfx");
        c.vencimento = info.validoAte.toLocalTime();
        return eSocial::gravaCertificado(db(), c);
    }
    // Returned as a QVariant so that tests can tell a NULL column from a text.
    QVariant senhaGravada(int id)
    {
        return value(db(), QStringLiteral("SELECT SENHA FROM CERTIFICADO_DIGITAL WHERE ID_CERTIFICADO = :I"),
            { { QStringLiteral("I"), id } });
    }
    // Writes the column directly, past senhaParaGravar, to set up states that registering would
    // not produce, such as an older cipher's value.
    void gravaSenha(int id, const QVariant& v)
    {
        zk::data::Sql::exec(db(), QStringLiteral("UPDATE CERTIFICADO_DIGITAL SET SENHA = :S WHERE ID_CERTIFICADO = :I"),
            { { QStringLiteral("S"), v }, { QStringLiteral("I"), id } });
    }
    // The password of the row, counting how often the user was asked.
    std::optional<QString> senhaDe(int id, std::optional<QString> resposta = kSenha)
    {
        // The row is read afresh on each call, so a value stored by the previous call is seen. The
        // id must exist, since the optional is dereferenced unchecked. A nullopt answer plays the
        // user cancelling.
        return eSocial::senhaCertificado(db(), *eSocial::leCertificado(db(), id), [&, resposta](const QString&) {
            ++perguntas;
            return resposta;
        });
    }

    static inline zktest::AutoridadeTeste* ac = nullptr;
    zktest::InstalacaoGuard inst;
    int perguntas = 0;
};

} // namespace

TEST_F(CertificadoDigitalTest, ACertificateMadeByTheTestIsListedWithItsHolderCnpjExpiryAndType)
{
    // The empty emission relies on the defaults of Emissao for the first holder and CNPJ. The
    // other two share a CNPJ and differ in holder and policy, and the expected type follows the
    // policy.
    const struct {
        const char* nome;
        zktest::Emissao emissao;
        const char* razao;
        const char* cnpj;
        const char* tipo;
    } casos[] = {
        { "A1", {}, "EMPRESA TESTE LTDA", "12345678000195", "Tipo: A1" },
        { "A3 policy",
            { QStringLiteral("TOKEN LTDA"), QStringLiteral("11222333000181"), QStringLiteral("2.16.76.1.2.3.10") },
            "TOKEN LTDA", "11222333000181", "Tipo: A3" },
        { "no policy", { QStringLiteral("SEM POLITICA"), QStringLiteral("11222333000181"), QString() }, "SEM POLITICA",
            "11222333000181", "Tipo: Desconhecido" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        zktest::Emissao e = c.emissao;
        // The serial is shown in hexadecimal without a prefix: 0x1A2B3C must read 1A2B3C, not its
        // decimal form 1715004.
        e.serie = 0x1A2B3C;
        const QByteArray arquivo = pfx(e);
        const int id = registra(arquivo);
        const auto lido = eSocial::leCertificado(db(), id);
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->certificado, arquivo);
        EXPECT_EQ(lido->descricao, QString::fromUtf8(c.razao));
        const auto info = eSocial::leInfoCertificado(lido->certificado, *senhaDe(id));
        // Only the day is compared, so this check does not depend on how finely the column keeps
        // the time.
        EXPECT_EQ(lido->vencimento.date(), info.validoAte.toLocalTime().date());
        const QStringList dados = eSocial::dadosCertificado(info);
        // An ASSERT, because the lines below index up to dados[4] and must not run on a shorter
        // list.
        ASSERT_EQ(dados.size(), 5);
        EXPECT_EQ(dados[0], QStringLiteral("Número de Série: 1A2B3C"));
        EXPECT_EQ(dados[1], QStringLiteral("Razão Social: ") + QString::fromUtf8(c.razao));
        EXPECT_EQ(dados[2], QStringLiteral("CNPJ: ") + QString::fromUtf8(c.cnpj));
        EXPECT_EQ(dados[3],
            QStringLiteral("Data de Vencimento: ")
                + info.validoAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        EXPECT_EQ(dados[4], QString::fromUtf8(c.tipo));
    }
    // Listed by name, and deleted.
    const auto lista = eSocial::listaCertificados(db());
    // One row per case above; the ASSERT also guards the access to lista[0].
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].descricao, u"EMPRESA TESTE LTDA");
    eSocial::eliminaCertificado(db(), lista[0].id);
    EXPECT_FALSE(eSocial::leCertificado(db(), lista[0].id));
}

TEST_F(CertificadoDigitalTest, WithAKeyThePasswordIsStoredSealedAndOpensOnlyUnderThatKey)
{
    inst.define(QStringLiteral("ChaveSenhaCertificado"), kChave);
    const QByteArray arquivo = pfx();
    const int id = registra(arquivo);
    const QString gravada = senhaGravada(id).toString();
    EXPECT_TRUE(gravada.startsWith(QStringLiteral("ZKS1:")));
    EXPECT_FALSE(gravada.contains(kSenha));
    // The stored text must not be what the older cipher gives for the same password either.
    EXPECT_NE(gravada, Geral::Crypt(QStringLiteral("C"), kSenha).value_or(QString()));
    QString aberta;
    EXPECT_EQ(SeloSenha::abre(gravada, QStringLiteral("outra-chave"), aberta), SeloSenha::Abertura::OutraChave);
    EXPECT_EQ(SeloSenha::abre(gravada, kChave, aberta), SeloSenha::Abertura::Aberto);
    EXPECT_EQ(aberta, kSenha);
    QString alterada = gravada;
    // Position 10 lies beyond the five characters of "ZKS1:", so the sealed content changes and
    // not the marker. Swapping A for B, and anything else for A, guarantees a different character.
    alterada[10] = alterada[10] == u'A' ? u'B' : u'A';
    EXPECT_NE(SeloSenha::abre(alterada, kChave, aberta), SeloSenha::Abertura::Aberto);

    // A new run opens it without asking.
    eSocial::esqueceSenhasLembradas();
    EXPECT_EQ(senhaDe(id), kSenha);
    EXPECT_EQ(perguntas, 0);
    // The engine gets it from the registry and signs with it.
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::esocial::pastaEsquemas();
    // The empty function leaves nobody to ask, so the certificate is usable only if its password
    // is obtained without a question.
    motor.defineCertificados(eSocial::certificadosDoRegistro(db(), {}));
    EXPECT_EQ(motor.listarCertificados(), QStringList { QStringLiteral("EMPRESA TESTE LTDA") });
    EXPECT_TRUE(motor.assinarEvento(motor.gerarXmlPorTx2(zktest::esocial::tx2S2220())).contains("<Signature"));

    // Another installation's key: asked again, and stored under this one.
    eSocial::esqueceSenhasLembradas();
    // The memory is cleared before the key changes; otherwise the remembered password would answer
    // and the seal would not be tried under the new key.
    inst.define(QStringLiteral("ChaveSenhaCertificado"), QStringLiteral("outra-instalacao"));
    EXPECT_EQ(senhaDe(id), kSenha);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(SeloSenha::abre(senhaGravada(id).toString(), QStringLiteral("outra-instalacao"), aberta),
        SeloSenha::Abertura::Aberto);
}

TEST_F(CertificadoDigitalTest, WithoutAKeyNothingIsStoredAndThePasswordIsAskedOncePerRun)
{
    // Registering stores NULL but remembers the password for this file, which is why the first
    // senhaDe below needs no question.
    const int id = registra(pfx());
    EXPECT_TRUE(senhaGravada(id).isNull());
    // Read with its file in this run: not asked again.
    EXPECT_EQ(senhaDe(id), kSenha);
    EXPECT_EQ(perguntas, 0);
    // The next run asks once.
    eSocial::esqueceSenhasLembradas();
    EXPECT_EQ(senhaDe(id), kSenha);
    // The second call must be served from memory: two reads, yet the counter stays at 1.
    EXPECT_EQ(senhaDe(id), kSenha);
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(senhaGravada(id).isNull());
    // Cancelled: none.
    eSocial::esqueceSenhasLembradas();
    EXPECT_FALSE(senhaDe(id, std::nullopt));
    // The only certificate has no password to open it, so it is left out of the list instead of
    // raising an error.
    EXPECT_TRUE(
        eSocial::certificadosDoRegistro(db(), [](const QString&) { return std::optional<QString>(); }).isEmpty());
}

// Each case registers a row, overwrites its password with the older cipher's form and reads it in
// a new run. The read must return the password and also rewrite the column: sealed when there is a
// key, NULL when there is none.
TEST_F(CertificadoDigitalTest, AnOlderCiphersPasswordIsReadOnceAndReplaced)
{
    const struct {
        const char* nome;
        QString chave;
        bool selada; // else nothing stored
    } casos[] = { { "with a key", kChave, true }, { "without a key", QString(), false } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        eSocial::esqueceSenhasLembradas();
        inst.define(QStringLiteral("ChaveSenhaCertificado"), c.chave);
        const int id = registra(pfx());
        gravaSenha(id, *Geral::Crypt(QStringLiteral("C"), kSenha));
        // registra has just remembered the password, so without this the older value would not be
        // what is read.
        eSocial::esqueceSenhasLembradas();
        EXPECT_EQ(senhaDe(id), kSenha);
        // The counter is not reset between cases, so zero here covers all the reads so far.
        EXPECT_EQ(perguntas, 0);
        const QVariant agora = senhaGravada(id);
        if (c.selada)
            EXPECT_TRUE(agora.toString().startsWith(QStringLiteral("ZKS1:")));
        else
            EXPECT_TRUE(agora.isNull());
    }
}

TEST_F(CertificadoDigitalTest, AWrongPasswordOrADamagedFileIsRefusedClearlyAndStoresNothing)
{
    const QByteArray arquivo = pfx();
    const struct {
        const char* nome;
        QByteArray arquivo;
        QString senha;
        const char* trecho;
    } casos[] = {
        { "wrong password", arquivo, QStringLiteral("senha-errada-123"),
            "senha do certificado digital está incorreta" },
        { "not a certificate", QByteArrayLiteral("isto nao e um pfx"), kSenha, "não é um certificado A1" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            eSocial::leInfoCertificado(c.arquivo, c.senha);
            // Reached only if the call did not throw; without it a file wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "opened";
        } catch (const zk::ValidationError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho))) << e.message().toStdString();
            // The full text is checked too, so the password that was tried may not appear even in
            // the details of the error.
            EXPECT_FALSE(e.fullText().contains(c.senha));
        }
    }
    // A wrong password typed for a registered row: refused, neither kept nor stored.
    inst.define(QStringLiteral("ChaveSenhaCertificado"), kChave);
    const int id = registra(arquivo);
    // Drops the password that registra sealed under the key, so the next read has to ask.
    gravaSenha(id, QVariant(QMetaType(QMetaType::QString)));
    eSocial::esqueceSenhasLembradas();
    // The lambda answers with the wrong password, and the error must reach the caller. The two
    // checks after it cover both places where the answer could have stayed: the column and the
    // memory, which is looked up by the file's content.
    EXPECT_THROW(senhaDe(id, QStringLiteral("senha-errada-123")), zk::ValidationError);
    EXPECT_TRUE(senhaGravada(id).isNull());
    EXPECT_FALSE(eSocial::senhaLembrada(arquivo));
}
