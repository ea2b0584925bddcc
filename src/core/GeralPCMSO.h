#pragma once
// Programme years of a client's PCMSO and PPRA (from its start month and
// day), the stored periods kept in line with them, the latest base year,
// the migration of clients whose scope predates base years, and the data
// of the scope summary of one employee. The main window's openers, the
// client registry, the scope, record, PGR and schedule screens call them.
//
// The writing routines work in a savepoint of the caller's transaction, or
// their own when none is active. Database errors go through to the caller
// (look-ups and writes alike, the routine's own rows undone); a false result
// only says the periods were left as they were because the start day does
// not exist in the month.

#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace Geral2 {

struct PeriodoPrograma {
    QDate inicio; // invalid when the month is not set
    QDate fim;
};
struct PeriodoCronograma {
    QDate inicio;
    QDate fim;
    quint16 anoFim = 0;
};
struct UltimoAnoBase {
    int idPCMSO = 0;
    int anoBase = 0;
};

// D/M/Y to one day before D/M/Y+1. Throws zk::Error for a day the month
// does not have.
PeriodoPrograma RetornaDataIniDataFimPPRA(int anoBase, int mes, int dia);
// The same from the client's MES_PPRA and DIA_INICIO_PCMSO_PPRA, falling
// back to the 1st when the day does not exist.
PeriodoCronograma RetornaPeriodoCronogramaPCMSOPPRA(zk::data::Connection& c, const QString& programa, int idCliente,
                                                    int anoBase);
// Recomputes the stored period of the client's last PPRA and last PCMSO from
// the start month and day. False, with nothing written, when the day does
// not exist in the month of a base year (31 April); nothing written either
// when the client has no start month.
bool Recalcula_e_Grava_AnoBase(zk::data::Connection& c, int idCliente, int mes, int dia);
UltimoAnoBase UltimoAnoBase_PCMSO(zk::data::Connection& c, int idCliente);

// The PCMSO group ("formatação") that holds a client's sector and function.
struct GrupoPCMSO {
    int idEscopo = 0;
    QString descricao;
    QString periodicidade; // PERIODICIDADE_EXAME_CLINICO
    int anoBase = 0;
};
// The group of the sector and function in the client's own last base year
// (UltimoAnoBase_PCMSO), never a year another screen left current: the one
// rule by which the record, the ASO, the reports, eSocial and billing find an
// employee's group. Nothing when the client has no base year or no group of
// that year holds the function in the sector; of several, the oldest group.
std::optional<GrupoPCMSO> GrupoPCMSOEmpregado(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao);
// The same in a given base year (a screen showing an older, unlocked year).
std::optional<GrupoPCMSO> GrupoPCMSONoAnoBase(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao,
                                              int anoBase);
bool ChecaMesEntregaPPRA_PCMSO_Cliente(zk::data::Connection& c, int idCliente);
// The base year a client without any takes first: the one whose programme
// year, from the client's start month and day (day 1 when the month lacks
// it), holds `hoje`; the year of `hoje` for a client without a start month.
int PrimeiroAnoBase(int mes, int dia, const QDate& hoje);
// The first base year (PrimeiroAnoBase of `hoje`) of a client without any,
// its period from the first day of the start month; the client's groups
// without a base year go into it. A client with base years is left alone.
bool ProcessaAjustesPCMSO2017(zk::data::Connection& c, int idCliente, const QDate& hoje = QDate::currentDate());
// A client's PCMSO context: its PCMSOs adjusted (ProcessaAjustesPCMSO2017), then its last
// base year.
UltimoAnoBase ContextoPCMSO(zk::data::Connection& c, int idCliente);
// Moves 2017 scope groups to the client's last base year where that year has
// no group and there is no 2017 PCMSO, then
// recomputes the periods; false as Recalcula_e_Grava_AnoBase.
bool AjustesGeraisPCMSO(zk::data::Connection& c, int idCliente);
// Calendar months from the start's month to the end's, both counted; 1
// for an end in an earlier month.
int QtdMesesOcorridos(const QDate& inicio, const QDate& fim);
void AtualizaTipoInscCadSetor(zk::data::Connection& c, int idCliente);

} // namespace Geral2

namespace Geral {

// The selected client's PCMSO (written by the clinic, coordinated, not the
// walk-in client) has run out at `agora`.
bool ChecaPCMSOVencido(zk::data::Connection& c, int idClienteSel, const QDateTime& agora);
// Fills the planned period of the action-plan items of the client's latest
// PGR that have none.
void AlinhaDatasPGR(zk::data::Connection& c, int idClienteSel);

// What the scope summary of one employee shows.
struct FormatacaoPCMSO {
    QString descricao;
    QStringList riscos; // "AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS" when none
    QStringList exames; // "AUSÊNCIA DE EXAMES COMPLEMENTARES" when none
};
// Nothing when no scope group of the base year holds the sector and
// function (the screen then shows "Não existe formatação para este setor e
// esta função"). The group is found by Geral2::GrupoPCMSONoAnoBase; without
// a year, in the client's own last base year.
std::optional<FormatacaoPCMSO> FormatacaoPCMSOInformativo(zk::data::Connection& c, int idCliente, int idSetor,
                                                          int idFuncao, int anoBase);
std::optional<FormatacaoPCMSO> FormatacaoPCMSOInformativo(zk::data::Connection& c, int idCliente, int idSetor,
                                                          int idFuncao);

} // namespace Geral
