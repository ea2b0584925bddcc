#pragma once
// Sets this process's lock time-out for a test (a write on a row another
// desk holds gives up after it) and puts the previous one back when the
// test ends, failed or not.
//
//     const zktest::TempoDeEspera espera(1); // seconds

#include "platform/data/FirebirdClient.h"

namespace zktest {

class TempoDeEspera {
public:
    explicit TempoDeEspera(int segundos)
        : m_anterior(zk::data::firebird::lockTimeout())
    {
        zk::data::firebird::setLockTimeout(segundos);
    }
    ~TempoDeEspera() { zk::data::firebird::setLockTimeout(m_anterior); }
    TempoDeEspera(const TempoDeEspera&) = delete;
    TempoDeEspera& operator=(const TempoDeEspera&) = delete;

private:
    int m_anterior;
};

} // namespace zktest
