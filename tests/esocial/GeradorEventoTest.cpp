// Event XML from TX2 text: the four events against their schemas, the TX2
// errors and schema violations named by line and key, empty values, the Id,
// decimals under a Portuguese locale and the shipped templates.

#include "Amostras.h"

#include "esocial/engine/Erros.h"
#include "esocial/engine/GeradorEvento.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/Vocabulario.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>

using namespace zk::esocial;
using namespace zktest::esocial;

namespace {

// Runs the generator with the default layout and a fixed clock, so the date and time in the Id are
// known beforehand. No sequence is passed, so two calls with the same text can differ in the last
// five digits of the Id. A comparison of whole outputs has to call geraEvento with a sequence of
// its own.
EventoGerado gera(const QString& tx2, const QDateTime& quando = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)))
{
    // The clock is a callback that returns the captured time; the generator takes the moment of
    // the event from it, not from the machine.
    return geraEvento(tx2, leiaute(versaoManualPadrao()), pastaEsquemas(), [quando] { return quando; });
}

// For tests that search the text. An ErroESocial from the generator passes through and fails the
// calling test.
QString xml(const QString& tx2)
{
    return QString::fromUtf8(gera(tx2).xml);
}

// Hands the caught error back by value, so that the caller can check its line, key and message.
// The ASSERT macros return from a void function and can't be used in one that returns a value, so
// a text that unexpectedly works is recorded with ADD_FAILURE. An empty error then comes back, and
// the caller's remaining cases still run.
ErroESocial erroDe(const QString& tx2)
{
    try {
        gera(tx2);
    } catch (const ErroESocial& e) {
        return e;
    }
    ADD_FAILURE() << "no error for:\n" << tx2.toStdString();
    return ErroESocial(QString());
}

} // namespace

// Schema validation is part of the generation and reports a violation by throwing, so an event
// that comes back without an exception has passed its schema.
TEST(GeradorEvento, EachEventFromASmallTx2ValidatesAgainstItsSchema)
{
    const struct {
        QString tx2;
        const char* elemento;
    } casos[] = {
        { tx2S2220(), "evtMonit" },
        { tx2S2221(), "evtToxic" },
        { tx2S2240(), "evtExpRisco" },
        { tx2S2210(), "evtCAT" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elemento);
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in an inner block,
        // where a variable declared there would be lost to the checks below.
        EventoGerado e;
        ASSERT_NO_THROW(e = gera(c.tx2));
        const QString x = QString::fromUtf8(e.xml);
        EXPECT_TRUE(x.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
        // The element name fills both %1 places, the end of the namespace and the root's child;
        // the Id comes from the same result, so the field and the XML attribute have to agree.
        EXPECT_TRUE(x.contains(
            QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/%1/v_S_01_03_00\"><%1 Id=\"%2\">")
                .arg(QLatin1String(c.elemento), e.id)))
            << x.toStdString();
        EXPECT_EQ(e.tpAmb, QStringLiteral("2"));
    }
    // Values are written as given, in schema order, with the masks removed.
    const QString s2220 = xml(tx2S2220());
    EXPECT_TRUE(s2220.contains(
        QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>MAT-001</matricula></ideVinculo>")));
    EXPECT_TRUE(s2220.contains(QStringLiteral("<resAso>1</resAso><exame><dtExm>2026-03-10</dtExm>")));
    EXPECT_TRUE(s2220.contains(QStringLiteral("</exame><medico><nmMed>Dra. Ana Souza</nmMed>")));
}

// Two event-level lines are moved, each taken out first because a key given twice in a block is an
// error. The expected text then has tpExameOcup before aso, although the TX2 now gives it last.
TEST(GeradorEvento, KeysInAnyOrderComeOutInSchemaOrder)
{
    // The medical-officer lines before the examination date, the responsible
    // before the doctor: the schema's sequence decides.
    QString t = troca(tx2S2220(), QStringLiteral("dtAso_19"), {});
    // Goes in right before the block's opening marker, so it still belongs to the event; one line
    // further down it would be refused as a key outside its block.
    t = insere(t, QStringLiteral("INCLUIREXAME_60"), QStringLiteral("dtAso_19=2026-03-10"));
    t = troca(t, QStringLiteral("tpExameOcup_17"), {});
    // The last place that is still inside the event, after the exam blocks have been closed.
    t = insere(t, QStringLiteral("SALVARS2220"), QStringLiteral("tpExameOcup_17=0"));
    const QString x = xml(t);
    EXPECT_TRUE(x.contains(QStringLiteral("<exMedOcup><tpExameOcup>0</tpExameOcup><aso><dtAso>2026-03-10</dtAso>")))
        << x.toStdString();
}

TEST(GeradorEvento, SchemaViolationsNameTheSchemasMessageAndTheTx2Key)
{
    // Each row breaks one sample in one way and gives the key that has to be blamed. That key
    // isn't always the one that was changed: without nmMed_30 the validator stops at the next
    // element, so nrCRM_33 is named. An empty codAgNoc_94 has the same effect as a missing one,
    // since empty values write no element, and the error falls on tpAval_96.
    const struct {
        const char* nome;
        QString tx2;
        const char* chave;
        const char* trecho; // of libxml2's message
    } casos[] = {
        { "length", troca(tx2S2220(), QStringLiteral("nmMed_30"), QStringLiteral("nmMed_30=") + QString(71, u'A')),
            "nmMed_30", "maxLength" },
        { "pattern", troca(tx2S2220(), QStringLiteral("cpfTrab_13"), QStringLiteral("cpfTrab_13=1234")), "cpfTrab_13",
            "pattern" },
        { "enumeration", troca(tx2S2220(), QStringLiteral("tpExameOcup_17"), QStringLiteral("tpExameOcup_17=7")),
            "tpExameOcup_17", "enumeration" },
        { "missing element", troca(tx2S2220(), QStringLiteral("nmMed_30"), {}), "nrCRM_33", "nmMed" },
        // The missing first element of a block is reported on the one that
        // came in its place.
        { "missing block element", troca(tx2S2240(), QStringLiteral("codAgNoc_94"), QStringLiteral("codAgNoc_94=")),
            "tpAval_96", "Expected is ( {http://www.esocial.gov.br/schema/evt/evtExpRisco/v_S_01_03_00}codAgNoc )" },
        // A group missing its last elements is named by the key that opened it.
        { "missing element at the end of a group",
            troca(troca(troca(tx2S2221(), QStringLiteral("nmMed_19"), {}), QStringLiteral("nrCRM_20"), {}),
                QStringLiteral("ufCRM_21"), {}),
            "dtExame_16",
            "Missing child element(s). Expected is ( {http://www.esocial.gov.br/schema/evt/evtToxic/v_S_01_03_00}nmMed "
            ")" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The key is checked both as a field of the error and inside the message, because the two
        // could drift apart.
        const ErroESocial e = erroDe(c.tx2);
        EXPECT_EQ(e.chave, QLatin1String(c.chave)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String(c.chave))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String(c.trecho))) << e.message().toStdString();
        const QString chave = QLatin1String(c.chave);
        // The line is counted in the altered text of the row, not in the sample, so that it stays
        // right when an alteration moves lines. The equals sign is added to look for the key as it
        // stands at the start of a field line.
        const int linha
            = chave.startsWith(QStringLiteral("INCLUIR")) ? linhaDe(c.tx2, chave) : linhaDe(c.tx2, chave + u'=');
        EXPECT_EQ(e.linha, linha);
        EXPECT_TRUE(e.message().contains(QStringLiteral("linha %1").arg(linha))) << e.message().toStdString();
    }
}

TEST(GeradorEvento, Tx2ErrorsNameTheLine)
{
    const QString s = tx2S2220();
    const struct {
        const char* nome;
        QString tx2;
        int linha;
        const char* trecho;
    } casos[] = {
        { "unknown key", insere(s, QStringLiteral("nmMed_30"), QStringLiteral("nmMedico_30=X")),
            linhaDe(s, QStringLiteral("nmMed_30")), "chave desconhecida" },
        { "key outside its block", insere(s, QStringLiteral("nmMed_30"), QStringLiteral("dtExm_21=2026-01-01")),
            linhaDe(s, QStringLiteral("nmMed_30")), "fora do seu bloco (INCLUIREXAME_60)" },
        { "event key inside a block", insere(s, QStringLiteral("dtExm_21"), QStringLiteral("nmMed_30=X")),
            linhaDe(s, QStringLiteral("dtExm_21")), "fora do seu bloco (o próprio evento)" },
        { "block left open at the end of the event",
            QString(s).replace(QStringLiteral("SALVAREXAME_60\r\nSALVARS2220"), QStringLiteral("SALVARS2220")),
            linhaDe(s, QStringLiteral("SALVARS2220")) - 1, "SALVARS2220 não fecha o bloco aberto, INCLUIREXAME_60" },
        { "block opened inside itself",
            QString(s).replace(QStringLiteral("SALVAREXAME_60\r\nINCLUIREXAME_60"), QStringLiteral("INCLUIREXAME_60")),
            linhaDe(s, QStringLiteral("SALVAREXAME_60")),
            "o bloco EXAME_60 não pode ser aberto dentro de INCLUIREXAME_60" },
        { "block never closed", QString(s).replace(QStringLiteral("SALVARS2220"), QString()), 1,
            "INCLUIRS2220 não foi fechado" },
        { "block of another event", insere(s, QStringLiteral("SALVARS2220"), QStringLiteral("INCLUIRAGNOC_150")),
            linhaDe(s, QStringLiteral("SALVARS2220")), "bloco desconhecido" },
        { "other marker", QString(s).replace(QStringLiteral("INCLUIRS2220"), QStringLiteral("INCLUIRS1000")), 1,
            "INCLUIRS2220" },
        { "text after the end", s + QStringLiteral("tpAmb_6=2"), linhaDe(s, QStringLiteral("SALVARS2220")) + 1,
            "depois de SALVARS2220" },
        { "repeated key", insere(s, QStringLiteral("nmMed_30"), QStringLiteral("tpAmb_6=1")),
            linhaDe(s, QStringLiteral("nmMed_30")), "se repete" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ErroESocial e = erroDe(c.tx2);
        if (c.linha > 0) {
            EXPECT_EQ(e.linha, c.linha) << e.message().toStdString();
        }
        // Built from the error's own line, so the number in the text and the one in the field must
        // match.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Linha %1 do TX2: ").arg(e.linha)))
            << e.message().toStdString();
        // Decoded as UTF-8 because some of the expected pieces have accented letters, which
        // Latin-1 would turn into other characters.
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho))) << e.message().toStdString();
    }
}

TEST(GeradorEvento, EmptyValuesAndOlderLayoutKeysLeaveTheirElementsOut)
{
    // Covers two kinds of empty value: nothing after the sign here, and only spaces for resAso_20
    // below. Both must leave the element out.
    QString t = troca(tx2S2220(), QStringLiteral("matricula_14"), QStringLiteral("matricula_14="));
    t = troca(t, QStringLiteral("resAso_20"), QStringLiteral("resAso_20=   "));
    // With all four of its fields empty, the respMonit group has to disappear as a whole, not stay
    // behind as an empty element.
    for (const char* k : { "cpfResp_36", "nmResp_37", "nrCRM_38", "ufCRM_39" })
        t = troca(t, QLatin1String(k), QLatin1String(k) + QStringLiteral("="));
    // This key and the next are accepted without an "unknown key" error, yet write nothing to the
    // XML.
    t = insere(t, QStringLiteral("nrCRM_33"), QStringLiteral("ideOC_31=1"));
    t = insere(t, QStringLiteral("nrCRM_33"), QStringLiteral("dscOC_32=CRM"));
    const QString x = xml(t);
    // The names without a closing bracket match any form of the opening tag. obsProc and ordExame
    // are ruled out in their empty form alone, as an exam that has a value for them may still
    // carry the element.
    for (const char* ausente :
        { "<matricula", "<resAso", "<respMonit", "<ideOC", "<dscOC", "<obsProc></obsProc>", "<ordExame></ordExame>" })
        EXPECT_FALSE(x.contains(QLatin1String(ausente))) << ausente;
    // The second exam had an empty observation and order: only those go.
    EXPECT_TRUE(x.contains(QStringLiteral(
        "<exame><dtExm>2026-03-09</dtExm><procRealizado>0281</procRealizado><indResult>1</indResult></exame>")));
}

TEST(GeradorEvento, EventsOfTheSameSecondGetDifferentIds)
{
    // One fixed moment for the three events, so the time part of the Ids is equal and the last
    // five digits have to make the difference.
    const QDateTime t(QDate(2026, 6, 1), QTime(8, 0, 0));
    const QString a = gera(tx2S2220(), t).id;
    const QString b = gera(tx2S2240(), t).id;
    const QString c = gera(tx2S2220(), t).id;
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    // The parts for this sample are ID, the type 1, the number 12345678 filled to 14 places with
    // six zeros, 20260601080000 for the date and time, and five digits of sequence.
    static const QRegularExpression forma(QStringLiteral("^ID112345678000000"
                                                         "20260601080000"
                                                         "\\d{5}$"));
    for (const QString& id : { a, b, c })
        EXPECT_TRUE(forma.match(id).hasMatch()) << id.toStdString();
    // The number as informed: a CPF or a CNPJ's root completed with zeros,
    // a whole CNPJ as it is; an alphanumeric CNPJ keeps its letters (the
    // lower-case ones made upper-case).
    EXPECT_TRUE(geraIdEvento(2, QStringLiteral("12345678909"), t)
                    .startsWith(QStringLiteral("ID21234567890900020260601080000")));
    // This number already has 14 characters, so no zeros are added. The CPF above has 11 and gets
    // three, and the root 12ABC345 below has 8 and gets six.
    EXPECT_TRUE(geraIdEvento(1, QStringLiteral("12ABC34501DE35"), t)
                    .startsWith(QStringLiteral("ID112ABC34501DE3520260601080000")));
    EXPECT_TRUE(
        geraIdEvento(1, QStringLiteral("12ABC345"), t).startsWith(QStringLiteral("ID112ABC34500000020260601080000")));
    // The mask and the lower case go through the whole generation here: 12.abc.345/01de-35 must
    // give 12ABC34501DE35 both in nrInsc and in the Id.
    const QString inteiro
        = xml(troca(tx2S2220(), QStringLiteral("nrInsc_11"), QStringLiteral("nrInsc_11=12.abc.345/01de-35")));
    EXPECT_TRUE(inteiro.contains(QStringLiteral("<nrInsc>12ABC34501DE35</nrInsc>")));
    EXPECT_TRUE(inteiro.contains(QStringLiteral("Id=\"ID112ABC34501DE35")));
    // A sequence handed in by the caller (drawn from the database every desk
    // shares) is the Id's, in range.
    EXPECT_EQ(geraIdEvento(1, QStringLiteral("12345678"), t, 7),
        QStringLiteral("ID11234567800000020260601080000") + QStringLiteral("00007"));
    // Zero lies just below the range and 100000 just above it, since a sixth digit would make the
    // Id too long. Both are refused with an error, not cut or wrapped round.
    EXPECT_THROW(geraIdEvento(1, QStringLiteral("12345678"), t, 0), ErroESocial);
    EXPECT_THROW(geraIdEvento(1, QStringLiteral("12345678"), t, 100000), ErroESocial);
    const QString alfa = xml(troca(tx2S2220(), QStringLiteral("nrInsc_11"), QStringLiteral("nrInsc_11=12.abc.345")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("<nrInsc>12ABC345</nrInsc>")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Id=\"ID112ABC345000000")));
}

TEST(GeradorEvento, DecimalsUseAPointWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault for the restore at the end to work.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's default locale and the C library's numeric locale are separate process-wide settings,
    // and both can bring in a decimal comma. setlocale returns null and changes nothing where the
    // system lacks pt_BR.UTF-8; the Qt setting alone is then exercised.
    const char* c = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    const std::string numAntes = c ? c : "C";
    // Besides the point, this checks that a comma is accepted on input, that trailing zeros are
    // dropped (12,5000 becomes 12.5) and that a whole number gets no decimal part.
    for (const auto& [entrada, saida] : { std::pair { "intConc_97=12.5", "<intConc>12.5</intConc>" },
             std::pair { "intConc_97=12,5000", "<intConc>12.5</intConc>" },
             std::pair { "intConc_97=85", "<intConc>85</intConc>" } }) {
        const QString x = xml(troca(tx2S2240(), QStringLiteral("intConc_97"), QLatin1String(entrada)));
        EXPECT_TRUE(x.contains(QLatin1String(saida))) << entrada;
    }
    // Both settings outlive the test, so they are put back for the tests that run later in the
    // same process.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(antes);
}

// Walks the templates line by line, following the open block, and looks up each field in the
// event's definition, so a key renamed in one place but not in the other is found here.
TEST(GeradorEvento, EveryKeyOfTheShippedTemplatesIsKnownInItsBlock)
{
    for (const char* tipo : { "S2210", "S2220", "S2221", "S2240" }) {
        SCOPED_TRACE(tipo);
        const DefinicaoEvento* d = definicaoEvento(QLatin1String(tipo));
        // Stops the test on an unknown event, as the pointer is used to build the file name just
        // below.
        ASSERT_TRUE(d);
        QFile f(zktest::sourceDir() + QStringLiteral("/TX2/TX2_") + d->leiaute + QStringLiteral(".TXT"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Empty means that no block has been opened yet.
        QString bloco;
        int campos = 0;
        for (const QString& bruta : QString::fromUtf8(f.readAll()).split(u'\n')) {
            // The split is on LF, so trimming also takes off the CR of CRLF line ends.
            const QString l = bruta.trimmed();
            if (l.startsWith(QStringLiteral("INCLUIR")) && !l.contains(u'[')) {
                // Seven is the length of INCLUIR: INCLUIREXAME_60 leaves EXAME_60.
                ASSERT_TRUE(d->blocoDef(l.mid(7))) << l.toStdString();
                bloco = l.mid(7);
            } else if (l.startsWith(QStringLiteral("SALVAR"))) {
                // Keys after a closing marker are looked up with the empty name again, as at the
                // start of the file.
                bloco.clear();
            } else if (l.contains(u'[')) {
                // For a line such as nmMed_30=[NOME] this gives "nmMed_30="; the sign is checked
                // next and then chopped off for the lookup.
                const QString chave = l.left(l.indexOf(u'[')).trimmed();
                ASSERT_TRUE(chave.endsWith(u'=')) << l.toStdString();
                EXPECT_TRUE(d->chave(bloco, chave.chopped(1))) << l.toStdString();
                // Anchored at both ends, so the placeholder must be capitals, digits or
                // underscores in one pair of brackets with nothing after it.
                static const QRegularExpression tag(QStringLiteral("^\\[[A-Z0-9_]+\\]$"));
                EXPECT_TRUE(tag.match(l.mid(l.indexOf(u'['))).hasMatch()) << l.toStdString();
                ++campos;
            }
        }
        // Without a minimum, a template in which no field line was recognized would pass with
        // nothing checked.
        EXPECT_GT(campos, 5);
    }
}

TEST(GeradorEvento, TextIsEscapedAndWrittenAsUtf8)
{
    // Angle brackets and the ampersand must be escaped, while double quotes may stand as they are
    // in element text. The comparison is made on bytes, so the accented letters also prove that
    // the output is UTF-8.
    const QByteArray x = gera(troca(tx2S2220(), QStringLiteral("obsProc_23"),
                                  QStringLiteral("obsProc_23=Audiometria <tonal> & vocal, avaliação \"ok\"")))
                             .xml;
    EXPECT_TRUE(x.contains(
        QStringLiteral("<obsProc>Audiometria &lt;tonal&gt; &amp; vocal, avaliação \"ok\"</obsProc>").toUtf8()))
        << x.toStdString();
}

TEST(GeradorEvento, LineEndsSpacingAndTheCaseOfKeysDoNotChangeTheEvent)
{
    // Passes the sequence 1 besides the fixed clock, which makes the Id the same in every call.
    // The results can then be compared byte for byte; gera would give a different Id each time.
    const auto gerado = [](const QString& tx2) {
        return geraEvento(
            tx2, leiaute(versaoManualPadrao()), pastaEsquemas(),
            [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)); }, 1)
            .xml;
    };
    const QString s = tx2S2220();
    const QByteArray esperado = gerado(s);
    QString misto = s;
    // Lines ending in SP get a bare LF and lines ending in 1 get CR CR LF, while the others keep
    // CRLF, so one text holds the three kinds.
    misto.replace(QStringLiteral("SP\r\n"), QStringLiteral("SP\n"))
        .replace(QStringLiteral("1\r\n"), QStringLiteral("1\r\r\n"));
    // Each row is another way of writing the same event, and its XML must equal that of the
    // untouched sample. Rows that rewrite a field repeat the sample's value, as in 10/03/2026 for
    // 2026-03-10; a different value would fail the comparison. The non-breaking space counts as
    // white space around a line too.
    const struct {
        const char* nome;
        QString tx2;
    } casos[] = {
        { "LF line ends", QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) },
        { "CRLF, LF and CR CR LF mixed", misto },
        { "no line end after the last line", s.chopped(2) },
        { "blank and white lines anywhere",
            QStringLiteral("\r\n  \r\n")
                + insere(insere(s, QStringLiteral("nmMed_30"), QStringLiteral(" \t ")), QStringLiteral("dtExm_21"),
                    QString())
                + QStringLiteral("\r\n\r\n \r\n") },
        { "spaces and tabs around key, sign and value",
            troca(troca(s, QStringLiteral("nmMed_30"), QStringLiteral("  nmMed_30 \t=  Dra. Ana Souza \t")),
                QStringLiteral("ufCRM_34"), QStringLiteral("\u00a0ufCRM_34=SP\u00a0")) },
        { "keys in any case",
            troca(troca(troca(s, QStringLiteral("nmMed_30"), QStringLiteral("NMMED_30=Dra. Ana Souza")),
                      QStringLiteral("dtExm_21"), QStringLiteral("dtexm_21=2026-03-10")),
                QStringLiteral("procRealizado_22"), QStringLiteral("ProcRealizado_22=0295")) },
        { "markers with spaces around",
            QString(s)
                .replace(QStringLiteral("\r\nINCLUIREXAME_60\r\n"), QStringLiteral("\r\n  INCLUIREXAME_60 \t\r\n"))
                .replace(QStringLiteral("\r\nSALVARS2220"), QStringLiteral("\r\n\tSALVARS2220  ")) },
        { "a day-first date", troca(s, QStringLiteral("dtAso_19"), QStringLiteral("dtAso_19=10/03/2026")) },
        // The second exam's observation is empty: blank or left out alike.
        { "an empty field of spaces or left out",
            QString(s)
                .replace(QStringLiteral("obsProc_23=\r\n"), QStringLiteral("obsProc_23=  \t\r\n"))
                .replace(QStringLiteral("ordExame_25=\r\n"), QString()) },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray x;
        ASSERT_NO_THROW(x = gerado(c.tx2));
        EXPECT_EQ(x, esperado);
    }

    // Values are taken whole after the first "=", as written.
    const struct {
        const char* linha;
        const char* elemento;
    } valores[] = {
        { "obsProc_23=a=b = c", "<obsProc>a=b = c</obsProc>" },
        { "obsProc_23=&lt;b&gt; \\t 50% \"x\"", "<obsProc>&amp;lt;b&amp;gt; \\t 50% \"x\"</obsProc>" },
        { "OBSPROC_23=Avaliação clínica ≥ 1", "<obsProc>Avaliação clínica ≥ 1</obsProc>" },
    };
    for (const auto& v : valores) {
        SCOPED_TRACE(v.linha);
        const QByteArray x = gerado(troca(s, QStringLiteral("obsProc_23"), QString::fromUtf8(v.linha)));
        EXPECT_TRUE(x.contains(v.elemento)) << x.toStdString();
    }
}

// Keys match in any case, but the error quotes them as typed, without the spaces around them.
// Markers are strict: salvarexame_60 isn't seen as a marker and is reported as a line without a
// key, while SALVARExame_60 is recognized as a closing marker whose name doesn't match the open
// block.
TEST(GeradorEvento, ErrorsNameTheKeyAsWrittenAndCountEveryLine)
{
    const QString s = tx2S2220();
    const QString comBrancos = QStringLiteral("\r\n \r\n") + s; // the event starts on line 3
    const struct {
        const char* nome;
        QString tx2;
        int linha;
        const char* chave;
        const char* trecho;
    } casos[] = {
        { "upper-case key outside its block",
            insere(comBrancos, QStringLiteral("nmMed_30"), QStringLiteral("DTEXM_21=2026-01-01")),
            linhaDe(comBrancos, QStringLiteral("nmMed_30")), "DTEXM_21",
            "a chave DTEXM_21 fica fora do seu bloco (INCLUIREXAME_60)" },
        { "key repeated in another case", insere(s, QStringLiteral("nrCRM_33"), QStringLiteral(" NmMed_30 =X")),
            linhaDe(s, QStringLiteral("nrCRM_33")), "NmMed_30", "se repete no bloco (primeira na linha" },
        { "key with an accent", insere(s, QStringLiteral("nmMed_30"), QStringLiteral("nmMéd_30=X")),
            linhaDe(s, QStringLiteral("nmMed_30")), "nmMéd_30", "chave desconhecida no evento S-2220: nmMéd_30" },
        { "marker in lower case",
            QString(s).replace(QStringLiteral("SALVAREXAME_60"), QStringLiteral("salvarexame_60")),
            linhaDe(s, QStringLiteral("SALVAREXAME_60")), "salvarexame_60", "linha sem chave" },
        { "block closed in another case",
            QString(s).replace(QStringLiteral("SALVAREXAME_60"), QStringLiteral("SALVARExame_60")),
            linhaDe(s, QStringLiteral("SALVAREXAME_60")), "SALVARExame_60",
            "SALVARExame_60 não fecha o bloco aberto, INCLUIREXAME_60" },
        { "schema violation of an upper-case key",
            troca(comBrancos, QStringLiteral("nmMed_30"), QStringLiteral("NMMED_30 = ") + QString(71, u'A')),
            linhaDe(comBrancos, QStringLiteral("nmMed_30")), "NMMED_30", "campo NMMED_30 (linha" },
        { "empty text", QString(), 1, "", "o texto está vazio" },
        { "only line ends", QStringLiteral("\r\n\n \r\n"), 4, "", "o texto está vazio" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ErroESocial e = erroDe(c.tx2);
        EXPECT_EQ(e.linha, c.linha) << e.message().toStdString();
        // Decoded as UTF-8 for the row whose key has an accent; the key must come back with that
        // letter intact.
        EXPECT_EQ(e.chave, QString::fromUtf8(c.chave)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho))) << e.message().toStdString();
    }
}
