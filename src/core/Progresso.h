#pragma once
// The progress of long rules work, as callbacks the caller gives: the text of
// the step (an empty text ends the display), the position 0..100 and the
// operator's cancel request. A default-constructed one shows nothing and never
// cancels (tests, batch work); screens pass the wait window's
// (Geral::progressoDaEspera, core/Aguarde.h). A callback may raise
// zk::AbortoSilencioso once the program is ending: the work unwinds quietly.

#include <QString>

#include <exception>
#include <functional>

namespace zk {

// Unwinds an operation without any message.
class AbortoSilencioso : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

struct Progresso {
    std::function<void(const QString&)> texto;
    std::function<void(int)> posicao; // 0..100
    std::function<bool()> cancelado; // true stops the work

    void mostra(const QString& t) const
    {
        if (texto)
            texto(t);
    }
    void termina() const { mostra(QString()); }
    void avanca(int p) const
    {
        if (posicao)
            posicao(p);
    }
    bool cancelou() const { return cancelado && cancelado(); }
};

// Ends the display however the scope is left (a destructor must not throw:
// once the program is ending, the wait window raises).
class FimDoProgresso {
public:
    explicit FimDoProgresso(const Progresso& p)
        : m_p(p)
    {
    }
    FimDoProgresso(const FimDoProgresso&) = delete;
    FimDoProgresso& operator=(const FimDoProgresso&) = delete;
    ~FimDoProgresso()
    {
        try {
            m_p.termina();
        } catch (const AbortoSilencioso&) {
        }
    }

private:
    const Progresso& m_p;
};

} // namespace zk
