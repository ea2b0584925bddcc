#pragma once
// Separate billing entries ("Eventuais"): a header in FATURAMENTO_A_PARTE
// with the billed party's data and the entry date, and its items in
// FATURAMENTO_A_PARTE_ITENS. The billing run bills the items of the entries
// whose client it bills and whose DATA_LANCAMENTO lies in its period.
// Refusals throw zk::ValidationError naming the column at fault, database
// errors zk::DbError, another desk's change zk::ConflictError; nothing is
// written then.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace Faturamento {

// The header's columns as the screen edits them (ID_CODIGO, ID_CLIENTE,
// DATA_LANCAMENTO, NOME, ENDERECO, CIDADE, ESTADO, CEP, CNPJ_CPF, INSC_EST,
// INSC_MUN, COND_PAGAMENTO, FONE, ISSQN, RETER_IRRF).
const QStringList& colunasLancamento();
const QStringList& colunasItemLancamento(); // ID_CODIGO, ID_ITEM, ID_CLIENTE, UN, QUANT, VLR_UNIT, VLR_TOTAL, DESCRICAO

// Stores the header (a new one takes its key from CODIGO_FAT_A_PARTE) and
// returns its ID_CODIGO. An altered one is refused when another desk changed
// it since `carregado` (its loadRow).
int gravaLancamento(
    zk::data::Connection& c, const QVariantMap& valores, bool incluindo, const QVariantMap& carregado = {});
// Deletes the entry and its items in one transaction; refused when another
// desk changed the entry since `carregado` (its row as the screen shows it).
void eliminaLancamento(zk::data::Connection& c, int idCodigo, const QVariantMap& carregado);

// Stores an item of entry valores["ID_CODIGO"] (a new one takes ID_ITEM
// from CODIGO_FAT_A_PARTE_ITEM and the entry's client) and returns ID_ITEM.
int gravaItemLancamento(
    zk::data::Connection& c, const QVariantMap& valores, bool incluindo, const QVariantMap& carregado = {});
void eliminaItemLancamento(zk::data::Connection& c, int idCodigo, int idItem);
// QUANT x VLR_UNIT, the total an item gets when its quantity or unit value
// is left.
Moeda totalItem(int quant, Moeda unitario);

// The header fields a picked client fills: ID_CLIENTE, NOME, ENDERECO
// ("ENDERECO-BAIRRO"), CIDADE (the city's name within the client's state),
// CEP, ESTADO, CNPJ_CPF, INSC_EST, INSC_MUN, FONE. Empty when there is no
// such client.
QVariantMap dadosClienteLancamento(zk::data::Connection& c, int idCliente);

// The searches of the listing.
enum class PesquisaLancamento { Nome, Data, Cliente };
struct FiltroLancamento {
    PesquisaLancamento pesquisa = PesquisaLancamento::Nome;
    QString texto; // Nome: contained, accent- and case-insensitive; empty lists all
    QDate de, ate; // Data: an empty start lists all
    int idCliente = 0; // Cliente: 0 lists all
};
// "Data final inferior a data inicial." for a date search ending before it
// starts; empty when the search may run.
QString recusaFiltroLancamento(const FiltroLancamento& f);
// The statement and its parameters (the order from a fixed list).
struct ConsultaLancamento {
    QString sql;
    QVariantMap parametros;
};
ConsultaLancamento consultaLancamentos(const FiltroLancamento& f);

} // namespace Faturamento
