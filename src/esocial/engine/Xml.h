#pragma once
// libxml2 under the engine's rules: the parser initialised once, no network
// access and no external entity ever loaded, documents with a DTD refused,
// and the schemas parsed once per file and shared by every validation.
// Failures raise ErroESocial.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
typedef struct _xmlSchema xmlSchema;

namespace zk::esocial {

struct LiberaDoc {
    void operator()(xmlDoc* d) const;
};
using DocXml = std::unique_ptr<xmlDoc, LiberaDoc>;

void iniciaXml();

// "de" joined to the name of what a message speaks of, as Portuguese
// writes it: "do retorno", "da consulta", "deste XML", "de um evento".
QString de(const QString& oQue);

// Parses text that came from outside (an answer, an event to sign): no DTD,
// no entity substitution, no network, at most `limite` bytes. `oQue` names
// the text in the error message ("o retorno do eSocial").
DocXml leXmlSeguro(const QByteArray& texto, const QString& oQue, qint64 limite = 16 * 1024 * 1024);

// The document as UTF-8 text with its declaration, unformatted.
QByteArray serializa(xmlDoc* doc);

struct ErroValidacao {
    int linha = 0;
    QString mensagem;
    const xmlNode* no = nullptr;
};

// The parsed schema of a file (absolute path), parsed on first use.
const xmlSchema* esquema(const QString& arquivo);
// The schema's complaints about the document (empty: valid).
QList<ErroValidacao> valida(const xmlSchema* esquema, xmlDoc* doc);

// Local name and text helpers over the tree.
const xmlNode* filho(const xmlNode* no, const char* nomeLocal);
const xmlNode* desce(const xmlNode* no, std::initializer_list<const char*> caminho);
QList<const xmlNode*> filhos(const xmlNode* no, const char* nomeLocal);
const xmlNode* procura(const xmlNode* no, const char* nomeLocal); // first descendant
QString texto(const xmlNode* no);
QString atributo(const xmlNode* no, const char* nome);
xmlNode* raiz(xmlDoc* doc);

} // namespace zk::esocial
