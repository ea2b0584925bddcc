// The program-wide client selection for billing.
#include "billing/SelecaoClientes.h"

#include <gtest/gtest.h>

using namespace Faturamento;

namespace {

TEST(SelecaoClientes, KeepsTicksAndOffersNewClientsUnticked)
{
    SelecaoClientes s;
    s.oferece({ { false, 2, QStringLiteral("BETA") }, { false, 1, QStringLiteral("ALFA") } });
    s.marca(2, true);
    // The next opening: a client added to the register in between, one gone.
    s.oferece({ { true, 1, QStringLiteral("ALFA") }, { true, 3, QStringLiteral("ÁGUA") } });
    ASSERT_EQ(s.linhas().size(), 3);
    EXPECT_EQ(s.linhas()[0].RazaoSocial, QStringLiteral("ÁGUA"));
    EXPECT_FALSE(s.linhas()[0].Sel);
    EXPECT_FALSE(s.linhas()[1].Sel);
    EXPECT_TRUE(s.linhas()[2].Sel);
    EXPECT_EQ(s.ids(), QList<int> { 2 });
    s.marcaTodos(true);
    EXPECT_EQ(s.ids().size(), 3);
    s.marcaTodos(false);
    EXPECT_TRUE(s.marcados().isEmpty());
}

} // namespace
