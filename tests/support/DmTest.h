#pragma once
// Fixture of the tests that need the program's data module: a copy of the
// template database and a TDMBase connected to it as the running program
// connects (TDMBase::conectado with the copy as the database). The module
// goes before the copy at the end of the test.
//
//     class ListaTest : public zktest::DmTest {};
//     TEST_F(ListaTest, ...) { Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), true); }

#include "core/DMBase.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <memory>

namespace zktest {

// A data module connected to a server's database as a clinic's desk
// connects (a remote ConfigBD with the server's address and port, the
// installation's user and password), with folders of its own. For desks
// (Desks.h) that run the program's rules on the test's server database.
class DmServidor {
public:
    explicit DmServidor(const zk::data::ConnectionParams& p);
    ~DmServidor();
    DmServidor(const DmServidor&) = delete;
    DmServidor& operator=(const DmServidor&) = delete;

    TDMBase& operator*() { return *m_dm; }
    TDMBase* operator->() { return m_dm.get(); }
    bool conectado() const { return m_conectado; }

private:
    QTemporaryDir m_dir;
    InstalacaoGuard m_inst;
    std::unique_ptr<TDMBase> m_dm;
    bool m_conectado = false;
};

class DmTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TDMBase> dm;
};

} // namespace zktest
