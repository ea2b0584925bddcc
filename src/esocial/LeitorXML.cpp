/*
 * Turns an event's XML text into what a reader screen shows: an indented copy, a tree of text
 * lines and a list of explained occurrences. Parsing goes through le, which rethrows a parser
 * failure with its detail added to the message. From there leXmlLeitor strips blanks, dumps the
 * document and walks it into NoXml nodes, while ocorrenciasRetorno collects the occurrence nodes
 * and looks each one up in the database. xmlDoEvento is the separate step that fetches the stored
 * text by event and column. The libxml2 nodes passed around belong to the DocXml of the calling
 * function and are valid only while it lives.
 */
#include "esocial/LeitorXML.h"

#include "esocial/engine/Erros.h"
#include "esocial/engine/Xml.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <libxml/tree.h>

#include <algorithm>

namespace eSocial {

using zk::esocial::ErroESocial;
namespace Sql = zk::data::Sql;

namespace {

QString doXml(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// Whitespace between elements would keep the writer from indenting.
void tiraBrancos(xmlNode* no)
{
    for (xmlNode* f = no->children; f;) {
        // The next sibling is taken first because f may be freed below.
        xmlNode* prox = f->next;
        // A blank text that is the sole child is kept: it is the element's value, not layout
        // between elements.
        if (f->type == XML_TEXT_NODE && xmlIsBlankNode(f) && (f->prev || f->next)) {
            xmlUnlinkNode(f);
            xmlFreeNode(f);
        } else if (f->type == XML_ELEMENT_NODE) {
            tiraBrancos(f);
        }
        f = prox;
    }
}

bool temElementos(const xmlNode* no)
{
    for (const xmlNode* f = no->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

NoXml noDaArvore(const xmlNode* no)
{
    NoXml n;
    const QString nome = doXml(no->name);
    // Only a leaf shows a value, as "name = value". An element with child elements shows its name
    // alone, so text mixed in beside them does not appear in the tree.
    n.texto = temElementos(no) ? nome : nome + QStringLiteral(" = ") + zk::esocial::texto(no);
    for (const xmlAttr* a = no->properties; a; a = a->next) {
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
        NoXml at;
        // Both values go into one arg call, so a "%2" inside an attribute's text is not taken for
        // a placeholder. linhaDoId counts the characters of this exact format; a change here must
        // be matched there.
        at.texto = QStringLiteral("[%1 = \"%2\"]").arg(doXml(a->name), doXml(v));
        at.destaque = linhaDoId(at.texto);
        xmlFree(v);
        n.filhos.push_back(std::move(at));
    }
    for (const xmlNode* f = no->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE)
            n.filhos.push_back(noDaArvore(f));
    return n;
}

zk::esocial::DocXml le(const QString& xml)
{
    try {
        return zk::esocial::leXmlSeguro(xml.toUtf8(), QStringLiteral("este XML"));
    } catch (const ErroESocial& e) {
        // The reader shows what the parser found, not only that it failed.
        const QString detalhe = e.detail().trimmed();
        throw ErroESocial(detalhe.isEmpty() ? e.message() : e.message() + u'\n' + detalhe, detalhe);
    }
}

void juntaOcorrencias(const xmlNode* no, std::vector<const xmlNode*>& r)
{
    for (const xmlNode* f = no->children; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE)
            continue;
        // A found occurrence is not searched further, so one nested inside it would stay part of
        // its text. The name is compared without its namespace prefix.
        if (xmlStrEqual(f->name, BAD_CAST "ocorrencia"))
            r.push_back(f);
        else
            juntaOcorrencias(f, r);
    }
}

QString textoDoNo(xmlDoc* doc, const xmlNode* no)
{
    // The node is dumped with its tags and without indentation, so that entre can search for the
    // literal marks. The content belongs to the buffer and is copied into the QString before the
    // buffer is freed.
    xmlBuffer* b = xmlBufferCreate();
    xmlNodeDump(b, doc, const_cast<xmlNode*>(no), 0, 0);
    const QString t = doXml(xmlBufferContent(b));
    xmlBufferFree(b);
    return t;
}

// The text between two marks (from the end of the first); empty when the
// first is missing, to the end when the second is.
QString entre(const QString& t, const QString& de, const QString& ate)
{
    const qsizetype i = t.indexOf(de);
    if (i < 0)
        return {};
    const qsizetype ini = i + de.size();
    const qsizetype fim = t.indexOf(ate, ini);
    return t.mid(ini, fim < 0 ? -1 : fim - ini).trimmed();
}

} // namespace

bool linhaDoId(const QString& texto)
{
    // An event Id has 36 characters: with 2 for "Id" and 7 for the brackets, the quotes and " = ",
    // the line has 45.
    return texto.size() == 45 && texto.startsWith(u'[') && texto.endsWith(u']');
}

XmlLido leXmlLeitor(const QString& xml)
{
    zk::esocial::DocXml doc = le(xml);
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    // Must come before the dump, since libxml2 does not indent the children of an element that
    // holds text nodes.
    tiraBrancos(raiz);
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &buf, &n, "UTF-8", 1);
    XmlLido r;
    // The buffer is libxml2's own allocation, n counts bytes and not characters, and xmlFree must
    // release it after the copy.
    r.formatado = QString::fromUtf8(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    r.arvore.push_back(noDaArvore(raiz));
    return r;
}

QString solucaoSequenciaExames()
{
    return QStringLiteral(
        "SITUAÇÃO 1 - Se o ultimo exame lançado foi um admissional não deverá haver na sequencia outro admissional. "
        "Dever ser enviado outro tipo de exame.\n\n"
        "SITUAÇÃO 2 - Se não houver problemas com a sequencia da data do aso, possivelmente esta sendo enviado ao "
        "esocial o exame complementar de código 0281 que se refere ao exame de Audiometria Tonal Ocupacional.\n"
        "Esse exame exige tb um controle de sequencia como o exame ocupacional.\n"
        "Assim sendo, como ja deve existir no aso anterior o exame complementar de código 0281, faz-se necessario no "
        "aso que esta sendo enviado acessar a ficha medicado paciente e na baixa do exame complemtar colocar a "
        "sequencia \"2\" para o envio.");
}

QString eventoErrosComuns(Evento e)
{
    return e == Evento::S2221 ? QString() : nomeEvento(e);
}

std::vector<Ocorrencia> ocorrenciasRetorno(zk::data::Connection& c, const QString& xml, const QString& evento)
{
    zk::esocial::DocXml doc = le(xml);
    std::vector<const xmlNode*> nos;
    juntaOcorrencias(xmlDocGetRootElement(doc.get()), nos);
    std::vector<Ocorrencia> r;
    // The nodes were collected in document order; walking them backwards puts the last occurrence
    // first.
    for (auto it = nos.rbegin(); it != nos.rend(); ++it) {
        Ocorrencia o;
        o.codigo = zk::esocial::texto(zk::esocial::filho(*it, "codigo")).trimmed();
        bool numero = false;
        // The conversion drops leading zeros for the lookup ("0012" searches for 12), while
        // o.codigo keeps the text as received.
        const int erro = o.codigo.toInt(&numero);
        std::vector<QSqlRecord> achado;
        // ERRO is a number: a code that is not one has no explanation.
        if (numero)
            achado = Sql::rows(c,
                QStringLiteral("SELECT FIRST 1 DESCRICAO_ERRO, DESCRICAO_DETALHADA, SOLUCAO FROM ESOCIAL_ERROS_COMUNS "
                               "WHERE EVENTO = :EV AND ERRO = :ERRO ORDER BY ID_CODIGO"),
                { { QStringLiteral("EV"), evento }, { QStringLiteral("ERRO"), erro } });
        // With several explanations for one code, the lowest ID_CODIGO wins. A detail containing
        // "[0]" replaces the row's own SOLUCAO with the fixed text.
        if (!achado.empty()) {
            o.descricao = achado[0].value(0).toString();
            o.detalhada = achado[0].value(1).toString();
            o.solucao = o.detalhada.contains(QStringLiteral("[0]")) ? solucaoSequenciaExames()
                                                                    : achado[0].value(2).toString();
        } else {
            o.descricao = zk::esocial::texto(zk::esocial::filho(*it, "descricao")).trimmed();
            // The detail is the raw markup after the type: "<tipo>1</tipo><x>A</x></ocorrencia>"
            // gives "<x>A</x>". It is empty when there is no "</tipo>", and solucao stays empty on
            // this path.
            o.detalhada = entre(textoDoNo(doc.get(), *it), QStringLiteral("</tipo>"), QStringLiteral("</ocorrencia>"));
        }
        r.push_back(std::move(o));
    }
    return r;
}

QString xmlDoEvento(zk::data::Connection& c, Evento e, int id, const QString& coluna)
{
    // The column name is put into the SQL text, where it cannot be a bound parameter, so only
    // these three names get through.
    if (coluna != u"ARQUIVO_XML_GERADO" && coluna != u"MENSAGERIA_XML_ENVIO" && coluna != u"MENSAGERIA_XML_RETORNO")
        throw zk::Error(QStringLiteral("Coluna de XML desconhecida: %1").arg(coluna));
    // The latest answer speaks for the event: once a rectification was
    // answered, its sent and returned XML (its occurrences) are what to read.
    if (coluna != u"ARQUIVO_XML_GERADO") {
        // The filter is on XML_RETORNO even when the sent XML is asked for, so both columns come
        // from the same rectification. One still waiting for its answer is passed over.
        const QString daRetificacao = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 %1 FROM ES1_EVENTOS_RETIFICACOES WHERE TIPO_EVENTO = :T AND ID_EVENTO = :ID "
                           "AND XML_RETORNO IS NOT NULL ORDER BY ID_RETIFICACAO DESC")
                .arg(coluna == u"MENSAGERIA_XML_ENVIO" ? QStringLiteral("XML_ENVIO") : QStringLiteral("XML_RETORNO")),
            { { QStringLiteral("T"), nomeEvento(e) },
                { QStringLiteral("ID"),
                    id } }).toString();
        // A blank text here falls back to the event's own row.
        if (!daRetificacao.trimmed().isEmpty())
            return daRetificacao;
    }
    return Sql::value(c,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID").arg(coluna, tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("ID"), id } })
        .toString();
}

} // namespace eSocial
