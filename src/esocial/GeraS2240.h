#pragma once
// The S-2240 (environmental conditions) events: one row per employee and
// update sequence in ES1_EVENTOS_S_2240 with the harmful agents of the
// employee's formatting group, their protective equipment and the client's
// environmental-records responsibles. Built for every active employee by
// the initial run (the PCMSO screen's and the panel's "INICIAL"), for one
// employee by a risk change of the medical record and by an update
// sequence. What the builders read from the running program (the PCMSO
// base year, the obligations start date) comes in as arguments; the
// employees left without an agent come back in the result, with the run's
// messages and the causes of its failures for the caller to show; database
// errors of one employee fail that employee only.

#include "core/Progresso.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace eSocial {

inline const QString kInicial = QStringLiteral("INICIAL");
inline const QString kMudancaRiscos = QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS");
inline const QString kAtualizacaoAmbiente = QStringLiteral("ALT. AMB. P.EMPREGADO");

// What the builders take from the running program.
struct ContextoS2240 {
    int anoBase = 0; // the client's current PCMSO base year
    // The operator's eSocial environment written into the events
    // (TDMBase::ambienteeSocial): 1 production, 2 restricted production.
    int ambiente = 2;
    QDate inicioObrigacoes; // the eSocial obligations start date
    // The panel's date for an initial run; without it each employee's latest
    // occupational record's exam date, else the obligations start date.
    std::optional<QDate> dataPainel;
};
// The context of a client as the program reads it: its latest base year and
// its group's obligations start date, with the operator's environment.
ContextoS2240 contextoDoCliente(zk::data::Connection& c, int idCliente, int ambiente);

// An employee left without an agent by an initial run.
struct EmpregadoSemAgente {
    int idCliente = 0;
    int idEmpregado = 0;
    QString nome;
    int idSetor = 0;
    QString descSetor;
    int idFuncao = 0;
    QString descFuncao;
    QString obs; // the reason
};

// An employee whose event could not be built, and why.
struct EmpregadoComFalha {
    int idEmpregado = 0;
    QString nome;
    QString causa;
    QString detalhe; // the technical cause, for the error log
};

// A message of a run for the operator: an error ("Erro") or a notice
// ("Atenção").
struct AvisoS2240 {
    bool erro = true;
    QString texto;
};

struct ResultadoS2240 {
    bool ok = true;
    // The run's messages in their order; the caller shows them.
    QVector<AvisoS2240> avisos;
    // The technical cause of a run that failed as a whole, for the error log.
    QString causa;
    bool ExistemEmpregadosSemEventos = false;
    QVector<EmpregadoSemAgente> semAgentes; // initial runs only
    // The employees left without their event (the others' events stay
    // built); the caller shows them and writes them to the error log.
    QVector<EmpregadoComFalha> falhas;
};

// The associated-risk import into the scope: each group of the client and
// base year gets a table-24 row for each of its risk agents whose associated
// code is a known table-24 code (taking over the group's "09.01.001" row
// when there is one). Each row is written on its own; false when one failed.
bool importaRiscosAssociados(zk::data::Connection& c, int idCliente, int anoBase, const zk::Progresso& progresso = {});

// The agents, equipment and responsibles of one event from the group of
// the sector and function; true when at least one agent was written.
bool LancaAgentesNocivos(zk::data::Connection& c, int idCliente, int idEvento, int idSetor, int idFuncao, int anoBase);

// The data columns of the client's event `idEvento` refreshed from its
// employee and the agents, equipment and responsibles of his group in
// `anoBase` as they stand now (the same filling as a build), for the
// rectification of an accepted event: its state, environment, start of the
// conditions, receipt, XML and history stay as they are. Throws zk::Error
// (rolled back) when the event or its employee is gone or the group has no
// agent.
void atualizaDadosS2240(zk::data::Connection& c, int idCliente, int idEvento, int anoBase);

// The start date of the conditions of an initial run for an employee.
QDate referenciaInicial(
    zk::data::Connection& c, int idCliente, int idEmpregado, const QDate& admissao, const ContextoS2240& ctx);

// One employee's row of `tipo` ("INICIAL" or a sequence's description).
// False when it failed (its writes undone).
bool Processa_S2240(zk::data::Connection& c, int idCliente, int idEmpregado, const QString& tipo, int sequenciaCodigo,
    int sequenciaId, const QDate& data, const ContextoS2240& ctx, ResultadoS2240& r);

// "INICIAL": the client's active employees (after the clean-up of the
// client's open rows); an employee that fails is undone alone and listed in
// `r.falhas` (r.ok false) while the others are built. Any other type: the
// one employee `idEmpregado`. False, everything rolled back, when the build
// failed.
bool Gera_Evento_S2240(zk::data::Connection& c, int idCliente, const QString& tipo, int sequenciaCodigo,
    int sequenciaId, const QDate& data, const ContextoS2240& ctx, ResultadoS2240& r, int idEmpregado = 0,
    const zk::Progresso& progresso = {});

// The update events of the client's latest update sequence, for each active
// employee with an authorised initial event, listed in the sequence and
// without an event of it yet. Nothing without a sequence. Returns the
// employees whose update event could not be built.
QVector<EmpregadoComFalha> ProcessaAtualizacoes(
    zk::data::Connection& c, int idCliente, const ContextoS2240& ctx, const zk::Progresso& progresso = {});

// The whole client run with its messages (`avisos`, shown by the caller);
// for "INICIAL" the employees left without an agent are in the result (and
// announced by a message). With employees that failed (`falhas`) no success
// is announced: the caller shows them.
ResultadoS2240 LancaEventosS2240(zk::data::Connection& c, int idCliente, const QString& tipo, const ContextoS2240& ctx,
    const zk::Progresso& progresso = {});

} // namespace eSocial
