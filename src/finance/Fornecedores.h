#pragma once
// The suppliers of one own company: the document check, the uses that keep a
// supplier from being deleted, and the substitution that moves every use of
// one supplier to another in one transaction.
#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace Fornecedores {

// The check of CNPJ_CPF: nothing for an empty text, "99999999999999" and a
// valid CPF (11) or CNPJ (14, alphanumeric included); otherwise "CNPJ
// inválido" for more than 11 characters, else "CPF inválido".
std::optional<QString> recusaDocumento(const QString& documento);
// The save's checks, in order; throw zk::ValidationError on the column.
void valida(const QString& razaoSocial, const QString& documento);

// The list of the register and its printed listing follow "Mostrar": the
// company's active suppliers (a row without ATIVO counts as active), the
// inactive ones, or all.
enum class Mostrar { Ativos, Inativos, Todos };
RegistryPesquisa::Lista lista(int empresa, Mostrar mostrar);

// A stored document as the list shows it: 11 or 14 characters masked.
QString formataDocumento(const QString& documento);

struct Usos {
    bool pagar = false; // payables of the company
    bool movimentacao = false; // cash-book movements of the company
    bool vacinas = false; // vaccine stock of any company
    bool algum() const { return pagar || movimentacao || vacinas; }
};
Usos usos(zk::data::Connection& c, int empresa, int idFornecedor);
// The alert's lines for a supplier in use.
QString textoUsos(const Usos& u);

// Deletes a supplier no longer in use, in one transaction; throws zk::Error
// while it is used.
void elimina(zk::data::Connection& c, int empresa, int idFornecedor);

// The suppliers the substitution may choose: the company's but the origin,
// by corporate name containing `texto` (collation win_ptbr) or, by code, the
// one whose number is the digits of `texto`; without a text, all of them.
struct Candidato {
    int id = 0;
    QString razaoSocial;
    QString documento;
};
QList<Candidato> candidatos(zk::data::Connection& c, int empresa, int origem, bool porCodigo, const QString& texto);

// The substitution dialog's refusal; nothing when it may go on.
std::optional<QString> recusaSubstituicao(int origem, int destino);
// The question before a substitution, through the messages' ISO_8859::ConvStr.
QString perguntaSubstituicao(int origem, const QString& nomeOrigem, int destino, const QString& nomeDestino);
// Moves every payable and cash-book movement of `empresa` and every vaccine
// stock row (of any company, as the uses check counts them) of `origem` to
// `destino`, in one transaction (all or nothing).
void substitui(zk::data::Connection& c, int empresa, int origem, int destino);

} // namespace Fornecedores
