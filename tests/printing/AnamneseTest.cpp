// The anamnesis printouts' rules over a real database: the identification
// (document, sex, marital status), the fourteen sections always, the exam
// rows (the first seven filled, "Pendente" with the scheduled date for a
// result "T" or none), the latest record of each employee, an employee
// without a record left out, and Esc on the wait window stopping the walk
// after the current employee.
#include "printing/Anamnese.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ProgressoGravado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace S = SelecaoEmpregados;

namespace {

TEST(AnamneseRegras, DocumentSexAndMaritalStatus)
{
    // The first number that isn't blank wins, in the order RG, CPF, CTPS. The issuing body goes
    // only with the RG: the second row has SSP but no RG, and SSP is dropped. A lone space counts
    // as blank, and "999 " loses its trailing space.
    const struct {
        const char *rg, *orgao, *cpf, *ctps, *esperado;
    } documentos[] = {
        { "12345", "SSP", "12345678901", "999", "RG: 12345 -SSP" },
        { "", "SSP", "12345678901", "999", "CPF: 123.456.789-01" },
        { " ", "", "", "999 ", "CTPS: 999" },
        { "", "", "", "", "" },
    };
    for (const auto& d : documentos)
        EXPECT_EQ(Anamnese::documento(QString::fromLatin1(d.rg), QString::fromLatin1(d.orgao),
                      QString::fromLatin1(d.cpf), QString::fromLatin1(d.ctps)),
            QString::fromUtf8(d.esperado));
    EXPECT_EQ(Anamnese::sexo(QStringLiteral("F")), QStringLiteral("FEMININO"));
    EXPECT_EQ(Anamnese::sexo(QStringLiteral("M")), QStringLiteral("MASCULINO"));
    // An unknown code gives an empty text, not one of the two known words.
    EXPECT_EQ(Anamnese::sexo(QStringLiteral("X")), QString());
    // The position in the array is the code passed in. Codes 1 to 6 have a name; 0 and 7 lie just
    // outside that range and must give an empty text.
    const char* estados[]
        = { "", "Solteiro(a)", "Casado(a)", "Viúvo(a)", "Separado(a)", "Divorciado(a)", "União Estável", "" };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Anamnese::estadoCivil(QString::number(i)), QString::fromUtf8(estados[i])) << i;
}

// Fixture that gives each test a client named ALFA and helpers for writing exam types and exam
// rows. escolhido touches no table: it builds in memory the selection entry that monta takes, so
// the employee id passed to it must already come from makeEmployee.
class AnamneseBanco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the client is inserted through db().
        DbTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    }
    void tipo(const QString& codigo, const QString& descricao)
    {
        // Matching on company and code makes a second call with the same code replace the
        // description instead of adding a duplicate type.
        Sql::exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                           "VALUES (1, 'PCMSO', :C, '.', :D) MATCHING (ID_EMPRESA, CODIGO)"),
            { { "C", codigo }, { "D", descricao } });
    }
    // resultado is a QVariant so that a test can store a null result, which is a different case
    // from any of the letter codes.
    void exame(int ficha, const QString& codigo, const QDate& marcacao, const QVariant& resultado,
        const QDate& dataResultado = {})
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                           "RESULTADO) VALUES (:F, :C, :M, :R, :S)"),
            { { "F", ficha }, { "C", codigo }, { "M", marcacao },
                { "R", dataResultado.isValid() ? QVariant(dataResultado) : QVariant(QMetaType(QMetaType::QDate)) },
                { "S", resultado } });
    }
    S::Empregado escolhido(int id, const QString& nome)
    {
        S::Empregado e;
        e.idEmpregado = id;
        e.idCliente = cliente;
        e.nome = nome;
        e.nomeCli = QStringLiteral("ALFA");
        return e;
    }
    // Set by SetUp to the client's id; exame doesn't use it, escolhido does.
    int cliente = 0;
};

TEST_F(AnamneseBanco, LatestRecordWithItsSectionsIdentificationAndExams)
{
    // The RG is null here, so the identification has to fall back to the CPF.
    const int e = zktest::makeEmployee(db(), cliente,
        { { "NOME", "RITA" }, { "CPF", "12345678901" }, { "RG", QVariant() }, { "SEXO", "F" }, { "ESTADO_CIVIL", "2" },
            { "MAE", "MARIA" } });
    zktest::makeRecord(db(), e, { { "DATA_EXAME", QDate(2023, 1, 5) }, { "FICHA_MEMO01", "ANTIGA" } });
    const int f = zktest::makeRecord(db(), e,
        { { "DATA_EXAME", QDate(2024, 6, 1) }, { "FICHA_MEMO01", "DOR LOMBAR" }, { "ANA_PESO", 70 },
            { "ANA_ALTURA", 170 }, { "ANA_PRESSAO_X", 12 }, { "ANA_PRESSAO_Y", 8 } });
    // The oldest record is inserted last and the newest in the middle, so picking by insertion
    // order, from either end, would return the wrong one.
    zktest::makeRecord(db(), e, { { "DATA_EXAME", QDate(2022, 1, 5) } });
    // ultimaFicha returns an optional; an empty one compares unequal to the id and fails here too.
    ASSERT_EQ(Anamnese::ultimaFicha(db(), cliente, e), f);

    // Nine exams: nine rows, the last two blank; "T" and no result are pending on the scheduled date.
    const char* codigos[] = { "E01", "E02", "E03", "E04", "E05", "E06", "E07", "E08", "E09" };
    for (int i = 0; i < 9; ++i)
        tipo(QString::fromLatin1(codigos[i]), QStringLiteral("EXAME %1").arg(i + 1));
    const QDate marcado(2024, 6, 1), feito(2024, 6, 3);
    // The first four rows cover the letter codes that have a text of their own: N, A, D and E.
    exame(f, QStringLiteral("E01"), marcado, QStringLiteral("N"), feito);
    exame(f, QStringLiteral("E02"), marcado, QStringLiteral("A"), feito);
    exame(f, QStringLiteral("E03"), marcado, QStringLiteral("D"), feito);
    exame(f, QStringLiteral("E04"), marcado, QStringLiteral("E"), feito);
    // This row has a result date as well, yet the printout must show the scheduled one: the code T
    // decides, not the absence of a date.
    exame(f, QStringLiteral("E05"), marcado, QStringLiteral("T"), feito);
    // A null result is treated like T, again in spite of the stored result date.
    exame(f, QStringLiteral("E06"), marcado, QVariant(QMetaType(QMetaType::QString)), feito);
    // E07 is the last row to be filled. E08 and E09 have the same data but fall beyond the seventh
    // row and come back blank.
    for (int i = 6; i < 9; ++i)
        exame(f, QString::fromLatin1(codigos[i]), marcado, QStringLiteral("N"), feito);

    const auto r = Anamnese::monta(db(), 1, 1, { escolhido(e, QStringLiteral("RITA")) });
    // Three records for one employee still give a single printout.
    ASSERT_EQ(r.impressoes.size(), 1);
    const Anamnese::Impressao& p = r.impressoes.at(0);
    EXPECT_EQ(p.idFicha, f);
    const Anamnese::Identificacao& i = p.identificacao;
    EXPECT_EQ(i.documento, QStringLiteral("CPF: 123.456.789-01"));
    EXPECT_EQ(i.sexo, QStringLiteral("FEMININO"));
    EXPECT_EQ(i.estadoCivil, QStringLiteral("Casado(a)"));
    EXPECT_EQ(i.mae, QStringLiteral("MARIA"));
    EXPECT_EQ(i.nomeCli, QStringLiteral("ALFA"));
    EXPECT_EQ(i.dataExame, QDate(2024, 6, 1));
    EXPECT_EQ(i.paX.toInt(), 12);
    // 70 kg at 170 cm is 70 / (1.70 x 1.70) = 24.2. Only the start is compared, which leaves the
    // decimals and any text after them open.
    EXPECT_TRUE(i.imc.startsWith(QStringLiteral("24"))) << i.imc.toStdString();

    // Only the first memo was filled, yet all fourteen sections are there, the last with its title
    // and an empty text.
    ASSERT_EQ(p.secoes.size(), 14);
    EXPECT_EQ(p.secoes.at(0).titulo, QStringLiteral("01 - Queixa Ocupacional"));
    EXPECT_EQ(p.secoes.at(0).texto, QStringLiteral("DOR LOMBAR"));
    EXPECT_EQ(p.secoes.at(13).titulo, QStringLiteral("14 - Conclusão"));
    EXPECT_TRUE(p.secoes.at(13).texto.isEmpty());

    ASSERT_EQ(p.exames.size(), 9);
    // Expected result and date for each row in order. The two dates differ, so a pending row that
    // took the result date would be caught.
    const struct {
        const char* resultado;
        QDate data;
    } esperado[] = { { "Normal", feito }, { "Alterado", feito }, { "Não Realizado", feito }, { "Externo", feito },
        { "Pendente", marcado }, { "Pendente", marcado }, { "Normal", feito }, { "", {} }, { "", {} } };
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(p.exames.at(k).resultado, QString::fromUtf8(esperado[k].resultado)) << k;
        EXPECT_EQ(p.exames.at(k).data, esperado[k].data) << k;
        // Rows 0 to 6 must have a description; rows 7 and 8 must not.
        EXPECT_EQ(p.exames.at(k).descricao.isEmpty(), k >= 7) << k;
    }
}

TEST_F(AnamneseBanco, EmployeesWithoutARecordAreLeftOut)
{
    const int a = zktest::makeEmployee(db(), cliente, { { "NOME", "ANA" } });
    // The employee without a record sits in the middle of the selection, so the check covers
    // skipping one and carrying on with the next.
    const int b = zktest::makeEmployee(db(), cliente, { { "NOME", "BETO" } });
    const int c = zktest::makeEmployee(db(), cliente, { { "NOME", "CAIO" } });
    zktest::makeRecord(db(), a);
    zktest::makeRecord(db(), c);
    const auto r = Anamnese::monta(db(), 1, 1,
        { escolhido(a, QStringLiteral("ANA")), escolhido(b, QStringLiteral("BETO")),
            escolhido(c, QStringLiteral("CAIO")) });
    // Leaving someone out for lack of a record does not count as a cancelled run.
    EXPECT_FALSE(r.cancelado);
    ASSERT_EQ(r.impressoes.size(), 2);
    // The printouts keep the order of the selection.
    EXPECT_EQ(r.impressoes.at(0).identificacao.nome, QStringLiteral("ANA"));
    EXPECT_EQ(r.impressoes.at(1).identificacao.nome, QStringLiteral("CAIO"));
    EXPECT_FALSE(Anamnese::ultimaFicha(db(), cliente, b).has_value());
    // Nothing measured: no index and no class.
    EXPECT_TRUE(r.impressoes.at(0).identificacao.imc.isEmpty());
}

TEST_F(AnamneseBanco, EscStopsAfterTheCurrentEmployee)
{
    QVector<S::Empregado> escolhidos;
    for (const char* n : { "ANA", "BETO", "CAIO" }) {
        const int e = zktest::makeEmployee(db(), cliente, { { "NOME", n } });
        // Each of the three has a record, so a missing printout can only come from the
        // cancellation.
        zktest::makeRecord(db(), e);
        escolhidos << escolhido(e, QString::fromLatin1(n));
    }
    zktest::ProgressoGravado esc; // Esc while the first employee is processed
    // Positions count from 0, so this is the first of the three employees.
    esc.cancelaEm = 0;
    const auto r = Anamnese::monta(db(), 1, 1, escolhidos, esc.progresso());
    EXPECT_TRUE(r.cancelado);
    // One printout, not zero: the employee being processed is finished and kept, and the other two
    // are never added.
    ASSERT_EQ(r.impressoes.size(), 1);
    EXPECT_EQ(r.impressoes.at(0).identificacao.nome, QStringLiteral("ANA"));
}

} // namespace
