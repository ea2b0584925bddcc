// The adjustment of the legacy passwords against a real database: both
// legacy ciphers read, every recoverable password turned into a hash that
// the login accepts, the old columns left with no password in them, the
// database marked adjusted, and every refusal or failure leaving the
// database as it was.
#include "adjust_tool/AjusteSenhas.h"
#include "adjust_tool/LegadoTeste.h"
#include "admin/Operadores.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>

using namespace zk::data;
using KuvrAjuste::Ajuste;
using namespace zktest;

namespace {

class AjusteSenhasTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        inst.define(QStringLiteral("ChaveCriptografia"), kChaveAntiga);
        inst.define(QStringLiteral("ChaveCrypt"), kChaveNova);
    }
    void operador(int id, const QString& nome, const QByteArray& senha, const QVariant& senha2)
    {
        zktest::operadorLegado(db(), id, nome, senha, senha2);
    }
    void naoAjustada() { Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AJUSTOU_SENHAS = NULL")); }
    // Every operator column and every flag, to compare before and after.
    QStringList retrato()
    {
        QStringList r;
        for (const QSqlRecord& l : Sql::rows(db(), QStringLiteral("SELECT * FROM OPERADORES ORDER BY ID_USUARIO"))) {
            QStringList cols;
            for (int i = 0; i < l.count(); ++i)
                cols << l.fieldName(i) + QLatin1Char('=') + l.value(i).toString();
            r << cols.join(QLatin1Char('|'));
        }
        for (const QSqlRecord& l :
            Sql::rows(db(), QStringLiteral("SELECT ID_CODIGO, AJUSTOU_SENHAS FROM PARAMETROS_GERAIS ORDER BY 1")))
            r << l.value(0).toString() + QLatin1Char('=') + l.value(1).toString();
        return r;
    }
    QString hash(const QString& nome)
    {
        return Sql::value(db(), QStringLiteral("SELECT SENHA_HASH FROM OPERADORES WHERE NOME = :N"),
            { { QStringLiteral("N"), nome } })
            .toString();
    }
    zktest::InstalacaoGuard inst;
};

TEST_F(AjusteSenhasTest, BothLegacyCiphersAreRead)
{
    // The current cipher with seed F0: (0xF0 + 'A') mod 255 = 50 wraps past
    // 255, so the reading takes its "t <= offset" branch.
    const QString voltaNova
        = QStringLiteral("F0%1").arg(50 ^ kChaveNova.at(0).unicode(), 2, 16, QLatin1Char('0')).toUpper();
    const struct {
        const char* caso;
        QByteArray senha;
        QString senha2;
        std::optional<QString> esperada;
    } casos[] = {
        { "older cipher", cifraAntiga(QStringLiteral("segredo1")), QString(), QStringLiteral("segredo1") },
        { "older cipher, WIN1252 byte", cifraAntiga(QStringLiteral("€uro 9")), QString(), QStringLiteral("€uro 9") },
        { "current cipher first", cifraAntiga(QStringLiteral("velha")), cifraNova(QStringLiteral("Nova senhaé")),
            QStringLiteral("Nova senhaé") },
        { "older cipher, a stored byte that WIN1252 text has not (0x9D)", cifraAntiga(QStringLiteral("super")),
            QString(), QStringLiteral("super") },
        { "current cipher, wrap branch", QByteArray(), voltaNova, QStringLiteral("A") },
        { "odd-length SENHA2 is not the current cipher", cifraAntiga(QStringLiteral("abc")), QStringLiteral("ABC"),
            QStringLiteral("abc") },
        { "the unusable value", Operadores::SenhaLegadaInutilizada().toLatin1(), Operadores::SenhaLegadaInutilizada(),
            std::nullopt },
    };
    ASSERT_TRUE(cifraAntiga(QStringLiteral("super")).contains('\x9d'));
    for (const auto& c : casos) {
        const auto lida = KuvrAjuste::senhaLegada(c.senha, c.senha2, kChaveAntiga, kChaveNova);
        EXPECT_EQ(lida, c.esperada) << c.caso;
    }
    // A random seed each time: many of them, every one read back.
    const QString longa = QStringLiteral("~z}y|x{w~z}y|x");
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(KuvrAjuste::senhaLegada(QByteArray(), cifraNova(longa), kChaveAntiga, kChaveNova), longa);
    EXPECT_FALSE(KuvrAjuste::senhaDigitavel(QString()));
    EXPECT_FALSE(KuvrAjuste::senhaDigitavel(QStringLiteral("ab\x01")));
    EXPECT_TRUE(KuvrAjuste::senhaDigitavel(QStringLiteral(" a")));
}

TEST_F(AjusteSenhasTest, NeverAdjustedDatabaseGetsHashesTheLoginAccepts)
{
    naoAjustada();
    const QString vinte = QStringLiteral("vinte caracteres 20!");
    ASSERT_EQ(vinte.size(), 20);
    operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    operador(2, QStringLiteral("MARIA"), cifraAntiga(QStringLiteral("antiga")), cifraNova(QStringLiteral("Maria Ç 1")));
    operador(3, QStringLiteral("JOAO"), cifraAntiga(vinte), QVariant());
    operador(4, QStringLiteral("PEDRO"), QByteArray(), QVariant());
    operador(5, QStringLiteral("ANA"), QByteArray(""), cifraNova(QStringLiteral("a\x1f")));

    const Ajuste r = KuvrAjuste::processarajustes(db());
    EXPECT_EQ(r.resultado, Ajuste::Resultado::Ajustado);
    EXPECT_EQ(r.convertidos, 3);
    EXPECT_EQ(r.semSenha, QStringList({ QStringLiteral("PEDRO"), QStringLiteral("ANA") }));

    const struct {
        QString nome, senha;
    } entram[] = { { QStringLiteral("SUPERVISOR"), QStringLiteral("super") },
        { QStringLiteral("MARIA"), QStringLiteral("Maria Ç 1") }, { QStringLiteral("JOAO"), vinte } };
    for (const auto& e : entram) {
        EXPECT_TRUE(Geral::VerificaSenha(e.senha, hash(e.nome))) << e.nome.toStdString();
        EXPECT_FALSE(Geral::VerificaSenha(e.senha + QLatin1Char(' '), hash(e.nome))) << e.nome.toStdString();
        EXPECT_EQ(Operadores::verifica(db(), e.nome, e.senha).resultado, Operadores::ResultadoLogin::Sucesso);
    }
    EXPECT_TRUE(hash(QStringLiteral("PEDRO")).isEmpty());
    EXPECT_TRUE(hash(QStringLiteral("ANA")).isEmpty());

    // The old columns: never empty, and no password left in them.
    for (const QSqlRecord& l : Sql::rows(db(), QStringLiteral("SELECT NOME, SENHA, SENHA2, ACESSO FROM OPERADORES"))) {
        const QString s = l.value(1).toString(), s2 = l.value(2).toString();
        EXPECT_EQ(s, Operadores::SenhaLegadaInutilizada());
        EXPECT_EQ(s2, Operadores::SenhaLegadaInutilizada());
        const auto lida = KuvrAjuste::senhaLegada(s.toLatin1(), s2, kChaveAntiga, kChaveNova);
        EXPECT_FALSE(lida && KuvrAjuste::senhaDigitavel(*lida)) << l.value(0).toString().toStdString();
        EXPECT_EQ(l.value(3).toString(), QString(400, u'S'));
    }
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS_GERAIS WHERE AJUSTOU_SENHAS = 1")).toInt(),
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS_GERAIS")).toInt());

    // A second run finds nothing to do and writes nothing.
    const QStringList antes = retrato();
    EXPECT_EQ(KuvrAjuste::processarajustes(db()).resultado, Ajuste::Resultado::JaAjustado);
    EXPECT_EQ(retrato(), antes);
}

TEST_F(AjusteSenhasTest, FlaggedByAnEarlierAdjustmentIsStillMigrated)
{
    // An earlier adjustment set the flag and filled SENHA2, leaving both reversible.
    operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), cifraNova(QStringLiteral("super")));
    ASSERT_EQ(Sql::value(db(), QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(KuvrAjuste::processarajustes(db()).resultado, Ajuste::Resultado::Ajustado);
    EXPECT_TRUE(Geral::VerificaSenha(QStringLiteral("super"), hash(QStringLiteral("SUPERVISOR"))));
}

TEST_F(AjusteSenhasTest, TheLowestParameterRowDecidesAndEveryRowIsMarked)
{
    // A second global row with a lower key, stored after the first.
    Sql::exec(db(), QStringLiteral("INSERT INTO PARAMETROS_GERAIS (ID_CODIGO, ID_EMPRESA) VALUES (0, 1)"));
    EXPECT_EQ(KuvrAjuste::processarajustes(db()).resultado, Ajuste::Resultado::Ajustado);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS_GERAIS WHERE AJUSTOU_SENHAS = 1")).toInt(), 2);
}

TEST_F(AjusteSenhasTest, RefusalsAndFailuresWriteNothing)
{
    naoAjustada();
    operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    operador(2, QStringLiteral("MARIA"), cifraAntiga(QStringLiteral("maria")), QVariant());
    operador(3, QStringLiteral("JOAO"), cifraAntiga(QStringLiteral("joao")), QVariant());
    const auto chaves = [&] {
        inst.define(QStringLiteral("ChaveCriptografia"), kChaveAntiga);
        inst.define(QStringLiteral("ChaveCrypt"), kChaveNova);
    };
    // Each case undoes its change; the emptied table comes last.
    const struct {
        const char* caso;
        std::function<void()> prepara, desfaz;
        QString causa; // a piece of the message
        bool falhaNoSegundo = false;
    } casos[] = {
        { "old key of the wrong length",
            [&] { inst.define(QStringLiteral("ChaveCriptografia"), QStringLiteral("CURTA")); }, chaves,
            QStringLiteral("ChaveCriptografia") },
        { "new key of the wrong length", [&] { inst.define(QStringLiteral("ChaveCrypt"), kChaveNova + u'X'); }, chaves,
            QStringLiteral("ChaveCrypt") },
        { "SUPERVISOR without a readable password",
            [&] { Sql::exec(db(), QStringLiteral("UPDATE OPERADORES SET SENHA = NULL WHERE ID_USUARIO = 1")); },
            [&] {
                Sql::exec(db(), QStringLiteral("DELETE FROM OPERADORES WHERE ID_USUARIO = 1"));
                operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
            },
            QStringLiteral("SUPERVISOR") },
        { "failure on the second operator", [] {}, [] {}, QStringLiteral("falha de teste"), true },
        { "empty parameter table", [&] { Sql::exec(db(), QStringLiteral("DELETE FROM PARAMETROS_GERAIS")); }, [] {},
            QStringLiteral("PARAMETROS_GERAIS") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        const QStringList antes = retrato();
        zk::Progresso p;
        int chamadas = 0;
        if (c.falhaNoSegundo)
            p.posicao = [&](int) {
                if (++chamadas == 2)
                    throw zk::Error(QStringLiteral("falha de teste"));
            };
        try {
            KuvrAjuste::processarajustes(db(), p);
            ADD_FAILURE() << "not refused";
        } catch (const zk::Error& e) {
            EXPECT_TRUE(e.message().contains(c.causa)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("super"))) << "a password in the message";
            EXPECT_FALSE(e.message().contains(kChaveAntiga.left(6)));
        }
        if (c.falhaNoSegundo) {
            EXPECT_EQ(chamadas, 2);
        }
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(retrato(), antes);
        c.desfaz();
    }
}

TEST_F(AjusteSenhasTest, WithoutTheHashColumnNothingIsWritten)
{
    naoAjustada();
    operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    Sql::exec(db(), QStringLiteral("ALTER TABLE OPERADORES DROP SENHA_HASH"));
    db().clearStatements();
    const QStringList antes = retrato();
    EXPECT_EQ(KuvrAjuste::processarajustes(db()).resultado, Ajuste::Resultado::SemColunaHash);
    EXPECT_EQ(retrato(), antes);
}

TEST_F(AjusteSenhasTest, AnotherDesksEditOfTheRowIsNeverOverwritten)
{
    naoAjustada();
    operador(1, QStringLiteral("SUPERVISOR"), cifraAntiga(QStringLiteral("super")), QVariant());
    operador(2, QStringLiteral("MARIA"), cifraAntiga(QStringLiteral("maria")), QVariant());
    auto outra = outraMesa();
    zk::Progresso p;
    bool editou = false;
    p.posicao = [&](int) {
        if (editou)
            return;
        editou = true;
        // While the run works, another desk changes MARIA's rights.
        Sql::exec(*outra, QStringLiteral("UPDATE OPERADORES SET ACESSO = 'N', NIVEL = 'R' WHERE ID_USUARIO = 2"));
    };
    // The run stops on the change and writes nothing; run again, it keeps the change.
    EXPECT_THROW(KuvrAjuste::processarajustes(db(), p), zk::ConflictError);
    EXPECT_TRUE(hash(QStringLiteral("SUPERVISOR")).isEmpty());
    EXPECT_EQ(KuvrAjuste::processarajustes(db()).resultado, Ajuste::Resultado::Ajustado);
    const auto l
        = Sql::rows(db(), QStringLiteral("SELECT ACESSO, NIVEL, SENHA_HASH FROM OPERADORES WHERE ID_USUARIO = 2"));
    EXPECT_EQ(l.front().value(0).toString(), QStringLiteral("N"));
    EXPECT_EQ(l.front().value(1).toString(), QStringLiteral("R"));
    EXPECT_TRUE(Geral::VerificaSenha(QStringLiteral("maria"), l.front().value(2).toString()));
}

} // namespace
