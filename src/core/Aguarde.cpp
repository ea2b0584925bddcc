/*
 * Passes wait texts and progress to the installed presenter, if there is one, and keeps two
 * program-wide flags, for cancelling and for ending.
 */
#include "core/Aguarde.h"

// The calls of the wait window; the window itself is a presenter installed by
// the program (core/screens/JanelaEspera.h).

#include <QtGlobal>

namespace Geral {

namespace {
std::unique_ptr<ApresentadorEspera>& apresentador()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::unique_ptr<ApresentadorEspera> a;
    return a;
}
bool g_cancela = false;
bool g_finalizar = false;
} // namespace

void instalaApresentadorEspera(std::unique_ptr<ApresentadorEspera> a)
{
    apresentador() = std::move(a);
}

void Aguarde(const QString& texto)
{
    // Tested before the presenter is looked up, so work running without a window is unwound too.
    if (g_finalizar)
        throw zk::AbortoSilencioso();
    ApresentadorEspera* a = apresentador().get();
    if (!a)
        return;
    if (texto.isEmpty())
        a->esconde();
    else
        a->mostra(texto, texto == u"Configurando...");
    a->processaEventos();
}

void AguardeProgresso(int posicao)
{
    if (ApresentadorEspera* a = apresentador().get()) {
        // Positions are clamped: 130 becomes 100 and -5 becomes 0.
        a->progresso(qBound(0, posicao, 100));
        a->processaEventos();
    }
}

bool CancelaProcesso()
{
    return g_cancela;
}

void SetCancelaProcesso(bool valor)
{
    g_cancela = valor;
}

void SetFinalizarAplicacao(bool valor)
{
    g_finalizar = valor;
}

bool FinalizarAplicacao()
{
    return g_finalizar;
}

zk::Progresso progressoDaEspera()
{
    // The flag is shared, so taking a second object also clears a cancel meant for the first.
    g_cancela = false;
    zk::Progresso p;
    p.texto = [](const QString& t) { Aguarde(t); };
    p.posicao = [](int posicao) { AguardeProgresso(posicao); };
    p.cancelado = [] { return CancelaProcesso(); };
    return p;
}

} // namespace Geral
