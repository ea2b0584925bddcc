#pragma once
// Fixture for tests on a Firebird server: one server on 127.0.0.1 per test
// suite (started by the first test), and per test a fresh copy of the
// template database (the program's whole schema) on it, opened as db() over
// TCP. More connections (openConnection) play other desks of this process;
// Desk (Desks.h) runs a desk in another process on params(). Without the
// server packages the tests are skipped (failed in CI).

#include "support/Desks.h"
#include "support/FirebirdServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace zktest {

class ServerDbTest : public ::testing::Test {
protected:
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    zk::data::Connection& db() { return *m_conn; }
    // This test's database on the server.
    const zk::data::ConnectionParams& params() const { return m_params; }
    FirebirdServer& server();
    // Another connection to this test's database.
    std::unique_ptr<zk::data::Connection> openConnection();

private:
    zk::data::ConnectionParams m_params;
    std::unique_ptr<zk::data::Connection> m_conn;
};

} // namespace zktest
