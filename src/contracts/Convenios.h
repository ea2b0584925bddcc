#pragma once
// Rules of the health-plan agreements (CONVENIOS): the checks of the save
// and the usage refusals of the delete. TfrmConvenioCad calls these; tests
// call them directly. A failed check throws zk::ValidationError with the
// column to focus.

#include "core/RegistryPesquisa.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace Convenios {

inline constexpr int kCH = 1;
inline constexpr int kReal = 2;

// "1 - Código", "2 - Razão Social", "3 - CPF/CNPJ".
QList<RegistryPesquisa::Item> itensPesquisa();

// Name, document (its check digits, "99999999999999" aside) and, for a CH
// agreement, a CH value above 0.
void valida(const QVariantMap& campos);

// The first refusal of a delete: the PCMSO scope's exams billed to the
// agreement, then its attendances; empty when it may go. Both always run,
// whoever opened the register.
QString verificaEliminacao(zk::data::Connection& c, int idConvenio);

// The procedure table AMB92 ---------------------------------------------
// The clinic's own procedures: code "9999" + the id padded to four digits
// (a longer id whole), table 1, the id from the generator CODIGO_AMB92, so
// two desks adding at once never meet on one id.
QString codigoProprio(int idAmb92);
bool ehProprio(const QString& codigo);
// The code "Inclui" proposes: that of the next id, past the generator and
// the stored ids. The save reserves the id itself, so a desk that stored a
// procedure meanwhile moves the new one to the next code.
QString codigoProposto(zk::data::Connection& c);
struct Procedimento {
    int id = 0;
    QString codigo;
    QString descricao;
};
// Adds an own procedure and returns it; "Favor informar a Descrição do
// Procedimento." for an empty description.
Procedimento incluiProcedimento(zk::data::Connection& c, const QString& descricao);
// The refusal of a delete: a standard procedure, or one an attendance's
// exam names; empty when it may go.
QString verificaEliminacaoProcedimento(zk::data::Connection& c, int idAmb92, const QString& codigo);
// Deletes the procedure in one transaction after that check.
void eliminaProcedimento(zk::data::Connection& c, int idAmb92);

// The picker's list: a procedure with its CH count and its physician.
struct LinhaProcedimento {
    int id = 0;
    QString codigo;
    QString descricao;
    QVariant valorCH; // null: no CH count
    int idMedico = 0;
    QString nomeMedico;
};
// "Procura por:" of the picker.
enum class ProcuraPor { Procedimento, Codigo };
// With text, the procedures whose chosen field contains it anywhere (no
// regard to case or accents), ordered by that field; without, every
// procedure ordered by `ordemSemTexto`.
QList<LinhaProcedimento> procedimentos(
    zk::data::Connection& c, ProcuraPor campo, const QString& texto, ProcuraPor ordemSemTexto);
// Stores the physician who performs the procedure, in one transaction:
// "Código do médico inexistente ou inválido." for an id not above 0,
// "Médico não cadastrado." for one not registered. `idMedicoCarregado` is
// the physician the list showed (0: none); when another desk stored a
// different one since, zk::ConflictError and nothing changes.
void gravaMedicoProcedimento(zk::data::Connection& c, int idAmb92, int idMedico, int idMedicoCarregado);
// "LISTAGEM DE PROCEDIMENTOS DA AMB92": one line per procedure listed.
zk::report::PreparedReport relatorioProcedimentos(const QList<LinhaProcedimento>& linhas, const QDateTime& agora = {});

} // namespace Convenios
