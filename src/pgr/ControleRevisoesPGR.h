#pragma once
// The revision control list of the PGR document (PGR_CONTROLE_REVISAO): one
// free-text row per revision of a client (order, reason, date), seeded once
// from the client's PGR revisions when the client has none, then kept by
// hand. Refusals throw zk::ValidationError naming the field; a save of a
// loaded row refuses another desk's change (zk::ConflictError).

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ControleRevisoesPGR {

inline const QString kSemOrdem = QStringLiteral("Fvr entrar com o número de ordem !!!");
inline const QString kSemMotivo = QStringLiteral("Fvr entrar com o motivo da revisão !!!");
inline const QString kSemData = QStringLiteral("Fvr entrar com a data da revisão !!!");
inline const QString kErroGrava = QStringLiteral("Ocorreram erros ao tentar gravar revisão !!!");
inline const QString kErroElimina = QStringLiteral("Ocorreram erros na exclusão do registro.");
inline const QString kVazio = QStringLiteral("Arquivo vazio.");
inline const QString kPerguntaElimina = QStringLiteral("Confirma Eliminação de Registro?");

struct Linha {
    int idCodigo = 0; // 0: a new row
    std::optional<int> ordem;
    QString descricao;
    QDateTime data;
    bool operator==(const Linha&) const = default;
};

// The client's rows by ID_SEQUENCIA.
QList<Linha> lista(zk::data::Connection& c, int idCliente);
// When the client has no row: one per PGR revision, by ID_CODIGO, numbered
// 1, 2, 3 ... with the revision's description and start date, in one
// transaction. Returns the rows written.
int semeia(zk::data::Connection& c, int idCliente);

// The save's checks in order: ORDEM, DESCRICAO, DATA; the first refusal
// names the other fields still missing.
void valida(const Linha& l);
// Checks, then inserts (idCodigo 0, the key from its generator) or updates
// the row, refusing another desk's change of `carregada`. Returns the key.
int grava(zk::data::Connection& c, int idCliente, const Linha& l, const Linha& carregada);
void elimina(zk::data::Connection& c, int idCliente, int idCodigo);

} // namespace ControleRevisoesPGR
