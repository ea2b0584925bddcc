#pragma once
// The receipt register: receipts of the clinic paying ("P") or receiving
// ("R"), numbered from GEN_NR_RECIBO (every number issued keeps its row in
// NR_RECIBO, also after its receipt is deleted), their searches, the
// numbered list and the texts a printed receipt carries. The automatic
// receipt of a medical record is built here from the record's exams.
// Refusals throw zk::ValidationError (the field is the RECIBO column at
// fault), database errors zk::DbError, another desk's change
// zk::ConflictError.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace Faturamento {

struct Recibo {
    int idRecibo = 0; // 0 for a receipt not stored yet
    int numero = 0;
    int idFicha = 0;
    QString tipoExame;
    QString tipo; // "P" the clinic pays, "R" it receives, empty: automatic
    QString pagador; // debtor
    QString recebedor; // creditor
    Moeda valor;
    QDateTime data;
    QString historico;
    QString documento; // the other party's CPF or CNPJ, digits only
};

// "000042"; the number display of a receipt.
QString numeroRecibo(int numero);

// The first check a receipt fails, in the screen's order, as a message;
// empty when it may be stored.
struct RecusaRecibo {
    QString mensagem;
    QString campo; // RECIBO column
};
std::optional<RecusaRecibo> recusaRecibo(const Recibo& r);

// Why a typed CPF/CNPJ is not one; empty when it is, when it is blank, and
// for the placeholder "99999999999999". Other lengths than 11 and 14 are
// neither and say so.
QString recusaDocumento(const QString& documento);

// The next receipt number, reserved from the generator and recorded in
// NR_RECIBO; call inside the save's transaction.
int reservaNumeroRecibo(zk::data::Connection& c);

// The stored columns of a receipt as a screen keeps them for the optimistic
// check.
QVariantMap carregaRecibo(zk::data::Connection& c, int idRecibo);
Recibo leRecibo(zk::data::Connection& c, int idRecibo);
// The receipt of a medical record, if one was issued.
std::optional<Recibo> reciboDaFicha(zk::data::Connection& c, int idFicha);

// A new receipt of the register: the clinic (`clinica`) pays, dated `agora`.
// With a medical record open (`idFichaAberta` above 0) it belongs to that
// record and its exam type; a record that no longer exists is refused with a
// zk::Error.
Recibo novoRecibo(zk::data::Connection& c, int idFichaAberta, const QString& clinica, const QDateTime& agora);

// Stores the receipt in one transaction: a new one gets its id and a new
// number, an altered one keeps its number and is refused when another desk
// changed it since `carregado`. Returns the receipt as stored.
Recibo gravaRecibo(zk::data::Connection& c, Recibo r, const QVariantMap& carregado = {});
// Deletes the receipt; its number stays in NR_RECIBO.
void eliminaRecibo(zk::data::Connection& c, int idRecibo, const QVariantMap& carregado);

// The searches of the register.
enum class PesquisaRecibo { Periodo, Numero, Recebedor, Pagador };
struct FiltroRecibo {
    PesquisaRecibo pesquisa = PesquisaRecibo::Periodo;
    QDate de, ate; // Periodo: "De" decides whether the period has a value
    int numero = 0; // Numero: 0 lists all
    QString texto; // Recebedor / Pagador: contained, accent- and case-insensitive
};
std::vector<Recibo> pesquisaRecibos(zk::data::Connection& c, const FiltroRecibo& f);

// One row of the printed list: a receipt, or a number missing between two
// listed ones ("Excluído" when it was issued and its receipt deleted).
struct LinhaListagemRecibo {
    std::optional<Recibo> recibo;
    int numero = 0;
    QString status;
};
// The printed list of `recibos` (as listed); with the number search the
// gaps between consecutive numbers get rows of their own.
std::vector<LinhaListagemRecibo> listagemRecibos(
    zk::data::Connection& c, const std::vector<Recibo>& recibos, PesquisaRecibo pesquisa);
// Refusal of the list's period ("Datas inicial e/ou final inexistente(s) ou
// inválida(s)." / "Data Inicial maior que Data Final"); empty when fine.
QString recusaPeriodoListagem(const QDate& de, const QDate& ate);

// The clinic as the receipt prints it.
struct ClinicaRecibo {
    QString razaoSocial;
    QString cnpj;
    QString endereco; // "ENDERECO-BAIRRO"
    QString cepCidadeEstado; // "CIDADE-99999-999-UF"
    QString telefone; // "TELEFONE: ..."
};
ClinicaRecibo clinicaRecibo(zk::data::Connection& c, int idEmpresa);

// The texts of a printed receipt.
struct TextosRecibo {
    QString numero; // six digits
    QString valor; // "1.234,56"
    QString valorExtenso; // lower case
    QString corpoComDocumentos;
    QString corpoSemDocumentos;
    QString assinaturaNome; // the receiver
    QString assinaturaDocumento; // "CPF 123.456.789-09", "CNPJ 11.222.333/0001-81"
};
TextosRecibo textosRecibo(const Recibo& r, const ClinicaRecibo& clinica);

// The automatic receipt of a stored medical record: the clinic receives
// from the record's own client (the walk-in client's person or company when
// the record's client is the walk-in one), for the clinical exam and the
// complementary exams performed; exams "Não Realizado" and "NÃO AUTORIZADO
// (pelo empregador)" are left out. The prices are the record's, whoever is
// selected.
struct ExameRecibo {
    QString descricao;
    Moeda valor;
};
struct ReciboFicha {
    Recibo recibo; // the stored one updated, or a new one (idRecibo 0)
    bool existente = false;
    QString exameClinico;
    Moeda valorExameClinico;
    std::vector<ExameRecibo> exames; // sorted by description
};
struct ContextoReciboFicha {
    int idEmpresa = 0;
    QString razaoSocialEmpresa; // the clinic, the creditor
    QString clienteAvulsoParticular; // the walk-in client's name
};
ReciboFicha reciboDaFichaMedica(zk::data::Connection& c, int idFicha, const ContextoReciboFicha& ctx);

} // namespace Faturamento
