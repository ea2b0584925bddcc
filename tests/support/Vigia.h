#pragma once
// A hang guard for a call that must end on its own (a time-out, a parser on
// hostile input): if the scope is still running after `segundos`, the test
// process ends with a failure instead of hanging the run. The limit is far
// above any normal run on a loaded machine; it catches only a real hang.
//
//     const zktest::Vigia vigia("the request", 60);

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zktest {

class Vigia {
public:
    explicit Vigia(const char* oque, int segundos = 60)
        : m_thread([this, oque, segundos] {
            std::unique_lock<std::mutex> l(m_mutex);
            if (!m_fim.wait_for(l, std::chrono::seconds(segundos), [this] { return m_acabou; })) {
                std::fprintf(stderr, "FAILED: %s did not end within %d s (hung)\n", oque, segundos);
                std::fflush(stderr);
                std::_Exit(1);
            }
        })
    {
    }
    ~Vigia()
    {
        {
            const std::lock_guard<std::mutex> l(m_mutex);
            m_acabou = true;
        }
        m_fim.notify_all();
        m_thread.join();
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_fim;
    bool m_acabou = false;
    std::thread m_thread; // last: starts once the members above exist
};

} // namespace zktest
