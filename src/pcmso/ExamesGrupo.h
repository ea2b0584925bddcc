#pragma once
// The complementary exams of a formatting group (ESCOPO_EXAMES): for which
// occupational exam kinds each exam is requested and the months that keep an
// earlier result valid. The group exams page and its exam-line dialog call
// it; the import from another client asks it for a free exam code.
//
// Writes are one transaction each and throw on failure (zk::DbError); a
// refused line throws zk::ValidationError with the operator's text.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace ExamesGrupo {

using zk::data::Connection;

// The exam kinds by index and their columns: "Admissional" (ADMISSIONAL),
// "Periódico", "Mudança de Riscos Ocupacionais", "Retorno ao Trabalho",
// "Demissão".
const QStringList& itensTipos();
const QStringList& colunasTipos();
// The month choices by index ("0 meses" .. "60 meses") and their values.
const QStringList& itensMeses();
const QList<int>& valoresMeses();
// The index of a stored value; a value outside the set shows "12 meses".
int indiceMeses(int meses);

struct Linha {
    QString exame; // TIPO_EXAME.CODIGO
    QString descricao;
    std::array<bool, 5> tipos {};
    int mesesAposAdmissao = 12;
    int mesesPeriodicidade = 12;
    // The stored columns as read (empty for a line not stored yet): the save
    // refuses to write over another desk's change of the line.
    QVariantMap carregado;
};

// The group's lines joined with their exam type, ordered by description.
QVector<Linha> linhasDoGrupo(Connection& c, int idEscopo);
// The group's line for `exame`; nothing when the group does not hold it.
std::optional<Linha> linha(Connection& c, int idEscopo, const QString& exame);

// The exams a group may take: the company's exam types outside the service
// "PCMSO", ordered by description.
struct Disponivel {
    QString codigo;
    QString descricao;
    QString servico;
};
QVector<Disponivel> examesDisponiveis(Connection& c, int idEmpresa);

inline const QString kSemTipo = QStringLiteral("Tipo de Exame Solicitado não foi informado");
inline const QString kPerguntaAudiometria
    = QStringLiteral("O exame de AUDIOMETRIA no ADMISSIONAL, deve ser \nconfigurado para 12 meses, de acordo com a "
                     "nova NR7.\n\nTem certeza que quer continuar ?");
// Refuses a line with no kind ticked.
void validaLinha(const Linha& l);
// The audiometry on admission with "Após Admissão" at six months asks first.
bool perguntaAudiometria(const Linha& l);

// Writes the group's line (inserted or replaced; month values outside the
// set become 12), in one transaction. A line loaded from the database
// (`carregado` filled) must still hold what was loaded, a new one must not
// exist yet: otherwise another desk changed it and zk::ConflictError is
// thrown with nothing written.
void gravaLinha(Connection& c, int idEscopo, const Linha& l);
void eliminaLinha(Connection& c, int idEscopo, const QString& exame);

// The choices of the last confirmed line, remembered for the program's run:
// the next inclusion proposes them.
struct Escolhas {
    std::array<bool, 5> tipos {};
    int indiceAposAdmissao = 0;
    int indicePeriodicidade = 0;
};
Escolhas& escolhasLembradas();

// The first exam code "001" .. "999" that no exam type of any company uses;
// empty when every one is taken.
QString ProcuraExameDisponivel(Connection& c);

} // namespace ExamesGrupo
