#pragma once
// Rules of the professionals registry (table MEDICO): the categories and the
// councils that go with them, the save checks in their order, what a save
// writes besides what was typed, the attended weekdays, the reserved
// professional 9999 of the consulting-room mode, the usage checks that
// refuse a delete, and the picker's result. No widgets: TfrmMedicosCad
// collects the typed values and calls these. A refused value throws
// zk::ValidationError (message and the column to focus); database failures
// throw zk::DbError.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace MedicosRegras {

// The categories (column TIPO), in the order of the "Categoria" choice: the
// index is what the council check compares.
struct Categoria {
    QString codigo; // "M"
    QString texto; // "Médico(a) do Trabalho"
    QString lista; // the list's "Tipo" column
};
const std::array<Categoria, 8>& categorias();
// Index of a TIPO code; -1 when none or unknown.
int indiceCategoria(const QString& codigo);
// The list's "Tipo" text of a TIPO code; empty when unknown.
QString descricaoTipo(const QString& codigo);

// Councils (RESPREG_IDEOC).
inline const QString kConselhoCRM = QStringLiteral("1");
inline const QString kConselhoCREA = QStringLiteral("4");
inline const QString kConselhoOutros = QStringLiteral("9");
// CRM goes with the physicians (index 0 or 1), CREA with the safety engineer
// (2), "Outros" with the rest (3 to 7).
bool compativeis(const QString& conselho, int indiceCategoria);

// The save checks, in their order; `valores` are the record's columns.
void validaMedico(const QVariantMap& valores);

// What a save writes besides the typed values (column -> value): the
// council's description emptied for CRM and CREA, the agenda interval and
// hours stored as 0 when empty, CRM kept equal to the trimmed registration
// number.
QVariantMap ajustesDaGravacao(const QVariantMap& valores);

// Altering an old row: its registration number from CRM when it has none
// (column -> value; empty when nothing changes).
QVariantMap ajustesDaAlteracao(const QVariantMap& valores);

// Attended weekdays: "SEG_" ... "SAB_" for the ticked days, Monday first.
using Semana = std::array<bool, 6>;
QString diasDaSemana(const Semana& dias);
Semana diasMarcados(const QString& texto);

// The reserved professional of the consulting-room mode.
inline constexpr int kMedicoConsultorio = 9999;
// True when the setting is on and the row is the reserved one.
bool reservado(zk::data::Connection& c, int idMedico);

// The usage that refuses deleting a professional: the message, and whether
// "Eliminação não processada." follows it. nullopt when nothing refers to it.
struct Impedimento {
    QString mensagem;
    bool naoProcessada = false;
};
std::optional<Impedimento> impedimentoEliminacao(zk::data::Connection& c, int idMedico);
// Deletes the professional when nothing refers to it; the checks run before
// any write, so a refusal (zk::Error with the message) leaves no transaction
// behind. Throws zk::Error "O registro não existe mais no banco de dados."
// when another desk deleted it first.
void eliminaMedico(zk::data::Connection& c, int idMedico);

// The active professionals with a registered city, by city name (then
// name), for the listing by city; `idCidade` > 0 keeps that city only.
struct LinhaCidade {
    int idMedico = 0;
    QString nome, telefone, qualificacao, cidade;
};
QVector<LinhaCidade> porCidade(zk::data::Connection& c, int idCidade);

// The picker's second result: the categories that may answer for the
// environmental records.
bool respPPRAValido(const QString& tipo);

} // namespace MedicosRegras
