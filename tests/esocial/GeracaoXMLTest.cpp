// "Gerar XML" against the real database: the TX2 lines of S-2220 and S-2240
// from fixture templates and rows, the shipped templates naming only real
// columns, events converted by the real engine and validated again against
// their schema, and the run's failures leaving every row as it was.

#include "esocial/GeracaoXML.h"

#include "CenarioESocial.h"
#include "esocial/GeraS2240.h"
#include "esocial/RespRegAmb.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/MotorESocial.h"
#include "esocial/engine/Xml.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/ServerDatabase.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlField>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// A typed null, bound as SQL NULL. It keeps a column with no value apart from an empty string and
// from a string of blanks; the S-2220 line test puts the three side by side.
const QVariant kNulo = QVariant(QMetaType(QMetaType::QString));

// Takes `a` by value and copies `b` into it, so shared base maps such as `epiCompl`, `anterior`
// and `aceito` stay unchanged for the next row built from them. On a duplicate key the value of
// `b` wins, because insert replaces.
QVariantMap junta(QVariantMap a, const QVariantMap& b)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// A date at midnight, as a timestamp. The TX2 lines carry the date part alone: the row's
// `data(2026, 3, 10)` is expected as `2026-03-10`, with no time behind it.
QVariant data(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

// A validated, ticked S-2220 row of the scenario's employee with `campos`.
int s2220Em(zk::data::Connection& c, const zktest::CenarioESocial& s, const QVariantMap& campos = {})
{
    // The key comes from the table's generator, so one test can hold several events, and the
    // caller gets it back to name the row in a run or to hang exams on it.
    const int id = int(nextId(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2220")));
    // The defaults describe an event ready for generation: ticked, validated, not generated, not
    // signed, state XML A GERAR. IDEEVENTO_INDRETIF is left out on purpose of no test relying on
    // it: the lines carry indRetif 1 even where a row stores 2.
    QVariantMap v { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
        { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("ID_FICHA_MEDICA"), s.ficha },
        { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("RITA DE CÁSSIA") },
        { QStringLiteral("CNPJ_CPF"), zktest::kCnpjAlfanumerico },
        { QStringLiteral("IDEEVENTO_TPAMB"), QStringLiteral("2") },
        { QStringLiteral("IDEVINCULO_CPFTRAB"), zktest::kCpfValido },
        { QStringLiteral("IDEVINCULO_MATRICULA"), QStringLiteral("MAT-001") },
        { QStringLiteral("EXMEDOCUP_TPEXAMEOCUP"), QStringLiteral("1") },
        { QStringLiteral("ASO_DTASO"), data(2026, 3, 10) }, { QStringLiteral("ASO_RESASO"), QStringLiteral("1") },
        { QStringLiteral("MEDICO_NMMED"), QStringLiteral("Dra. Ana Souza") },
        { QStringLiteral("MEDICO_NRCRM"), QStringLiteral("12345") },
        { QStringLiteral("MEDICO_UFCRM"), QStringLiteral("SP") },
        { QStringLiteral("RESPMONIT_CPFRESP"), QStringLiteral("98765432100") },
        { QStringLiteral("RESPMONIT_NMRESP"), QStringLiteral("Dr. Carlos Lima") },
        { QStringLiteral("RESPMONIT_NRCRM"), QStringLiteral("54321") },
        { QStringLiteral("RESPMONIT_UFCRM"), QStringLiteral("SP") }, { QStringLiteral("SELECAO"), 1 },
        { QStringLiteral("VALIDADO"), QStringLiteral("S") }, { QStringLiteral("GERADO"), QStringLiteral("N") },
        { QStringLiteral("ASSINADO"), QStringLiteral("N") },
        { QStringLiteral("SITUACAO"), QStringLiteral("XML A GERAR") } };
    // The caller's columns go in last and so replace the defaults. A test states only what differs
    // from a ready event, and passing `kNulo` clears a default to NULL.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        v.insert(it.key(), it.value());
    zktest::insereLinha(c, QStringLiteral("ES1_EVENTOS_S_2220"), v);
    return id;
}

// Adds one exam to an event that already has its key. Date and note are variants so that a caller
// can pass `kNulo` for them. An order of 0 is stored as it stands, but the TX2 line is expected to
// come out empty for it.
void exameEm(zk::data::Connection& c, int evento, const QVariant& dt, const QString& proc, const QVariant& obs,
    int ordem, int resultado)
{
    zktest::insereLinha(c, QStringLiteral("ES1_EVENTOS_S_2220_EXAMES"),
        { { QStringLiteral("ID_CODIGO"), nextId(c, QStringLiteral("CODIGO_ES_2220_EXA_COMP")) },
            { QStringLiteral("ID_EVENTO"), evento }, { QStringLiteral("EXAME_DTEXM"), dt },
            { QStringLiteral("EXAME_PROCREALIZADO"), proc }, { QStringLiteral("EXAME_OBSPROC"), obs },
            { QStringLiteral("EXAME_ORDEXAME"), ordem }, { QStringLiteral("EXAME_INDRESULT"), resultado } });
}

// An event the schema accepts has at least one exam.
int s2220ComExameEm(zk::data::Connection& c, const zktest::CenarioESocial& s, const QVariantMap& campos = {})
{
    // The event goes in first, since the exam row carries its key. The exam has the same date as
    // the default ASO_DTASO, 10 March 2026.
    const int id = s2220Em(c, s, campos);
    exameEm(c, id, data(2026, 3, 10), QStringLiteral("0295"), QStringLiteral("Exame clínico"), 2, 1);
    return id;
}

// Fixture for the tests that run on one connection. It holds the scenario's keys, a temporary
// folder for output and fixture templates, and one engine that both the runs and the schema check
// take their schema folder from. The helpers below are thin forms of the free functions above,
// bound to this fixture's connection and scenario; the free functions exist because the two-desk
// test uses another fixture.
class GeracaoXML : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base goes first because the next line already uses `db()`. A failed ASSERT further
        // down ends SetUp, and gtest then skips the test body, so no test runs without its folder.
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        ASSERT_TRUE(pasta.isValid());
        // Only the output folder is made here. The folder of fixture templates appears when a test
        // calls `escreveModelo`; the others read the templates in the source tree.
        ASSERT_TRUE(QDir().mkpath(saida()));
        motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    }
    QString saida() const { return pasta.filePath(QStringLiteral("saida")); }
    // Writes a fixture template under the file name the generator looks for and returns its
    // folder, ready to pass to `parametros`. The file is opened without text mode, so line ends in
    // `texto`, such as CR LF, reach the reader unchanged. EXPECT stands here because ASSERT needs
    // a function that returns void.
    QString escreveModelo(Evento e, const QString& texto)
    {
        const QString dir = pasta.filePath(QStringLiteral("modelos"));
        QDir().mkpath(dir);
        QFile f(eSocial::arquivoTemplateTX2(dir, e));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return dir;
    }
    int s2220(const QVariantMap& campos = {}) { return s2220Em(db(), s, campos); }
    int s2220ComExame(const QVariantMap& campos = {}) { return s2220ComExameEm(db(), s, campos); }
    void exame(int evento, const QVariant& dt, const QString& proc, const QVariant& obs, int ordem, int resultado)
    {
        exameEm(db(), evento, dt, proc, obs, ordem, resultado);
    }
    // Reads the row again on each call, so a test sees what the run stored and not an earlier
    // copy. The row must exist, because `front()` on an empty result is undefined. Table and key
    // column are put into the text since names can't be bound; the id is bound.
    QSqlRecord linha(Evento e, int id)
    {
        return rows(db(),
            QStringLiteral("SELECT * FROM %1 WHERE %2 = :I").arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("I"), id } })
            .front();
    }
    // Gives a column as text, with NULL shown as `<null>` so that it can't pass for an empty
    // string. The text is trimmed, which is why comparisons with a file's content trim that side
    // too.
    QString coluna(Evento e, int id, const char* col)
    {
        const QVariant v = linha(e, id).value(QLatin1String(col));
        return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
    }
    // Date and suffix are fixed, so nothing in a test depends on the day it runs. Both are also
    // the same for every event of a run, so the file names of two events have to differ in some
    // other part. By default the templates are the shipped ones.
    eSocial::ParametrosGeracao parametros(const QString& modelos = zktest::sourceDir() + QStringLiteral("/TX2"))
    {
        eSocial::ParametrosGeracao p;
        p.idCliente = s.cliente;
        p.pastaTemplates = modelos;
        p.pastaSaida = saida();
        p.hoje = QDate(2026, 12, 27);
        p.sufixo = QStringLiteral("ABC01234");
        return p;
    }
    // Wraps the fixture's engine as the converter a run expects. The lambda keeps `this`, so it
    // must not outlive the fixture. Tests that need something to happen between reading and
    // writing a row pass their own lambda in its place.
    eSocial::ConversorTX2 conversor()
    {
        return [this](const QString& tx2, int sequencia) { return motor.gerarXmlPorTx2(tx2, sequencia); };
    }
    // The stored XML validated again against the event's schema.
    void confereEsquema(const QString& xml, const char* arquivo)
    {
        using namespace zk::esocial;
        // The schema path is built from the engine's folder, the folder of the default layout
        // version and the file name, so a change of default version moves this check along with
        // it.
        const Leiaute& l = leiaute(versaoManualPadrao());
        DocXml d = leXmlSeguro(xml.toUtf8(), QStringLiteral("o evento"));
        auto erros
            = valida(esquema(QDir(motor.pastaEsquemas).filePath(l.pasta + u'/' + QLatin1String(arquivo))), d.get());
        // The XML checked here is still waiting for its signature, so the schema complains of the
        // missing Signature element. Only messages with that word are dropped; whatever else the
        // schema reports fails the test.
        erros.removeIf([](const ErroValidacao& e) { return e.mensagem.contains(QStringLiteral("Signature")); });
        // The first message is read only when there is one, because `first()` on an empty list is
        // not allowed.
        EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? std::string() : erros.first().mensagem.toStdString());
    }
    // Plain files of the output folder, sorted by name. Counting them shows whether a failed or
    // skipped event left a file behind.
    QStringList arquivosSaida() const { return QDir(saida()).entryList(QDir::Files, QDir::Name); }

    zktest::CenarioESocial s;
    QTemporaryDir pasta;
    zk::esocial::MotorESocial motor;
};

// Checks the two functions that split a template line: the tag with its brackets and the text in
// front of it. A line without brackets gives two empty strings, which is how a block marker
// differs from a field line.
TEST_F(GeracaoXML, TheTemplateReaderTakesTheTagAndTheKey)
{
    struct Caso {
        const char* linha;
        const char* tag;
        const char* chave;
    };
    // The second case has two closing brackets: the tag ends at the first one,
    // `[IDEEVENTO_NRRECIBO]`, and the rest of the line is ignored. Its leading blanks are not part
    // of the key. The last case shows that a tag may stand without a key, which is then empty.
    const Caso casos[] = {
        { "indRetif_4=[IDEEVENTO_INDRETIF]", "[IDEEVENTO_INDRETIF]", "indRetif_4=" },
        { "   nrRecibo_5=[IDEEVENTO_NRRECIBO]  fim da linha] ", "[IDEEVENTO_NRRECIBO]", "nrRecibo_5=" },
        { "INCLUIREXAME_60", "", "" },
        { "[SEM_CHAVE]", "[SEM_CHAVE]", "" },
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(eSocial::RetornaCampoTX2(QString::fromUtf8(k.linha)), QString::fromUtf8(k.tag)) << k.linha;
        EXPECT_EQ(eSocial::RetornaStringTX2(QString::fromUtf8(k.linha)), QString::fromUtf8(k.chave)) << k.linha;
    }
}

TEST_F(GeracaoXML, S2220LinesFromAFixtureTemplateAndRow)
{
    // The template mixes field lines with blanks around them, text behind the bracket, an empty
    // line and a line with neither tag nor known marker. The last two are expected to add nothing
    // to the result.
    const QStringList modelo = QStringLiteral("indRetif_4=[IDEEVENTO_INDRETIF]\n"
                                              "   matricula_14=[IDEVINCULO_MATRICULA]   \n"
                                              "tpInsc_10=[IDEEMPREGADOR_TPINSC] texto depois do colchete\n"
                                              "nrInsc_11=[IDEEMPREGADOR_NRINSC]\n"
                                              "\n"
                                              "uma linha sem marca\n"
                                              "cpfResp_36=[RESPMONIT_CPFRESP]\n"
                                              "nrCRM_38=[RESPMONIT_NRCRM]\n"
                                              "nmMed_30=[MEDICO_NMMED]\n"
                                              "dtAso_19=[ASO_DTASO]\n"
                                              "INCLUIREXAME_60\n"
                                              "nmResp_37=[RESPMONIT_NMRESP]\n")
                                   .split(u'\n');
    // NULL, blanks only and an empty string are set on three columns to show how each is written.
    // The line break inside the doctor's name matters because TX2 holds one field per line: a
    // break left in the value would cut it in two.
    const int id = s2220({ { QStringLiteral("IDEEVENTO_INDRETIF"), QStringLiteral("2") },
        { QStringLiteral("IDEVINCULO_MATRICULA"), kNulo },
        { QStringLiteral("RESPMONIT_CPFRESP"), QStringLiteral("   ") },
        { QStringLiteral("RESPMONIT_NRCRM"), QStringLiteral("") },
        { QStringLiteral("MEDICO_NMMED"), QStringLiteral("José da\r\nConceição") } });
    // Two exams with gaps in different places: the first has order 0, the second has neither date
    // nor note. Each gap must give a key with an empty value and not shift the lines after it.
    exame(id, data(2026, 3, 9), QStringLiteral("0295"), QStringLiteral("Audição\nnormal"), 0, 2);
    exame(id, kNulo, QStringLiteral("0281"), kNulo, 3, 1);

    // `montaTX2` adds the outer INCLUIRS2220 and SALVARS2220 itself; the template doesn't have
    // them. The NULL registration becomes `matricula_14=`, while the blank CPF of the responsible
    // gives no cpfResp line at all, and no nmResp line follows although the name is set. Accents
    // go and line breaks vanish without a space, hence `Jose daConceicao`. The single exam marker
    // is repeated as a full block for each of the two exams.
    EXPECT_EQ(eSocial::montaTX2(db(), Evento::S2220, modelo, linha(Evento::S2220, id), 0),
        (QStringList { QStringLiteral("INCLUIRS2220"), QStringLiteral("indRetif_4=1"), QStringLiteral("matricula_14="),
            QStringLiteral("tpInsc_10=1"), QStringLiteral("nrInsc_11=12ABC34501DE35"), QStringLiteral("nrCRM_38="),
            QStringLiteral("nmMed_30=Jose daConceicao"), QStringLiteral("dtAso_19=2026-03-10"),
            QStringLiteral("INCLUIREXAME_60"), QStringLiteral("dtExm_21=2026-03-09"),
            QStringLiteral("procRealizado_22=0295"), QStringLiteral("obsProc_23=Audicaonormal"),
            QStringLiteral("ordExame_25="), QStringLiteral("indResult_28=2"), QStringLiteral("SALVAREXAME_60"),
            QStringLiteral("INCLUIREXAME_60"), QStringLiteral("dtExm_21="), QStringLiteral("procRealizado_22=0281"),
            QStringLiteral("obsProc_23="), QStringLiteral("ordExame_25=3"), QStringLiteral("indResult_28=1"),
            QStringLiteral("SALVAREXAME_60"), QStringLiteral("SALVARS2220") }));

    // A client in an eSocial group sends the 8-character root; a formatted
    // CNPJ counts by its characters; an event without exams has no block.
    const int semExames = s2220({ { QStringLiteral("CNPJ_CPF"), QStringLiteral("12.ABC.345/01DE-35") } });
    // `mid(2, 2)` picks the two employer lines of the template, tpInsc and nrInsc. The last
    // argument is the client's group: with 1, `12.ABC.345/01DE-35` loses its punctuation and is
    // cut to the root `12ABC345`, whereas the call above with 0 kept the 14 characters.
    EXPECT_EQ(eSocial::montaTX2(db(), Evento::S2220, modelo.mid(2, 2) << QStringLiteral("INCLUIREXAME_60"),
                  linha(Evento::S2220, semExames), 1),
        (QStringList { QStringLiteral("INCLUIRS2220"), QStringLiteral("tpInsc_10=1"),
            QStringLiteral("nrInsc_11=12ABC345"), QStringLiteral("SALVARS2220") }));
}

// Builds one S-2240 event with five agents, each taking another path through the rules for limit,
// unit, efficacy and equipment, and two responsibles. The result is compared as one whole list, so
// order counts as much as content.
TEST_F(GeracaoXML, S2240MarkersAndBlocks)
{
    // Brazilian Portuguese uses a comma for decimals. With this default locale, a measure written
    // through it would give `12,5` where the expected line has `12.5`.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The agents' descriptions come from the employee's group of the
    // client's last base year.
    zktest::insereLinha(db(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), nextId(db(), QStringLiteral("CODIGO_PCMSO")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
            { QStringLiteral("DATA_INICIO"), data(2026, 1, 1) }, { QStringLiteral("DATA_FIM"), data(2026, 12, 31) } });
    const int grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, 2026);
    // The description is found through a chain: the event's agent has the key of the group's agent
    // as its ID_CODIGO, that one points to 9001 by ID_FATOR_RISCO_TAB_25, and this row holds the
    // text. The agents 800001 to 800004 have no such group row, so their dscAgNoc stays empty.
    zktest::insereLinha(db(), QStringLiteral("AGENTE"),
        { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("ID_AGENTE"), 9001 }, { QStringLiteral("ID_RISCO"), 1 },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Ruído contínuo") } });
    const int agRuido = zktest::makeAgenteGrupo(
        db(), grupo, QStringLiteral("01.18.001"), { { QStringLiteral("ID_FATOR_RISCO_TAB_25"), 9001 } });

    const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
    // Three columns here test special treatment. The NULL INFOAMB_LOCALAMB is written as 0, not as
    // an empty value. OBS_OBSCOMPL and INFOAMB_DSCSETOR hold text that must not appear, since
    // their lines stand after a block marker in the template.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ID_EMPREGADO"), s.empregado },
            { QStringLiteral("IDEEVENTO_PROCEMI"), QStringLiteral("3") },
            { QStringLiteral("INFOAMB_LOCALAMB"), QVariant(QMetaType(QMetaType::Int)) },
            { QStringLiteral("OBS_OBSCOMPL"), QStringLiteral("perdida") },
            { QStringLiteral("INFOAMB_DSCSETOR"), QStringLiteral("Usinagem") } });
    // Takes the columns by value so that the keys can be added without touching the caller's map.
    // `id` is captured by reference and is the same for each agent, which ties them to the one
    // event.
    auto agente = [&](int codigo, const QString& cod, QVariantMap campos) {
        campos.insert(QStringLiteral("ID_EVENTO"), id);
        campos.insert(QStringLiteral("ID_CODIGO"), codigo);
        campos.insert(QStringLiteral("AGNOC_CODAGNOC"), cod);
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"), campos);
    };
    // The six complementary answers. A single N among them shows that each line takes its own
    // column; with six times S, a swapped column would go unseen.
    const QVariantMap epiCompl { { QStringLiteral("EPICOMPL_MEDPROTECAO"), QStringLiteral("S") },
        { QStringLiteral("EPICOMPL_CONDFUNCTO"), QStringLiteral("S") },
        { QStringLiteral("EPICOMPL_USOININT"), QStringLiteral("N") },
        { QStringLiteral("EPICOMPL_PRZVALID"), QStringLiteral("S") },
        { QStringLiteral("EPICOMPL_PERIODICTROCA"), QStringLiteral("S") },
        { QStringLiteral("EPICOMPL_HIGIENIZACAO"), QStringLiteral("S") } };
    // The full case: code 01.18.001 with quantitative evaluation, so value, limit and unit are
    // written, the limit as `85` without decimals. EPC and EPI are both `2`, which lets the
    // efficacy columns through and opens the equipment and complementary lines. The lawsuit number
    // comes after those, just before the block closes.
    agente(agRuido, QStringLiteral("01.18.001"),
        junta(epiCompl,
            { { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("1") }, { QStringLiteral("AGNOC_INTCONC"), 12.5 },
                { QStringLiteral("AGNOC_LIMTOL"), 85.0 }, { QStringLiteral("AGNOC_UNMED"), QStringLiteral("3") },
                { QStringLiteral("AGNOC_TECMEDICAO"), QStringLiteral("Dosimetria") },
                { QStringLiteral("EPC_UTILIZA"), QStringLiteral("2") },
                { QStringLiteral("EPC_EFICAZ"), QStringLiteral("S") },
                { QStringLiteral("EPI_UTILIZA"), QStringLiteral("2") },
                { QStringLiteral("EPI_EFIC"), QStringLiteral("S") },
                { QStringLiteral("AGNOC_NRPROCJUD"), QStringLiteral("123") } }));
    // Equipment belongs to an agent by the pair ID_EVENTO and ID_CODIGO, so this row reaches only
    // the noise agent's block.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CODIGO"), agRuido },
            { QStringLiteral("ID_EPI"), 1 }, { QStringLiteral("EPI_DOCAVA"), QStringLiteral("CA 4455") } });
    // Equipment stored for an agent whose EPI is not used is not written.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CODIGO"), 800001 }, { QStringLiteral("ID_EPI"), 2 },
            { QStringLiteral("EPI_DOCAVA"), QStringLiteral("CA 7788") } });
    // Limit, efficacy and complementary answers are stored here on purpose although none may be
    // written. The code is outside the two that take a limit, so 10.0 becomes an empty limTol, and
    // the value `1` for EPC and EPI empties both efficacy lines.
    agente(800001, QStringLiteral("02.01.001"),
        junta(epiCompl,
            { { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("1") }, { QStringLiteral("AGNOC_INTCONC"), 0.25 },
                { QStringLiteral("AGNOC_LIMTOL"), 10.0 }, { QStringLiteral("AGNOC_UNMED"), QStringLiteral("4") },
                { QStringLiteral("EPC_UTILIZA"), QStringLiteral("1") },
                { QStringLiteral("EPC_EFICAZ"), QStringLiteral("S") },
                { QStringLiteral("EPI_UTILIZA"), QStringLiteral("1") },
                { QStringLiteral("EPI_EFIC"), QStringLiteral("S") } }));
    // With evaluation `2`, the stored limit and unit must both be dropped, so limTol and unMed are
    // empty even though the row has 10.0 and `4`.
    agente(800002, QStringLiteral("02.01.014"),
        junta(epiCompl,
            { { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("2") }, { QStringLiteral("AGNOC_LIMTOL"), 10.0 },
                { QStringLiteral("AGNOC_UNMED"), QStringLiteral("4") },
                { QStringLiteral("EPC_UTILIZA"), QStringLiteral("0") },
                { QStringLiteral("EPI_UTILIZA"), QStringLiteral("0") } }));
    // An evaluation is stored for the absence-of-risk code to show that the code decides: the
    // block ends after the description, with no tpAval line.
    agente(800003, QStringLiteral("09.01.001"), { { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("1") } });
    // Nothing is stored for EPC here, so utilizEPC is written with an empty value. The unit `0`
    // counts as no unit and is not passed on as a zero.
    agente(800004, QStringLiteral("02.01.002"),
        { { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("1") },
            { QStringLiteral("AGNOC_UNMED"), QStringLiteral("0") },
            { QStringLiteral("EPI_UTILIZA"), QStringLiteral("0") } });
    // The two responsibles differ only in council and its description. For council `9` the
    // description is written; for `1` the stored text `ignorado` must give way to an empty dscOC.
    // They are inserted in the order in which the blocks are expected.
    for (const auto& [ideoc, dsc] : { std::pair { "9", "Conselho Técnico" }, std::pair { "1", "ignorado" } })
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_RESP"),
            { { QStringLiteral("ID_CODIGO"), nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240_RESP")) },
                { QStringLiteral("ID_EVENTO"), id },
                { QStringLiteral("RESPREG_CPFRESP"), QStringLiteral("98765432100") },
                { QStringLiteral("RESPREG_IDEOC"), QString::fromUtf8(ideoc) },
                { QStringLiteral("RESPREG_DSCOC"), QString::fromUtf8(dsc) },
                { QStringLiteral("RESPREG_NROC"), QStringLiteral("4455") },
                { QStringLiteral("RESPREG_UFOC"), QStringLiteral("SP") } });

    // Field lines are placed behind the agents' marker and behind the responsibles' marker to show
    // what happens to them there: neither obsCompl nor dscSetor is in the expected list. localAmb
    // stands inside the INFOAMB block and is kept, along with both of the block's markers.
    const QStringList modelo = QStringLiteral("procEmi_7=[IDEEVENTO_PROCEMI]\n"
                                              "INCLUIRAGNOC_150\n"
                                              "obsCompl_91=[OBS_OBSCOMPL]\n"
                                              "INCLUIRINFOAMB_153\n"
                                              "localAmb_20=[INFOAMB_LOCALAMB]\n"
                                              "SALVARINFOAMB_153\n"
                                              "INCLUIRRESPREG_152\n"
                                              "dscSetor_21=[INFOAMB_DSCSETOR]\n")
                                   .split(u'\n');
    // Kept apart from the long list because only the first agent gets them; the other four blocks
    // must end without these lines.
    const QStringList complementares { QStringLiteral("medProtecao_104=S"), QStringLiteral("condFuncto_105=S"),
        QStringLiteral("usoInint_106=N"), QStringLiteral("przValid_107=S"), QStringLiteral("periodicTroca_108=S"),
        QStringLiteral("higienizacao_109=S") };
    QStringList esperado { QStringLiteral("INCLUIRS2240"), QStringLiteral("procEmi_7=3"),
        // quantitative noise with its tolerance limit, EPC and EPI efficacy
        QStringLiteral("INCLUIRAGNOC_150"), QStringLiteral("codAgNoc_94=01.18.001"),
        QStringLiteral("dscAgNoc_95=Ruido continuo"), QStringLiteral("tpAval_96=1"), QStringLiteral("intConc_97=12.5"),
        QStringLiteral("limTol_98=85"), QStringLiteral("unMed_99=3"), QStringLiteral("tecMedicao_100=Dosimetria"),
        QStringLiteral("utilizEPC_101=2"), QStringLiteral("eficEpc_102=S"), QStringLiteral("utilizEPI_103=2"),
        QStringLiteral("eficEpi_112=S"), QStringLiteral("INCLUIREPI_151"), QStringLiteral("docAval_110=CA 4455"),
        QStringLiteral("SALVAREPI_151") };
    esperado << complementares << QStringLiteral("nrProcJud_35=123") << QStringLiteral("SALVARAGNOC_150");
    // quantitative outside the two codes: no limit, the unit; EPI "1" (not
    // used): no efficacy, no equipment, no complementary lines
    esperado << QStringLiteral("INCLUIRAGNOC_150") << QStringLiteral("codAgNoc_94=02.01.001")
             << QStringLiteral("dscAgNoc_95=") << QStringLiteral("tpAval_96=1") << QStringLiteral("intConc_97=0.25")
             << QStringLiteral("limTol_98=") << QStringLiteral("unMed_99=4") << QStringLiteral("tecMedicao_100=")
             << QStringLiteral("utilizEPC_101=1") << QStringLiteral("eficEpc_102=") << QStringLiteral("utilizEPI_103=1")
             << QStringLiteral("eficEpi_112=") << QStringLiteral("SALVARAGNOC_150");
    // qualitative: no limit, no unit; EPI "0": no complementary lines
    esperado << QStringLiteral("INCLUIRAGNOC_150") << QStringLiteral("codAgNoc_94=02.01.014")
             << QStringLiteral("dscAgNoc_95=") << QStringLiteral("tpAval_96=2") << QStringLiteral("intConc_97=")
             << QStringLiteral("limTol_98=") << QStringLiteral("unMed_99=") << QStringLiteral("tecMedicao_100=")
             << QStringLiteral("utilizEPC_101=0") << QStringLiteral("eficEpc_102=") << QStringLiteral("utilizEPI_103=0")
             << QStringLiteral("eficEpi_112=") << QStringLiteral("SALVARAGNOC_150");
    // no harmful agent: its code and an empty description only
    esperado << QStringLiteral("INCLUIRAGNOC_150") << QStringLiteral("codAgNoc_94=09.01.001")
             << QStringLiteral("dscAgNoc_95=") << QStringLiteral("SALVARAGNOC_150");
    // a quantitative agent whose unit is "0" writes no unit
    esperado << QStringLiteral("INCLUIRAGNOC_150") << QStringLiteral("codAgNoc_94=02.01.002")
             << QStringLiteral("dscAgNoc_95=") << QStringLiteral("tpAval_96=1") << QStringLiteral("intConc_97=")
             << QStringLiteral("limTol_98=") << QStringLiteral("unMed_99=") << QStringLiteral("tecMedicao_100=")
             << QStringLiteral("utilizEPC_101=") << QStringLiteral("eficEpc_102=") << QStringLiteral("utilizEPI_103=0")
             << QStringLiteral("eficEpi_112=") << QStringLiteral("SALVARAGNOC_150");
    // the field line after the agents is swallowed up to the INFOAMB marker
    esperado << QStringLiteral("INCLUIRINFOAMB_153") << QStringLiteral("localAmb_20=0")
             << QStringLiteral("SALVARINFOAMB_153");
    // The blocks of the responsibles are the last thing before the event closes, so the dscSetor
    // line after the marker leaves no trace. Both blocks have the same five keys; only the values
    // of ideOC and dscOC differ.
    esperado << QStringLiteral("INCLUIRRESPREG_152") << QStringLiteral("cpfResp_86=98765432100")
             << QStringLiteral("ideOC_88=9") << QStringLiteral("dscOC_89=Conselho Tecnico")
             << QStringLiteral("nrOc_73=4455") << QStringLiteral("ufOC_74=SP") << QStringLiteral("SALVARRESPREG_152")
             << QStringLiteral("INCLUIRRESPREG_152") << QStringLiteral("cpfResp_86=98765432100")
             << QStringLiteral("ideOC_88=1") << QStringLiteral("dscOC_89=") << QStringLiteral("nrOc_73=4455")
             << QStringLiteral("ufOC_74=SP") << QStringLiteral("SALVARRESPREG_152") << QStringLiteral("SALVARS2240");
    const QStringList tx2 = eSocial::montaTX2(db(), Evento::S2240, modelo, linha(Evento::S2240, id), 0);
    // The default locale belongs to the whole process. It is put back before the comparison so
    // that a later test doesn't inherit it.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(tx2, esperado);
}

TEST_F(GeracaoXML, MeasuresAreWrittenWithAPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Four decimals are kept and trailing zeros dropped: 1234567.123456 gives `1234567.1235`, with
    // no thousands separator, and 85.0 gives `85`. A value that rounds to zero at four decimals,
    // such as 0.00004, is written empty just as 0.0 and a null are.
    const QList<QPair<QVariant, QString>> casos { { 12.5, QStringLiteral("12.5") }, { 85.0, QStringLiteral("85") },
        { 0.00004, QString() }, { 0.0, QString() }, { QVariant(QMetaType(QMetaType::Double)), QString() },
        { 1234567.123456, QStringLiteral("1234567.1235") }, { 0.1, QStringLiteral("0.1") } };
    // The value is printed on failure because the loop's expectations share one source line and
    // could not be told apart.
    for (const auto& [v, esperado] : casos)
        EXPECT_EQ(eSocial::decimalTX2(v), esperado) << v.toString().toStdString();
    QLocale::setDefault(QLocale::c());
}

// Guards the shipped templates against the database: a column renamed in one place only would show
// here and not first in a user's run. No engine and no file are needed, since building the lines
// already looks up each tag.
TEST_F(GeracaoXML, EveryShippedTemplateNamesOnlyColumnsOfItsTable)
{
    for (Evento e : { Evento::S2210, Evento::S2220, Evento::S2221, Evento::S2240 }) {
        // The four event types have tables and key columns of their own, so the key is made from
        // the type's number instead of a generator's name. Only the key, client and employee are
        // filled; `SELECT *` still returns the record with its other columns, which is what the
        // tags are looked up in.
        const int id = 990000 + int(e);
        zktest::insereLinha(db(), eSocial::tabelaEvento(e),
            { { eSocial::chaveEvento(e), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), s.empregado } });
        const QStringList modelo
            = eSocial::leTemplateTX2(eSocial::arquivoTemplateTX2(zktest::sourceDir() + QStringLiteral("/TX2"), e));
        EXPECT_NO_THROW(eSocial::montaTX2(db(), e, modelo, linha(e, id), 0)) << eSocial::nomeEvento(e).toStdString();
    }
}

TEST_F(GeracaoXML, GeneratedEventsAreStoredWithTheirFilesAndValidateAgainstTheirSchema)
{
    const int a = s2220ComExame();
    // The second event has no CPF for the responsible, so its XML must leave the CPF element out
    // and still satisfy the schema.
    const int b = s2220ComExame({ { QStringLiteral("RESPMONIT_CPFRESP"), QStringLiteral("") } });
    std::vector<int> progresso;
    auto p = parametros();
    // Progress is reported as a percentage after each event. With two events that means 1 of 2 as
    // 50 and 2 of 2 as 100.
    p.progresso = [&](int v) { progresso.push_back(v); };
    // Each pair is an event's key and its sequence number. The number is handed on to the
    // converter together with that event's TX2 text.
    const auto r = eSocial::GeracaoXMLS2220(db(), { { a, 1 }, { b, 2 } }, conversor(), p);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.gerados, 2);
    EXPECT_EQ(progresso, (std::vector<int> { 50, 100 }));
    for (int id : { a, b }) {
        EXPECT_EQ(coluna(Evento::S2220, id, "GERADO"), QStringLiteral("S"));
        EXPECT_EQ(coluna(Evento::S2220, id, "SITUACAO"), QStringLiteral("A ENVIAR"));
        const QString arquivo = coluna(Evento::S2220, id, "ARQUIVO_XML");
        // Both sides are made absolute before comparing, so a different spelling of the same
        // folder doesn't matter. The stored path must lead to the file, and the separate name
        // column must repeat its last part.
        EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(saida()).absoluteFilePath());
        EXPECT_EQ(QFileInfo(arquivo).fileName(), coluna(Evento::S2220, id, "NOME_ARQUIVO_XML_GERADO"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString noDisco = QString::fromUtf8(f.readAll());
        // The file and both XML columns must hold the same text. The file's side is trimmed
        // because `coluna` trims the column's.
        EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_GERADO"), noDisco.trimmed());
        EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_A_ASSINAR"), noDisco.trimmed());
        EXPECT_TRUE(noDisco.contains(QStringLiteral("<cpfTrab>52998224725</cpfTrab>")));
        confereEsquema(noDisco, "evtMonit.xsd");
    }
    EXPECT_TRUE(coluna(Evento::S2220, a, "ARQUIVO_XML_GERADO").contains(QStringLiteral("<respMonit>")));
    EXPECT_FALSE(coluna(Evento::S2220, b, "ARQUIVO_XML_GERADO").contains(QStringLiteral("<cpfResp>")));
    // One file per event and nothing else in the folder.
    EXPECT_EQ(arquivosSaida().size(), 2);
}

// The Id carries the employer's number as the event informs it: the root of
// the CNPJ for a client in an eSocial group, the whole CNPJ otherwise.
TEST_F(GeracaoXML, TheIdCarriesTheEmployersNumberAsTheEventInformsIt)
{
    // The Id begins with `ID`, then the registration type 1, then the number filled up with zeros
    // on the right to 14 characters. So `12ABC345` becomes `12ABC345000000`, while the full
    // `12ABC34501DE35` needs no filling.
    const struct {
        int grupo;
        const char* nrInsc;
        const char* id;
    } casos[] = {
        { 0, "12ABC34501DE35", "ID112ABC34501DE35" },
        { 1, "12ABC345", "ID112ABC345000000" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.grupo);
        // The group is changed before the event is made and generated, and the run's parameters
        // don't mention it. The result therefore shows that the run takes the group from the
        // client's record.
        exec(db(), QStringLiteral("UPDATE CLIENTE SET ID_GRUPO_ESOCIAL = :G WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("G"), k.grupo }, { QStringLiteral("C"), s.cliente } });
        const int id = s2220ComExame();
        const auto r = eSocial::GeracaoXMLS2220(db(), { { id, 1 } }, conversor(), parametros());
        ASSERT_TRUE(r.ok) << r.erro.toStdString();
        const QString xml = coluna(Evento::S2220, id, "ARQUIVO_XML_A_ASSINAR");
        EXPECT_TRUE(xml.contains(QStringLiteral("<nrInsc>%1</nrInsc>").arg(QLatin1String(k.nrInsc))))
            << xml.toStdString();
        // Only the start of the Id is compared, because what follows depends on the moment of
        // generation.
        EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"%1").arg(QLatin1String(k.id)))) << xml.toStdString();
        confereEsquema(xml, "evtMonit.xsd");
    }
}

// Takes an S-2240 event with a measured agent, its equipment, an absence-of-risk agent and a
// responsible all the way to XML. It covers what the line test can't: that the blocks also form a
// document the schema accepts.
TEST_F(GeracaoXML, AnS2240EventWithAgentsEquipmentAndResponsiblesValidates)
{
    const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
    // The row is written by hand, so it must carry each value the schema demands. Beyond the
    // columns an S-2220 has, that includes category, start of the condition, workplace and the
    // activity's description.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ID_EMPREGADO"), s.empregado },
            { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("RITA") },
            { QStringLiteral("CNPJ_CPF"), zktest::kCnpjAlfanumerico },
            { QStringLiteral("IDEEVENTO_TPAMB"), QStringLiteral("2") },
            { QStringLiteral("IDEEVENTO_PROCEMI"), QStringLiteral("1") },
            { QStringLiteral("IDEVINCULO_CPFTRAB"), zktest::kCpfValido },
            { QStringLiteral("IDEVINCULO_MATRICULA"), QStringLiteral("MAT-001") },
            { QStringLiteral("IDEVINCULO_CODCATEG"), QStringLiteral("101") },
            { QStringLiteral("INIEXPRISCO_DTINICONDICAO"), data(2026, 1, 5) },
            { QStringLiteral("INFOAMB_LOCALAMB"), 1 },
            { QStringLiteral("INFOAMB_DSCSETOR"), QStringLiteral("Usinagem") }, { QStringLiteral("INFOAMB_TPINSC"), 1 },
            { QStringLiteral("INFOAMB_NRINSC"), QStringLiteral("12345678000195") },
            { QStringLiteral("INFOATIV_DSCATIVDES"), QStringLiteral("Operação de torno") },
            { QStringLiteral("SELECAO"), 1 }, { QStringLiteral("VALIDADO"), QStringLiteral("S") } });
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CODIGO"), 1 },
            { QStringLiteral("AGNOC_CODAGNOC"), QStringLiteral("02.01.001") },
            { QStringLiteral("AGNOC_TPAVAL"), QStringLiteral("1") }, { QStringLiteral("AGNOC_INTCONC"), 85.5 },
            { QStringLiteral("AGNOC_UNMED"), QStringLiteral("4") },
            { QStringLiteral("AGNOC_TECMEDICAO"), QStringLiteral("Dosimetria") },
            { QStringLiteral("EPC_UTILIZA"), QStringLiteral("2") },
            { QStringLiteral("EPC_EFICAZ"), QStringLiteral("S") },
            { QStringLiteral("EPI_UTILIZA"), QStringLiteral("2") }, { QStringLiteral("EPI_EFIC"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_MEDPROTECAO"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_CONDFUNCTO"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_USOININT"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_PRZVALID"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_PERIODICTROCA"), QStringLiteral("S") },
            { QStringLiteral("EPICOMPL_HIGIENIZACAO"), QStringLiteral("S") } });
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CODIGO"), 1 }, { QStringLiteral("ID_EPI"), 1 },
            { QStringLiteral("EPI_DOCAVA"), QStringLiteral("12345") } });
    // The second agent has a code and nothing else. Its block in the TX2 is cut short, and the
    // schema check proves that the shorter form is enough for this code.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"),
        { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CODIGO"), 2 },
            { QStringLiteral("AGNOC_CODAGNOC"), QStringLiteral("09.01.001") } });
    // Council `1` needs no description, so RESPREG_DSCOC is left out here.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_RESP"),
        { { QStringLiteral("ID_CODIGO"), nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240_RESP")) },
            { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("RESPREG_CPFRESP"), QStringLiteral("98765432100") },
            { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("1") },
            { QStringLiteral("RESPREG_NROC"), QStringLiteral("4455") },
            { QStringLiteral("RESPREG_UFOC"), QStringLiteral("SP") } });
    const auto r = eSocial::GeracaoXMLS2240(db(), { { id, 1 } }, conversor(), parametros());
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(coluna(Evento::S2240, id, "SITUACAO"), QStringLiteral("A ENVIAR"));
    const QString xml = coluna(Evento::S2240, id, "ARQUIVO_XML_A_ASSINAR");
    EXPECT_TRUE(xml.contains(QStringLiteral("<docAval>12345</docAval>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<codAgNoc>09.01.001</codAgNoc>")));
    confereEsquema(xml, "evtExpRisco.xsd");
}

// The road the panel walks: the builder's row for an employee whose group
// has only the absence of risk, with the client's environmental-records
// responsible, generated through the shipped template.
TEST_F(GeracaoXML, AnS2240BuiltFromTheScopeWithTheAbsenceOfRiskValidates)
{
    // Completes the scenario's sector with its place and registration before the builder runs. The
    // event made below takes its data from the client's records, as no column of it is filled by
    // hand except the tick and the validation.
    exec(db(),
        QStringLiteral(
            "UPDATE CLIENTE_SETOR SET LOCALAMB = 1, TPINSC = 1, NRINSC = '12345678000195' WHERE CODIGO = :S"),
        { { QStringLiteral("S"), s.setor } });
    // Group, agent and responsible have to be in place before `Gera_Evento_S2240`, which builds
    // the row from what it finds. The group's year is the same 2026 as the context's base year.
    const int grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, 2026);
    zktest::makeAgenteGrupo(db(), grupo, QStringLiteral("09.01.001"));
    eSocial::incluiResponsavel(db(), s.cliente, s.coordenador, true);
    eSocial::ContextoS2240 ctx;
    ctx.anoBase = 2026;
    ctx.inicioObrigacoes = QDate(2021, 10, 13);
    eSocial::ResultadoS2240 r;
    ASSERT_TRUE(eSocial::Gera_Evento_S2240(db(), s.cliente, eSocial::kInicial, 0, 0, QDate(), ctx, r));
    // The query has no condition: it counts on the builder having made exactly one event for this
    // one employee in a database that had none.
    const int id = value(db(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240")).toInt();
    // Tick and validation are set directly, in place of the panel's own steps, so the run gets a
    // row in the state it would have there.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET SELECAO = 1, VALIDADO = 'S' WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), id } });
    const auto g = eSocial::GeracaoXMLS2240(db(), { { id, 1 } }, conversor(), parametros());
    ASSERT_TRUE(g.ok) << g.erro.toStdString();
    const QString xml = coluna(Evento::S2240, id, "ARQUIVO_XML_A_ASSINAR");
    EXPECT_TRUE(xml.contains(QStringLiteral("<codAgNoc>09.01.001</codAgNoc>")));
    confereEsquema(xml, "evtExpRisco.xsd");
}

TEST_F(GeracaoXML, S2210AndS2221EventsFromTheShippedTemplatesValidate)
{
    // The columns both event types share. The key is not among them: each row adds its own
    // ID_CODIGO, 71 and 72, which are the ids the runs are given below.
    const QVariantMap comum { { QStringLiteral("ID_CLIENTE"), s.cliente },
        { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("RITA") },
        { QStringLiteral("CNPJ_CPF"), zktest::kCnpjAlfanumerico },
        { QStringLiteral("IDEEVENTO_TPAMB"), QStringLiteral("2") },
        { QStringLiteral("IDEVINCULO_CPFTRAB"), zktest::kCpfValido },
        { QStringLiteral("IDEVINCULO_MATRICULA"), QStringLiteral("MAT-001") }, { QStringLiteral("SELECAO"), 1 },
        { QStringLiteral("VALIDADO"), QStringLiteral("S") } };
    QVariant dia = QDate(2026, 4, 2);
    // A complete accident record, since a missing mandatory value would already fail in the
    // engine. HOUVEAFAST is a number in the table, unlike the neighbouring flags with S or N, and
    // must be turned into `S` on its way to the XML.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2210"),
        junta(comum,
            { { QStringLiteral("ID_CODIGO"), 71 }, { QStringLiteral("DTACID"), dia },
                { QStringLiteral("TPACID"), QStringLiteral("1") }, { QStringLiteral("HRACID"), QStringLiteral("1030") },
                { QStringLiteral("HRSTRABANTESACID"), QStringLiteral("0230") },
                { QStringLiteral("TPCAT"), QStringLiteral("1") },
                { QStringLiteral("INDCATOBITO"), QStringLiteral("N") },
                { QStringLiteral("INDCOMUNPOLICIA"), QStringLiteral("N") },
                { QStringLiteral("CODSITGERADORA"), QStringLiteral("200004300") },
                { QStringLiteral("INICIATCAT"), QStringLiteral("1") },
                { QStringLiteral("OBSERVACAO"), QStringLiteral("Queda no pátio") },
                { QStringLiteral("ULTDIATRAB"), dia }, { QStringLiteral("HOUVEAFAST"), 1 },
                { QStringLiteral("TPLOCAL"), QStringLiteral("1") },
                { QStringLiteral("DSCLOCAL"), QStringLiteral("Pátio da fábrica") },
                { QStringLiteral("TPLOGRAD"), QStringLiteral("R") },
                { QStringLiteral("DSCLOGRAD"), QStringLiteral("Rua das Flores") },
                { QStringLiteral("NRLOGRAD"), QStringLiteral("100") },
                { QStringLiteral("BAIRRO"), QStringLiteral("Centro") },
                { QStringLiteral("CEP"), QStringLiteral("01001000") },
                { QStringLiteral("CODMUNIC"), QStringLiteral("3550308") },
                { QStringLiteral("UF"), QStringLiteral("SP") }, { QStringLiteral("TPINSC"), QStringLiteral("1") },
                { QStringLiteral("NRINSC"), QStringLiteral("12345678000195") },
                { QStringLiteral("CODPARTEATING"), QStringLiteral("753030000") },
                { QStringLiteral("LATERALIDADE"), QStringLiteral("1") },
                { QStringLiteral("CODAGNTCAUSADOR"), QStringLiteral("302010300") },
                { QStringLiteral("ATEST_DTATENDIM"), dia },
                { QStringLiteral("ATEST_HRATENDIM"), QStringLiteral("1100") },
                { QStringLiteral("ATEST_INDINTERNA"), QStringLiteral("N") }, { QStringLiteral("ATEST_DURTRAT"), 3 },
                { QStringLiteral("ATEST_INDAFAST"), QStringLiteral("S") },
                { QStringLiteral("ATEST_DSCLESAO"), QStringLiteral("706050000") },
                { QStringLiteral("ATEST_CODCID"), QStringLiteral("S934") },
                { QStringLiteral("EMITENTE_NMEMIT"), QStringLiteral("Dra. Ana Souza") },
                { QStringLiteral("EMITENTE_IDEOC"), QStringLiteral("1") },
                { QStringLiteral("EMITENTE_NROC"), QStringLiteral("12345") },
                { QStringLiteral("EMITENTE_UFOC"), QStringLiteral("SP") } }));
    // The laboratory's CNPJ is stored with its punctuation, so the schema check at the end also
    // covers a formatted number.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2221"),
        junta(comum,
            { { QStringLiteral("ID_CODIGO"), 72 }, { QStringLiteral("TOXICOLOGICO_DTEXAME"), QDate(2026, 2, 1) },
                { QStringLiteral("TOXICOLOGICO_CNPJLAB"), QStringLiteral("12.ABC.345/0001-35") },
                { QStringLiteral("TOXICOLOGICO_CODSEQEXAME"), QStringLiteral("AB123456789") },
                { QStringLiteral("TOXICOLOGICO_NMMED"), QStringLiteral("Dr. Paulo Reis") },
                { QStringLiteral("TOXICOLOGICO_NRCRM"), QStringLiteral("9988") },
                { QStringLiteral("TOXICOLOGICO_UFCRM"), QStringLiteral("RJ") } }));
    const auto a = eSocial::GeracaoXMLS2210(db(), { { 71, 1 } }, conversor(), parametros());
    ASSERT_TRUE(a.ok) << a.erro.toStdString();
    const auto b = eSocial::GeracaoXMLS2221(db(), { { 72, 1 } }, conversor(), parametros());
    ASSERT_TRUE(b.ok) << b.erro.toStdString();
    const QString cat = coluna(Evento::S2210, 71, "ARQUIVO_XML_A_ASSINAR");
    EXPECT_TRUE(cat.contains(QStringLiteral("<houveAfast>S</houveAfast>")));
    // No column of the row above sets the rectification flag; the event still has to say 1, that
    // is, an original.
    EXPECT_TRUE(cat.contains(QStringLiteral("<indRetif>1</indRetif>")));
    confereEsquema(cat, "evtCAT.xsd");
    confereEsquema(coluna(Evento::S2221, 72, "ARQUIVO_XML_A_ASSINAR"), "evtToxic.xsd");
    // Without an ERP prefix the file name starts with `ZK_` and the event's code. The rest of the
    // name is checked in the test on file names.
    EXPECT_TRUE(coluna(Evento::S2210, 71, "NOME_ARQUIVO_XML_GERADO").startsWith(QStringLiteral("ZK_S2210__DT_")));
    EXPECT_EQ(coluna(Evento::S2221, 72, "SITUACAO"), QStringLiteral("A ENVIAR"));
}

// Three events, of which the second fails in the engine. The run must keep the first, leave the
// second as it was and not begin the third, so its work is saved event by event and not all at
// once.
TEST_F(GeracaoXML, AFailedConversionLeavesTheEventAsItWasAndStopsTheRun)
{
    // Values of an earlier generation, signature included. With blanks in their place, a run that
    // cleared a row before converting it would go unnoticed.
    const QVariantMap anterior { { QStringLiteral("GERADO"), QStringLiteral("S") },
        { QStringLiteral("SITUACAO"), QStringLiteral("XML A ENVIAR") },
        { QStringLiteral("ASSINADO"), QStringLiteral("S") },
        { QStringLiteral("ARQUIVO_XML"), QStringLiteral("/antigo.xml") },
        { QStringLiteral("ARQUIVO_XML_A_ASSINAR"), QStringLiteral("<antigo/>") },
        { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("<antigo-assinado/>") } };
    const int bom = s2220ComExame();
    // An employee CPF the schema refuses: the engine raises.
    const int ruim
        = s2220ComExame(junta(anterior, { { QStringLiteral("IDEVINCULO_CPFTRAB"), QStringLiteral("123") } }));
    // A sound event behind the failing one. It would convert without trouble, so its old values
    // can only survive if the run stops at the failure.
    const int depois = s2220ComExame(anterior);
    const auto r
        = eSocial::GeracaoXMLS2220(db(), { { bom, 1 }, { ruim, 2 }, { depois, 3 } }, conversor(), parametros());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(r.gerados, 1);
    EXPECT_EQ(coluna(Evento::S2220, bom, "SITUACAO"), QStringLiteral("A ENVIAR"));
    for (int id : { ruim, depois }) {
        // Goes through the saved columns themselves, so a column added to `anterior` is checked
        // without touching this loop. ARQUIVO_XML_GERADO was not set before and must therefore
        // still be NULL.
        for (auto it = anterior.cbegin(); it != anterior.cend(); ++it)
            EXPECT_EQ(coluna(Evento::S2220, id, it.key().toLatin1().constData()), it.value().toString())
                << it.key().toStdString();
        EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_GERADO"), QStringLiteral("<null>"));
    }
    // The one file belongs to the first event. The failed event must not leave a file that no row
    // refers to.
    EXPECT_EQ(arquivosSaida().size(), 1);
}

TEST_F(GeracaoXML, AnotherDesksChangeDuringTheConversionIsNeverOverwritten)
{
    const int id = s2220ComExame();
    // A second connection to the same database stands for another desk; what it commits comes from
    // outside the run's own transaction.
    zk::data::Connection outra(QStringLiteral("outraMesa"));
    zk::data::ConnectionParams cp;
    cp.database = dbPath();
    outra.open(cp);
    const auto r = eSocial::GeracaoXMLS2220(
        db(), { { id, 1 } },
        [&](const QString& tx2, int sequencia) {
            // The converter is called after the run has read the row and before it writes the
            // result, which makes it the one place to slip in a change. It has to be committed
            // here, so that the run meets it when it comes to store the XML.
            zk::data::Transaction t(outra);
            exec(outra,
                QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SITUACAO = 'DADOS INVÁLIDOS', VALIDADO = 'N' "
                               "WHERE ID_EVENTO = :I"),
                { { QStringLiteral("I"), id } });
            t.commit();
            // The conversion itself succeeds. The failure expected below can thus only come from
            // the row having changed, not from the engine.
            return motor.gerarXmlPorTx2(tx2, sequencia);
        },
        parametros());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.gerados, 0);
    // The other desk's state must stand: storing A ENVIAR over it would send an event that was
    // just marked invalid.
    EXPECT_EQ(coluna(Evento::S2220, id, "SITUACAO"), QStringLiteral("DADOS INVÁLIDOS"));
    EXPECT_EQ(coluna(Evento::S2220, id, "GERADO"), QStringLiteral("N"));

    // The same through this desk's own connection (a step of the program
    // that ran meanwhile): the row is not written over either.
    const int outro = s2220ComExame();
    const auto r2 = eSocial::GeracaoXMLS2220(
        db(), { { outro, 1 } },
        [&](const QString& tx2, int sequencia) {
            // Only ASSINADO changes this time; state and validation remain as the run read them.
            // It shows that the comparison covers more than SITUACAO, and that a change on the
            // run's own connection counts as well.
            exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ASSINADO = 'S' WHERE ID_EVENTO = :I"),
                { { QStringLiteral("I"), outro } });
            return motor.gerarXmlPorTx2(tx2, sequencia);
        },
        parametros());
    EXPECT_FALSE(r2.ok);
    // The user gets the program's general text for conflicting changes, compared through its
    // function so that a new wording needs no change here.
    EXPECT_EQ(r2.erro, zk::ConflictError::texto());
    EXPECT_EQ(coluna(Evento::S2220, outro, "GERADO"), QStringLiteral("N"));
}

TEST_F(GeracaoXML, ARegeneratedEventLosesTheSignatureOfItsEarlierXml)
{
    // An event that was generated and signed but not accepted, since it has no receipt. Such an
    // event may be generated again, unlike those in the test on accepted events.
    const int id = s2220ComExame(
        { { QStringLiteral("GERADO"), QStringLiteral("S") }, { QStringLiteral("ASSINADO"), QStringLiteral("S") },
            { QStringLiteral("SITUACAO"), QStringLiteral("XML A ENVIAR") },
            { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("<assinado-antes/>") } });
    const auto r = eSocial::GeracaoXMLS2220(db(), { { id, 1 } }, conversor(), parametros());
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    // A signature covers the exact content it was made for. With new XML in place, the flag goes
    // back to N and the old signed text is removed, so it can't be sent in place of the new one.
    EXPECT_EQ(coluna(Evento::S2220, id, "ASSINADO"), QStringLiteral("N"));
    EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_ASSINADO"), QStringLiteral("<null>"));
    EXPECT_EQ(coluna(Evento::S2220, id, "SITUACAO"), QStringLiteral("A ENVIAR"));
}

TEST_F(GeracaoXML, ATagNamingNoColumnFailsTheRunWithNothingWritten)
{
    // The wrong tag stands between valid lines, and the lines end in CR LF as in a file written on
    // Windows.
    const QString modelos = escreveModelo(Evento::S2220,
        QStringLiteral("indRetif_4=[IDEEVENTO_INDRETIF]\r\nnrRecibo_5=[NAO_EXISTE]\r\nINCLUIREXAME_60\r\n"));
    const int a = s2220ComExame();
    const int b = s2220ComExame();
    // Counts conversions. It must stay 0: the unknown tag stops the run before the engine is asked
    // for even the first event.
    int chamadas = 0;
    const auto r = eSocial::GeracaoXMLS2220(
        db(), { { a, 1 }, { b, 2 } },
        [&](const QString& tx2, int sequencia) {
            ++chamadas;
            return motor.gerarXmlPorTx2(tx2, sequencia);
        },
        parametros(modelos));
    EXPECT_FALSE(r.ok);
    // The message names the tag with its brackets, which lets whoever maintains the template find
    // the line.
    EXPECT_TRUE(r.erro.contains(QStringLiteral("[NAO_EXISTE]"))) << r.erro.toStdString();
    EXPECT_EQ(chamadas, 0);
    for (int id : { a, b }) {
        EXPECT_EQ(coluna(Evento::S2220, id, "GERADO"), QStringLiteral("N"));
        EXPECT_EQ(coluna(Evento::S2220, id, "SITUACAO"), QStringLiteral("XML A GERAR"));
    }
    EXPECT_TRUE(arquivosSaida().isEmpty());
    // A missing template fails the same way.
    EXPECT_FALSE(
        eSocial::GeracaoXMLS2220(db(), { { a, 1 } }, conversor(), parametros(pasta.filePath(QStringLiteral("nada"))))
            .ok);
}

TEST_F(GeracaoXML, AFinishedRowIsSkippedAndTheRunStillSucceeds)
{
    const int id = s2220ComExame({ { QStringLiteral("SITUACAO"), QStringLiteral("FINALIZADO") } });
    // Key 999999 matches no row. A finished event and a missing one are both counted as skipped,
    // and neither turns the run into a failure, even with nothing generated.
    const auto r = eSocial::GeracaoXMLS2220(db(), { { id, 1 }, { 999999, 2 } }, conversor(), parametros());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.pulados, 2);
    EXPECT_EQ(coluna(Evento::S2220, id, "GERADO"), QStringLiteral("N"));
    EXPECT_TRUE(arquivosSaida().isEmpty());
}

// "Processar Tudo" over "Todos" ticks accepted events too: their signed XML,
// Id and state stay as the government accepted them.
TEST_F(GeracaoXML, AnAcceptedEventIsNeverGeneratedAgain)
{
    // What an event sent to the government looks like in its row. Whether it is accepted is left
    // open here; the two rows below add that in different ways.
    const QVariantMap aceito { { QStringLiteral("GERADO"), QStringLiteral("S") },
        { QStringLiteral("ASSINADO"), QStringLiteral("S") }, { QStringLiteral("ENVIADO"), QStringLiteral("S") },
        { QStringLiteral("SITUACAO"), QStringLiteral("XML ENVIADO") },
        { QStringLiteral("ARQUIVO_XML_A_ASSINAR"), QStringLiteral("<evento-aceito/>") },
        { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("<evento-aceito-assinado/>") },
        { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("ID1123456780000002026031010000000001") } };
    // One event has status and receipt, the next only the receipt. Both must be skipped, so a
    // receipt without a status is already enough to protect the row.
    const int autorizado = s2220ComExame(junta(aceito,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678") } }));
    // A receipt typed in by hand, the status not yet queried.
    const int soRecibo = s2220ComExame(
        junta(aceito, { { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000087654321") } }));
    // An open event at the end of the list shows that a skip doesn't end the run: it is still
    // generated, which gives one generated and two skipped.
    const int aberto = s2220ComExame();
    const auto r = eSocial::GeracaoXMLS2220(
        db(), { { autorizado, 1 }, { soRecibo, 2 }, { aberto, 3 } }, conversor(), parametros());
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.gerados, 1);
    EXPECT_EQ(r.pulados, 2);
    // The signed text matters most here. The regeneration that clears it for an event without
    // receipt must leave it alone for these two.
    for (int id : { autorizado, soRecibo }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_ASSINADO"), QStringLiteral("<evento-aceito-assinado/>"));
        EXPECT_EQ(coluna(Evento::S2220, id, "ARQUIVO_XML_A_ASSINAR"), QStringLiteral("<evento-aceito/>"));
        EXPECT_EQ(coluna(Evento::S2220, id, "ASSINADO"), QStringLiteral("S"));
        EXPECT_EQ(coluna(Evento::S2220, id, "SITUACAO"), QStringLiteral("XML ENVIADO"));
    }
    EXPECT_EQ(coluna(Evento::S2220, aberto, "SITUACAO"), QStringLiteral("A ENVIAR"));
    EXPECT_EQ(arquivosSaida().size(), 1);
}

TEST_F(GeracaoXML, FileNamesKeepTheirFormsAndStayInTheFolder)
{
    // Each case gives the parts of a name in order: prefix, date, CPF, employee's name, sequence,
    // event key and suffix, followed by the name expected from them.
    struct Caso {
        const char* nome;
        eSocial::NomeXML n;
        QString esperado;
    };
    const QDate d(2026, 12, 27);
    // Without a prefix the name has the sequence as VOL7 and the event as EV41; with one, the
    // sequence is left out and only the event key remains. Accents go, blanks become underscores
    // and the long name loses SANTOS. In the last case `../x/` shrinks to `x` and `..\A/B:C*` to
    // `ABC`, so no part can lead out of the folder.
    const QList<Caso> casos {
        { "sem prefixo",
            { QString(), d, zktest::kCpfValido, QStringLiteral("MARIA JOSÉ DA SILVA SANTOS"), 7, 41,
                QStringLiteral("K9Z00042") },
            QStringLiteral("ZK_S2220__DT_27_12_2026_EMP_52998224725_MARIA_JOSE_DA_SILVA__VOL7_EV41_K9Z00042") },
        { "prefixo ERP",
            { QStringLiteral("01010001"), d, zktest::kCpfValido, QStringLiteral("ANA"), 3, 5,
                QStringLiteral("AAA00001") },
            QStringLiteral("01010001_s-2220_DT_27_12_2026_EMP_52998224725_ANA_EV5_AAA00001") },
        { "textos hostis",
            { QStringLiteral("../x/"), d, QStringLiteral("../../etc"), QStringLiteral("..\\A/B:C*"), 1, 9,
                QStringLiteral("S") },
            QStringLiteral("x_s-2220_DT_27_12_2026_EMP_etc_ABC_EV9_S") },
    };
    for (const Caso& k : casos) {
        const QString nome = eSocial::nomeBaseXML(Evento::S2220, k.n);
        EXPECT_EQ(nome, k.esperado) << k.nome;
        EXPECT_FALSE(nome.contains(QStringLiteral(".."))) << k.nome;
        EXPECT_FALSE(nome.contains(u'/') || nome.contains(u'\\')) << k.nome;
    }
    // The same parts with another event type change only the code in the name's start as far as
    // this check looks.
    EXPECT_TRUE(eSocial::nomeBaseXML(Evento::S2240, casos[0].n).startsWith(QStringLiteral("ZK_S2240__DT_")));

    // Two events of one employee in one run, with the ERP prefix, keep two files.
    const int a = s2220ComExame();
    const int b = s2220ComExame();
    auto p = parametros();
    // Prefix, date, employee and suffix are equal for both events, and this form of the name has
    // no sequence. The event key alone keeps the second file from replacing the first.
    p.prefixoERP = QStringLiteral("01010001");
    ASSERT_TRUE(eSocial::GeracaoXMLS2220(db(), { { a, 1 }, { b, 2 } }, conversor(), p).ok);
    EXPECT_NE(coluna(Evento::S2220, a, "ARQUIVO_XML"), coluna(Evento::S2220, b, "ARQUIVO_XML"));
    EXPECT_EQ(arquivosSaida().size(), 2);
}

TEST_F(GeracaoXML, TheTicksAreCheckedBeforeARun)
{
    // Builds rows as a grid would hold them, with just the two columns the check reads. A null
    // pointer leaves VALIDADO as SQL NULL, a case that differs from the letter N.
    auto lista = [&](QList<QPair<int, const char*>> linhas) {
        std::vector<QSqlRecord> l;
        for (const auto& [sel, val] : linhas) {
            QSqlRecord r;
            r.append(QSqlField(QStringLiteral("SELECAO"), QMetaType(QMetaType::Int)));
            r.append(QSqlField(QStringLiteral("VALIDADO"), QMetaType(QMetaType::QString)));
            r.setValue(0, sel);
            if (val)
                r.setValue(1, QString::fromLatin1(val));
            l.push_back(r);
        }
        return l;
    };
    // The texts are compared in full. S-2210 has its own wording for an empty selection, without
    // the article before `geração`, hence the separate literal further down.
    const QString nenhum = QStringLiteral("Favor selecionar pelo menos um evento para a geração do XML.");
    const QString naoValidados = QStringLiteral(
        "Alguns eventos marcados para gerar o XML não foram validados.\nFavor selecionar somente os validados.");
    // A validated but unticked row doesn't count as a selection.
    EXPECT_EQ(eSocial::checaSelecaoGeracao(Evento::S2220, lista({ { 0, "S" } })), nenhum);
    EXPECT_EQ(eSocial::checaSelecaoGeracao(Evento::S2210, lista({})),
        QStringLiteral("Favor selecionar pelo menos um evento para geração do XML."));
    EXPECT_EQ(eSocial::checaSelecaoGeracao(Evento::S2240, lista({ { 1, "S" }, { 1, "N" } })), naoValidados);
    // A NULL in VALIDADO is treated like N, and one such ticked row among validated ones is enough
    // to refuse the run.
    EXPECT_EQ(eSocial::checaSelecaoGeracao(Evento::S2220, lista({ { 1, "S" }, { 1, nullptr } })), naoValidados);
    // The unvalidated row isn't ticked and so doesn't matter. An empty string means that the run
    // may start.
    EXPECT_EQ(eSocial::checaSelecaoGeracao(Evento::S2221, lista({ { 1, "S" }, { 0, "N" } })), QString());
}

} // namespace

namespace {

// A desk's "Gerar XML" of the S-2220 events `args[3...]` of client `args[0]`
// into folder `args[1]`, its engine's clock stopped at `args[2]` (ISO): two
// desks at one second, as two machines of a clinic can be. Prints "ok" or the
// run's error.
ZK_DESK(geraXmlS2220)
{
    // Opens its own connection from the parameters of the desk and builds its own engine. The
    // desks therefore share nothing but the database, which has to be what keeps their Ids apart.
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    const QDateTime quando = QDateTime::fromString(args.value(2), Qt::ISODate);
    // The instant is copied into the lambda, so the clock gives the same second however long the
    // run takes. Each event of both desks is then built with equal time digits.
    motor.relogio = [quando] { return quando; };
    std::vector<eSocial::EventoMarcado> marcados;
    // Sequence numbers start at 1 on each desk: `args[3]` gets 3 - 2 = 1. Both desks thus use the
    // same numbers, so the sequence alone can't tell their events apart.
    for (int i = 3; i < args.size(); ++i)
        marcados.push_back({ args[i].toInt(), i - 2 });
    eSocial::ParametrosGeracao p;
    p.idCliente = args.value(0).toInt();
    p.pastaTemplates = zktest::sourceDir() + QStringLiteral("/TX2");
    p.pastaSaida = args.value(1);
    const auto r = eSocial::GeracaoXMLS2220(
        c, marcados, [&motor](const QString& tx2, int sequencia) { return motor.gerarXmlPorTx2(tx2, sequencia); }, p);
    // The outcome travels as a line of output and the exit code stays 0 even for a failed run. The
    // test compares that line and can show the run's error in full.
    zktest::deskOutput(r.ok ? QStringLiteral("ok") : r.erro);
    return 0;
}

// Uses a database on a server, because the desks connect to it at the same time by the parameters
// this fixture hands out.
class GeracaoXMLDesks : public zktest::ServerDbTest { };

} // namespace

// Two desks generate four events each for the same employer at the same frozen second. Employer
// number and time are then equal in all eight Ids, so only the digits behind them can differ.
TEST_F(GeracaoXMLDesks, TwoDesksBuildingEventsOfOneEmployerInOneSecondNeverRepeatAnId)
{
    const zktest::CenarioESocial s = zktest::cenarioESocial(db());
    constexpr int kPorMesa = 4;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // One text for both desks. Formatting it once makes sure that they stop their clocks at the
    // same second.
    const QString quando = QDateTime(QDate(2026, 12, 27), QTime(10, 20, 30)).toString(Qt::ISODate);
    std::vector<int> todos;
    std::vector<std::unique_ptr<zktest::Desk>> mesas;
    for (int m = 0; m < 2; ++m) {
        // The order must match what the desk reads: client, output folder, instant, then the event
        // keys from position 3 on.
        QStringList args { QString::number(s.cliente), pasta.filePath(QStringLiteral("mesa%1").arg(m)), quando };
        for (int i = 0; i < kPorMesa; ++i) {
            const int id = s2220ComExameEm(db(), s);
            todos.push_back(id);
            args << QString::number(id);
        }
        // Each desk has a folder of its own, as two machines would, so their files can't get in
        // each other's way and the Id is the only thing tested.
        QDir().mkpath(args[1]);
        // The desk is started and the loop goes on without waiting for it, which lets the second
        // one run at the same time. Waiting happens in a loop of its own below.
        mesas.push_back(std::make_unique<zktest::Desk>(QStringLiteral("geraXmlS2220"), params(), args));
        ASSERT_TRUE(mesas.back()->started());
    }
    for (auto& d : mesas) {
        ASSERT_TRUE(d->finish()) << d->errors().toStdString();
        EXPECT_EQ(d->lines(), QStringList { QStringLiteral("ok") }) << d->errors().toStdString();
    }
    // `ID` and 34 characters. Letters are allowed as well as digits because the employer's CNPJ
    // contains some.
    static const QRegularExpression idDoEvento(QStringLiteral("Id=\"(ID[0-9A-Z]{34})\""));
    QSet<QString> ids;
    for (int id : todos) {
        const QString xml = zk::data::Sql::value(db(),
            QStringLiteral("SELECT ARQUIVO_XML_A_ASSINAR FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
            { { QStringLiteral("I"),
                id } }).toString();
        const auto m = idDoEvento.match(xml);
        ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
        // The expected start has 31 characters: `ID`, type 1, the 14 of the CNPJ and the 14 of the
        // time 2026-12-27 10:20:30. That leaves 5 of the 36 to separate the events, and it proves
        // that the frozen clock was really used.
        EXPECT_TRUE(m.captured(1).startsWith(QStringLiteral("ID112ABC34501DE3520261227102030")))
            << m.captured(1).toStdString();
        ids.insert(m.captured(1));
    }
    // A set keeps equal Ids once, so eight events with one repetition would give 7 here.
    EXPECT_EQ(ids.size(), int(todos.size())) << "an Id was given to two events";
}
