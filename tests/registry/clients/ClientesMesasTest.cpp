// Two desks giving clients the same legal name at once, each desk a process
// of its own on one Firebird server: the first one's save is held open just
// after it wrote, as if it had not committed yet, while the second saves.
// The second waits for the first and is refused; one client has the name.
#include "registry/clients/ClienteRegras.h"

#include "core/GeralDocumentos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/ServerDatabase.h"

#include <QDateTime>

#include <optional>

namespace Sql = zk::data::Sql;

namespace {

QString cnpj(const QString& base12)
{
    for (int dv = 0; dv < 100; ++dv) {
        const QString c = base12 + QStringLiteral("%1").arg(dv, 2, 10, QLatin1Char('0'));
        if (Geral::Cgc(c))
            return c;
    }
    return {};
}

// Saves a client as the client screen does: a new one named `args[0]` with
// CNPJ `args[1]` and activity `args[4]` when `args[2]` is 0, else client
// `args[2]` (loaded first) renamed to `args[0]`. Prints "gravado" or
// "erro|<message>". With `args[3]` "segura", the save runs inside a
// transaction kept open until the parent sends "commit", then prints
// "confirmado". (Each desk its own activity: the save writes the activity's
// risk grade, which would make two saves of one activity take turns anyway.)
ZK_DESK(gravaCliente)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int id = args.value(2).toInt();
    ClienteRegras::Entrada e;
    if (id > 0) {
        e.carregados = zk::data::loadRow(c, QStringLiteral("CLIENTE"), { { QStringLiteral("ID_CLIENTE"), id } });
        e.campos = e.carregados;
        e.cnae = e.carregados.value(QStringLiteral("CNAE")).toString();
    } else {
        e.campos = { { QStringLiteral("ID_CLIENTE"), Sql::nextId(c, QStringLiteral("CODIGO_CLIENTE")) },
            { QStringLiteral("CNPJ_CPF"), args.value(1) }, { QStringLiteral("ATIVO"), QStringLiteral("S") },
            { QStringLiteral("COORDENACAO_TIPO"), 1 }, { QStringLiteral("TPINSC"), 1 },
            { QStringLiteral("ES_PRODUCAO"), 2 }, { QStringLiteral("DATA_CADASTRO"), QDateTime::currentDateTime() } };
        e.cnae = args.value(4);
    }
    e.campos.insert(QStringLiteral("RAZAO_SOCIAL"), args.value(0));
    e.risco = 3;
    ClienteRegras::Contexto ctx;
    ctx.incluindo = id <= 0;
    std::optional<zk::data::Transaction> aberta;
    if (args.value(3) == QLatin1String("segura"))
        aberta.emplace(c);
    zktest::deskOutput(QStringLiteral("pronto"));
    zktest::deskSave([&] { ClienteRegras::salva(c, e, ctx); });
    if (aberta) {
        if (zktest::deskInput() != QLatin1String("commit"))
            return 1;
        aberta->commit();
        zktest::deskOutput(QStringLiteral("confirmado"));
    }
    return 0;
}

class ClientesMesas : public zktest::ServerDbTest { };

TEST_F(ClientesMesas, TheSecondDeskGivingTheSameNameAtOnceIsRefused)
{
    const struct {
        const char* nome;
        const char* razao; // the first desk's
        const char* segunda; // the second desk's: the same name, case aside
        bool renomeia; // the second desk renames a client instead of including one
        const char* recusa;
    } casos[] = {
        { "duas inclusões", "MESMO NOME LTDA", "mesmo nome ltda", false, "Razão Social já cadastrada." },
        { "inclusão e renomeação", "OUTRO MESMO LTDA", "OUTRO MESMO LTDA", true,
            "Você está tentando alterar esta Razão Social para a de um cliente já cadastrado." },
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        int renomeado = 0;
        if (k.renomeia) {
            zktest::Desk antes(QStringLiteral("gravaCliente"), params(),
                { QStringLiteral("OUTRO NOME LTDA"), cnpj(QStringLiteral("88877766000%1").arg(n)), "0", "",
                    "8630502" });
            EXPECT_EQ(antes.readLine(), QStringLiteral("pronto")) << antes.errors().toStdString();
            EXPECT_EQ(antes.readLine(), QStringLiteral("gravado")) << antes.errors().toStdString();
            ASSERT_TRUE(antes.finish()) << antes.errors().toStdString();
            renomeado = Sql::value(
                db(), QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE RAZAO_SOCIAL = 'OUTRO NOME LTDA'"))
                            .toInt();
        }
        zktest::Desk primeira(QStringLiteral("gravaCliente"), params(),
            { QString::fromLatin1(k.razao), cnpj(QStringLiteral("11122233000%1").arg(n)), "0", "segura", "8630501" });
        ASSERT_EQ(primeira.readLine(), QStringLiteral("pronto")) << primeira.errors().toStdString();
        ASSERT_EQ(primeira.readLine(), QStringLiteral("gravado")) << primeira.errors().toStdString();
        zktest::Desk segunda(QStringLiteral("gravaCliente"), params(),
            { QString::fromLatin1(k.segunda), cnpj(QStringLiteral("44455566000%1").arg(n)), QString::number(renomeado),
                "", "8630502" });
        ASSERT_EQ(segunda.readLine(), QStringLiteral("pronto")) << segunda.errors().toStdString();
        // The second save waits for the first desk's name, not for the first
        // desk's commit to be seen: nothing is answered yet.
        EXPECT_EQ(segunda.readLine(3000), QString());
        primeira.send(QStringLiteral("commit"));
        EXPECT_EQ(primeira.readLine(), QStringLiteral("confirmado")) << primeira.errors().toStdString();
        EXPECT_EQ(segunda.readLine().toStdString(), std::string("erro|") + k.recusa);
        ASSERT_TRUE(primeira.finish()) << primeira.errors().toStdString();
        ASSERT_TRUE(segunda.finish()) << segunda.errors().toStdString();
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE RAZAO_SOCIAL = :R"),
                      { { QStringLiteral("R"), QString::fromLatin1(k.razao) } })
                      .toInt(),
            1);
        ++n;
    }
}

} // namespace
