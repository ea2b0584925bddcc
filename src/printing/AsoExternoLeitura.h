#pragma once
// The reads of the ASO printed ahead of the exam over a run's employees: one
// statement for many codes instead of one per employee, a statement per slice
// of codes (the engine bounds the list a statement takes), every code a
// parameter; and what a run keeps of what it read. Throws zk::DbError.

#include "platform/data/Connection.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <functional>

namespace AsoExternoLeitura {

// The rows of `antes + "(:K0, :K1, ...)" + depois` over the codes, each
// handed to `linha`; none for no codes. The codes' order is kept between
// slices (rows within a slice follow the statement's own order).
void porCodigos(zk::data::Connection& c, const QString& antes, const QString& depois, const QVector<int>& codigos,
    const std::function<void(const QSqlRecord&)>& linha);

// The value a run keeps under `k` in `m` (a QHash), read by `ler` the first
// time; a copy (Qt's values share their data).
template <class Mapa, class Chave, class Ler> typename Mapa::mapped_type memo(Mapa& m, const Chave& k, Ler&& ler)
{
    auto it = m.find(k);
    if (it == m.end())
        it = m.insert(k, ler());
    return it.value();
}

} // namespace AsoExternoLeitura
