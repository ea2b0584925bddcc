// The PPP's composed fields and the employee's items from the
// occupational records: one item per run of one sector and function, ended
// by its last record, the last one open unless it is the dismissal exam,
// and an admission exam before the registered admission moving the start;
// the exposures from the employee's own client's latest scope.
#include "ltcat_ppp/Ppp.h"
#include "esocial/CatCad.h"
#include "registry/employees/EventosEmpregado.h"

#include "AgentesLtcat.h"
#include "pcmso/EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using PppDb = zktest::DbTest;

// The text must be in the form 2020-01-10. Anything else gives an invalid QDate, which the
// expected items below use for an open end.
QDate d(const char* t)
{
    return QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd"));
}

TEST(Ppp, ComposedFields)
{
    EXPECT_EQ(Ppp::cnae(QStringLiteral("2511000")), QStringLiteral("25.11-0-00"));
    EXPECT_EQ(Ppp::cnae(QStringLiteral(" 2511000 ")), QStringLiteral("25.11-0-00"));
    // A short code is masked only as far as its digits go, with no dangling separators.
    EXPECT_EQ(Ppp::cnae(QStringLiteral("2511")), QStringLiteral("25.11"));
    EXPECT_EQ(Ppp::cnae(QString()), QString());
    EXPECT_EQ(Ppp::revezamento(QString()), QStringLiteral("N/A"));
    // Blanks alone count as no shift rotation, the same as an empty text.
    EXPECT_EQ(Ppp::revezamento(QStringLiteral("  ")), QStringLiteral("N/A"));
    EXPECT_EQ(Ppp::revezamento(QStringLiteral("12x36")), QStringLiteral("12x36"));
    // The parts are trimmed before they are joined, so padding in the stored columns does not
    // show.
    EXPECT_EQ(Ppp::ctps(QStringLiteral(" 12345 "), QStringLiteral("001 "), QStringLiteral("SP")),
        QStringLiteral("12345/001-SP"));
    // An invalid end date leaves the period open: the text stops after "a " and keeps the trailing
    // space, which the expected strings further down rely on.
    EXPECT_EQ(Ppp::periodo(d("2020-01-10"), QDate()), QStringLiteral("10/01/2020 a "));
}

TEST(Ppp, ItemsFollowTheRunsOfSectorAndFunction)
{
    using F = Ppp::Ficha;
    using I = Ppp::Item;
    // The braces in the table follow the field order: a record is exam type, date, sector,
    // function; an item is number, sector, function, start, end.
    struct Caso {
        const char* nome;
        QDate admissao;
        QList<F> fichas;
        QList<I> itens;
    };
    // In the first case the function changes from 10 to 20 on 2021-06-01. Item 1 ends at the last
    // record of its own run, 2021-01-10, and item 2 starts on that same date, not on the date of
    // the change. Type "4" closes the last item at 2022-03-01; without it the end stays invalid.
    // The two admission cases start at the exam date, whether it falls before the registered
    // admission (2020-01-20 against 2020-02-01) or after it (2020-01-15 against 2020-01-01).
    const QList<Caso> casos {
        { "admissão, periódico, mudança de função e demissão", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "1", d("2021-01-10"), 1, 10 }, { "3", d("2021-06-01"), 1, 20 },
                { "4", d("2022-03-01"), 1, 20 } },
            { { 1, 1, 10, d("2020-01-10"), d("2021-01-10") }, { 2, 1, 20, d("2021-01-10"), d("2022-03-01") } } },
        { "o último item fica aberto sem a demissão", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "3", d("2021-06-01"), 2, 10 }, { "1", d("2022-06-01"), 2, 10 } },
            { { 1, 1, 10, d("2020-01-10"), d("2020-01-10") }, { 2, 2, 10, d("2020-01-10"), QDate() } } },
        { "exame admissional antes da admissão registrada", d("2020-02-01"),
            { { "0", d("2020-01-20"), 1, 10 }, { "1", d("2021-01-20"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-20"), QDate() } } },
        { "exame admissional depois da admissão registrada", d("2020-01-01"), { { "0", d("2020-01-15"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-15"), QDate() } } },
        // Other exam types (e.g. complementary) do not split or end an item.
        { "outros tipos de exame ignorados", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "7", d("2020-05-01"), 3, 30 }, { "4", d("2020-09-01"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-10"), d("2020-09-01") } } },
        { "sem fichas", d("2020-01-10"), {}, {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<I> r = Ppp::itens(c.admissao, c.fichas);
        // Stops the test on a different size, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(r.size(), c.itens.size());
        for (int i = 0; i < r.size(); ++i) {
            // The dates are added to the message so that a failing item can be read without a
            // debugger.
            EXPECT_EQ(r[i], c.itens[i]) << i << ": " << r[i].inicio.toString(Qt::ISODate).toStdString() << " a "
                                        << r[i].fim.toString(Qt::ISODate).toStdString();
        }
    }
}

// The company data of ID_CLIENTE_PPP when set, the sector and function of
// the employee's own client either way.
TEST_F(PppDb, TheEmployeesRowTakesTheCompanyOfItsPppClient)
{
    auto& c = db();
    const int proprio = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA LTDA" }, { "CNAE", "2511000" } });
    // This client differs from the employee's own in each company field compared below, so a value
    // taken from the wrong one shows up.
    const int ppp = zktest::makeClient(
        c, { { "RAZAO_SOCIAL", "BETA S.A." }, { "CNAE", "4120400" }, { "RESPONSAVEL", "CARLOS" }, { "NIT", "999" } });
    // Sector and function are created for the employee's own client alone; the PPP client has none
    // that could supply those texts.
    const int setor = zktest::makeSector(c, proprio, { { "DESCRICAO", "CALDEIRARIA" } });
    const int funcao = zktest::makeFunction(c, proprio, { { "DESCRICAO", "CALDEIREIRO" }, { "CBO", "7244-40" } });
    // Has neither ID_CLIENTE_PPP nor REVESAMENTO, so the employee built from it alone tests the
    // fallbacks. The blank after 123 must be gone in the result, 123/45-SP.
    const zktest::Campos base { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "CTPS", "123 " },
        { "CTPS_SERIE", "45" }, { "CTPS_ESTADO", "SP" }, { "DATA_ADMISSAO", QDate(2020, 1, 10) } };
    zktest::Campos comPpp = base;
    comPpp.insert({ { "ID_CLIENTE_PPP", ppp }, { "REVESAMENTO", "12x36" } });
    const int a = zktest::makeEmployee(c, proprio, comPpp);
    const int b = zktest::makeEmployee(c, proprio, base);
    const QDate hoje(2026, 12, 28);
    // Joins ten fields into one text for a single comparison. A missing or empty field leaves two
    // bars in a row, as the representative does for employee b.
    const auto campos = [&](int emp) {
        const QVariantMap m = Ppp::empregado(c, proprio, emp, hoje);
        QStringList l;
        for (const char* k : { "IdClientePPP", "NomeEmpresarial", "CNAE", "PPP_NomeRepresentante", "Setor", "Funcao",
                 "CBO", "CTPS", "Revesamento", "Periodo" })
            l << m.value(QString::fromLatin1(k)).toString();
        return l.join(u'|');
    };
    // The company fields come from BETA, with 4120400 masked as 41.20-4-00, while sector, function
    // and CBO still come from ALFA. The period is open: the date passed as hoje does not become
    // its end.
    EXPECT_EQ(campos(a),
        QString::number(ppp)
            + QStringLiteral(
                "|BETA S.A.|41.20-4-00|CARLOS|CALDEIRARIA|CALDEIREIRO|7244-40|123/45-SP|12x36|10/01/2020 a "));
    // Without a PPP client the employee's own client fills the company fields and its number is
    // returned as IdClientePPP.
    EXPECT_EQ(campos(b),
        QString::number(proprio)
            + QStringLiteral("|ALFA LTDA|25.11-0-00||CALDEIRARIA|CALDEIREIRO|7244-40|123/45-SP|N/A|10/01/2020 a "));
    // The employee is looked up under the client they belong to. Being the PPP client is not
    // enough, so the result is empty.
    EXPECT_TRUE(Ppp::empregado(c, ppp, a, hoje).isEmpty());
}

// The biological monitoring's physician comes from the employee's latest
// record, then the client's own engineer-coordinator, then the parameters;
// inactive professionals are left out.
TEST_F(PppDb, TheResponsiblesFollowTheLatestRecordThenTheClientThenTheParameters)
{
    auto& c = db();
    // Registration and NIT are built from the number, so CRM-901 in a result tells which row was
    // chosen. The engineers tried below are rows of this same table.
    const auto medico = [&](int id, const char* nome, int inativo) {
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, CRM, NIT) VALUES (:I, :N, 'M', :X, "
                           "'CRM-' || :I, 'NIT-' || :I)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromUtf8(nome) },
                { QStringLiteral("X"), inativo } });
    };
    medico(901, "ANA", 0);
    medico(902, "BRUNO", 0);
    medico(903, "CARLA", 0);
    medico(904, "DANIEL", 0);
    medico(905, "EVA", 1);
    // The two clients name the same professional, 902, and differ only in the coordinator type.
    // With "E" 902 is used; with "M" it is passed over and the parameters' physician comes next.
    const int cliente = zktest::makeClient(c, { { "TIPO_MEDICO_COORDENADOR", "E" }, { "ID_MEDICO_COORDENADOR", 902 } });
    const int outro = zktest::makeClient(c, { { "TIPO_MEDICO_COORDENADOR", "M" }, { "ID_MEDICO_COORDENADOR", 902 } });
    const int comFichas = zktest::makeEmployee(c, cliente, { { "DATA_ADMISSAO", QDate(2020, 1, 10) } });
    zktest::makeRecord(c, comFichas, { { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2020, 1, 8).startOfDay() } });
    // The later of the two records, and the one that names physician 901. The two exam dates also
    // give the period, 08/01/2020 to 08/01/2021, in place of the admission date of 10/01/2020.
    zktest::makeRecord(c, comFichas,
        { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2021, 1, 8).startOfDay() },
            { "ID_MEDICO_COORDENADOR_PCMSO", 901 } });
    // With no records there is no physician to take from them, and the period runs from the
    // admission with an open end.
    const int semFichas = zktest::makeEmployee(c, cliente, { { "DATA_ADMISSAO", QDate(2022, 5, 2) } });
    const int deOutro = zktest::makeEmployee(c, outro, { { "DATA_ADMISSAO", QDate(2022, 5, 2) } });
    const auto texto = [](const QList<Ppp::Responsavel>& l) {
        QStringList r;
        for (const Ppp::Responsavel& x : l)
            r << x.nome + u'|' + x.registro + u'|' + x.nit + u'|' + x.periodo;
        return r.join(u'/');
    };
    struct Caso {
        int cliente, empregado, engenheiro;
        QString biologico, ambiental;
    };
    // Each case removes one source. The first has the record's 901, the client's 902 and the
    // parameters' 903 at hand and takes 901; the second has no record and takes 902; the third is
    // left with 903. For the engineer, 904 is active and listed, 905 is inactive and 0 names
    // nobody, so both of those give an empty list. The "DR. " prefix appears on the physician
    // alone.
    const QList<Caso> casos {
        { cliente, comFichas, 904, QStringLiteral("DR. ANA|CRM-901|NIT-901|08/01/2020 a 08/01/2021"),
            QStringLiteral("DANIEL|CRM-904|NIT-904|08/01/2020 a 08/01/2021") },
        { cliente, semFichas, 905, QStringLiteral("DR. BRUNO|CRM-902|NIT-902|02/05/2022 a "), QString() },
        { outro, deOutro, 0, QStringLiteral("DR. CARLA|CRM-903|NIT-903|02/05/2022 a "), QString() },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.biologico.toStdString());
        // 903 is passed in all the cases as the parameters' physician, so the first two also prove
        // that it does not override a nearer source.
        const Ppp::Responsaveis r = Ppp::responsaveis(c, 1, k.cliente, k.empregado, 903, k.engenheiro);
        EXPECT_EQ(texto(r.biologico), k.biologico);
        EXPECT_EQ(texto(r.ambiental), k.ambiental);
    }
}

TEST_F(PppDb, AnEmployeesItemsCarryTheirSectorFunctionAndExposures)
{
    auto& c = db();
    namespace E = zktest::escopo;
    const int cliente = zktest::makeClient(c);
    const int montagem = zktest::makeSector(c, cliente, { { "DESCRICAO", "MONTAGEM" } });
    const int pintura = zktest::makeSector(c, cliente, { { "DESCRICAO", "PINTURA" } });
    const int montador = zktest::makeFunction(c, cliente, { { "DESCRICAO", "MONTADOR" }, { "CBO", "7250-10" } });
    const int pintor = zktest::makeFunction(c, cliente,
        { { "DESCRICAO", "PINTOR" }, { "CBO", "7233-10" }, { "ATIVIDADES_DESENVOLVIDAS", "Pinta peças." } });
    // Only the painting sector with the painter function gets a group and an agent, so the
    // assembly item must come out with no exposures.
    E::agente(c, E::grupo(c, E::anoBase(c, cliente, 2024), pintura, QStringLiteral("G"), { pintor }),
        QStringLiteral("Q"), zktest::agenteLtcat(c, 1, "Q", "TOLUENO"), QStringLiteral("C"));
    // The employee's present sector and function are painting and painter. The first item still
    // has to show assembly, which can come only from the records.
    const int emp = zktest::makeEmployee(c, cliente,
        { { "CODIGO_SETOR", pintura }, { "CODIGO_FUNCAO", pintor }, { "DATA_ADMISSAO", QDate(2020, 1, 10) } });
    const auto ficha = [&](const char* tipo, QDate data, int setor, int funcao) {
        zktest::makeRecord(c, emp,
            { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data.startOfDay() }, { "ID_SETOR", setor },
                { "ID_FUNCAO", funcao } });
    };
    // The first run has this single record, so its item starts and ends on 10/01/2020; the second
    // run takes over from that date and is closed by the type "4" record.
    ficha("0", QDate(2020, 1, 10), montagem, montador);
    ficha("3", QDate(2021, 6, 1), pintura, pintor);
    ficha("4", QDate(2022, 3, 1), pintura, pintor);
    QStringList vistos;
    for (const Ppp::ItemPpp& i : Ppp::itensDoEmpregado(c, 1, cliente, emp)) {
        QStringList agentes;
        for (const Ppp::Exposicao& e : i.exposicoes)
            agentes << e.descAgente;
        vistos << QString::number(i.item.numero) + u'|' + i.periodo + u'|' + i.setor + u'|' + i.funcao + u'|' + i.cbo
                + u'|' + i.atividades + u'|' + agentes.join(u',');
    }
    // Item 1 ends in two bars because the fitter has no activities text and no agents.
    EXPECT_EQ(vistos,
        (QStringList { QStringLiteral("1|10/01/2020 a 10/01/2020|MONTAGEM|MONTADOR|7250-10||"),
            QStringLiteral("2|10/01/2020 a 01/03/2022|PINTURA|PINTOR|7233-10|Pinta peças.|TOLUENO") }));
}

// Another client's newer base year (the client selected on the main
// window) must not decide which group the employee's client reads.
TEST_F(PppDb, ExposuresComeFromTheEmployeesOwnClientsLatestScope)
{
    auto& c = db();
    namespace E = zktest::escopo;
    // This client's base year, 2025, is above both years of the employee's client. A latest year
    // sought over all clients would be 2025 and would lose the expected agents.
    const int selecionado = zktest::makeClient(c);
    const int setorSel = zktest::makeSector(c, selecionado);
    const int funcaoSel = zktest::makeFunction(c, selecionado);
    E::agente(c, E::grupo(c, E::anoBase(c, selecionado, 2025), setorSel, QStringLiteral("G"), { funcaoSel }),
        QStringLiteral("F"), zktest::agenteLtcat(c, 1, "F", "VIBRAÇÃO"), QStringLiteral("C"));

    const int proprio = zktest::makeClient(c);
    const int setor = zktest::makeSector(c, proprio);
    const int funcao = zktest::makeFunction(c, proprio);
    // The same sector and function in an older year of the right client: CALOR must not appear, as
    // 2024 replaces 2023 and is not added to it.
    E::agente(c, E::grupo(c, E::anoBase(c, proprio, 2023), setor, QStringLiteral("G"), { funcao }), QStringLiteral("F"),
        zktest::agenteLtcat(c, 1, "F", "CALOR"), QStringLiteral("C"));
    const int g = E::grupo(c, E::anoBase(c, proprio, 2024), setor, QStringLiteral("G"), { funcao });
    E::agente(c, g, QStringLiteral("F"), zktest::agenteLtcat(c, 1, "F", "RUÍDO"), QStringLiteral("C"));
    // A second agent in the same group, of another risk type, so that the list has more than one
    // row and its order can be compared.
    E::agente(c, g, QStringLiteral("Q"), zktest::agenteLtcat(c, 1, "Q", "POEIRA"), QStringLiteral("I"));
    // Accident and ergonomic agents are not exposures of the PPP.
    E::agente(c, g, QStringLiteral("A"), zktest::agenteLtcat(c, 1, "A", "QUEDA"), QStringLiteral("E"));
    E::agente(c, g, QStringLiteral("E"), zktest::agenteLtcat(c, 1, "E", "POSTURA"), QStringLiteral("C"));

    QStringList vistas;
    for (const Ppp::Exposicao& e : Ppp::exposicoes(c, 1, proprio, setor, funcao))
        vistas << e.tipoRisco + u' ' + e.descAgente + u' ' + e.tecnica;
    // Two of the four agents of the 2024 group remain, the physical one before the chemical one.
    EXPECT_EQ(vistas, (QStringList { QStringLiteral("F RUÍDO Qualitativa"), QStringLiteral("Q POEIRA Qualitativa") }));
    // A sector and function outside every group of the client: none.
    EXPECT_TRUE(Ppp::exposicoes(c, 1, proprio, setor, funcao + 1000).isEmpty());
}

} // namespace

// A CAT recorded on the employee form is the PPP's registered CAT: dated by
// the accident while it waits for eSocial, by the receipt once sent, and
// numbered by that receipt; another employee's CAT is not listed.
TEST_F(PppDb, TheCatsRecordedOnTheEmployeeFormAreListed)
{
    auto& c = db();
    const int cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int joao = zktest::makeEmployee(c, cliente, { { "NOME", "JOAO" } });
    const int outro = zktest::makeEmployee(c, cliente, { { "NOME", "MARIA" } });
    // Records a CAT by the path the employee form uses, with the header built first for this
    // client and employee. The returned number is the ID_CODIGO of the event row, which the update
    // below needs.
    const auto grava = [&](int empregado, const QDate& acidente) {
        QVariantMap cat { { QStringLiteral("DTACID"), acidente }, { QStringLiteral("TPACID"), QStringLiteral("1") },
            { QStringLiteral("TPCAT"), QStringLiteral("1") } };
        return CatCad::grava(c, cat,
            EventosEmpregado::cabecalho(
                c, EventosEmpregado::Evento::CAT, cliente, empregado, { 2, QStringLiteral("1.0") }, false),
            0, {});
    };
    // Only this CAT's number is kept, since it alone will get a receipt; the second stays waiting
    // and the third belongs to the other employee.
    const int enviado = grava(joao, d("2026-12-20"));
    grava(joao, d("2027-02-03"));
    grava(outro, d("2026-11-05"));
    // Puts the receipt straight into the row to stand for a sent event. Its date, 2026-12-21, is
    // one day after the accident, so the test can tell which of the two dates is listed.
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE ES1_EVENTOS_S_2210 SET MENSAGERIA_NR_RECIBO = '1.2.0000000000012345678', "
                       "MENSAGERIA_DATA_HORA_RECIBO = '2026-12-21 10:30:00' WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), enviado } });

    const QList<Ppp::Cat> r = Ppp::cats(c, cliente, joao);
    // The other employee's CAT, under the same client, would make this 3.
    ASSERT_EQ(r.size(), 2);
    // The receipt's date without its time of 10:30.
    EXPECT_EQ(r[0].data, d("2026-12-21"));
    EXPECT_EQ(r[0].numero, QStringLiteral("1.2.0000000000012345678"));
    // With no receipt the accident's date is used and the number is empty.
    EXPECT_EQ(r[1].data, d("2027-02-03"));
    EXPECT_EQ(r[1].numero, QString());
}
