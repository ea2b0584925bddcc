#pragma once
// Rules of the exam type catalogue (TIPO_EXAME): the system rows, the code
// proposal for a new exam, the checks of a save in their order, the
// table-27 code of the clinical rows and the look-ups the screen shows.
// Called by the catalogue screen and its tests; no widgets.
//
// Checks throw zk::ValidationError with the operator's text and the column
// to focus; database failures pass through as zk::DbError.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace zk::data {
class Connection;
}

namespace TiposExames {

// Service groups: the complementary exams this catalogue registers, and the
// clinical exams that come with the database.
inline const QString kComplementar = QStringLiteral("COMPLEMENT");
inline const QString kClinico = QStringLiteral("PCMSO");
// The table-27 procedure of the clinical occupational exams.
inline const QString kTabela27Clinico = QStringLiteral("0295");

// "ADM", "PER", "MUD", "RET" or "DEM" (blanks around ignored).
bool codigoDoSistema(const QString& codigo);
// "AVALIAÇÃO CLÍNICA" or "ESPORÁDICOS": their description cannot change.
bool descricaoFixa(const QString& descricao);
// A row that cannot be deleted: a system code or a fixed description.
bool exameDoSistema(const QString& codigo, const QString& descricao);

// A code no TIPO_EXAME row of any company uses: the first free of "001" to
// "999", else the first free of up to 999 drawn codes (three digits or
// capitals; `sorteio` draws one, by default the routine library's random
// text), else empty. The used codes are read in one statement.
QString Codigo_Gerado(zk::data::Connection& c, const std::function<QString()>& sorteio = {});

// Sets the table-27 code of every system row to "0295", in one statement
// that touches only the rows that differ; its own transaction. Returns the
// rows changed.
int ajustaTabela27Sistema(zk::data::Connection& c);

// What a save checks.
struct Exame {
    QString codigo;
    QString descricao;
    QString tabela27;
    bool naoGerarEvento = false; // "Não gerar evento para o eSocial"
};

// The save's checks in order; the first that fails throws with its text and
// column: the three-character code, the description, "/" in it, the code
// already used in the own company (insert only), the table-27 code missing or
// unknown (unless no eSocial event is made).
void valida(zk::data::Connection& c, const Exame& e, bool incluindo, int idEmpresa);

// The description of a table-27 code; nullopt when the code is unknown.
std::optional<QString> descricaoTabela27(zk::data::Connection& c, const QString& codigo);
// Look-ups of the maintenance tab; nullopt when the id is not registered.
std::optional<QString> razaoConvenio(zk::data::Connection& c, int idEmpresa, int idConvenio);
std::optional<QString> nomeResponsavel(zk::data::Connection& c, int idResponsavel);
std::optional<QString> descricaoCategoria(zk::data::Connection& c, int idCategoria);

} // namespace TiposExames
