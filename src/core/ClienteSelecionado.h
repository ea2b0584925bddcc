#pragma once
// The operator's selected client (the F2 client): the one loader of its
// context in TDMBase's run-time state. `IdClienteSel`, `RazaoSocialCliente`,
// `CNPJ_CPF_Cliente` (normalised: digits and upper-case letters, so an
// alphanumeric CNPJ survives), `TOTVS_ChaveInicioXML`,
// `Gerar_Eventos_Esocial` and `DataInicioeSocial` are always written
// together here, from the client's row. The login (Geral::ABRE_EMPRESA),
// the client picker (F2), the walk-in client (F5), the main window's context
// reload and side panels, and the screens that change the selected client
// call it; guards and screens read those fields.
//
// Reads let database errors through (zk::DbError) and then leave the state
// as it was; a client without a row gives empty texts and false.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

class TDMBase;

namespace ClienteSelecionado {

struct Contexto {
    int id = 0;
    bool existe = false; // a CLIENTE row was found
    QString razaoSocial; // trimmed
    QString cnpjCpf; // Geral::NormalizaCNPJ of CNPJ_CPF
    QString chaveXML; // TOTVS group + company + branch, each trimmed
    bool gerarEventos = false; // GERAR_EVENTOS_DO_ESOCIAL >= 1
    int grupoeSocial = 0;
    QDate inicioeSocial; // Geral::DataInicioESocial of the group
};

// The context of one client, read from its row.
Contexto le(zk::data::Connection& c, int idCliente);
// Writes the context into the run-time state.
void aplica(TDMBase& dm, const Contexto& ctx);
// Makes `idCliente` the selected client of this run (nothing is stored in
// the parameter row: Seletores::GravaClienteAtual does that).
void seleciona(TDMBase& dm, int idCliente);
// The operator's parameter row (IdEmpresaSel, IdUsuarioSel): its
// CLIENTE_ATUAL becomes the selected client and AGENDAMENTO_MEDICO_ATUAL
// the selected professional. Without a row the selection stays and only its
// context is read again. True when the row was found.
bool recarrega(TDMBase& dm);

// STATUS_FINANCEIRO of the active client row, trimmed ("" when none).
QString statusFinanceiro(zk::data::Connection& c, int idCliente);

} // namespace ClienteSelecionado
