// The physician of a procedure, and an attendance's exams, stored at two
// desks at once, each a process of its own on one Firebird server: the
// second desk to store is refused with the conflict message and the first
// desk's physician, or exam prices with the agreement's price memory, stay.
#include "contracts/Atendimentos.h"
#include "contracts/Convenios.h"
#include "contracts/Pacientes.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/ServerDatabase.h"

namespace C = Convenios;
namespace Sql = zk::data::Sql;

namespace {

// Reads the procedures' list as the picker does and prints the physician of
// procedure `args[0]`; when the parent sends "grava", stores physician
// `args[1]` for it and prints "gravado" or "recusado|<message>".
ZK_DESK(gravaMedico)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int id = args.value(0).toInt();
    int mostrado = -1;
    for (const C::LinhaProcedimento& l : C::procedimentos(c, C::ProcuraPor::Codigo, {}, C::ProcuraPor::Codigo))
        if (l.id == id)
            mostrado = l.idMedico;
    zktest::deskOutput(QString::number(mostrado));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    zktest::deskSave([&] { C::gravaMedicoProcedimento(c, id, args.value(1).toInt(), mostrado); });
    return 0;
}

// Opens attendance `args[2]` (patient `args[0]`, agreement `args[1]`) as
// "Altera" does and prints "carregado"; when the parent sends "grava", sets
// exam `args[3]` (a procedure id, "-" for none) to `args[4]` reais and saves
// as operator 7: "gravado" or "recusado|<message>".
ZK_DESK(alteraAtendimento)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int paciente = args.value(0).toInt(), convenio = args.value(1).toInt(), mov = args.value(2).toInt();
    const QVariantMap carregado = Atendimentos::carregado(c, paciente, convenio, mov);
    Atendimentos::Anterior anterior;
    anterior.gravados = Atendimentos::examesGravados(c, paciente, convenio, mov);
    Atendimentos::Atendimento a = Atendimentos::carrega(c, paciente, convenio, mov);
    anterior.nomePaciente = QStringLiteral("JOANA");
    anterior.idConvenio = convenio;
    anterior.data = a.data;
    anterior.nrGuia = a.nrGuia;
    anterior.qtdExames = a.qtdExames;
    anterior.exames = a.exames;
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    for (Atendimentos::Exame& e : a.exames)
        if (QString::number(e.idExame) == args.value(3))
            e.valor = args.value(4).toDouble();
    zktest::deskSave([&] { Atendimentos::salva(c, a, false, anterior, 7, a.data, true, carregado); });
    return 0;
}

class ConveniosMesas : public zktest::ServerDbTest { };

TEST_F(ConveniosMesas, TheSecondDeskToStoreAPhysicianIsRefusedAndTheFirstStays)
{
    for (const char* m : { "901, 'DR ANA'", "902, 'DR BIA'", "903, 'DR CAIO'" })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (%1, 'M', 0)")
                .arg(QString::fromLatin1(m)));
    const int id = C::incluiProcedimento(db(), QStringLiteral("CONSULTA")).id;
    const auto guardado = [&] {
        return Sql::value(db(), QStringLiteral("SELECT ID_MEDICO FROM AMB92 WHERE ID_AMB92 = :A"),
            { { QStringLiteral("A"), id } })
            .toInt();
    };
    // Both with no physician shown, then both with the first desk's.
    const struct {
        const char *primeira, *segunda, *mostrado;
        int fica;
    } casos[] = { { "901", "902", "0", 901 }, { "903", "902", "901", 903 } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.primeira);
        zktest::Desk a(QStringLiteral("gravaMedico"), params(), { QString::number(id), k.primeira });
        zktest::Desk b(QStringLiteral("gravaMedico"), params(), { QString::number(id), k.segunda });
        ASSERT_EQ(a.readLine().toStdString(), k.mostrado) << a.errors().toStdString();
        ASSERT_EQ(b.readLine().toStdString(), k.mostrado) << b.errors().toStdString();
        a.send(QStringLiteral("grava"));
        EXPECT_EQ(a.readLine().toStdString(), "gravado");
        ASSERT_TRUE(a.finish()) << a.errors().toStdString();
        b.send(QStringLiteral("grava"));
        EXPECT_EQ(b.readLine().toStdString(),
            "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
        ASSERT_TRUE(b.finish()) << b.errors().toStdString();
        EXPECT_EQ(guardado(), k.fica);
    }
}

// Desk 1 corrects the CONSULTA price from 85,40 to 90,00 while desk 2 has
// the attendance open; desk 2's save, with or without a change of its own,
// would write its list back over the correction and the agreement's price
// memory: it is refused, and both keep 90,00.
TEST_F(ConveniosMesas, TheSecondDeskToSaveAnAttendancesExamsIsRefusedAndTheFirstPricesStay)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH) "
                       "VALUES (1, 2, 'AMIL REAL', 2)"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ANA', 'M', 0)"));
    Pacientes::Entrada e;
    e.campos = { { QStringLiteral("NOME_PACIENTE"), QStringLiteral("JOANA") } };
    const int paciente = Pacientes::salva(db(), e, true);
    const C::Procedimento consulta = C::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
    const C::Procedimento retorno = C::incluiProcedimento(db(), QStringLiteral("RETORNO"));
    const auto valor = [&](const QString& sql, int exame) {
        return Sql::value(db(), sql, { { QStringLiteral("X"), exame } }).toDouble();
    };
    const QString doAtendimento = QStringLiteral("SELECT VALOR_REAL FROM CONVENIOS_MOV_EXAMES WHERE ID_EXAME = :X");
    const QString daMemoria
        = QStringLiteral("SELECT VALOR FROM TABELAS_EXAMES_AMB92 WHERE ID_CONVENIO = 2 AND CODIGO_EXAME = :X");
    const struct {
        const char* caso;
        int exame; // the second desk's own change, 0 for none
        const char* valor;
    } casos[] = { { "sem alteração", 0, "0" }, { "outro exame", retorno.id, "45" } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Atendimentos::Atendimento a;
        a.idPaciente = paciente;
        a.idConvenio = 2;
        a.data = QDate(2026, 3, 10);
        a.hora = QStringLiteral("09:30");
        a.nrGuia = 4711;
        a.qtdExames = 2;
        a.faturar = 1;
        a.exames = { { consulta.id, consulta.codigo, consulta.descricao, 85.4, 901 },
            { retorno.id, retorno.codigo, retorno.descricao, 40.0, 901 } };
        const int mov = Atendimentos::salva(db(), a, true, {}, 7, a.data, true);
        const QStringList base { QString::number(paciente), QStringLiteral("2"), QString::number(mov) };
        zktest::Desk d1(QStringLiteral("alteraAtendimento"), params(),
            base + QStringList { QString::number(consulta.id), QStringLiteral("90") });
        zktest::Desk d2(QStringLiteral("alteraAtendimento"), params(),
            base
                + QStringList {
                    k.exame ? QString::number(k.exame) : QStringLiteral("-"), QString::fromLatin1(k.valor) });
        ASSERT_EQ(d1.readLine(), QStringLiteral("carregado")) << d1.errors().toStdString();
        ASSERT_EQ(d2.readLine(), QStringLiteral("carregado")) << d2.errors().toStdString();
        d1.send(QStringLiteral("grava"));
        EXPECT_EQ(d1.readLine().toStdString(), "gravado");
        ASSERT_TRUE(d1.finish()) << d1.errors().toStdString();
        d2.send(QStringLiteral("grava"));
        EXPECT_EQ(
            d2.readLine().toStdString(), "recusado|O registro foi alterado por outro usuário. Carregue-o novamente.");
        ASSERT_TRUE(d2.finish()) << d2.errors().toStdString();
        EXPECT_EQ(valor(doAtendimento, consulta.id), 90.0);
        EXPECT_EQ(valor(doAtendimento, retorno.id), 40.0);
        EXPECT_EQ(valor(daMemoria, consulta.id), 90.0);
        EXPECT_EQ(valor(daMemoria, retorno.id), 40.0);
        Atendimentos::elimina(db(), Atendimentos::carrega(db(), paciente, 2, mov), 7, true);
    }
}

} // namespace
