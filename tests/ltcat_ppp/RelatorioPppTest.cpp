// The PPP's work tables and report: one mdPPP row per listed employee that
// exists, by name, each with its own company (ID_CLIENTE_PPP) and client;
// the per-employee tables rebuilt for each employee (never another's
// rows); a one-employee PPP as it prints (golden dump); every name the code
// handles present in the template.
#include "ltcat_ppp/RelatorioPpp.h"
#include "AgentesLtcat.h"
#include "core/TabelaParametros.h"
#include "pcmso/EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace Sql = zk::data::Sql;
namespace P = RelatorioPpp;

// The helpers write source rows straight into the test database and turn finished work tables into
// text. The database tests below follow the same order: register clients, functions and employees,
// add exam records and CATs, and only then run the PPP code, which reads what was stored.
class RelatorioPppDb : public zktest::DbTest {
protected:
    // The sector and function belong to the record, not to the employee's registration, so a test
    // can give an employee a past post that differs from the current one. The date is stored as
    // midnight of the given day.
    void ficha(int emp, const char* tipo, QDate data, int setor, int funcao)
    {
        zktest::makeRecord(db(), emp,
            { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data.startOfDay() }, { "ID_SETOR", setor },
                { "ID_FUNCAO", funcao } });
    }
    void cat(int cliente, int emp, QDate data, const char* numero)
    {
        // The id comes from the CODIGO_CAT sequence, so several CATs in one test do not clash. It
        // is not returned, because the tests recognise a CAT by its employee, date and number.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CAT (ID_CAT, ID_CLIENTE, ID_EMPREGADO, DATA_CAT, NUMERO) VALUES (:I, :C, :E, "
                           ":D, :N)"),
            { { QStringLiteral("I"), Sql::nextId(db(), QStringLiteral("CODIGO_CAT")) },
                { QStringLiteral("C"), cliente }, { QStringLiteral("E"), emp }, { QStringLiteral("D"), data },
                { QStringLiteral("N"), QString::fromLatin1(numero) } });
    }
    // The rows of a work table, fields joined by "|".
    static QStringList linhas(const zk::report::MemoryTable& t)
    {
        // Fields follow the order of fieldNames(), so the expected strings depend on the table's
        // column order. Dates are formatted by hand because QVariant would give ISO text: 4 May
        // 2020 must read 04/05/2020, not 2020-05-04. A null value leaves an empty piece between
        // its separators, so columns do not shift.
        QStringList r;
        for (int i = 0; i < t.rowCount(); ++i) {
            QStringList l;
            for (const QString& f : t.fieldNames()) {
                const QVariant v = t.value(i, f);
                l << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                     : v.toString());
            }
            r << l.join(u'|');
        }
        return r;
    }
};

// Two clients' employees in one run: each row takes its own company and
// client, and each employee's items carry its own admission, GFIP and CNPJ;
// rebuilding for an employee without records leaves nothing of the one
// before.
TEST_F(RelatorioPppDb, TheWorkTablesHoldEachEmployeeWithItsOwnClientAndItems)
{
    auto& c = db();
    const int alfa = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA LTDA" }, { "CNPJ_CPF", "11111111000111" } });
    const int beta = zktest::makeClient(c, { { "RAZAO_SOCIAL", "BETA S.A." }, { "CNPJ_CPF", "22222222000122" } });
    const int gama = zktest::makeClient(c, { { "RAZAO_SOCIAL", "GAMA ME" }, { "CNPJ_CPF", "33333333000133" } });
    const int setor = zktest::makeSector(c, alfa, { { "DESCRICAO", "FORJARIA" } });
    const int funcao = zktest::makeFunction(c, alfa, { { "DESCRICAO", "FORJADOR" }, { "CBO", "7221-10" } });
    // Shared by ZECA and ANA, who therefore have the same post and differ only in company, GFIP
    // and dates. Each takes a copy before adding its own fields.
    const zktest::Campos lotado { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } };
    zktest::Campos zeca = lotado;
    // ZECA is registered under alfa but his PPP company is beta, so his row must show alfa as
    // client while taking the name and CNPJ from beta. ANA has no ID_CLIENTE_PPP, and her own
    // client is expected in both places.
    zeca.insert(
        { { "NOME", "ZECA" }, { "ID_CLIENTE_PPP", beta }, { "GFIP", "04" }, { "DATA_ADMISSAO", QDate(2019, 3, 1) } });
    zktest::Campos ana = lotado;
    ana.insert({ { "NOME", "ANA" }, { "GFIP", "01" }, { "DATA_ADMISSAO", QDate(2021, 7, 5) } });
    const int z = zktest::makeEmployee(c, alfa, zeca);
    const int a = zktest::makeEmployee(c, alfa, ana);
    // BETO has no sector, function, exam record or CAT. He still gets a row in the main table, but
    // his item tables must come out empty.
    const int b = zktest::makeEmployee(c, gama, { { "NOME", "BETO" }, { "DATA_ADMISSAO", QDate(2022, 1, 3) } });
    ficha(z, "0", QDate(2019, 3, 1), setor, funcao);
    ficha(a, "0", QDate(2021, 7, 5), setor, funcao);
    ficha(a, "4", QDate(2023, 2, 1), setor, funcao);
    cat(alfa, z, QDate(2020, 5, 4), "2020.001");

    P::Entrada e;
    e.idEmpresa = 1;
    // An employee no longer there is skipped.
    e.empregados = { { alfa, z }, { gama, b }, { alfa, z + 1000 }, { alfa, a } };
    // A fixed issue date, later than every record above.
    e.emissao = QDate(2026, 12, 1);
    P::Tabelas t;
    // Fills the main table once for the whole list. The item tables are filled later, one employee
    // at a time, by preencheEmpregado, which takes a row index of this table.
    P::processaPPP(c, e, t);
    QStringList ppp;
    for (int i = 0; i < t.ppp->rowCount(); ++i) {
        const auto v = [&](const char* f) { return t.ppp->value(i, QString::fromUtf8(f)).toString(); };
        ppp << v("NomeEmpregado") + u'|' + v("IdCliente") + u'|' + v("IdClientePPP") + u'|' + v("NomeEmpresarial")
                + u'|' + v("Periodo");
    }
    const auto n = [](int x) { return QString::number(x); };
    // The input order was ZECA, BETO, the missing id, ANA; the rows come out as ANA, BETO, ZECA.
    // In ZECA's row the two ids differ and the company name follows the second one. The periods
    // end in "a " with nothing after it because no end date is given there.
    EXPECT_EQ(ppp,
        (QStringList { QStringLiteral("ANA|") + n(alfa) + u'|' + n(alfa) + QStringLiteral("|ALFA LTDA|05/07/2021 a "),
            QStringLiteral("BETO|") + n(gama) + u'|' + n(gama) + QStringLiteral("|GAMA ME|03/01/2022 a "),
            QStringLiteral("ZECA|") + n(alfa) + u'|' + n(beta) + QStringLiteral("|BETA S.A.|01/03/2019 a ") }));

    struct Caso {
        int linha;
        QStringList lotacao, cats;
    };
    // The rows are visited as 2, 1, 0 on purpose. ZECA fills the tables first, so BETO's empty
    // lists prove that the old rows were cleared, and ANA then shows that they fill again. Her two
    // records give one line: type "0" opens it on 05/07/2021 and type "4" closes it on 01/02/2023.
    const QList<Caso> casos {
        { 2, { QStringLiteral("1|01/03/2019 a |22222222000122|FORJARIA|FORJADOR|FORJADOR|7221-10|04") },
            { n(z) + QStringLiteral("|04/05/2020|2020.001") } },
        { 1, {}, {} },
        { 0, { QStringLiteral("1|05/07/2021 a 01/02/2023|11111111000111|FORJARIA|FORJADOR|FORJADOR|7221-10|01") }, {} },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.linha);
        // The same Tabelas object is reused across the cases; a new one for each case would hide
        // rows left over from the previous employee.
        P::preencheEmpregado(c, e, k.linha, t);
        EXPECT_EQ(linhas(*t.lotacao), k.lotacao);
        EXPECT_EQ(linhas(*t.cat), k.cats);
        // Activities go in step with the posts, one row for each, so BETO has none of either.
        EXPECT_EQ(t.atividades->rowCount(), k.lotacao.size());
    }
}

// One employee's PPP as it prints: sections I to IV with the items of a
// change of function, the exposures of its own client's scope, its CAT
// and both responsible professionals of the parameters.
TEST_F(RelatorioPppDb, AOneEmployeePppPrintsEverySection)
{
    auto& c = db();
    namespace E = zktest::escopo;
    const int cliente = zktest::makeClient(c,
        { { "RAZAO_SOCIAL", "METALÚRGICA MODELO LTDA" }, { "CNPJ_CPF", "12345678000195" }, { "CNAE", "2511000" },
            { "RESPONSAVEL", "CARLOS DIRETOR" }, { "NIT", "12011223344" } });
    const int montagem = zktest::makeSector(c, cliente, { { "DESCRICAO", "MONTAGEM" } });
    const int pintura = zktest::makeSector(c, cliente, { { "DESCRICAO", "PINTURA" } });
    const int montador = zktest::makeFunction(c, cliente, { { "DESCRICAO", "MONTADOR" }, { "CBO", "7250-10" } });
    const int pintor = zktest::makeFunction(c, cliente,
        { { "DESCRICAO", "PINTOR" }, { "CBO", "7233-10" }, { "ATIVIDADES_DESENVOLVIDAS", "Pinta peças." } });
    // The scope group covers only the painter in the paint sector. The earlier post as MONTADOR in
    // MONTAGEM belongs to no group, so the two agents below are tied to the second post alone.
    const int g = E::grupo(c, E::anoBase(c, cliente, 2024), pintura, QStringLiteral("G"), { pintor });
    E::agente(c, g, QStringLiteral("Q"), zktest::agenteLtcat(c, 1, "Q", "TOLUENO"), QStringLiteral("C"));
    E::agente(c, g, QStringLiteral("F"), zktest::agenteLtcat(c, 1, "F", "RUÍDO"), QStringLiteral("C"));
    const int emp = zktest::makeEmployee(c, cliente,
        { { "NOME", "JOSÉ DA SILVA" }, { "CODIGO_SETOR", pintura }, { "CODIGO_FUNCAO", pintor },
            { "DATA_ADMISSAO", QDate(2020, 1, 10) }, { "DATA_NASCIMENTO", QDate(1985, 4, 2) }, { "SEXO", "M" },
            { "NIT", "10987654321" }, { "BR_PDH", "NA" }, { "CTPS", "12345" }, { "CTPS_SERIE", "001" },
            { "CTPS_ESTADO", "SP" }, { "GFIP", "01" } });
    // Two records with different posts make the change of function: MONTAGEM from 10/01/2020, then
    // PINTURA from 01/06/2021, which is also the post in the employee's registration.
    ficha(emp, "0", QDate(2020, 1, 10), montagem, montador);
    ficha(emp, "3", QDate(2021, 6, 1), pintura, pintor);
    cat(cliente, emp, QDate(2021, 9, 14), "2021.0456");
    // CRM and NIT are built from the id, as in CRM-901 and NIT-901, so the dump shows which
    // professional each printed number came from.
    for (const auto& [id, nome] : { std::pair { 901, "ANA MÉDICA" }, std::pair { 902, "PAULO ENGENHEIRO" } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, CRM, NIT) VALUES (:I, :N, 'M', 0, "
                           "'CRM-' || :I, 'NIT-' || :I)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromUtf8(nome) } });
    namespace TP = TabelaParametros::P;
    // The row is keyed by company 1 and user 5, the same pair set in the Entrada below. The ids
    // 901 and 902 must match the MEDICO rows just inserted.
    TabelaParametros::insere(c, TabelaParametros::Linha::Usuario,
        { { TP::ID_PARAMETRO, Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS")) }, { TP::ID_EMPRESA, 1 },
            { TP::ID_USUARIO, 5 }, { TP::MEDICO_COORDENADOR, 901 }, { TP::ENGENHEIRO_DE_SEGURANCA, 902 } });

    P::Entrada e;
    e.idEmpresa = 1;
    e.idUsuario = 5;
    e.empregados = { { cliente, emp } };
    e.emissao = QDate(2026, 12, 1);
    zktest::confereReferencia("tests/ltcat_ppp/golden", "PppEmpregado", P::relatorio(c, e).dump());
}

TEST(RelatorioPpp, EveryNameTheCodeHandlesIsInTheTemplate)
{
    const zk::report::Template t = P::modelo();
    // An assertion rather than an expectation, because front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(t.pages.size(), 1);
    // The PPP's own paper, 210 x 330 mm.
    EXPECT_EQ(t.pages.front().paper.size(QPageSize::Millimeter), QSizeF(210, 330));
    EXPECT_TRUE(t.objectNames().contains(QStringLiteral("mNomeEmpregado")));
    // Every work table is read by a data band of its name.
    QStringList dataSets;
    // A std::function is used so that the lambda can call itself by name. It records a band's own
    // data set before going down into its subreports, which fixes the order compared below.
    std::function<void(const QVector<zk::report::BandDef>&)> anda = [&](const QVector<zk::report::BandDef>& bs) {
        for (const auto& b : bs) {
            if (!b.dataSet.isEmpty())
                dataSets << b.dataSet;
            for (const auto& s : b.subReports)
                anda(s.bands);
        }
    };
    anda(t.pages.front().bands);
    // The whole list is compared, so a missing, extra, repeated or reordered data set fails the
    // test.
    EXPECT_EQ(dataSets,
        (QStringList { QStringLiteral("frdsPPP"), QStringLiteral("frdsCat"), QStringLiteral("frdsPPPLotacao"),
            QStringLiteral("frdsPPPAtividades"), QStringLiteral("frdsPPPExposicao"),
            QStringLiteral("frdsPPPResponsavelRegAmb"), QStringLiteral("frdsPPPResponsavelMonBiol") }));
}

} // namespace
