#pragma once
// Rules of the client registry's catalogue screens (economic activities,
// economic sectors, holdings, cities, sales representatives): the checks a
// save makes, in their order and with their messages, the reference checks
// before a delete, the holding listing and small look-ups. No widgets: the
// screens collect the typed values and call these. A failed check throws
// zk::ValidationError (the message and the field to focus); database failures throw
// zk::DbError.

#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace zk::data {
class Connection;
}

namespace CadastrosClientes {

// The 27 state abbreviations, sorted.
const QStringList& estados();

// "0111301" -> "01.11-3-01"; empty for a code that is not 7 characters.
QString formataCNAE(const QVariant& codigo);
// 11 characters as a CPF, 14 as a CNPJ, anything else (or already
// punctuated) as stored.
QString formataCPFCNPJ(const QVariant& valor);

struct CNAEValores {
    QString codigo; // the code box while including, the stored code otherwise
    QString descricao;
    QString grupo;
    int risco = 0;
};
// False when the operator declined a group outside the "C-" pattern.
bool validaCNAE(zk::data::Connection& c, const CNAEValores& v, bool incluindo,
                const std::function<bool()>& aceitaGrupoForaDoPadrao);
extern const QString kMensagemSetorDoCNAE;

void validaSetorEconomico(zk::data::Connection& c, const QString& codigo, const QString& descricao, bool incluindo,
                          const QString& codigoAnterior);
void validaHolding(zk::data::Connection& c, const QString& descricao, bool incluindo,
                   const QString& descricaoAnterior);
void validaCidade(const QString& nome, const QString& estado);
void validaRepresentante(const QString& razaoSocial, const QString& cnpjCpf);
// The message of the CNPJ/CPF check on leaving the box; empty when it passes
// or is not checked (empty, "99999999999999", 12 or 13 characters, under 11).
QString verificaCNPJCPF(const QString& valor);

QList<RegistryPesquisa::Referencia> referenciasCidade();
QList<RegistryPesquisa::Referencia> referenciasHolding();
QList<RegistryPesquisa::Referencia> referenciasRepresentante();

// The listing of clients by group (the holdings', the eSocial groups'):
// one line per client, active or not, whose `coluna` holds one of `grupos`
// (key and description), sorted by group description, key, then client
// name; groups without clients add nothing. `coluna` is one of CLIENTE's
// group columns, ID_HOLDING or ID_GRUPO_ESOCIAL (another throws zk::Error).
struct LinhaClienteDoGrupo {
    int idGrupo = 0;
    QString descGrupo;
    int idCliente = 0;
    QString descCliente;
};
QVector<LinhaClienteDoGrupo> clientesPorGrupo(
    zk::data::Connection& c, const QString& coluna, const QList<QPair<int, QString>>& grupos);

// City name by id; empty when none.
QString nomeCidade(zk::data::Connection& c, int idCidade);

} // namespace CadastrosClientes
