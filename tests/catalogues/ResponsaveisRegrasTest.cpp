// Responsibles' rules: which search column a typed text goes to.
#include "catalogues/ResponsaveisRegras.h"

#include "platform/common/Error.h"

#include <gtest/gtest.h>

namespace {

// Item 0 is the code and item 1 the name. Up to six digits count as a code once the outer spaces
// are dropped; a seventh digit or any letter sends the text to the name.
TEST(ResponsaveisRegras, TypedTextChoosesCodeOrName)
{
    const struct {
        const char* texto;
        int item;
    } casos[] = { { "123", 0 }, { "123456", 0 }, { "1234567", 1 }, { "12A", 1 }, { "SILVA", 1 }, { " 12 ", 0 } };
    for (const auto& c : casos)
        EXPECT_EQ(ResponsaveisRegras::itemPesquisa(QString::fromLatin1(c.texto)), c.item) << c.texto;
}

TEST(ResponsaveisRegras, EmptyNameIsRefused)
{
    try {
        // A name made only of spaces counts as empty.
        ResponsaveisRegras::validaResponsavel(QStringLiteral("  "));
        ADD_FAILURE() << "accepted";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Favor informar o Nome do Responsável"));
    }
    EXPECT_NO_THROW(ResponsaveisRegras::validaResponsavel(QStringLiteral("LAB")));
}

} // namespace
