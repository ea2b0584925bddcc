/*
 * Wraps libxml2 for parsing, schema validation, serialising and reading of XML. Parsing and schema
 * loading first run iniciaXml(), which installs process-wide hooks limiting what the library may
 * load. Text becomes a tree through leXmlSeguro(), is checked by valida() against a schema cached
 * by esquema(), and is read with the small navigation functions, which accept a null node so that
 * calls can be chained. Nodes belong to their document and schemas to the cache; callers free
 * neither.
 */
#include "esocial/engine/Xml.h"

#include "esocial/engine/Erros.h"

#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <mutex>

namespace zk::esocial {

namespace {

xmlExternalEntityLoader g_carregadorPadrao = nullptr;

// Schemas include their siblings by file name; nothing else is loaded: no
// address with a scheme other than a local file.
xmlParserInputPtr carregador(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    // A plain file name has no "://" and goes on to the default loader; returning null makes
    // libxml2 treat the resource as not loaded.
    if (url) {
        const QByteArray u(url);
        const int p = u.indexOf("://");
        if (p > 0 && !u.startsWith("file://")) {
            return nullptr;
        }
    }
    return g_carregadorPadrao ? g_carregadorPadrao(url, id, ctxt) : nullptr;
}

// Replaces libxml2's default handler, which prints to stderr.
void semMensagens(void*, const char*, ...) { }

// Owns the parsed schemas and frees them when the program ends; the mutex guards the table.
struct Cache {
    std::mutex mutex;
    QHash<QString, xmlSchemaPtr> esquemas;
    ~Cache()
    {
        for (xmlSchemaPtr s : std::as_const(esquemas))
            xmlSchemaFree(s);
    }
};

Cache& cache()
{
    static Cache c;
    return c;
}

QString textoErro(const xmlError* e)
{
    return e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("erro desconhecido");
}

} // namespace

// Joins "de" to the article that opens the phrase: "o evento" gives "do evento", "lote" gives "de
// lote". The space in each entry keeps "o " from matching "os " or a word that merely starts with
// o. Matching is case-sensitive.
QString de(const QString& oQue)
{
    static const std::pair<const char*, const char*> kContracoes[]
        = { { "o ", "do " }, { "a ", "da " }, { "os ", "dos " }, { "as ", "das " }, { "este ", "deste " },
              { "esta ", "desta " }, { "esse ", "desse " }, { "essa ", "dessa " } };
    for (const auto& [artigo, contraido] : kContracoes)
        if (oQue.startsWith(QLatin1String(artigo)))
            return QLatin1String(contraido) + oQue.mid(int(qstrlen(artigo)));
    return QStringLiteral("de ") + oQue;
}

void LiberaDoc::operator()(xmlDoc* d) const
{
    xmlFreeDoc(d);
}

void iniciaXml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // The default loader is saved before it is replaced; in the reverse order carregador would
        // get itself back and call itself without end.
        g_carregadorPadrao = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(carregador);
        xmlSetGenericErrorFunc(nullptr, semMensagens);
    });
}

DocXml leXmlSeguro(const QByteArray& texto, const QString& oQue, qint64 limite)
{
    iniciaXml();
    // Checked before any scan or parse, so an oversized text costs nothing more; a text of exactly
    // the limit passes.
    if (texto.size() > limite)
        throw ErroESocial(QStringLiteral("O tamanho %1 excede o limite aceito.").arg(de(oQue)),
            QStringLiteral("%1 bytes, limite %2").arg(texto.size()).arg(limite));
    // A document type declaration is refused before parsing (no entity of
    // any kind is declared, let alone loaded); then no XML_PARSE_NOENT
    // (entities stay references), no DTD loading and no network.
    if (texto.contains("<!DOCTYPE"))
        throw ErroESocial(
            QStringLiteral("O conteúdo %1 traz uma declaração de tipo de documento (DTD), que não é aceita.")
                .arg(de(oQue)),
            QStringLiteral("DOCTYPE recusado"));
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw ErroESocial(QStringLiteral("Falha ao preparar a leitura %1.").arg(de(oQue)));
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, texto.constData(), int(texto.size()), nullptr, "UTF-8",
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
    // The last error lives in the parser context, so its text is copied before the context is
    // freed.
    const QString erro = doc ? QString() : textoErro(xmlCtxtGetLastError(ctxt));
    xmlFreeParserCtxt(ctxt);
    if (!doc)
        throw ErroESocial(QStringLiteral("O conteúdo %1 não é um XML válido.").arg(de(oQue)), erro);
    DocXml d(doc);
    // Looks at the tree as well as the bytes. The document already belongs to d, so throwing here
    // releases it.
    if (doc->intSubset || doc->extSubset)
        throw ErroESocial(
            QStringLiteral("O conteúdo %1 traz uma declaração de tipo de documento (DTD), que não é aceita.")
                .arg(de(oQue)),
            QStringLiteral("DOCTYPE recusado"));
    if (!xmlDocGetRootElement(doc))
        throw ErroESocial(QStringLiteral("O conteúdo %1 está vazio.").arg(de(oQue)));
    return d;
}

QByteArray serializa(xmlDoc* doc)
{
    xmlChar* buf = nullptr;
    int n = 0;
    // Format 0 adds no indentation: new whitespace would change the content a signature covers.
    // The buffer is libxml2's, hence the copy and xmlFree; if the dump fails, the result is empty.
    xmlDocDumpFormatMemoryEnc(doc, &buf, &n, "UTF-8", 0);
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return r;
}

const xmlSchema* esquema(const QString& arquivo)
{
    iniciaXml();
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    // The lock is held through the parse, so two threads asking for one file do not both load it.
    // A schema stays cached under the path as given, and a file changed later is not read again; a
    // failure is not cached, so the next call retries.
    if (xmlSchemaPtr s = c.esquemas.value(arquivo))
        return s;
    QStringList erros;
    const QByteArray caminho = arquivo.toLocal8Bit();
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(caminho.constData());
    if (!pc)
        throw ErroESocial(QStringLiteral("Arquivo de esquema do eSocial não encontrado: %1").arg(arquivo));
    xmlSchemaSetParserStructuredErrors(
        pc, [](void* ctx, xmlErrorPtr e) { static_cast<QStringList*>(ctx)->append(textoErro(e)); }, &erros);
    xmlSchemaPtr s = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!s)
        throw ErroESocial(
            QStringLiteral("Arquivo de esquema do eSocial ausente ou inválido: %1").arg(arquivo), erros.join(u'\n'));
    c.esquemas.insert(arquivo, s);
    return s;
}

// An empty list means the document is valid. The node pointers in the errors point into doc and
// hold only while it lives.
QList<ErroValidacao> valida(const xmlSchema* s, xmlDoc* doc)
{
    QList<ErroValidacao> erros;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(const_cast<xmlSchemaPtr>(s));
    if (!vc)
        throw ErroESocial(QStringLiteral("Falha ao preparar a validação pelo esquema do eSocial."));
    xmlSchemaSetValidStructuredErrors(
        vc,
        [](void* ctx, xmlErrorPtr e) {
            auto* l = static_cast<QList<ErroValidacao>*>(ctx);
            l->append({ e ? e->line : 0, textoErro(e), e ? static_cast<const xmlNode*>(e->node) : nullptr });
        },
        &erros);
    const int rc = xmlSchemaValidateDoc(vc, doc);
    xmlSchemaFreeValidCtxt(vc);
    // Without this, a failure that reported no message would look like a valid document.
    if (rc != 0 && erros.isEmpty())
        erros.append({ 0, QStringLiteral("o documento não é válido pelo esquema (código %1)").arg(rc), nullptr });
    return erros;
}

// Looks at direct children only and compares the name without its namespace; the first match wins.
const xmlNode* filho(const xmlNode* no, const char* nomeLocal)
{
    if (!no)
        return nullptr;
    for (const xmlNode* c = no->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nomeLocal) == 0)
            return c;
    return nullptr;
}

// Follows the first match at each level without going back: if the first a has no b, a second a is
// not tried. A missing step gives null, and an empty path returns the starting node.
const xmlNode* desce(const xmlNode* no, std::initializer_list<const char*> caminho)
{
    for (const char* p : caminho)
        no = filho(no, p);
    return no;
}

QList<const xmlNode*> filhos(const xmlNode* no, const char* nomeLocal)
{
    QList<const xmlNode*> l;
    if (no)
        for (const xmlNode* c = no->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nomeLocal) == 0)
                l << c;
    return l;
}

// Searches depth-first in document order and never tests the starting node. A match deep inside an
// earlier child is returned before a later direct child of the same name.
const xmlNode* procura(const xmlNode* no, const char* nomeLocal)
{
    if (!no)
        return nullptr;
    for (const xmlNode* c = no->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcmp(c->name, BAD_CAST nomeLocal) == 0)
            return c;
        if (const xmlNode* r = procura(c, nomeLocal))
            return r;
    }
    return nullptr;
}

// Joins the text of all descendants, so it suits leaf elements best. A missing node and an empty
// element both give an empty string.
QString texto(const xmlNode* no)
{
    if (!no)
        return {};
    xmlChar* t = xmlNodeGetContent(no);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return r;
}

QString atributo(const xmlNode* no, const char* nome)
{
    if (!no)
        return {};
    // Null when the attribute is absent, which becomes an empty string; unlike texto(), the value
    // is not trimmed.
    xmlChar* t = xmlGetProp(no, BAD_CAST nome);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(t));
    xmlFree(t);
    return r;
}

xmlNode* raiz(xmlDoc* doc)
{
    return xmlDocGetRootElement(doc);
}

} // namespace zk::esocial
