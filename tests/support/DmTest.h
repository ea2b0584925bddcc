#pragma once
// Fixture of the tests that need the program's data module: a copy of the
// template database and a TDMBase connected to it as the running program
// connects (TDMBase::conectado with the copy as the database). The module
// goes before the copy at the end of the test.
//
//     class ListaTest : public zktest::DmTest {};
//     TEST_F(ListaTest, ...) { Geral2::AlimentaJSONClientes(*dm, true); }

#include "core/DMBase.h"
#include "support/TestDatabase.h"

#include <memory>

namespace zktest {

class DmTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TDMBase> dm;
};

} // namespace zktest
