#pragma once
// The shared wait window. Long work calls Geral::Aguarde("text") before and
// during its steps and Geral::Aguarde("") at the end and on failure; callers
// that show progress set it with Geral::AguardeProgresso(0..100).
//
// The window itself is a presenter installed by the program (the GUI one) or
// left out (tests and batch work: nothing is shown). The cancellation flag
// follows the wait window's Esc key; once the program is ending, every call
// raises zk::AbortoSilencioso so the running operation unwinds quietly.

#include "core/Progresso.h"

#include <QString>

#include <memory>

namespace Geral {

class ApresentadorEspera {
public:
    virtual ~ApresentadorEspera() = default;
    virtual void mostra(const QString& texto, bool escondeProgresso) = 0;
    virtual void esconde() = 0;
    virtual void progresso(int posicao) = 0; // shows the bar
    virtual void processaEventos() = 0;
};

void instalaApresentadorEspera(std::unique_ptr<ApresentadorEspera> apresentador);

void Aguarde(const QString& texto);
void AguardeProgresso(int posicao);

// Cancellation: cleared by an operation that can be cancelled, set by Esc.
bool CancelaProcesso();
void SetCancelaProcesso(bool valor);
// Set when the program is ending.
void SetFinalizarAplicacao(bool valor);
bool FinalizarAplicacao();

// The wait window as rules progress: the texts and the bar as Aguarde and
// AguardeProgresso, the cancel request as CancelaProcesso. Taking one clears
// an earlier cancel: each run starts uncancelled.
zk::Progresso progressoDaEspera();

} // namespace Geral
