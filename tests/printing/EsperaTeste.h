#pragma once
// The wait window of the printouts' runs as a test plays it: Esc pressed
// while the first employee is processed, and the window and the cancel flag
// put back at the end of the test's scope.

#include "core/Aguarde.h"

namespace zktest::impressao {

// Every step's progress presses Esc: the run stops after the current employee.
class EscNoPrimeiro : public Geral::ApresentadorEspera {
public:
    void mostra(const QString&, bool) override { }
    void esconde() override { }
    void progresso(int) override { Geral::SetCancelaProcesso(true); }
    void processaEventos() override { }
};

// On leaving its scope: the default wait window back and the cancel flag cleared.
struct RestauraEspera {
    RestauraEspera() = default;
    RestauraEspera(const RestauraEspera&) = delete;
    RestauraEspera& operator=(const RestauraEspera&) = delete;
    ~RestauraEspera()
    {
        Geral::instalaApresentadorEspera(nullptr);
        Geral::SetCancelaProcesso(false);
    }
};

} // namespace zktest::impressao
