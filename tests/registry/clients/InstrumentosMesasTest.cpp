// A sector's work instruments edited at two desks at once, each a process
// of its own on one Firebird server: the save rewrites the sector's whole
// list, so the second desk to save is refused and writes nothing, and the
// instrument the first desk added stays.
#include "registry/clients/InstrumentosSetor.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace I = InstrumentosSetor;
namespace Sql = zk::data::Sql;

namespace {

// Opens the instruments of sector `args[1]` of client `args[0]` as the
// screen does and prints "carregado"; when the parent sends "grava", adds
// instrument `args[2]` and saves: "gravado" or "recusado|<message>".
ZK_DESK(acrescentaInstrumento)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int cliente = args.value(0).toInt(), setor = args.value(1).toInt();
    const zk::data::LoadedList gravados = I::gravados(c, cliente, setor);
    QList<int> ids;
    for (const I::Instrumento& i : I::doSetor(c, cliente, setor))
        ids << i.id;
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    ids << args.value(2).toInt();
    zktest::deskSave([&] { I::grava(c, cliente, setor, ids, gravados); });
    return 0;
}

class InstrumentosMesas : public zktest::ServerDbTest { };

TEST_F(InstrumentosMesas, TheSecondDeskToSaveASectorsInstrumentsIsRefusedAndTheFirstStays)
{
    for (const auto& [id, nome] :
        { std::pair { 9901, "SERRA" }, std::pair { 9902, "MARTELO" }, std::pair { 9903, "ESMERILHADEIRA" } })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), QString::fromLatin1(nome) } });
    const int cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALURGICA" } });
    const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "OFICINA" } });
    I::grava(db(), cliente, setor, { 9901 }, I::gravados(db(), cliente, setor));
    const QStringList base { QString::number(cliente), QString::number(setor) };
    zktest::Desk a(QStringLiteral("acrescentaInstrumento"), params(), base + QStringList { QStringLiteral("9902") });
    zktest::Desk b(QStringLiteral("acrescentaInstrumento"), params(), base + QStringList { QStringLiteral("9903") });
    ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
    QList<int> ids;
    for (const I::Instrumento& i : I::doSetor(db(), cliente, setor))
        ids << i.id;
    EXPECT_EQ(ids, (QList<int> { 9902, 9901 }));
}

} // namespace
