#pragma once
// The XML reader's rules: an event's generated, sent or returned XML read
// under the engine's safe parser (no DTD, entity or network), indented in
// memory, its element tree with one line per attribute, and the
// government's occurrences of a returned XML, last first, explained from
// ESOCIAL_ERROS_COMUNS or by their own texts. No file is written.

#include "esocial/PainelESocial.h"

#include <QString>

#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

struct NoXml {
    QString texto; // "name", "name = value" or "[attr = "value"]"
    bool destaque = false; // the event's Id attribute line
    std::vector<NoXml> filhos;
};

struct XmlLido {
    QString formatado; // the indented document, also what is copied
    std::vector<NoXml> arvore; // the root element's node
};

// Throws zk::esocial::ErroESocial carrying the parser's own message for a
// text that does not parse (or declares a DTD).
XmlLido leXmlLeitor(const QString& xml);

// The line of an event's Id attribute: 45 characters between "[" and "]".
bool linhaDoId(const QString& texto);

struct Ocorrencia {
    QString codigo; // kept as text: the government's code need not be a number
    QString descricao;
    QString detalhada;
    QString solucao;
};

// The occurrences of a returned XML, from the last to the first; `evento`
// is the kind the explanations are looked up for ("S-2220", ...; empty
// finds none).
std::vector<Ocorrencia> ocorrenciasRetorno(zk::data::Connection& c, const QString& xml, const QString& evento);

// The kind the common errors are kept under for the panel's page (empty on
// the S-2221 page).
QString eventoErrosComuns(Evento e);

// The fixed solution given when the explanation's detail carries "[0]".
QString solucaoSequenciaExames();

// An XML column of the event row by its key (ARQUIVO_XML_GERADO,
// MENSAGERIA_XML_ENVIO or MENSAGERIA_XML_RETORNO; the lists leave them
// out); empty when null or gone. The sent and returned XML are those of the
// event's latest answered rectification when it has one.
QString xmlDoEvento(zk::data::Connection& c, Evento e, int id, const QString& coluna);

} // namespace eSocial
