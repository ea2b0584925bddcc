#include "support/DmTest.h"

#include "core/ConfigBD.h"

#include <gtest/gtest.h>

namespace zktest {

void DmTest::SetUp()
{
    DbTest::SetUp();
    dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm->conectado(cfg));
}

void DmTest::TearDown()
{
    dm.reset();
    DbTest::TearDown();
}

} // namespace zktest
