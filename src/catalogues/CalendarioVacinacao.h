#pragma once
// The occupational vaccination calendar of a client (table
// VACINACAO_CALENDARIO): one row per client function marking which of eight
// fixed vaccines it needs, or that it is left out. TfrmCalendarioVacinacao
// prepares the rows at opening, edits them in memory and saves them here.
//
// preparaCalendario and gravaCalendario each run in one transaction (or a
// savepoint of the caller's) and write nothing when they fail; database
// errors go through as zk::DbError.

#include "platform/data/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace CalendarioVacinacao {

constexpr int kVacinas = 8;
// The eight vaccine columns, in table order, and their grid titles.
const QStringList& colunasVacinas();
const QStringList& titulosVacinas();

struct Linha {
    int idFuncao = 0;
    QString funcao; // the function's description, up to 100 characters
    bool ignorar = false;
    std::array<int, kVacinas> marcas {}; // 1 = the function needs the vaccine
    QString obs;
};

// Inserts a row, all marks 0 and not ignored, for each function of the
// client (deactivated ones too) that has none; returns how many.
int preparaCalendario(zk::data::Connection& c, int idCliente);
// The client's rows of existing functions, by function description.
QList<Linha> carregaCalendario(zk::data::Connection& c, int idCliente);
// Writes the lines onto their rows; a line without a row is skipped.
void gravaCalendario(zk::data::Connection& c, int idCliente, const QList<Linha>& linhas);

} // namespace CalendarioVacinacao
