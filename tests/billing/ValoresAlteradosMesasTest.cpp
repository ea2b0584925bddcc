// The per-record price override edited at two desks at once, each a process
// of its own on one Firebird server: every exam's value is written back, so
// the second desk to save is refused and writes nothing, and the first
// desk's value stays.
#include "billing/ValoresAlterados.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace Sql = zk::data::Sql;
using namespace Faturamento;

namespace {

constexpr int kAvulso = 20; // the walk-in client ("AVULSO")

// Loads the prices of record `args[2]` (client `args[0]`, employee
// `args[1]`), prints "carregado", and when the parent sends "grava" sets
// exam `args[3]` to `args[4]` reais and saves: "gravado" or
// "recusado|<message>".
ZK_DESK(alteraValores)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const FichaPreco f { 1, QStringLiteral("AVULSO"), args.value(0).toInt(), args.value(1).toInt(),
        args.value(2).toInt() };
    std::vector<ValorExame> valores = examesDaFicha(c, f);
    const FichaCarregada carregada = carregaFicha(c, f);
    const Moeda clinico = valorClinicoDaFicha(c, f);
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    for (ValorExame& v : valores)
        if (v.codigo == args.value(3))
            v.valor = Moeda::fromDouble(args.value(4).toDouble());
    zktest::deskSave([&] { gravaValoresAlterados(c, f, valores, clinico, carregada); });
    return 0;
}

class ValoresAlteradosMesas : public zktest::ServerDbTest { };

TEST_F(ValoresAlteradosMesas, TheSecondDeskToSaveIsRefusedAndTheFirstDesksValueStays)
{
    zktest::makeClient(db(), { { "ID_CLIENTE", kAvulso }, { "RAZAO_SOCIAL", "AVULSO" } });
    for (const auto& [codigo, valor, descricao] :
        { std::tuple { "AUD", 40, "AUDIOMETRIA" }, std::tuple { "HEM", 25, "HEMOGRAMA" } })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, OBS, DESCRICAO) "
                           "VALUES (1, 'COMPLEMENT', :C, :V, '.', :D)"),
            { { QStringLiteral("C"), QString::fromLatin1(codigo) }, { QStringLiteral("V"), valor },
                { QStringLiteral("D"), QString::fromLatin1(descricao) } });
    const int emp = zktest::makeEmployee(db(), kAvulso, { { "NOME", "FULANO" } });
    const int fic = zktest::makeRecord(db(), emp, { { "TIPO_EXAME", "1" }, { "VALOR_EXAME_CLINICO", 70 } });
    for (const char* x : { "AUD", "HEM" })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, :X, CURRENT_TIMESTAMP, 'N')"),
            { { QStringLiteral("F"), fic }, { QStringLiteral("X"), QString::fromLatin1(x) } });
    const QStringList base { QString::number(kAvulso), QString::number(emp), QString::number(fic) };
    zktest::Desk a(
        QStringLiteral("alteraValores"), params(), base + QStringList { QStringLiteral("AUD"), QStringLiteral("55") });
    zktest::Desk b(
        QStringLiteral("alteraValores"), params(), base + QStringList { QStringLiteral("HEM"), QStringLiteral("33") });
    ASSERT_EQ(a.readLine(), QStringLiteral("carregado")) << a.errors().toStdString();
    ASSERT_EQ(b.readLine(), QStringLiteral("carregado")) << b.errors().toStdString();
    a.send(QStringLiteral("grava"));
    EXPECT_EQ(a.readLine().toStdString(), "gravado");
    ASSERT_TRUE(a.finish()) << a.errors().toStdString();
    const auto valor = [&](const char* x) {
        return Sql::value(db(),
            QStringLiteral("SELECT VALOR FROM AVULSO_VALORES WHERE ID_FICHA = :F AND ID_EXAME = :X"),
            { { QStringLiteral("F"), fic }, { QStringLiteral("X"), QString::fromLatin1(x) } })
            .toDouble();
    };
    const double hemDeA = valor("HEM");
    b.send(QStringLiteral("grava"));
    EXPECT_EQ(b.readLine().toStdString(), "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
    ASSERT_TRUE(b.finish()) << b.errors().toStdString();
    EXPECT_EQ(valor("AUD"), 55.0);
    EXPECT_EQ(valor("HEM"), hemDeA);
}

} // namespace
