#pragma once
// The header change of an existing record: what the header-change dialog
// loads, the checks of its "&Ok" in their order (refusals and questions as
// the steps of NovaFicha: no widget and no dialog) and the storing of the
// record and the employee in one transaction with the change of function.
// Reads throw zk::DbError; the storing rolls back whole and rethrows.

#include "medical_record/MedicoCoordenador.h"
#include "medical_record/MudancaFuncao.h"
#include "medical_record/NovaFicha.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class Sessao;
struct ParametrosAtuais;

namespace CabecalhoFicha {

// The record as the dialog opens it.
struct Carga {
    int idFicha = 0;
    int idCliente = 0;
    int idEmpregado = 0;
    QDate dataExame;
    QString tipo; // TIPO_EXAME at opening
    int setor = 0;
    int funcao = 0;
    int idMedicoCoordenador = 0;
    int idConvenio = 0;
    int numeroGuia = 0;
    bool cortesia = false;
    bool ignorarPeriodicidade = false;
    int categoria = 0; // position in the sporadic-category list (0 "Não informada")
    int idResponsavel = 0;
    int idClienteAvulso = 0;
    double valorExameClinico = 0;
    QVariantMap carregados; // the written columns as loaded (another desk's change)
};
Carga carrega(zk::data::Connection& c, int idFicha);

// What the dialog asks.
struct Pedido {
    QDate dataExame;
    QString tipo;
    int setor = 0;
    int funcao = 0;
    int idMedicoCoordenador = 0;
    QString medicoCoordenador; // the chosen name ("" none)
    QString convenio; // agreement name ("" none)
    int numeroGuia = 0;
    bool cortesia = false;
    bool ignorarPeriodicidade = false;
    int categoria = 0;
    int idResponsavel = 0;
    int idClienteAvulso = 0;
    double valorExameClinico = 0;
};

// The change-of-function dialog: the new sector and function, or nothing
// when the operator did not confirm.
using PedeMudanca = std::function<std::optional<Geral::MudancaFuncao>()>;

// Cancelado: the change-of-function dialog was not confirmed.
struct Resultado : NovaFicha::Resultado {
    std::optional<Geral::MudancaFuncao> mudanca; // the change of function to apply
    // The client's coordinator (id 0 and no name when it failed), when the
    // checks got that far: the screen keeps it (TDMBase.MCPadrao_*).
    std::optional<MedicoCoordenador::Resposta> coordenador;
};

// The checks of "&Ok" in order: the one-off client, the date of VARIANTE_J,
// the type change only on the latest record (an occupational type to
// another, or any type to an occupational one), the same exam on the same
// day, the date, courtesy's right (for every type), then for the
// occupational types the coordinator, the agreement, the exam value, a
// change of sector or function outside a change of risks, the dismissal
// question and the PCMSO scope; then the change-of-function dialog for
// "2", the coordinator of the client (Resultado::coordenador) and its name.
// The questions: Questao::CnpjDeCliente, MesmoExameNoDia, Demissao and
// Escopo (the PCMSO scope with IGNORAR_PCMSO >= 1).
// The session's company; `par` the operator's parameters of this action.
Resultado verificaOk(const Sessao& s, const ParametrosAtuais& par, const NovaFicha::Contexto& ctx, const Carga& carga,
    const Pedido& p, const PedeMudanca& pedeMudanca, const NovaFicha::Respostas& respostas = {});

// Stores the header and the employee's dismissal marks (from his latest
// occupational record), applies the change of function, in one transaction
// after checking that no other desk changed the record since `carga`.
void grava(zk::data::Connection& c, int idEmpresa, const Carga& carga, const Pedido& p,
    const std::optional<Geral::MudancaFuncao>& mudanca);

} // namespace CabecalhoFicha
