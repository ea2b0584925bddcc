#pragma once
// The first item of a prepared report by its object's name, for the tests
// that check where an item landed.

#include "platform/report/PreparedReport.h"

#include <QString>

namespace zktest::relatorio {

inline const zk::report::PreparedItem* item(const zk::report::PreparedReport& r, const char* nome)
{
    for (const auto& p : r.pages)
        for (const auto& i : p.items)
            if (i.name == QString::fromLatin1(nome))
                return &i;
    return nullptr;
}

} // namespace zktest::relatorio
