// The CAT's checks and save against the real database and its code tables.

#include "esocial/CatCad.h"
#include "CenarioESocial.h"
#include "esocial/GeracaoXML.h"
#include "esocial/ValidacaoEventos.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/MotorESocial.h"
#include "esocial/engine/Xml.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "registry/employees/EventosEmpregado.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace Sql = zk::data::Sql;
using CatCad::Aba;

namespace {

// Converts from UTF-8, because the expected messages and stored texts contain accents.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// The scenario's client and employee, a header for a new CAT and a fixed context for the checks.
// Tests start from valida(), change what they need, pass the map through recusa() and, where they
// save, hand the same map to CatCad::grava.
class CatCadTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cen = zktest::cenarioESocial(db());
        // The last argument is true for a new record; the alterations below pass false. The 2 ends
        // up in IDEEVENTO_TPAMB, which a later test reads back.
        cabecalho = EventosEmpregado::cabecalho(
            db(), EventosEmpregado::Evento::CAT, cen.cliente, cen.empregado, { 2, QStringLiteral("1.0") }, true);
        // "Today" is fixed at 01/07/2025, so the date limits and the messages that quote them
        // don't depend on the day the tests run. The admission and the eSocial start are the two
        // lower limits of the accident date.
        ctx.agora = QDateTime(QDate(2025, 7, 1), QTime(10, 0));
        ctx.admissao = QDate(2020, 1, 6);
        ctx.inicioESocial = QDate(2021, 10, 13);
    }

    // A typical accident on Friday 06/06/2025 in São Paulo, as the form gives it.
    static QVariantMap valida()
    {
        // The values have mixed types, as a form would give them: dates, integers and text, with
        // one time as "07:05" and another as "0830". The accident is late enough for the last day
        // worked to be required and for the stricter agent rule to apply, so changing DTACID can
        // also change which other fields are demanded.
        return { { s("DTACID"), QDate(2025, 6, 6) }, { s("TPACID"), s("1") }, { s("HRACID"), s("07:05") },
            { s("HRSTRABANTESACID"), s("0830") }, { s("TPCAT"), s("1") }, { s("INDCATOBITO"), s("N") },
            { s("DTOBITO"), QDate() }, { s("INDCOMUNPOLICIA"), s("N") }, { s("CODSITGERADORA"), s("200004300") },
            { s("INICIATCAT"), s("1") }, { s("OBSERVACAO"), s("Queda no pátio") },
            { s("ULTDIATRAB"), QDate(2025, 6, 5) }, { s("HOUVEAFAST"), 1 }, { s("TPLOCAL"), s("1") },
            { s("DSCLOCAL"), s("PÁTIO") }, { s("TPLOGRAD"), s("R") }, { s("DSCLOGRAD"), s("DAS FLORES") },
            { s("NRLOGRAD"), s("100") }, { s("COMPLEMENTO"), s("FUNDOS") }, { s("BAIRRO"), s("CENTRO") },
            { s("CEP"), s("01001000") }, { s("UF"), s("SP") }, { s("CODMUNIC"), s("3550308") }, { s("PAIS"), s("") },
            { s("CODPOSTAL"), s("") }, { s("TPINSC"), s("1") }, { s("NRINSC"), s("12345678000195") },
            { s("CODPARTEATING"), s("753030000") }, { s("LATERALIDADE"), s("1") },
            { s("CODAGNTCAUSADOR"), s("302010300") }, { s("ATEST_DTATENDIM"), QDate(2025, 6, 6) },
            { s("ATEST_HRATENDIM"), s("08:40") }, { s("ATEST_INDINTERNA"), s("N") }, { s("ATEST_DURTRAT"), 0 },
            { s("ATEST_INDAFAST"), s("S") }, { s("ATEST_DSCLESAO"), s("706050000") },
            { s("ATEST_DSCCOMPLESAO"), s("CORTE") }, { s("ATEST_DIAGPROV"), s("FRATURA") },
            { s("ATEST_CODCID"), s("S621") }, { s("ATEST_OBS"), s("") }, { s("EMITENTE_NMEMIT"), s("DRA ANA") },
            { s("EMITENTE_IDEOC"), s("1") }, { s("EMITENTE_NROC"), s("12345") }, { s("EMITENTE_UFOC"), s("SP") },
            { s("CATORIGEM_NRECCATORIG"), s("") } };
    }

    // The refusal of `cat`, or nothing when it passes.
    std::optional<zk::ValidationError> recusa(QVariantMap& cat)
    {
        // The map is taken by reference because CatCad::valida also clears fields in it, and the
        // tests inspect or save the map afterwards. Only validation errors become a result;
        // anything else escapes and fails the test.
        try {
            CatCad::valida(db(), cat, ctx);
        } catch (const zk::ValidationError& e) {
            return e;
        }
        return std::nullopt;
    }

    // Reads the stored record, where times have no colon; CatCad::carrega gives the form's
    // version.
    QVariantMap linha(int id) { return EventosEmpregado::evento(db(), EventosEmpregado::Evento::CAT, id); }

    zktest::CenarioESocial cen;
    QVariantMap cabecalho;
    // Tests may change it, since each one gets a new fixture.
    CatCad::Contexto ctx;
};

TEST_F(CatCadTest, TheFirstFailingCheckWinsWithItsTabAndFocus)
{
    // `muda` is laid over valida(), `inicio` is the start of the message, and `coluna` and `aba`
    // say where the form must put the focus.
    struct Caso {
        const char* nome;
        QVariantMap muda;
        const char* inicio; // the message begins so
        const char* coluna;
        Aba aba;
    };
    // Cases with two faults prove the order, as the message must belong to the check that comes
    // first. The dates miss their limits by one day: 02/07/2025 against today, 05/01/2020 against
    // the admission and 12/10/2021 against the eSocial start. The order doesn't follow the tabs:
    // the issuer's name is checked before TPINSC, which is on the place tab, and TPINSC before the
    // issuer's council state.
    const Caso casos[] = {
        { "no date, no type", QVariantMap { { s("DTACID"), QDate() }, { s("TPACID"), s("") } },
            "Data do Acidente inválida", "DTACID", Aba::DadosBasicos },
        { "tomorrow", QVariantMap { { s("DTACID"), QDate(2025, 7, 2) } },
            "A Data do Acidente deve ser inferior ou igual a Data "
            "Atual: 01/07/2025",
            "DTACID", Aba::DadosBasicos },
        { "before admission", QVariantMap { { s("DTACID"), QDate(2020, 1, 5) } },
            "A Data do Acidente deve ser superior a data da Admissão do Empregado: 06/01/2020", "DTACID",
            Aba::DadosBasicos },
        { "before the eSocial start", QVariantMap { { s("DTACID"), QDate(2021, 10, 12) } },
            "A Data do Acidente deve ser igual ou superior a data de início das obrigatoriedades do eSocial: "
            "13/10/2021",
            "DTACID", Aba::DadosBasicos },
        { "no type, no initiative", QVariantMap { { s("TPACID"), s("") }, { s("INICIATCAT"), s("") } },
            "Favor informar o Tipo de Acidente", "TPACID", Aba::DadosBasicos },
        { "death CAT without death", QVariantMap { { s("TPCAT"), s("3") } }, "Você informou que o Tipo de CAT",
            "INDCATOBITO", Aba::DadosBasicos },
        { "death without its date", QVariantMap { { s("INDCATOBITO"), s("S") } }, "Existe óbito.", "INDCATOBITO",
            Aba::DadosBasicos },
        { "unknown situation", QVariantMap { { s("CODSITGERADORA"), s("299999999") } },
            "Situação geradora não cadastrada", "CODSITGERADORA", Aba::DadosBasicos },
        { "no leave, no place type", QVariantMap { { s("HOUVEAFAST"), QVariant() }, { s("TPLOCAL"), s("") } },
            "Favor informar se houve ou não afastamento", "HOUVEAFAST", Aba::DadosBasicos },
        { "no place type", QVariantMap { { s("TPLOCAL"), s("") } }, "Favor informar o Tipo de Local", "TPLOCAL",
            Aba::LocalAcidente },
        { "unknown street type", QVariantMap { { s("TPLOGRAD"), s("QQ") } }, "Tipos de logradouro não cadastrado",
            "TPLOGRAD", Aba::LocalAcidente },
        { "unknown municipality", QVariantMap { { s("CODMUNIC"), s("9999999") } }, "Município (IBGE) não cadastrado",
            "CODMUNIC", Aba::LocalAcidente },
        { "short postcode", QVariantMap { { s("CEP"), s("0100") } }, "CEP inexistente", "CEP", Aba::LocalAcidente },
        { "unknown body part, no agent",
            QVariantMap { { s("CODPARTEATING"), s("700000001") }, { s("CODAGNTCAUSADOR"), s("") } },
            "Parte atingida não cadastrada", "CODPARTEATING", Aba::DadosAcidente },
        { "no agent", QVariantMap { { s("CODAGNTCAUSADOR"), s("") } }, "Favor informar o Agente causador",
            "CODAGNTCAUSADOR", Aba::DadosAcidente },
        { "attendance tomorrow", QVariantMap { { s("ATEST_DTATENDIM"), QDate(2025, 7, 2) } },
            "A Data do Atendimento deve ser inferior", "ATEST_DTATENDIM", Aba::Atendimento },
        { "hospitalised for 0 days", QVariantMap { { s("ATEST_INDINTERNA"), s("S") } },
            "Você marcou a opção \"indicativo de internação\"", "ATEST_DURTRAT", Aba::Atendimento },
        { "unknown injury", QVariantMap { { s("ATEST_DSCLESAO"), s("799999999") } }, "Natureza da Lesão não cadastrada",
            "ATEST_DSCLESAO", Aba::Atendimento },
        { "unknown ICD-10", QVariantMap { { s("ATEST_CODCID"), s("ZZ99") } }, "CID não cadastrado", "ATEST_CODCID",
            Aba::Atendimento },
        { "no issuer, no inscription type", QVariantMap { { s("EMITENTE_NMEMIT"), s(" ") }, { s("TPINSC"), s("") } },
            "Favor informar o Nome do médico", "EMITENTE_NMEMIT", Aba::Emitente },
        { "no inscription type", QVariantMap { { s("TPINSC"), s("") }, { s("EMITENTE_UFOC"), s("") } },
            "Favor informar o Tipo de Inscrição", "TPINSC", Aba::LocalAcidente },
        { "no council state", QVariantMap { { s("EMITENTE_UFOC"), s("") } }, "Favor informar a UF do órgao de classe",
            "EMITENTE_UFOC", Aba::Emitente },
    };
    for (const Caso& c : casos) {
        QVariantMap cat = valida();
        // insert() overwrites the value that valida() gave for the same key, so the columns not
        // named keep their good values.
        for (auto it = c.muda.cbegin(); it != c.muda.cend(); ++it)
            cat.insert(it.key(), it.value());
        const auto r = recusa(cat);
        // Must stop the test here, because the lines below dereference the result.
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_TRUE(r->message().startsWith(QString::fromUtf8(c.inicio)))
            << c.nome << ": " << r->message().toStdString();
        EXPECT_EQ(r->field(), QString::fromLatin1(c.coluna)) << c.nome;
        // The tab is worked out from the error's column alone, so a column that gains a check
        // needs its tab in CatCad::aba too.
        EXPECT_EQ(CatCad::aba(r->field()), c.aba) << c.nome;
    }
    // The accepted side of the limits: today passes for both the accident and the attendance,
    // where tomorrow was refused above.
    QVariantMap hoje = valida();
    hoje.insert(s("DTACID"), QDate(2025, 7, 1));
    hoje.insert(s("ATEST_DTATENDIM"), QDate(2025, 7, 1));
    EXPECT_FALSE(recusa(hoje)) << "an accident dated today passes";
    QVariantMap admissao = valida();
    admissao.insert(s("DTACID"), QDate(2020, 1, 6));
    // A null start date switches that check off. With 13/10/2021 still set, the admission day
    // 06/01/2020 would be refused for being before it.
    ctx.inicioESocial = QDate();
    EXPECT_FALSE(recusa(admissao)) << "the admission day passes";
}

TEST_F(CatCadTest, PlaceTypesRequireOrClearTheAddressParts)
{
    // Type 2 (abroad): state, municipality and postcode cleared; country and
    // postal code required.
    QVariantMap fora = valida();
    // The same map goes through the checks again and again, with one field put right at a time:
    // first the country is missing, then 999 isn't in the table, then 105 passes and the postal
    // code is the next one missing.
    fora.insert(s("TPLOCAL"), s("2"));
    auto r = recusa(fora);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message(), s("Favor informar o país !!!"));
    fora.insert(s("PAIS"), s("999"));
    EXPECT_EQ(recusa(fora)->message(), s("País não cadastrado !!!"));
    fora.insert(s("PAIS"), s("105"));
    EXPECT_EQ(recusa(fora)->field(), s("CODPOSTAL"));
    fora.insert(s("CODPOSTAL"), s("1000-100"));
    EXPECT_FALSE(recusa(fora));
    // valida() had filled all three (SP, 3550308 and 01001000), so the nulls come from the check,
    // which edits the map it is given.
    for (const char* c : { "UF", "CODMUNIC", "CEP" })
        EXPECT_TRUE(fora.value(QString::fromLatin1(c)).isNull()) << c;
    EXPECT_EQ(fora.value(s("PAIS")).toString(), s("105"));

    // Types 1, 3, 4 and 5 in Brazil: state and municipality required; the
    // postcode for 1, 3 and 5 only; country and postal code cleared.
    for (const char* tipo : { "1", "3", "4", "5" }) {
        // Filled and empty are swapped on purpose: the country and postal code get values to show
        // that they are cleared, and the Brazilian parts are emptied to show which ones are
        // demanded.
        QVariantMap cat = valida();
        cat.insert(s("TPLOCAL"), QString::fromLatin1(tipo));
        cat.insert(s("PAIS"), s("105"));
        cat.insert(s("CODPOSTAL"), s("X1"));
        cat.insert(s("CEP"), s(""));
        cat.insert(s("UF"), s(""));
        // The refusals come in the order state, municipality, postcode. Filling in one uncovers
        // the next.
        EXPECT_EQ(recusa(cat)->field(), s("UF")) << tipo;
        cat.insert(s("UF"), s("SP"));
        cat.insert(s("CODMUNIC"), s(""));
        EXPECT_EQ(recusa(cat)->field(), s("CODMUNIC")) << tipo;
        cat.insert(s("CODMUNIC"), s("3550308"));
        // Kept in a variable because the outcome depends on the type: nothing for type 4, a
        // refusal for the others.
        const auto semCep = recusa(cat);
        // Compares the text through QByteArray, since == between two char pointers would compare
        // addresses.
        if (QByteArray(tipo) == "4") {
            EXPECT_FALSE(semCep) << "type 4 needs no postcode";
            EXPECT_EQ(cat.value(s("CEP")).toString(), s("")) << "and keeps it";
        } else {
            ASSERT_TRUE(semCep) << tipo;
            EXPECT_EQ(semCep->field(), s("CEP")) << tipo;
            cat.insert(s("CEP"), s("01001000"));
            EXPECT_FALSE(recusa(cat)) << tipo;
        }
        // Looked at after the last accepted pass, when the map is in the state that a save would
        // receive.
        EXPECT_TRUE(cat.value(s("PAIS")).isNull()) << tipo;
        EXPECT_TRUE(cat.value(s("CODPOSTAL")).isNull()) << tipo;
    }

    // Types 6 and 9: state, municipality and postcode neither required nor cleared.
    for (const char* tipo : { "6", "9" }) {
        // A postcode of "0100" is refused for type 1 in the first test, yet here it passes and
        // stays as typed.
        QVariantMap cat = valida();
        cat.insert(s("TPLOCAL"), QString::fromLatin1(tipo));
        cat.insert(s("UF"), s(""));
        cat.insert(s("CODMUNIC"), s(""));
        cat.insert(s("CEP"), s("0100"));
        EXPECT_FALSE(recusa(cat)) << tipo;
        EXPECT_EQ(cat.value(s("CEP")).toString(), s("0100")) << tipo;
    }
}

TEST_F(CatCadTest, LastDayWorkedIsRequiredFrom16January2023AndClearedBefore)
{
    QVariantMap antes = valida();
    // The last day on which the field isn't wanted. The 14/01/2023 typed below is then dropped and
    // not stored.
    antes.insert(s("DTACID"), QDate(2023, 1, 15));
    antes.insert(s("ATEST_DTATENDIM"), QDate(2023, 1, 15));
    antes.insert(s("ULTDIATRAB"), QDate(2023, 1, 14));
    EXPECT_FALSE(recusa(antes));
    EXPECT_TRUE(antes.value(s("ULTDIATRAB")).isNull());

    QVariantMap no = valida();
    // The 16th itself already falls under the rule, so an empty last day worked is refused.
    no.insert(s("DTACID"), QDate(2023, 1, 16));
    no.insert(s("ULTDIATRAB"), QDate());
    const auto r = recusa(no);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->field(), s("ULTDIATRAB"));
    EXPECT_TRUE(r->message().startsWith(s("A data do acidente é superior a 16/01/2023")));
}

TEST_F(CatCadTest, AgentRuleByTheAccidentDateAndType)
{
    // There are two messages because the rule has two forms: one for when only table 14 is
    // accepted, the other for when either table will do.
    const QString so14 = s("O Agente causador deve estar cadastrado na TABELA 14 e não foi encontrado !!!");
    const QString qualquer = s("O Agente causador deve estar cadastrado na TABELA 14 ou na TABELA 15. Não foi "
                               "encontrado em nenhuma das tabelas !!!");
    struct Caso {
        QDate data;
        const char* tipo;
        const char* agente;
        QString mensagem; // empty: accepted
    };
    // The last day of the old rule and the first of the new one. On 21/01/2024 code 200004300
    // passes for a type 1 accident; on 22/01/2024 the same code is refused with so14.
    const QDate antes(2024, 1, 21), desde(2024, 1, 22);
    // 200004300 is a table-15 code, 302010300 a table-14 one.
    const Caso casos[] = {
        { desde, "1", "200004300", so14 },
        { desde, "3", "200004300", so14 },
        { desde, "1", "302010300", {} },
        { desde, "1", "399999999", so14 },
        { desde, "2", "200004300", {} },
        { desde, "2", "302010300", {} },
        { desde, "2", "299999999", qualquer },
        { desde, "2", "100000000", qualquer },
        { antes, "1", "200004300", {} },
        { antes, "1", "302010300", {} },
        { antes, "1", "399999999", qualquer },
        { antes, "1", "500000000", qualquer },
    };
    // The first digit shows where a code is sought: 3 in table 14 and 2 in table 15. Codes such as
    // 100000000 and 500000000 belong to neither, so they are refused even when both tables are
    // allowed.
    for (const Caso& c : casos) {
        QVariantMap cat = valida();
        // The attendance and the last day worked move together with the accident, so the three
        // dates stay consistent and only the agent can be refused.
        cat.insert(s("DTACID"), c.data);
        cat.insert(s("ATEST_DTATENDIM"), c.data);
        cat.insert(s("ULTDIATRAB"), c.data);
        cat.insert(s("TPACID"), QString::fromLatin1(c.tipo));
        cat.insert(s("CODAGNTCAUSADOR"), QString::fromLatin1(c.agente));
        const auto r = recusa(cat);
        const std::string nome = c.data.toString(Qt::ISODate).toStdString() + " " + c.tipo + " " + c.agente;
        if (c.mensagem.isEmpty())
            EXPECT_FALSE(r) << nome << ": " << (r ? r->message().toStdString() : "");
        else {
            ASSERT_TRUE(r) << nome;
            EXPECT_EQ(r->message(), c.mensagem) << nome;
            EXPECT_EQ(r->field(), s("CODAGNTCAUSADOR")) << nome;
        }
    }
    // The same rule asked directly. From 22/01/2024 table 15 is closed to types 1 and 3 but open
    // to type 2 and to a type not yet chosen; before that date it is open to type 1 as well.
    EXPECT_FALSE(CatCad::tabela15Permitida(desde, s("1")));
    EXPECT_FALSE(CatCad::tabela15Permitida(desde, s("3")));
    EXPECT_TRUE(CatCad::tabela15Permitida(desde, s("2")));
    EXPECT_TRUE(CatCad::tabela15Permitida(desde, s("")));
    EXPECT_TRUE(CatCad::tabela15Permitida(antes, s("1")));
}

TEST_F(CatCadTest, SaveStoresTheDeadlineTheTimesAndNoLeaveAfterDeath)
{
    QVariantMap cat = valida();
    cat.insert(s("NRLOGRAD"), s("  "));
    // These three belong together: a CAT of type 3 is refused without a death, and a death is
    // refused without its date. ATEST_INDAFAST keeps the "S" of valida(), so the "N" found below
    // is set by the save.
    cat.insert(s("TPCAT"), s("3"));
    cat.insert(s("INDCATOBITO"), s("S"));
    cat.insert(s("DTOBITO"), QDate(2025, 6, 6));
    // The checks run before the save on the same map, so that what they clear is cleared in what
    // gets stored.
    ASSERT_FALSE(recusa(cat));
    // An id of 0 inserts and returns the new id. With no earlier record there is nothing to
    // compare, so the snapshot is empty.
    const int id = CatCad::grava(db(), cat, cabecalho, 0, {});
    const QVariantMap l = linha(id);
    EXPECT_EQ(l.value(s("PRAZO")).toDate(), QDate(2025, 6, 7)) << "Friday's accident: Saturday is a working day";
    // Times are stored as four digits whichever way they were typed: "07:05" becomes "0705" and
    // "0830" stays. carrega puts the colon back for the form.
    EXPECT_EQ(l.value(s("HRACID")).toString(), s("0705"));
    EXPECT_EQ(l.value(s("HRSTRABANTESACID")).toString(), s("0830"));
    EXPECT_EQ(l.value(s("ATEST_HRATENDIM")).toString(), s("0840"));
    EXPECT_EQ(l.value(s("NRLOGRAD")).toString(), s("S/N"));
    EXPECT_EQ(l.value(s("ATEST_INDAFAST")).toString().trimmed(), s("N")) << "a death forces no leave";
    EXPECT_EQ(l.value(s("SITUACAO")).toString(), s("A VALIDAR"));
    EXPECT_EQ(l.value(s("TIPO_EVENTO")).toString(), s("S-2210"));
    EXPECT_EQ(l.value(s("ID_EMPREGADO")).toInt(), cen.empregado);

    // "Não" with a death date typed: the date is cleared and stored empty.
    QVariantMap altera = CatCad::carrega(db(), id);
    EXPECT_EQ(altera.value(s("HRACID")).toString(), s("07:05"));
    altera.insert(s("TPCAT"), s("1"));
    altera.insert(s("INDCATOBITO"), s("N"));
    ASSERT_FALSE(recusa(altera));
    // A non-zero id updates that record. The snapshot is read just before, so the comparison with
    // the row finds no change from elsewhere.
    CatCad::grava(db(), altera,
        EventosEmpregado::cabecalho(
            db(), EventosEmpregado::Evento::CAT, cen.cliente, cen.empregado, { 2, QStringLiteral("1.0") }, false),
        id, CatCad::carregadaParaConferencia(db(), id));
    EXPECT_TRUE(linha(id).value(s("DTOBITO")).isNull());
    // Still one row, so the second save updated the record and didn't add another.
    EXPECT_EQ(Sql::value(db(), s("SELECT COUNT(*) FROM ES1_EVENTOS_S_2210")).toInt(), 1);
}

TEST_F(CatCadTest, AnAlterationRefusesAnotherDesksChange)
{
    QVariantMap cat = valida();
    ASSERT_FALSE(recusa(cat));
    const int id = CatCad::grava(db(), cat, cabecalho, 0, {});
    // Taken before the UPDATE below and thus out of date by the time of the save, just as on a
    // form left open while someone else saves.
    const QVariantMap carregada = CatCad::carregadaParaConferencia(db(), id);
    Sql::exec(db(), s("UPDATE ES1_EVENTOS_S_2210 SET BAIRRO = 'OUTRO' WHERE ID_CODIGO = :I"), { { s("I"), id } });
    cat.insert(s("BAIRRO"), s("MEU"));
    EXPECT_THROW(CatCad::grava(db(), cat, cabecalho, id, carregada), zk::ConflictError);
    // The other desk's "OUTRO" must survive; "MEU" was never written.
    EXPECT_EQ(linha(id).value(s("BAIRRO")).toString(), s("OUTRO"));
}

// An accepted CAT opens for change in its data, whatever its situation,
// and keeps its state, environment, receipt and signed XML; a closed CAT the
// government never accepted stays closed.
TEST_F(CatCadTest, AnAcceptedCATIsAlteredInItsDataOnly)
{
    QVariantMap cat = valida();
    ASSERT_FALSE(recusa(cat));
    const int id = CatCad::grava(db(), cat, cabecalho, 0, {});
    // Puts the record straight into the state of an event that was sent and accepted. The status
    // and the receipt are what open it for change: the second half of the test removes only those
    // two, and the save is then refused.
    Sql::exec(db(),
        s("UPDATE ES1_EVENTOS_S_2210 SET SITUACAO = 'FINALIZADO', VALIDADO = 'S', GERADO = 'S', ENVIADO = 'S', "
          "ARQUIVO_XML_ASSINADO = '<eSocial/>', MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', "
          "MENSAGERIA_NR_RECIBO = '1.2.0000000000012345678' WHERE ID_CODIGO = :I"),
        { { s("I"), id } });
    EXPECT_TRUE(EventosEmpregado::alteravel(EventosEmpregado::Evento::CAT, linha(id)));
    // The same row is asked about as another kind of event, so the different answer comes from the
    // kind and not from the data.
    EXPECT_FALSE(EventosEmpregado::alteravel(EventosEmpregado::Evento::Toxicologico, linha(id)))
        << "only the CAT is rectified from here";
    // Built with 1 where the record was created with 2. IDEEVENTO_TPAMB must still read "2" after
    // the save, which shows that altering an accepted CAT doesn't take over the header's
    // environment.
    const QVariantMap alteracao = EventosEmpregado::cabecalho(
        db(), EventosEmpregado::Evento::CAT, cen.cliente, cen.empregado, { 1, QStringLiteral("1.0") }, false);
    cat.insert(s("BAIRRO"), s("JARDIM"));
    CatCad::grava(db(), cat, alteracao, id, CatCad::carregadaParaConferencia(db(), id));
    const QVariantMap l = linha(id);
    EXPECT_EQ(l.value(s("BAIRRO")).toString(), s("JARDIM"));
    // What was sent must come through unchanged while BAIRRO changes. Values are trimmed before
    // the comparison, so padding in a column doesn't matter.
    for (const auto& [coluna, valor] :
        std::initializer_list<std::pair<const char*, const char*>> { { "SITUACAO", "FINALIZADO" }, { "VALIDADO", "S" },
            { "GERADO", "S" }, { "ENVIADO", "S" }, { "IDEEVENTO_TPAMB", "2" }, { "ARQUIVO_XML_ASSINADO", "<eSocial/>" },
            { "MENSAGERIA_STATUS_EVENTO", "AUTORIZADO" }, { "MENSAGERIA_NR_RECIBO", "1.2.0000000000012345678" } })
        EXPECT_EQ(l.value(s(coluna)).toString().trimmed(), s(valor)) << coluna;

    // Not accepted and closed: refused, nothing written.
    Sql::exec(db(),
        s("UPDATE ES1_EVENTOS_S_2210 SET MENSAGERIA_STATUS_EVENTO = NULL, MENSAGERIA_NR_RECIBO = NULL "
          "WHERE ID_CODIGO = :I"),
        { { s("I"), id } });
    cat.insert(s("BAIRRO"), s("OUTRO"));
    // The snapshot is read again after the UPDATE, so it matches the row. The refusal is therefore
    // about the record's state, a ValidationError, and not a ConflictError.
    EXPECT_THROW(
        CatCad::grava(db(), cat, alteracao, id, CatCad::carregadaParaConferencia(db(), id)), zk::ValidationError);
    EXPECT_EQ(linha(id).value(s("BAIRRO")).toString(), s("JARDIM"));
}

TEST_F(CatCadTest, CodeDescriptionsByTheirTables)
{
    // The column decides which table is searched, so the same code can be asked for under
    // different columns.
    EXPECT_EQ(CatCad::descricao(db(), s("CODPARTEATING"), s("753030000")), s("Crânio (inclusive encéfalo)"));
    EXPECT_EQ(CatCad::descricao(db(), s("TPLOGRAD"), s("R")), s("Rua"));
    EXPECT_EQ(CatCad::descricao(db(), s("PAIS"), s("105")), s("Brasil"));
    EXPECT_EQ(CatCad::descricao(db(), s("CODMUNIC"), s("3550308")), s("SÃO PAULO"));
    EXPECT_FALSE(CatCad::descricao(db(), s("CODAGNTCAUSADOR"), s("302010300")).isEmpty());
    // An agent code that begins with 2 is described from the same table as the generating
    // situation, so both columns must give the same text.
    EXPECT_EQ(CatCad::descricao(db(), s("CODAGNTCAUSADOR"), s("200004300")),
        CatCad::descricao(db(), s("CODSITGERADORA"), s("200004300")));
    EXPECT_TRUE(CatCad::descricao(db(), s("CODAGNTCAUSADOR"), s("100000000")).isEmpty()) << "no table for a 1";
    EXPECT_TRUE(CatCad::descricao(db(), s("ATEST_CODCID"), s("ZZ99")).isEmpty());
    // Unknown codes give an empty description and no error, and so does one with a quote in it.
    EXPECT_TRUE(CatCad::descricao(db(), s("PAIS"), s("X'1")).isEmpty());
}

TEST_F(CatCadTest, ASavedCATValidatesAndGeneratesSchemaValidXML)
{
    using eSocial::Evento;
    // Takes one CAT along the whole path: check, save, tick, validation, XML generation and the
    // schema. A column that the save writes in a form the later steps can't use shows up here.
    QVariantMap cat = valida();
    ASSERT_FALSE(recusa(cat));
    const int id = CatCad::grava(db(), cat, cabecalho, 0, {});
    // The panel's tick, then "Validar Dados" and "Gerar XML".
    Sql::exec(db(), s("UPDATE ES1_EVENTOS_S_2210 SET SELECAO = 1 WHERE ID_CODIGO = :I"), { { s("I"), id } });
    // The rows to validate are given as event, client and employee ids. On success the record
    // moves from "A VALIDAR" to kXmlAGerar, the state expected before generation.
    const auto v = eSocial::ValidaDados(db(), Evento::S2210, { { id, cen.cliente, cen.empregado } }, 2026, {});
    EXPECT_EQ(v.validos, 1) << linha(id).value(s("MOTIVO_INVALIDACAO")).toString().toStdString();
    EXPECT_EQ(linha(id).value(s("SITUACAO")).toString(), eSocial::kXmlAGerar);

    // The output folder deletes itself, with whatever was written to it, at the end of the test.
    QTemporaryDir pasta;
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + s("/esocial");
    eSocial::ParametrosGeracao p;
    p.idCliente = cen.cliente;
    p.pastaTemplates = zktest::sourceDir() + s("/TX2");
    p.pastaSaida = pasta.path();
    // The date and the suffix are fixed, so the run doesn't depend on the day or on a generated
    // value.
    p.hoje = QDate(2026, 12, 27);
    p.sufixo = s("ABC01234");
    // The generator is handed the conversion from TX2 to XML as a function, here the engine's. The
    // engine has no certificate registered, because nothing is signed at this stage.
    const auto g = eSocial::GeracaoXMLS2210(
        db(), { { id, 1 } }, [&](const QString& tx2, int seq) { return motor.gerarXmlPorTx2(tx2, seq); }, p);
    ASSERT_TRUE(g.ok) << g.erro.toStdString();
    // The generated XML is read back from the record, so its storage is checked along with its
    // content.
    const QString xml = linha(id).value(s("ARQUIVO_XML_A_ASSINAR")).toString();
    EXPECT_TRUE(xml.contains(s("<nrLograd>100</nrLograd>")));
    using namespace zk::esocial;
    const Leiaute& l = leiaute(versaoManualPadrao());
    DocXml d = leXmlSeguro(xml.toUtf8(), s("o evento"));
    // The qualified name is needed: inside the fixture a plain valida would find its static
    // valida() first. The schema is the evtCAT.xsd in the folder of the default manual version.
    auto erros = zk::esocial::valida(esquema(QDir(motor.pastaEsquemas).filePath(l.pasta + s("/evtCAT.xsd"))), d.get());
    // The XML isn't signed yet, so the schema's complaint about the missing Signature is expected.
    // Only errors that mention it are dropped; one of any other kind still fails the test.
    erros.removeIf([](const ErroValidacao& e) { return e.mensagem.contains(QStringLiteral("Signature")); });
    EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? std::string() : erros.first().mensagem.toStdString());
}

} // namespace
