#pragma once
// The formatting groups of a client's PCMSO scope: a group (ESCOPO_PCMSO)
// ties functions of one sector and base year (ESCOPO_FUNCOES) to the exams,
// clinical periodicity and ASO marks they share. This unit checks and writes
// a group with its function links, deletes a group with every row that hangs
// on it, moves functions between groups of a sector and copies the exams and
// risk agents of one group into another. The group editor, the transfer and
// import dialogs and the formatting look-ups of the employee registry call it.
//
// Every write is one transaction: on a failure nothing of it remains and the
// error is thrown (zk::DbError, zk::ConflictError when another desk changed
// the group meanwhile); a refused check throws zk::ValidationError with the
// text the operator sees and the column or list to focus.

#include "pcmso/ContextoEscopo.h"
#include "platform/data/ListCheck.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace GruposPCMSO {

using zk::data::Connection;

// One of the eleven ASO aptitude marks: its column, the editor's check box
// and its caption.
struct MarcaAso {
    QString coluna;
    QString objeto;
    QString rotulo;
};
const QList<MarcaAso>& marcasAso();

// Clinical periodicity: the editor's items by index and their codes.
const QStringList& itensPeriodicidade();
const QStringList& codigosPeriodicidade();
int indicePeriodicidade(const QString& codigo); // any other code: 0
// ASO message on work at height: items by index and their codes (1, 4, 5, 6).
const QStringList& itensMensagemAso();
const QList<int>& codigosMensagemAso();
int indiceMensagemAso(int codigo); // any other code: 0

// Field names the validation errors name.
inline const QString kCampoSetor = QStringLiteral("ID_SETOR");
inline const QString kCampoFuncoes = QStringLiteral("FUNCOES");
inline const QString kCampoDescricao = QStringLiteral("DESCRICAO");

// A group as the editor edits it.
struct Grupo {
    int idEscopo = 0; // 0: a new group
    int idSetor = 0;
    QString descricao;
    QList<int> funcoes; // CLIENTE_FUNCAO.CODIGO, in the editor's list order
    QString periodicidade = QStringLiteral("A");
    int mensagemAso = 1;
    QMap<QString, int> marcas; // column -> 1 ticked, 0 not
    QString observacoes;
    // The written columns as read when the group was loaded (another desk's
    // change is refused against them).
    QVariantMap carregado;
    // The group's function links as loaded: the save rewrites them, so
    // another desk's change of them is refused too.
    zk::data::LoadedList funcoesCarregadas;
};

struct Opcao {
    int codigo = 0;
    QString descricao;
};

// The group `idEscopo` of the client, whatever its base year (an unlocked
// older year included), with its functions ordered by description; nothing
// when the client has no such group.
std::optional<Grupo> carregaGrupo(Connection& c, int idCliente, int idEscopo);

// The client's active sectors and functions, ordered by description.
QVector<Opcao> setoresAtivos(Connection& c, int idCliente);
QVector<Opcao> funcoesAtivas(Connection& c, int idCliente);
// The groups of a sector in a base year, ordered by description.
QVector<Opcao> gruposDoSetor(Connection& c, int idCliente, int anoBase, int idSetor);
// The functions linked to a group, ordered by description.
QVector<Opcao> funcoesDoGrupo(Connection& c, int idCliente, int idEscopo);

// The client's active sectors that have a group in `anoBase`, ordered by
// description, with their "Pronto para Impressão" flag.
struct SetorDoAno {
    int codigo = 0;
    QString descricao;
    QString pronto;
};
QVector<SetorDoAno> setoresComGrupos(Connection& c, int idCliente, int anoBase);
// A group's risk agents, ordered by risk letter and the agent's sortable
// description.
struct AgenteGrupo {
    int idAgente = 0;
    QString risco;
    QString codigoESocial;
    QString descricao;
    QString intensidade;
};
QVector<AgenteGrupo> agentesDoGrupo(Connection& c, int idEscopo);

// The save's checks, in order: sector, functions, description, the first
// four characters, a group of that description and sector, each function in
// one group of the sector. `anterior` is the group as loaded (alteration) or
// null (inclusion). Throws zk::ValidationError naming kCampo...
void validaGrupo(Connection& c, const ContextoEscopo& ctx, const Grupo& g, const Grupo* anterior);

// Whether an alteration asks for confirmation: the sector, the description
// or the function list (length or any entry at the same position) changed.
bool pedeConfirmacao(const Grupo& anterior, const Grupo& novo);

// The activity text of the group: per function a line with one space, its
// description, and its activities when an employee of the sector holds it
// (an empty line otherwise).
QString textoAtividades(Connection& c, int idCliente, int idSetor, const QList<int>& funcoes);

// Checks (validaGrupo) and writes the group with its function links in one
// transaction, in the context's base year; a new group also marks its sector
// ready to print. Returns the group's ID_ESCOPO.
int gravaGrupo(Connection& c, const ContextoEscopo& ctx, const Grupo& g, const Grupo* anterior);

// The rows that hang on a group, in deletion order: each entry is a table and
// the condition that selects the group's rows (parameter :E, the ID_ESCOPO).
struct Dependente {
    QString tabela;
    QString condicao;
};
const QList<Dependente>& dependentesGrupo();
// Deletes the dependants of `idEscopo`, within the caller's transaction.
void eliminaDependentes(Connection& c, int idEscopo);
// Deletes the client's group `idEscopo` with its dependants in one
// transaction; throws zk::Error when the client has no such group.
void eliminaGrupo(Connection& c, int idCliente, int idEscopo);

// Moves `movidas` (functions of `origem`) to `destino`, another group of the
// same client, sector and base year, in one transaction. When every function
// of the origin moves, the origin is deleted with its dependants. Returns true
// when the origin was deleted.
inline const QString kNenhumaFuncao = QStringLiteral("Favor selecionar pelo menos uma função");
bool transfereFuncoes(Connection& c, int idCliente, int origem, int destino, const QList<int>& movidas);

// Copies into `destino` the exams and risk agents of `origem` (both groups of
// the client) that it lacks, in one transaction; what it holds is left as it
// is. An origin of 0 or less copies nothing.
struct Importacao {
    int exames = 0;
    int agentes = 0;
};
Importacao importaFormatacao(Connection& c, int idCliente, int origem, int destino);

// The sectors whose groups of `anoBase` link the function `idFuncao`, active
// sectors and active function only: sector code and description, and the
// group. With `texto`, only the rows whose sector code (porCodigo) or
// description (ignoring case and accents) begins with it, or holds it
// anywhere with `qualquerPosicao`. Ordered by the chosen column.
struct SetorFormatacao {
    int codigo = 0;
    QString descricao;
    int idEscopo = 0;
    QString grupo;
};
QVector<SetorFormatacao> setoresDaFuncao(Connection& c, int idCliente, int idFuncao, int anoBase, bool porCodigo,
    const QString& texto = {}, bool qualquerPosicao = false);

} // namespace GruposPCMSO
