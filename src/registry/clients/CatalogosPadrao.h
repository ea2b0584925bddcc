#pragma once
// The standard sectors (SETOR_PADRAO) and standard functions (FUNCAO_PADRAO)
// shared by every client, without widgets: the save checks of their
// catalogue screens and the harvest that fills each catalogue from the
// active sectors or functions of the active clients.
//
// The harvest reads with statements of its own and commits each insert on
// its own, so a cancel keeps what was added; it never touches a row another
// screen is editing. Clients and their rows are walked in ID_CLIENTE,
// CODIGO order: the first client function of a name gives its activities.
// Names of 1 or 2 characters (trimmed), names already in the catalogue and
// names longer than the catalogue's column are skipped (never cut); an
// existing standard row is never updated. Every value is a bound parameter.

#include <QString>

#include <functional>

namespace zk::data {
class Connection;
}

namespace CatalogosPadrao {

enum class Tipo { Setor, Funcao };

// Empty name: "Favor informar a Descrição do Setor." (or "da Função.");
// a name already in the catalogue: "Registro já lançado." while including,
// "Você está tentanto alterar este registro para um já existente." while
// altering to a name other than `anterior`. Throws zk::ValidationError on
// the column DESCRICAO.
void valida(zk::data::Connection& c, Tipo t, const QString& descricao, bool incluindo, const QString& anterior);

// Length of the catalogue's name column (60 for sectors, 150 for functions).
int tamanhoNome(Tipo t);

struct Colheita {
    int incluidos = 0;
    bool interrompida = false; // cancelled, or an insert failed
};
// `continua(feitos, total)` runs after each client row and after each client
// (feitos: clients done before the current one); false stops the harvest.
// An insert that fails is rolled back alone and stops the harvest.
Colheita colhe(zk::data::Connection& c, Tipo t, const std::function<bool(int feitos, int total)>& continua = {});

} // namespace CatalogosPadrao
