#pragma once
// What the parameters' rules and page tests share: the ASO number ranges
// the parameters list, written over an emptied table.

#include "platform/data/Sql.h"

#include <QDate>
#include <QList>

namespace zktest::parametros {

struct FaixaAso {
    int id;
    QDate data;
    int inicial;
    int final_;
};

inline void faixasAso(zk::data::Connection& c, const QList<FaixaAso>& faixas)
{
    zk::data::Sql::exec(c, QStringLiteral("DELETE FROM ASO_NUMERO_CONTROLE"));
    for (const FaixaAso& f : faixas)
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO ASO_NUMERO_CONTROLE (ID_ASOCONTROLE, DATA, NUMERO_INICIAL, NUMERO_FINAL) "
                           "VALUES (:I, :D, :A, :B)"),
            { { QStringLiteral("I"), f.id }, { QStringLiteral("D"), f.data }, { QStringLiteral("A"), f.inicial },
                { QStringLiteral("B"), f.final_ } });
}

} // namespace zktest::parametros
