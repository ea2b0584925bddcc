/*
 * Connects a TDMBase either to the fixture's own database copy or to a database on a server. In
 * both cases the module is destroyed before the folders or database it works on.
 */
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

DmServidor::DmServidor(const zk::data::ConnectionParams& p)
{
    // The credentials go into the installation settings before the module connects, because cfg
    // below carries only type, address and database.
    m_inst.define(QStringLiteral("UsuarioBanco"), p.user);
    m_inst.define(QStringLiteral("SenhaBancoPadrao"), p.password);
    m_dm = std::make_unique<TDMBase>(TDMBase::Opcoes { m_dir.path() + QStringLiteral("/u"), m_dir.path(), {} });
    ConfigBD cfg;
    cfg.tipoConexao = 1;
    cfg.servidor = QStringLiteral("%1/%2").arg(p.server).arg(p.port);
    cfg.banco = p.database;
    m_conectado = m_dm->conectado(cfg);
}

DmServidor::~DmServidor()
{
    m_dm.reset();
}

void DmTest::TearDown()
{
    dm.reset();
    DbTest::TearDown();
}

} // namespace zktest
