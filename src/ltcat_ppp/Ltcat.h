#pragma once
// Rules of the LTCAT editor: the header per client and base year, the
// deletion of the latest LTCAT, the function rows with their defaults, the
// risk grid as the editor shows and saves it, the save of a function and
// the removal of an agent or of a function. No widgets: a refusal throws
// zk::ValidationError; a write that fails rolls back whole and throws
// zk::Error "Ocorreram erros." (the database's text in its detail), except
// another desk's change, which throws zk::ConflictError.

#include "platform/data/ListCheck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace Ltcat {

// "Ano Inválido ou Inexistente": the whole part of the typed year, refused
// when 0 or less.
int anoDoCabecalho(double digitado);

// Inserts the client's LTCAT of a base year and returns its number;
// refuses a year the client has already ("Já existe um LTCAT lançado neste
// cliente e neste ano.").
int incluiLtcat(zk::data::Connection& c, int idCliente, double ano);
// Changes the base year of an LTCAT; the LTCAT itself is left out of the
// duplicate test, so keeping the year saves nothing new and is no refusal.
// `anoCarregado` is the year shown when the dialog opened.
void alteraAno(zk::data::Connection& c, int idCliente, int idLtcat, int anoCarregado, double ano);

// The client's LTCAT with the highest number; 0 when none.
int ultimoLtcat(zk::data::Connection& c, int idCliente);
// Deletes the client's latest LTCAT with every row that belongs to it
// (functions, agents, equipment, instruments, Annex IV selection), in one
// transaction. Refuses an empty list and any LTCAT but the latest.
void eliminaLtcat(zk::data::Connection& c, int idCliente, int idLtcat);

struct ChaveFuncao {
    int idCliente = 0;
    int idLtcat = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QVariantMap mapa() const; // column -> value
};

// Inserts the function row with the insertion defaults, unless it exists.
// Returns true when it inserted. Joins the caller's transaction.
bool insereFuncao(zk::data::Connection& c, const ChaveFuncao& chave);
// Removes the function and every row that belongs to it, in one transaction.
void eliminaFuncao(zk::data::Connection& c, const ChaveFuncao& chave);

// One row of the risk grid.
struct Risco {
    QString risco; // "F", "Q", "B", "E", "A" (accident, stored "X" by older saves)
    int idAgente = 0;
    QString codeSocial;
    QString versaoeSocial;
    QString descAgente;
    bool continuo = false;
    bool intermitente = false;
    bool eventual = false;
    bool insalubridade = false;
    bool periculosidade = false;
    bool aposentadoria = false;
    int ordem = 0; // 1 F, 2 Q, 3 B, 4 E, 5 A; 0 for other letters
};

// The sort key of a risk letter.
int ordemDoRisco(const QString& risco);

// The function's agents as the grid shows them: one row per agent, "X" as
// "A", sorted by group then description; with `somenteS1` the eSocial code
// of an agent whose version is not within "S-1.1" stays empty.
QList<Risco> riscosDaFuncao(zk::data::Connection& c, int idEmpresa, const ChaveFuncao& chave, bool somenteS1);

// A function's stored agent rows and Annex IV items as the editor loaded
// them (read before the grid and the dialog): the save rewrites both lists
// whole, so it refuses lists another desk saved meanwhile.
struct ListasGravadas {
    zk::data::LoadedList riscos;
    zk::data::LoadedList anexo;
};
zk::data::LoadedList riscosGravados(zk::data::Connection& c, const ChaveFuncao& chave);
zk::data::LoadedList anexoGravado(zk::data::Connection& c, const ChaveFuncao& chave);

// The saved values of a function: the editable columns (a fixed list;
// others are ignored), the Annex IV text, the years it gives stored beside
// it. `carregado` is the row as it was read when the alteration started.
// `selecaoAnexo`: the Annex IV items chosen in this opening, or nullopt
// when the dialog was not opened (the stored selection stays). The row,
// the selection and the agents are written in one transaction, refused
// (zk::ConflictError) when the agents, or the selection it replaces, are no
// longer `gravadas` (the selection's only when it is written).
void gravaFuncao(zk::data::Connection& c, const ChaveFuncao& chave, const QVariantMap& valores,
    const QVariantMap& carregado, const QList<Risco>& riscos, const std::optional<QList<int>>& selecaoAnexo,
    const ListasGravadas& gravadas);

// The automatic save while a function is altered: the given editable
// columns of the row alone, in one transaction.
void gravaCampos(
    zk::data::Connection& c, const ChaveFuncao& chave, const QVariantMap& valores, const QVariantMap& carregado);

// Removes the grid row `indice` and writes the remaining agents in one
// transaction; returns the grid without it. Refused (zk::ConflictError)
// when the stored agents are no longer `gravados`.
QList<Risco> eliminaRisco(zk::data::Connection& c, const ChaveFuncao& chave, QList<Risco> riscos, int indice,
    const zk::data::LoadedList& gravados);

// The stored Annex IV items of a function, in storage order.
QList<int> selecaoAnexo(zk::data::Connection& c, const ChaveFuncao& chave);

// Protective equipment and measuring instruments of a function.
enum class Equipamento { Epi, Epc, Instrumento };
// Adds the item to the function; "Registro já lançado" when it is there
// already. `calibracao` is the instrument's calibration date.
void incluiEquipamento(
    zk::data::Connection& c, const ChaveFuncao& chave, Equipamento tipo, int id, const QDate& calibracao = {});
void eliminaEquipamento(zk::data::Connection& c, const ChaveFuncao& chave, Equipamento tipo, int id);

// The columns gravaFuncao writes.
const QStringList& colunasEditaveis();

} // namespace Ltcat
