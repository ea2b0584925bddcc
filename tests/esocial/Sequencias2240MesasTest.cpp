// An S-2240 update sequence altered at two desks at once, each a process of
// its own on one Firebird server: the save rewrites the sequence's employees
// from the desk's ticks, so the second desk to save is refused and writes
// nothing, and the employee the first desk ticked stays.
#include "esocial/Sequencias2240.h"

#include "CenarioESocial.h"
#include "support/Construtores.h"
#include "support/ServerDatabase.h"

namespace {

// Opens sequence `args[0]` as "Altera" does and prints "carregado"; when the
// parent sends "grava", ticks employee `args[2]` of client `args[1]` too and
// saves: "gravado" or "recusado|<message>".
ZK_DESK(marcaEmpregado)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int id = args.value(0).toInt(), cliente = args.value(1).toInt();
    const eSocial::SequenciaCarregada carregada = eSocial::carregaSequencia(c, id);
    QList<int> marcados = eSocial::empregadosDaSequencia(c, id);
    eSocial::Sequencia2240 s;
    for (const eSocial::Sequencia2240& x : eSocial::sequenciasAtualizacao(c, cliente))
        if (x.id == id)
            s = x;
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    marcados << args.value(2).toInt();
    zktest::deskSave([&] { eSocial::gravaSequencia(c, cliente, s, marcados, carregada); });
    return 0;
}

class Sequencias2240Mesas : public zktest::ServerDbTest { };

TEST_F(Sequencias2240Mesas, TheSecondDeskToSaveASequencesEmployeesIsRefusedAndTheFirstStays)
{
    const zktest::CenarioESocial s = zktest::cenarioESocial(db());
    const int segundo = zktest::makeEmployee(db(), s.cliente, { { "NOME", "SEGUNDO" } });
    const int terceiro = zktest::makeEmployee(db(), s.cliente, { { "NOME", "TERCEIRO" } });
    eSocial::Sequencia2240 q;
    q.data = QDate(2026, 4, 1);
    q.detalhada = QStringLiteral("Nova prensa no setor.");
    const int id = eSocial::gravaSequencia(db(), s.cliente, q, { s.empregado });
    const QStringList base { QString::number(id), QString::number(s.cliente) };
    zktest::Desk a(QStringLiteral("marcaEmpregado"), params(), base + QStringList { QString::number(segundo) });
    zktest::Desk b(QStringLiteral("marcaEmpregado"), params(), base + QStringList { QString::number(terceiro) });
    ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
    EXPECT_EQ(eSocial::empregadosDaSequencia(db(), id), (QList<int> { s.empregado, segundo }));
}

} // namespace
