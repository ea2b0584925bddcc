#pragma once
// Deleting an exam type and substituting another exam's code for it
// wherever the code is referred to: the risk agents, the own companies'
// default exams, the PCMSO scope, the contract items, the appointments, the
// one-off clients' prices and the medical records' exams. Called by the exam catalogue screen and its tests; no
// widgets.
//
// The substitution runs in two stages, each one transaction that writes
// all or nothing: first the agents, default exams, scope and contract items
// (where the same agent, company, group or contract service already holds
// the destination exam, the origin row goes, so no key is duplicated), then
// the records, which change only when no record holds both exams (those are
// listed for repair by hand). Failures throw zk::Error / zk::DbError.

#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

namespace SubstituicaoExames {

// Where an exam code is in use.
struct Usos {
    bool agentes = false; // "Exames em Agentes"
    bool examesPadrao = false; // "Exames Padrão" (the own company's list only)
    bool formatacao = false; // "Formatação"
    bool itensContratos = false; // "Itens de Contratos"
    bool fichas = false; // "Fichas Médicas"
    bool agendamentos = false; // "Agendamentos"
    bool tabelaPrecoAvulso = false; // "Tabela de Preços de Avulsos"
    bool valoresAvulso = false; // "Valores Alterados de Avulsos" (on the records)
    bool algum() const
    {
        return agentes || examesPadrao || formatacao || itensContratos || fichas || agendamentos || tabelaPrecoAvulso
            || valoresAvulso;
    }
};
Usos usos(zk::data::Connection& c, const QString& codigo, int idEmpresa);
// The alert's text: "Este exame está lançado em:" and one line per place.
QString textoUsos(const Usos& u);

// Deletes the exam type row of the own company and code; its own
// transaction. Refused (zk::Error with the alert's text) while the code is in
// use, as another desk may have used it since the screen asked.
void elimina(zk::data::Connection& c, int idEmpresa, const QString& codigo);

// First stage: agents, default exams, scope, contract items, appointments
// and the one-off clients' price table move from `origem` to `destino`.
void primeiraEtapa(zk::data::Connection& c, const QString& origem, const QString& destino);

// A record holding both exams, to be repaired by hand.
struct FichaReparar {
    int idCliente = 0;
    int idEmpregado = 0;
    int idFicha = 0;
    QString razaoSocial;
    QString nome;
    QDate dataExame;
};
// Second stage: the records' exams, with the values altered on them, move
// from `origem` to `destino` unless a record holds both; then nothing changes and those records come back,
// sorted by company name and employee name.
QList<FichaReparar> segundaEtapa(zk::data::Connection& c, const QString& origem, const QString& destino);

// "FICHAS MÉDICAS COM RESPECTIVOS EXAMES A SEREM REPARADOS" (landscape):
// those records under the two exams' codes and names.
zk::report::PreparedReport relatorioFichas(const QString& codOrigem, const QString& descOrigem,
    const QString& codDestino, const QString& descDestino, const QList<FichaReparar>& fichas);

} // namespace SubstituicaoExames
