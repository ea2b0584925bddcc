#pragma once
// An employee's medical records as the record list works on them: the rows
// it shows, the dismissal and readmission marks of EMPREGADO kept in step
// with the records (AjustaReadmitidos: a pure derivation and a writer that
// writes only what differs), and the deletion of the most recent record with
// its order of refusals. Reads and writes throw zk::DbError; the writers work
// in a savepoint of the caller's transaction, or their own.

#include "core/MarcaDemissao.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class Sessao;

namespace FichasEmpregado {

// One record of the employee, in the order DATA_EXAME, ID_FICHA.
using Ficha = Geral::FichaDemissao;
QVector<Ficha> fichas(zk::data::Connection& c, int idCliente, int idEmpregado);

// A row of the record list with its calculated columns.
struct LinhaLista {
    int idFicha = 0;
    QDate data;
    QString tipo;
    QString descricao; // the exam type's description
    QString situacao; // "APTO", "CONCLUSO", ...
    QString medicoExaminador;
    QString setor;
    QString funcao;
    QString medicoCoordenador; // empty for no id, 0, or an unknown physician
    int idMedicoCoordenador = 0; // ID_MEDICO_COORDENADOR_PCMSO
    int idConvenio = 0; // ID_CONVENIO (0 none)
};
QVector<LinhaLista> lista(zk::data::Connection& c, int idCliente, int idEmpregado);

// The readmission adjustment --------------------------------------------------

struct Readmissao {
    QDate data; // EMPREGADO_READMITIDO.DATA_DEMISSAO: the readmitting record's exam date
    int idFicha = 0;
    bool operator==(const Readmissao&) const = default;
};
struct Marcas {
    bool demitido = false; // DEMITIDO "S"
    QDate dataDemissao;
    bool readmitido = false; // READMITIDO "S"
    std::optional<Readmissao> readmissao; // the EMPREGADO_READMITIDO row
    bool operator==(const Marcas&) const = default;
};
// The marks the records give, from the marks the employee has now: the
// dismissal by Geral::DemissaoPelasFichas (no records, or none that
// dismisses, leave it as it is); with two or more records, a DEMISSIONAL
// record before the latest one readmits the employee on the first record
// after the latest dismissal (unless `desconsiderarReadmissao`). A
// readmission on or after the latest dismissal record keeps the marks.
Marcas derivaMarcas(const QVector<Ficha>& fichas, const Marcas& atuais, bool desconsiderarReadmissao);

Marcas marcasAtuais(zk::data::Connection& c, int idCliente, int idEmpregado);
// Derives the marks and writes the ones that differ; true when it wrote.
bool AjustaReadmitidos(zk::data::Connection& c, int idCliente, int idEmpregado);

// Deleting a record -----------------------------------------------------------

struct VerificacaoExclusao {
    QString erro; // the refusal shown with the caption "Erro"; empty: may be deleted
    int idEvento = 0; // the record's S-2220 event, 0 when none
};
// In order: the last MUDANÇA DE RISCOS OCUPACIONAIS record first, then the
// most recent record only, then an S-2220 event past "A VALIDAR".
VerificacaoExclusao verificaExclusao(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha);

// Deletes the record with its S-2220 event (history, exams), its call-list
// rows, its exam, risk, ICD-10 and audiometry rows, writes the
// "EXC_FICHA_MEDICA" audit row and adjusts the employee's marks
// (Geral::AjustaMarcaDemissao: a deleted dismissal record takes its
// dismissal with it), all in one transaction. Throws zk::Error with nothing
// deleted when the checks refuse.
void eliminaFicha(const Sessao& s, int idCliente, int idEmpregado, int idFicha);

} // namespace FichasEmpregado
