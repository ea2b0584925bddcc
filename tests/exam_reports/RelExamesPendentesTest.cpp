// The pending exams and the employees without a record, against a real
// database: what each selects and leaves out, and one layout of each as a
// golden dump.
#include "exam_reports/RelExamesPendentes.h"
#include "exam_reports/RelSemFichaMedica.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

namespace RP = RelExamesPendentes;
namespace RS = RelSemFichaMedica;

namespace {

// Clients, employees, medical records and exam requests are built, and each test checks which of
// them a selection returns; two tests also compare a report dump with a stored reference. The
// helpers run in the order empregado, ficha, pedido, because each needs the key returned by the
// one before. empregado also leaves its sector and function in the shared field lotacao, which
// ficha copies, so a record made with ficha must follow its own employee before another one is
// created.
class RelExamesPendentesTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // pedido always requests exam '901', so this row must exist before any request; its
        // description is the text expected in the rows.
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) "
            "VALUES (1, '901', 'AUDIOMETRIA', '', '')");
    }

    // The extra fields are inserted after the defaults and replace those with the same name. EVA's
    // CODIGO_FUNCAO of 99999, for instance, takes the place of the function just created for her.
    int empregado(int cliente, const char* nome, const zktest::Campos& mais = {})
    {
        const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUCAO" } });
        const int funcao = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "OPERADOR" } });
        zktest::Campos c { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } };
        for (auto i = mais.begin(); i != mais.end(); ++i)
            c.insert(i.key(), i.value());
        const int e = zktest::makeEmployee(db(), cliente, c);
        // The record takes the employee's sector and function, as the program writes it.
        lotacao = { { "ID_SETOR", c.value("CODIGO_SETOR") }, { "ID_FUNCAO", c.value("CODIGO_FUNCAO") } };
        return e;
    }

    // Without a third argument the result is stored as null, which is what makes a request
    // pending.
    void pedido(int ficha, const QDate& dia, const QVariant& resultado = {})
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, '901', :D, :R)",
            { { "F", ficha }, { "D", dia.startOfDay() }, { "R", resultado } });
    }

    // The fields of lotacao are written last, so they also win over a sector or function passed by
    // the caller.
    int ficha(int empregado, zktest::Campos campos = {})
    {
        for (auto i = lotacao.begin(); i != lotacao.end(); ++i)
            campos.insert(i.key(), i.value());
        return zktest::makeRecord(db(), empregado, campos);
    }
    zktest::Campos lotacao;

    // Both ends belong to the period: a request of 31 January is selected and one of 1 February is
    // not.
    static RP::Filtro janeiro()
    {
        RP::Filtro f;
        f.inicial = QDate(2026, 1, 1);
        f.final_ = QDate(2026, 1, 31);
        return f;
    }
};

TEST_F(RelExamesPendentesTest, OnlyExamsWithoutAResultOfActiveClientsInThePeriodArePending)
{
    const int acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" }, { "CEP", "01310100" } });
    const int inativa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "INATIVA" }, { "ATIVO", "N" } });
    const int rita = empregado(acme, "RITA");
    const int f = ficha(rita, { { "TIPO_EXAME", QVariant() } });
    pedido(f, QDate(2026, 1, 31)); // on the final date
    // The five answered requests fall on 10 to 14 January, all inside the period, so only their
    // result can keep them out.
    int dia = 10;
    for (const char* r : { "N", "A", "D", "E", "T" })
        pedido(f, QDate(2026, 1, dia++), r);
    // Pending, but one day after the period.
    pedido(f, QDate(2026, 2, 1));
    // Pending and inside the period; only the inactive client excludes it. The inner empregado
    // call finishes before ficha starts, so lotacao already holds ANA's values.
    pedido(ficha(empregado(inativa, "ANA")), QDate(2026, 1, 15));

    const RP::Dados d = RP::seleciona(db(), 1, janeiro());
    ASSERT_EQ(d.linhas.size(), 1);
    const RP::Linha& l = d.linhas.at(0);
    EXPECT_EQ(l.nomeEmp, "RITA");
    EXPECT_EQ(l.dataMarcacao, QDate(2026, 1, 31));
    EXPECT_EQ(l.descExameComplem, "AUDIOMETRIA");
    EXPECT_EQ(l.descTipoExame, ""); // a record without a type
    EXPECT_EQ(l.descSetor, "PRODUCAO");
    EXPECT_EQ(l.cep, "01310-100");
    // One day only.
    RP::Filtro um = janeiro();
    // 12 January has only the request answered with "D", so the day comes back empty; the 31st
    // below has the pending one. Equal limits thus cover a whole day.
    um.inicial = um.final_ = QDate(2026, 1, 12);
    EXPECT_TRUE(RP::seleciona(db(), 1, um).linhas.isEmpty());
    um.inicial = um.final_ = QDate(2026, 1, 31);
    EXPECT_EQ(RP::seleciona(db(), 1, um).linhas.size(), 1);
}

TEST_F(RelExamesPendentesTest, ThePendingReportMatchesItsReference)
{
    const int acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" }, { "CNPJ_CPF", "12345678000195" } });
    const int rita = empregado(acme, "RITA");
    const int f1 = ficha(rita, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2026, 1, 5).startOfDay() } });
    pedido(f1, QDate(2026, 1, 5));
    pedido(f1, QDate(2026, 1, 6));
    RP::Filtro f = janeiro();
    // The issue time is passed in, so the dump does not change from one run to the next.
    const QString dump
        = RP::relatorio(RP::seleciona(db(), 1, f), f, "CLINICA MODELO", QDateTime(QDate(2026, 2, 2), QTime(9, 30)))
              .dump();
    // Two requests of the same exam on one record count as two.
    EXPECT_TRUE(dump.contains("Total Solicitado:   2"));
    zktest::confereReferencia("tests/exam_reports/golden", "RelExamesPendentes", dump);
}

TEST_F(RelExamesPendentesTest, TheNoRecordListTakesTheEmployeesWithoutARecordUnderTheirClient)
{
    const int acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" } });
    const int beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    const int inativa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "INATIVA" }, { "ATIVO", "N" } });
    empregado(acme, "ANA", { { "DEMITIDO", "N" } });
    empregado(acme, "BRUNO", { { "DEMITIDO", "S" } });
    const int carla = empregado(acme, "CARLA");
    // With a record under her present client, CARLA is not listed.
    zktest::makeRecord(db(), carla);
    // DAVI's only record was made under BETA, before his transfer to ACME.
    const int davi = empregado(beta, "DAVI");
    zktest::makeRecord(db(), davi);
    const int setor = zktest::makeSector(db(), acme, { { "DESCRICAO", "EXPEDICAO" } });
    const int funcao = zktest::makeFunction(db(), acme, { { "DESCRICAO", "AUXILIAR" } });
    // The transfer also gives DAVI a sector and a function of ACME; the listing by sector then
    // shows him under EXPEDICAO.
    zk::data::Sql::exec(db(),
        "UPDATE EMPREGADO SET ID_CLIENTE = :C, CODIGO_SETOR = :S, CODIGO_FUNCAO = :F WHERE CODIGO = :E",
        { { "C", acme }, { "S", setor }, { "F", funcao }, { "E", davi } });
    empregado(acme, "EVA", { { "CODIGO_FUNCAO", 99999 } }); // no function row
    empregado(inativa, "FABIO");

    QStringList nomes;
    for (const RS::Linha& l : RS::seleciona(db(), 0, false))
        nomes << l.nome;
    // A client of 0 means all clients. BRUNO is missing because he was dismissed, CARLA has a
    // record, EVA's function does not exist and FABIO's client is inactive.
    EXPECT_EQ(nomes, (QStringList { "ANA", "DAVI" }));
    // By sector: by client, sector and name.
    nomes.clear();
    for (const RS::Linha& l : RS::seleciona(db(), acme, true))
        nomes << l.descSetor + " " + l.nome;
    // EXPEDICAO sorts before PRODUCAO, so DAVI now precedes ANA, the reverse of the order by name.
    EXPECT_EQ(nomes, (QStringList { "EXPEDICAO DAVI", "PRODUCAO ANA" }));
    // DAVI was BETA's only employee, so after his transfer nothing is left to list there.
    EXPECT_TRUE(RS::seleciona(db(), beta, true).isEmpty());

    const QString dump = RS::relatorio(
        RS::seleciona(db(), 0, true), true, "CLINICA MODELO", QDateTime(QDate(2026, 2, 2), QTime(9, 30)))
                             .dump();
    zktest::confereReferencia("tests/exam_reports/golden", "RelSemFichaMedicaSetor", dump);
}

} // namespace
