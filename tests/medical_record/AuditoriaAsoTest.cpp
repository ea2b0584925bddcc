// The access audit over a real database: the operation texts, the date
// checks, the filters of both tabs, the employee taken from the record, a
// date text that is no date, and the time order of both lists.
#include "medical_record/AuditoriaAso.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace AA = AuditoriaAso;

namespace {

// Two operators, one client and one employee with a record. The helpers below insert access rows
// directly, so a test controls every date and code.
class AuditoriaAsoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        Sql::exec(
            db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (801, 1, 'LUCIA')"));
        Sql::exec(
            db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (802, 1, 'PEDRO')"));
        cliente = zktest::makeClient(db());
        empregado = zktest::makeEmployee(db(), cliente);
        ficha = zktest::makeRecord(db(), empregado);
    }
    // The time is written twice, inside DATA_ACESSO and as text in HORA_ACESSO. The employee may
    // be null, which leaves the record as the way to find him.
    void acesso(int usuario, const QDateTime& quando, const char* tipo, int idFicha, const QVariant& empregadoDaLinha)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO TCP_IP_CONTROL (ID_EMPRESA, ID_CLIENTE, ID_FICHA_MEDICA, TCP_IP, ID_USUARIO, "
                           "DATA_ACESSO, HORA_ACESSO, TIPO_ACESSO, ID_EMPREGADO) VALUES (1, :C, :F, '10.0.0.1', :U, "
                           ":D, :H, :T, :E)"),
            { { QStringLiteral("C"), cliente }, { QStringLiteral("F"), idFicha }, { QStringLiteral("U"), usuario },
                { QStringLiteral("D"), quando }, { QStringLiteral("H"), quando.toString(QStringLiteral("hh:mm:ss")) },
                { QStringLiteral("T"), QString::fromLatin1(tipo) }, { QStringLiteral("E"), empregadoDaLinha } });
    }
    // Operator 801, module 100 and access type 2 are fixed; the caller varies the rest. The birth
    // date is stored as text, so it can hold something that is not a date.
    void convenio(int id, const QDateTime& quando, const char* paciente, const char* nascimento)
    {
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO OPERADORES_ACESSO (ID_ACESSO, ID_OPERADOR, ID_MODULO, ID_DATA_HORA, "
                "ID_TIPO_ACESSO, DADOS_NOME_PACIENTE, DADOS_DATA_NASC) VALUES (:I, 801, 100, :D, 2, :P, :N)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), quando },
                { QStringLiteral("P"), QString::fromUtf8(paciente) },
                { QStringLiteral("N"), QString::fromLatin1(nascimento) } });
    }
    int cliente = 0, empregado = 0, ficha = 0;
};

} // namespace

TEST(AuditoriaAsoTextos, OperacoesModulosEDatas)
{
    // Texts are matched on the whole code: the three record operations shorten to three letters,
    // while the employee ones keep a suffix. ALT2_EMP_DESTINO is shown as it is and an unknown
    // code becomes "...".
    const std::pair<const char*, const char*> ops[] = { { "EXC_FICHA_MEDICA", "EXC" }, { "ALT_FICHA_MEDICA", "ALT" },
        { "INC_FICHA_MEDICA", "INC" }, { "INC_EMPREGADO", "INC_EMP" }, { "EXC_EMPREGADO", "EXC_EMP" },
        { "ALT2_EMP_DESTINO", "ALT2_EMP_DESTINO" }, { "ZZZ", "..." }, { "", "..." } };
    for (const auto& [codigo, texto] : ops)
        EXPECT_EQ(AA::textoOperacao(QString::fromLatin1(codigo)), QString::fromLatin1(texto)) << codigo;
    EXPECT_EQ(AA::textoModulo(200), QStringLiteral("CONV - Atendimento"));
    // Unknown modules and access types give an empty text, unlike unknown operations.
    EXPECT_TRUE(AA::textoModulo(300).isEmpty());
    EXPECT_EQ(AA::textoTipoAcesso(3), QStringLiteral("EXCLUSÃO"));
    EXPECT_TRUE(AA::textoTipoAcesso(9).isEmpty());

    QString campo;
    // Besides the message, the check reports through campo which date is to blame.
    EXPECT_EQ(AA::verificaDatas(QDate(2024, 3, 2), QDate(2024, 3, 1), &campo),
        QStringLiteral("Data Inicial maior que Data Final"));
    EXPECT_EQ(campo, QStringLiteral("inicial"));
    // The order is checked when both dates are filled; a period open at either end is accepted.
    EXPECT_TRUE(AA::verificaDatas(QDate(2024, 3, 2), QDate()).isEmpty());
    EXPECT_TRUE(AA::verificaDatas(QDate(), QDate(2024, 3, 1)).isEmpty());

    EXPECT_EQ(AA::dataDoTexto(QStringLiteral("05/03/1980")), QDate(1980, 3, 5));
    // A two-digit year is read in the 1900s here: 80 gives 1980.
    EXPECT_EQ(AA::dataDoTexto(QStringLiteral("05/03/80")), QDate(1980, 3, 5));
    // An impossible day is rejected instead of rolling over into March.
    EXPECT_FALSE(AA::dataDoTexto(QStringLiteral("31/02/1980")).isValid());
    EXPECT_FALSE(AA::dataDoTexto(QStringLiteral("não informado")).isValid());
}

TEST_F(AuditoriaAsoTest, AsoFiltraOrdenaEBuscaOEmpregadoDaFicha)
{
    // The latest access is inserted first, so the expected order cannot come from the order of
    // insertion. This row also has no employee of its own.
    acesso(801, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), "ALT_FICHA_MEDICA", ficha, QVariant());
    acesso(802, QDateTime(QDate(2024, 3, 2), QTime(15, 0)), "EXC_FICHA_MEDICA", ficha, empregado);
    acesso(801, QDateTime(QDate(2024, 3, 2), QTime(8, 30)), "INC_FICHA_MEDICA", ficha, empregado);

    auto r = AA::auditoriaAso(db(), {});
    ASSERT_EQ(r.size(), 3);
    // Two accesses fall on 2 March, and the time decides between them: 08:30 comes before 15:00.
    EXPECT_EQ(r[0].tipoAcesso, QStringLiteral("INC"));
    EXPECT_EQ(r[1].tipoAcesso, QStringLiteral("EXC"));
    EXPECT_EQ(r[2].tipoAcesso, QStringLiteral("ALT"));
    EXPECT_EQ(r[2].idEmpregado, empregado); // from its record
    EXPECT_EQ(r[0].nomeUsuario, QStringLiteral("LUCIA"));

    // The fields are user, initial date, final date, record and client; a zero or an empty date
    // leaves that filter out. With 2 March as the final date, the access at 15:00 still counts,
    // hence 2 rows.
    const struct {
        AA::FiltroAso f;
        int linhas;
    } casos[] = {
        { { 801, {}, {}, 0, 0 }, 2 },
        { { 0, QDate(2024, 3, 3), {}, 0, 0 }, 1 }, // only the initial date: from that day on
        { { 0, {}, QDate(2024, 3, 2), 0, 0 }, 2 }, // the final day whole
        { { 0, {}, {}, ficha + 1, 0 }, 0 },
        { { 0, {}, {}, 0, cliente }, 3 },
        { { 0, {}, {}, 0, cliente + 1 }, 0 },
        { { 803, {}, {}, 0, 0 }, 0 },
    };
    for (const auto& k : casos)
        EXPECT_EQ(AA::auditoriaAso(db(), k.f).size(), k.linhas)
            << k.f.idUsuario << " " << k.f.idFicha << " " << k.f.idCliente;
}

// The rows go in out of time order, and one of them has a birth date that does not exist.
TEST_F(AuditoriaAsoTest, ConveniosEmOrdemDeTempoEDataInvalidaVazia)
{
    convenio(1, QDateTime(QDate(2024, 2, 5), QTime(10, 0)), "ANA D'ÁVILA", "12/04/1985");
    convenio(2, QDateTime(QDate(2024, 1, 10), QTime(10, 0)), "BRUNO 50%", "31/02/1985");
    convenio(3, QDateTime(QDate(2024, 1, 3), QTime(10, 0)), "CARLA", "");
    const auto r = AA::auditoriaConvenios(db(), {});
    ASSERT_EQ(r.size(), 3);
    // By the timestamp, not its "dd/mm/yy" text (which would put 05/02 before 10/01).
    EXPECT_EQ(r[0].dataHoraTexto, QStringLiteral("03/01/24 10:00:00"));
    EXPECT_EQ(r[1].dataHoraTexto, QStringLiteral("10/01/24 10:00:00"));
    EXPECT_EQ(r[2].dataHoraTexto, QStringLiteral("05/02/24 10:00:00"));
    // The invalid birth date, 31/02/1985, comes back empty but does not remove the row from the
    // list.
    EXPECT_FALSE(r[1].nascimento.isValid());
    EXPECT_EQ(r[2].nascimento, QDate(1985, 4, 12));
    EXPECT_EQ(r[0].modulo, QStringLiteral("CONV - Cad. Paciente"));
    EXPECT_EQ(r[0].tipoAcesso, QStringLiteral("ALTERAÇÃO"));
    EXPECT_EQ(r[0].nomeOperador, QStringLiteral("LUCIA"));

    // The patient filter looks inside the name and ignores case and accents, so "d'avila" finds
    // "D'ÁVILA". A percent sign is plain text: "50%" finds BRUNO, while "5%" finds nobody, though
    // as a wildcard it would have matched him. The apostrophe must not upset the query either.
    const struct {
        const char* paciente;
        int modulo;
        int linhas;
    } casos[] = { { "d'avila", 0, 1 }, { "50%", 0, 1 }, { "5%", 0, 0 }, { "", 200, 0 }, { "", 100, 3 } };
    for (const auto& k : casos) {
        AA::FiltroConvenios f;
        f.paciente = QString::fromUtf8(k.paciente);
        f.modulo = k.modulo;
        EXPECT_EQ(AA::auditoriaConvenios(db(), f).size(), k.linhas) << k.paciente << " " << k.modulo;
    }
    AA::FiltroConvenios f;
    // The same day at both ends selects that whole day, so the access at 10:00 on 10 January is
    // included.
    f.inicial = QDate(2024, 1, 10);
    f.final = QDate(2024, 1, 10);
    EXPECT_EQ(AA::auditoriaConvenios(db(), f).size(), 1);
}
