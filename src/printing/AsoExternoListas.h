#pragma once
// The lists of the ASO printed ahead of the exam, read from the printed
// employee's own scope group instead of a saved record: the A4 exam list
// (every exam of the group, no due test) and risk list, the two-column exam
// texts and per-group risk summary of the Variante10 layout, and the exam
// authorisations (one row per destination and exam, grouped by destination).
// The shapes are the record ASO's (printing/ListasAso.h). Reads only; throws
// zk::DbError.

#include "platform/data/Connection.h"
#include "printing/ExamesDevidos.h"
#include "printing/ListasAso.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <memory>

namespace AsoExternoListas {

// The employee's group: the row's IdEscopo, or looked up for the row's
// client, sector and function in that client's last base year (0: none).
int grupoDaLinha(zk::data::Connection& c, const QVariantMap& linha);

// Every exam of the group for the kind (all kinds with `ignorarTipo`), by
// description; the date always blank; an exam not sent to eSocial carries
// no table-27 code and its own description. The table-27 names follow the
// parameters or the employee's client.
ImpressaoFicha::ListasExames examesAsoA4(
    zk::data::Connection& c, int idEscopo, const ExamesDevidos::Opcoes& o, int idEmpresa, int idCliente);
// The group's agents (the selected company's) ordered by risk group, then
// description.
QVector<ImpressaoFicha::LinhaRisco> riscosAsoA4(zk::data::Connection& c, int idEscopo, int idEmpresa);

// Variante10: the group's exams in two columns (fewer than two: all in the
// first; otherwise n / 2 + 1 in the first), each line its description with
// the first letter upper and a CR, each date line " dd/mm/yyyy" of the
// complementary date or " ____/____/____". The group is the employee's own.
ImpressaoFicha::ExamesVariante examesVariante(
    zk::data::Connection& c, int idEscopo, const ExamesDevidos::Opcoes& o, int idEmpresa);
// Variante10: one summary row per risk group, the group's name always, the
// agents (their own descriptions) joined by ", " with the first letter upper.
QVector<ImpressaoFicha::ResumoRisco> riscosVariante(zk::data::Connection& c, int idEscopo, int idEmpresa);

// One authorisation row.
struct Autorizacao {
    QString exameClinico, localData, empresa, colaborador, sexo, idade;
    QDate dataNascimento;
    QString documento, cpf, funcao, setor, obs, nomeCliente;
    int idConvenio = 0; // the destination's own agreement; 0: the clinic
    QString encaminhamento, encaminhaEndereco, telefone, horarioAtendimento, tipoExame;
};
struct OpcoesAutorizacao {
    int tipo = ExamesDevidos::Periodico; // the kind's scope flags choose the exams
    QString tipoExame; // the kind's text
    int idEmpresa = 1;
    int idClienteSel = 0;
    bool clienteAvulso = false;
    int cidadePadrao = 0; // the operator's default city and state
    QString estadoPadrao;
    QString obs;
    QDate hoje;
};
// The employee's exams flagged for the kind, each sent to its agreement (the
// secondary one when set) of the selected company, or to the clinic when the
// exam type has an agreement without row; exam types without agreement are
// left out. Ordered by destination, then exam; one row per (destination, exam).
QVector<Autorizacao> autorizacoes(zk::data::Connection& c, const QVariantMap& linha, const OpcoesAutorizacao& o);
// What the authorisations of one run's employees share (the groups' exams,
// the clinic, the destinations, the registries' names), read once for the
// run and its options; each employee's own row is read for that employee.
class MemoriaAutorizacoes {
public:
    MemoriaAutorizacoes();
    ~MemoriaAutorizacoes();
    MemoriaAutorizacoes(const MemoriaAutorizacoes&) = delete;
    MemoriaAutorizacoes& operator=(const MemoriaAutorizacoes&) = delete;
    struct Dados;
    Dados& dados() { return *m_dados; }

private:
    std::unique_ptr<Dados> m_dados;
};
QVector<Autorizacao> autorizacoes(
    zk::data::Connection& c, const QVariantMap& linha, const OpcoesAutorizacao& o, MemoriaAutorizacoes& m);
QStringList camposAutorizacao();

} // namespace AsoExternoListas
