#pragma once
// Some columns of the general parameter row, the one ParametrosGerais::le
// reads whole (some hundred values): what a routine that needs one or two
// of them reads instead.

#include <QSqlRecord>

#include <initializer_list>

namespace zk::data {
class Connection;
}

namespace ColunasParametrosGerais {

// The named columns of the first row by ID_CODIGO; an empty record when
// there is none. Each name must be a plain identifier.
QSqlRecord le(zk::data::Connection& c, std::initializer_list<const char*> colunas);

} // namespace ColunasParametrosGerais
