// The XML reader's rules against a real database: the indented text and
// the tree with its attribute lines and the Id line, the occurrences of a
// returned XML last first with their explanations, and the texts the safe
// parser refuses.

#include "esocial/LeitorXML.h"

#include "CenarioESocial.h"
#include "esocial/engine/Erros.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using eSocial::Evento;

namespace {

// The fixture adds no set-up of its own. A test that needs explanation rows must insert them
// before it calls the reader, through the connection db() inherited from DbTest.
class LeitorXMLTest : public zktest::DbTest { };

// An answer with three occurrences: a code with its explanation kept for
// S-2220 (and the same code under S-2240), a code nobody explained, and a
// code that is not a number.
const QString kRetorno = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
    "xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
    "<retornoEvento Id=\"ID1123456780000002026031012000000001\"><processamento><cdResposta>401</cdResposta>"
    "<ocorrencias>"
    "<ocorrencia><tipo>1</tipo><codigo>1141</codigo><descricao>Primeira</descricao><localizacao>/a</localizacao></"
    "ocorrencia>"
    "<ocorrencia><tipo>1</tipo><codigo>9999</codigo><descricao>Sem explicação &amp; própria</descricao>"
    "<localizacao>/eSocial/evtMonit/exMedOcup</localizacao></ocorrencia>"
    "<ocorrencia><tipo>2</tipo><codigo>E12A</codigo><descricao>Terceira</descricao></ocorrencia>"
    "</ocorrencias></processamento></retornoEvento></eSocial>");

// Builds the short description and the solution from `evento`, so a returned text shows which row
// was matched: "S-2240" yields "Explicada S-2240" and "Solução S-2240". `evento` is read as
// Latin-1, so keep it plain ASCII.
void explicacao(zk::data::Connection& c, int id, int erro, const char* evento, const QString& detalhe)
{
    zktest::insereLinha(c, QStringLiteral("ESOCIAL_ERROS_COMUNS"),
        { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ERRO"), erro },
            { QStringLiteral("EVENTO"), QString::fromLatin1(evento) },
            { QStringLiteral("DESCRICAO_ERRO"), QStringLiteral("Explicada %1").arg(QLatin1String(evento)) },
            { QStringLiteral("DESCRICAO_DETALHADA"), detalhe },
            { QStringLiteral("SOLUCAO"), QStringLiteral("Solução %1").arg(QLatin1String(evento)) } });
}

TEST_F(LeitorXMLTest, OccurrencesComeLastFirstExplainedOrByTheirOwnTexts)
{
    // Both rows carry code 1141 and differ in event and detail text. The row of the other event
    // goes in first, so a lookup by code alone could pick it and fail the S-2220 checks below.
    explicacao(db(), 1, 1141, "S-2240", QStringLiteral("Outra"));
    explicacao(db(), 2, 1141, "S-2220", QStringLiteral("Sequência [0] dos exames"));

    const auto o = eSocial::ocorrenciasRetorno(db(), kRetorno, eSocial::eventoErrosComuns(Evento::S2220));
    // ASSERT leaves the test on a wrong count, which keeps the indexed reads below within bounds.
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0].codigo, QStringLiteral("E12A"));
    EXPECT_EQ(o[0].descricao, QStringLiteral("Terceira"));
    EXPECT_EQ(o[1].codigo, QStringLiteral("9999"));
    EXPECT_EQ(o[1].descricao, QStringLiteral("Sem explicação & própria"));
    // The detail keeps the occurrence's child elements as markup, without `tipo`, so the ampersand
    // stays escaped here while `descricao` above holds the decoded character.
    EXPECT_EQ(o[1].detalhada,
        QStringLiteral("<codigo>9999</codigo><descricao>Sem explicação &amp; própria</descricao>"
                       "<localizacao>/eSocial/evtMonit/exMedOcup</localizacao>"));
    EXPECT_TRUE(o[1].solucao.isEmpty());
    EXPECT_EQ(o[2].codigo, QStringLiteral("1141"));
    EXPECT_EQ(o[2].descricao, QStringLiteral("Explicada S-2220"));
    // The row stores "Solução S-2220", but the result carries the fixed text about exam sequences
    // instead. The S-2240 lookup further down returns its stored solution.
    EXPECT_EQ(o[2].solucao, eSocial::solucaoSequenciaExames());
    // The line above compares two values from the same code, so this literal pins down how the
    // text really begins.
    EXPECT_TRUE(o[2].solucao.startsWith(QStringLiteral("SITUAÇÃO 1 - ")));

    // Under S-2240 the same code has its own solution; the S-2221 page
    // looks nothing up.
    const auto o40 = eSocial::ocorrenciasRetorno(db(), kRetorno, eSocial::eventoErrosComuns(Evento::S2240));
    EXPECT_EQ(o40[2].solucao, QStringLiteral("Solução S-2240"));
    const auto o21 = eSocial::ocorrenciasRetorno(db(), kRetorno, eSocial::eventoErrosComuns(Evento::S2221));
    EXPECT_EQ(o21[2].descricao, QStringLiteral("Primeira"));
}

TEST_F(LeitorXMLTest, TheTextIsIndentedAndTheTreeHasAttributeLines)
{
    const QString id = QStringLiteral("ID1123456780000002026031012000000001"); // 36 characters
    // The same value goes into `Id` and `x`, so the two attributes differ in name alone. The
    // two-argument arg() fills both places in one pass.
    const auto l
        = eSocial::leXmlLeitor(QStringLiteral("<eSocial xmlns=\"x\"><evtMonit Id=\"%1\"><ideEvento>"
                                              "<tpAmb>2</tpAmb><curto x=\"%2\"/></ideEvento></evtMonit></eSocial>")
                                   .arg(id, id));
    // Each level is indented by two spaces, and an element holding just text stays on one line
    // with its closing tag.
    EXPECT_TRUE(l.formatado.contains(
        QStringLiteral("\n  <evtMonit Id=\"%1\">\n    <ideEvento>\n      <tpAmb>2</tpAmb>").arg(id)))
        << l.formatado.toStdString();

    ASSERT_EQ(l.arvore.size(), 1u);
    const eSocial::NoXml& raiz = l.arvore[0];
    EXPECT_EQ(raiz.texto, QStringLiteral("eSocial"));
    // The root has one child although it carries xmlns="x": the namespace declaration gets no
    // attribute line.
    ASSERT_EQ(raiz.filhos.size(), 1u);
    const eSocial::NoXml& evt = raiz.filhos[0];
    // The attribute line comes first, followed by the child element, so the indexes below depend
    // on that order.
    ASSERT_EQ(evt.filhos.size(), 2u);
    EXPECT_EQ(evt.filhos[0].texto, QStringLiteral("[Id = \"%1\"]").arg(id));
    EXPECT_TRUE(evt.filhos[0].destaque);
    const eSocial::NoXml& ide = evt.filhos[1];
    ASSERT_EQ(ide.filhos.size(), 2u);
    EXPECT_EQ(ide.filhos[0].texto, QStringLiteral("tpAmb = 2"));
    // An element without text keeps the " = " separator, trailing space included.
    EXPECT_EQ(ide.filhos[1].texto, QStringLiteral("curto = "));
    ASSERT_EQ(ide.filhos[1].filhos.size(), 1u);
    // The line is `[x = "..."]`: 5 characters up to the space after the equals sign, 2 quotes, 36
    // of the value and the closing bracket make 44, so the value was not shortened.
    EXPECT_EQ(ide.filhos[1].filhos[0].texto.size(), 44);
    // The value equals that of `Id`, so the highlight follows the attribute's name and not its
    // content.
    EXPECT_FALSE(ide.filhos[1].filhos[0].destaque);
}

// The reader refuses with the parser's own words, never expanding an entity.
TEST_F(LeitorXMLTest, TextsThatDoNotParseAreRefusedWithTheParsersMessage)
{
    // `mensagem` is a fragment of the expected message, looked for without regard to case.
    struct Caso {
        const char* xml;
        const char* mensagem;
    };
    for (const Caso& k : {
             Caso {
                 "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><e>&x;</e>", "(DTD)" },
             Caso { "<e><a></e>", "Premature end of data in tag e" },
             Caso { "", "Document is empty" },
         }) {
        SCOPED_TRACE(k.xml);
        // Both entry points get each text, so the three cases make six runs. The try sits inside
        // the loop so that one refusal does not end the others.
        for (const bool retorno : { false, true })
            try {
                if (retorno)
                    eSocial::ocorrenciasRetorno(db(), QString::fromUtf8(k.xml), QStringLiteral("S-2220"));
                else
                    eSocial::leXmlLeitor(QString::fromUtf8(k.xml));
                // Reached when no exception was thrown. It records a failure without leaving the
                // test, so the remaining runs still take place.
                ADD_FAILURE() << "aceito";
            } catch (const zk::esocial::ErroESocial& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(k.mensagem), Qt::CaseInsensitive))
                    << e.message().toStdString();
                // "root:" would come from the contents of the file the entity points to, so
                // finding it in the message would mean the entity had been expanded.
                EXPECT_FALSE(e.message().contains(QStringLiteral("root:")));
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("O conteúdo deste XML ")))
                    << e.message().toStdString();
            }
    }
}

} // namespace
