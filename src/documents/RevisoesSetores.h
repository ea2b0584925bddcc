#pragma once
// The document assistant's two side lists: the client's PCMSO revision log
// (PCMSO_CONTROLE_REVISOES; numbers need be neither unique nor consecutive)
// and the choice of the client's sectors a document is restricted to.

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RevisoesPCMSO {

using zk::data::Connection;

struct Revisao {
    int idCodigo = 0; // 0: a new row
    int item = 0;
    QDate data;
    QString alteracoes;
};

enum class Campo { Numero, Data, Alteracoes };
struct Recusa {
    Campo campo;
    QString mensagem;
};

// The save's checks in their order, on the texts as typed (date "dd/mm/yyyy").
std::optional<Recusa> recusa(const QString& numero, const QString& data, const QString& alteracoes);

// The client's revisions by number.
QVector<Revisao> lista(Connection& c, int idCliente);
// The columns a save compares with the loaded row.
QVariantMap carregada(Connection& c, int idCodigo);
// Inserts (idCodigo 0) or updates the row in one transaction; an update
// refuses another desk's change since `carregada`. Returns the row's id.
int grava(Connection& c, int idCliente, const Revisao& r, const QVariantMap& carregada = {});
// Throws zk::Error "Eliminação não processada." on failure.
void elimina(Connection& c, int idCodigo);

} // namespace RevisoesPCMSO

namespace SetoresSel {

struct Setor {
    bool sel = false;
    int codigo = 0;
    QString descricao;
};

// The client's active sectors (DESATIVADO empty or below 1), unticked, by
// description.
QVector<Setor> ativos(zk::data::Connection& c, int idCliente);
// "Favor checar pelo menos um setor." when no sector is ticked.
std::optional<QString> recusa(const QVector<Setor>& setores);

} // namespace SetoresSel
