/*
 * Routes message boxes and questions to a single replaceable service held in one process-wide
 * slot. The free functions fetch it through atual(), which fills an empty slot with the logging
 * fallback. The slot is taken anew on each call, so instala() takes effect from the next box.
 */
#include "core/Dialogos.h"

#include "core/Aguarde.h"
#include "platform/common/Error.h"

#include <QDebug>

namespace Dialogos {

namespace {
// A function-local static is built on first use, so other files' static initialisers may already
// call it.
std::unique_ptr<Servico>& instalado()
{
    static std::unique_ptr<Servico> s;
    return s;
}

// Without a window service (tests, batch work) nothing is shown: the text
// goes to the log and a question gets its safe answer, as a box closed
// without a button would.
class SemJanela : public Servico {
public:
    void mensagem(const QString& titulo, const QString& texto, Icone) override
    {
        qWarning().noquote() << titulo << ":" << texto;
    }
    Botao pergunta(
        const QString& titulo, const QString& texto, Icone, const QList<Botao>& botoes, Botao padrao) override
    {
        qWarning().noquote() << titulo << ":" << texto;
        return respostaSegura(botoes, padrao);
    }
};
} // namespace

Botao respostaSegura(const QList<Botao>& botoes, Botao padrao)
{
    return botoes.contains(Botao::Cancelar) ? Botao::Cancelar : botoes.contains(Botao::Nao) ? Botao::Nao : padrao;
}

std::unique_ptr<Servico> instala(std::unique_ptr<Servico> servico)
{
    std::unique_ptr<Servico> old = std::move(instalado());
    instalado() = std::move(servico);
    // Ownership passes to the caller; discarding the result destroys the former service. It is
    // null when the slot was empty.
    return old;
}

Servico& atual()
{
    if (!instalado())
        instalado() = std::make_unique<SemJanela>();
    return *instalado();
}

void erro(const QString& texto, const QString& titulo)
{
    atual().mensagem(titulo, texto, Icone::Erro);
}

void aviso(const QString& texto, const QString& titulo)
{
    atual().mensagem(titulo, texto, Icone::Aviso);
}

void informacao(const QString& texto, const QString& titulo)
{
    atual().mensagem(titulo, texto, Icone::Informacao);
}

void mensagem(const QString& titulo, const QString& texto, Icone icone)
{
    atual().mensagem(titulo, texto, icone);
}

bool confirma(const QString& texto, const QString& titulo, bool simPadrao, Icone icone)
{
    // Under SemJanela this is false even with simPadrao true, because respostaSegura picks Nao
    // from the list.
    return atual().pergunta(titulo, texto, icone, { Botao::Sim, Botao::Nao }, simPadrao ? Botao::Sim : Botao::Nao)
        == Botao::Sim;
}

Botao pergunta(const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao)
{
    return atual().pergunta(titulo, texto, icone, botoes, padrao);
}

bool protege(const std::function<void()>& f)
{
    // Only zk::Error becomes a box and false; other exceptions, such as the one from an empty `f`,
    // reach the caller.
    try {
        f();
        return true;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        erro(e.message());
        return false;
    }
}

} // namespace Dialogos
