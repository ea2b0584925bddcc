#pragma once
// A data module connected to the test's database copy, as after the start.
#include "core/DMBase.h"
#include "support/TestDatabase.h"

#include <memory>

namespace zktest {

class DMBaseFixture : public DbTest {
protected:
    std::unique_ptr<TDMBase> abre()
    {
        auto dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/usuario"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        EXPECT_TRUE(dm->conectado(cfg));
        return dm;
    }
};

} // namespace zktest
