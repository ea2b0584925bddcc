#pragma once
// The services of a contract (CONTRATO_SERVICOS) with their price items
// (CONTRATOS_SERV_ITENS): the built-in services every company offers, the
// item list a service is edited with (one price per exam kind for "PCMSO",
// one per complementary exam for "COMPLEMENT"), the save's checks in order
// and the save itself: items, service row, receivables and the contract's
// total written in one transaction, so a failure anywhere leaves all four as
// they were.

#include "contracts/Receber.h"
#include "core/Moeda.h"
#include "core/RegistryPesquisa.h"
#include "platform/data/Connection.h"
#include "platform/data/ListCheck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace ServicosContrato {

// The services listed by the screen: the contract's rows with their description.
RegistryPesquisa::Lista listagem(int idEmpresa, int idContrato);

// Makes sure the company has the six built-in services ("AVA", "ATE", "HOM",
// "PNE", "ASS", "APR", cost centre 1) and the two that carry price items
// ("PCMSO", "COMPLEMENT"); each one written by itself, a failure leaving the
// next still tried.
void garanteServicosPadrao(zk::data::Connection& c, int idEmpresa);

// The contract the services belong to, with what the header and the
// receivables need.
struct Contrato {
    Receber::Contrato receber;
    QDate fim;
    Moeda total;
    bool ilimitado = false;
    bool porFuncionarioMes = false;
    int creditos = 0;
    int empregados = 0;
    // The contract's columns the save computes with, as read: another
    // desk's change of them (a move to another client) refuses the save.
    QVariantMap carregado;
};
// Throws zk::Error when the contract does not exist.
Contrato contrato(zk::data::Connection& c, int idEmpresa, int idContrato);

// Whether the item group shows for a code (a part of "PCMSO" or "COMPLEMENT")
// and whether the save writes its items (exactly one of them).
bool mostraItens(const QString& codigo);
bool gravaItens(const QString& codigo);

// The description of a service of the company; nullopt when it has none.
std::optional<QString> descricaoServico(zk::data::Connection& c, int idEmpresa, const QString& codigo);
// "Não existem itens cadastrados no serviço PCMSO." when the code is "PCMSO"
// and the company has no exam types of that service; empty: allowed.
QString recusaServico(zk::data::Connection& c, int idEmpresa, const QString& codigo);

struct Item {
    QString codigo;
    QString descricao;
    Moeda valor;
    bool operator==(const Item&) const = default;
};
using Itens = QList<Item>;

// The items a new service starts with: the kind tags for "PCMSO", the
// company's standard exams for any other code, each from the catalogue's
// first exam type of that code (a code without one gives no item); sorted.
Itens itensPadrao(zk::data::Connection& c, int idEmpresa, const QString& codigo);
// The stored items of a service, with their descriptions; sorted. With
// `carregada`, also the rows as read, for the save's check against another
// desk's change of the list.
Itens itensGravados(zk::data::Connection& c, int idEmpresa, int idContrato, const QString& codigo,
    zk::data::LoadedList* carregada = nullptr);
// An exam picked for the list: its description and the company's price of
// the exam type outside "PCMSO" (0 without one).
Item itemDoExame(zk::data::Connection& c, int idEmpresa, const QString& codigoExame, const QString& descricao = {});
// Adds the item unless its code is listed; false when it was. The list stays sorted.
bool adiciona(Itens& itens, const Item& item);
void ordena(Itens& itens);

// The complementary exams of the client's PCMSO scope in a base year, each
// code once (the scope picker's list), sorted by description.
struct ExameEscopo {
    QString codigo;
    QString descricao;
};
QList<ExameEscopo> examesDoEscopo(zk::data::Connection& c, int idCliente, int anoBase);

// The save's checks in order and the values they settle (the plan's flags,
// the instalment value). Throws zk::ValidationError naming the column; for
// a single payment without a date gives the question to ask first.
std::optional<QString> validaGravacao(
    zk::data::Connection& c, const Contrato& k, QVariantMap& valores, bool incluindo, const QDate& hoje);
// The payment plan of a service row's values.
Receber::Plano plano(const QVariantMap& valores);
// The instalment value as the plan is typed (on leaving "Valor Total",
// "Valor Entrada" or "Qtd. Parcelas"): no total zeroes the down payment, the
// count and VLR_PARCELA; no count changes nothing; otherwise VLR_PARCELA is
// the first instalment's value.
void recalculaParcela(QVariantMap& valores);

// The service's cash-book rows that its save would remove (ask first).
int movimentos(zk::data::Connection& c, const Contrato& k, const QString& codigo);

// Writes the items (for "PCMSO" and "COMPLEMENT"), the service row, its
// receivables and the contract's total in one transaction; gives the new
// total. Refuses with zk::ConflictError, writing nothing, when another desk
// changed the contract (`k.carregado`: moved it to another client, say) or,
// in an alteration, the service row as loaded (`carregados`) or its item
// list as loaded (`itensCarregados`, from itensGravados; an alteration of a
// service with items needs it). The cash-book rows go only when the
// operator confirmed removing `movimentosConfirmados` of them (the count
// `movimentos` gave before the save) and the service still has exactly
// those (Receber::regenera).
Moeda grava(zk::data::Connection& c, const Contrato& k, const QVariantMap& valores, const Itens& itens, bool incluindo,
    const QVariantMap& carregados, const QDate& hoje, int movimentosConfirmados,
    const zk::data::LoadedList& itensCarregados = {});
// Deletes the service with its receivables and items, and gives the new
// total; its cash-book rows stay.
Moeda elimina(zk::data::Connection& c, const Contrato& k, const QString& codigo);

} // namespace ServicosContrato
