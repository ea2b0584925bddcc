#pragma once
// What the employee screen's CAT and toxicological tabs share for their
// eSocial events (S-2210 in ES1_EVENTOS_S_2210, S-2221 in
// ES1_EVENTOS_S_2221): the employee's own events, the header values of an
// inclusion or alteration taken from the employee and his own client (never
// from whatever client is selected), the situation rules, and the delete
// of one event with its history rows.
//
// Refusals throw zk::ValidationError with the operator's text; database
// failures throw zk::DbError with nothing written.

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace EventosEmpregado {

using zk::data::Connection;

enum class Evento { CAT, Toxicologico }; // S-2210, S-2221

inline const QString kSituacaoInicial = QStringLiteral("A VALIDAR");
inline const QString kAlteracaoArquivoVazio = QStringLiteral("Arquivo vazio. Alteração Impossível.");
inline const QString kExclusaoArquivoVazio = QStringLiteral("Arquivo vazio. Exclusão Impossível.");
extern const QString kNaoEditavel;
extern const QString kErroExclusao;
// The refused delete of an event no longer "A VALIDAR".
QString naoEliminavel(Evento e);
// The question before a delete (title "Cuidado").
QString perguntaEliminacao(Evento e);

// An alteration is refused in "EM PROCESSAMENTO", "RETIFICAR",
// "FINALIZADO", "A ENVIAR" and "REJEITADO"; a delete outside "A VALIDAR".
bool alteravel(const QString& situacao);
bool eliminavel(const QString& situacao);
// Whether the government accepted the event: its status says "AUTORIZADO"
// or it has a receipt (a row as `evento` reads it).
bool aceito(const QVariantMap& linha);
// The alteration rule of a row: a CAT the government accepted opens for
// change whatever its situation (its rectification carries the correction);
// any other event by its situation.
bool alteravel(Evento e, const QVariantMap& linha);

// The employee's events (by his client and code), newest key first; every
// column of the row, upper-case names.
QVector<QVariantMap> eventos(Connection& c, Evento e, int idCliente, int idEmpregado);
// One event; empty when it does not exist.
QVariantMap evento(Connection& c, Evento e, int idCodigo);

// The identification and header columns an inclusion or an alteration
// writes, from the employee (his client and code) and his own client: the
// environment, the program's version, the employer's inscription (CNPJs
// through the CNPJ normaliser), the employee's CPF digits, registration and
// name, "A VALIDAR" with the three flags "N". A CAT adds the worker's
// category, and at inclusion the three times "0000". Throws
// zk::ValidationError when the employee or his client does not exist.
struct Ambiente {
    int tipoAmbiente = 0; // the installation's eSocial environment
    QString versao; // the program's version
};
QVariantMap cabecalho(Connection& c, Evento e, int idCliente, int idEmpregado, const Ambiente& ambiente, bool inclusao);

// The line of the tabs' panel: "  Empregado: 12-ANA" or "  Empregado: INDEFINIDO".
QString linhaEmpregado(int codigo, const QString& nome);

// Deletes one event and its history rows in one transaction, after reading
// its situation again: refused (zk::ValidationError) outside "A VALIDAR",
// or when it is no longer there.
void elimina(Connection& c, Evento e, int idCodigo);

// The fixed table names.
QString tabela(Evento e);

} // namespace EventosEmpregado
