/*
 * Records each message and question in one list before the callback sees it, and takes answers
 * from a queue in first-in order. The guard swaps this double into the global dialog service and
 * holds the earlier service until its destructor puts it back.
 */
#include "support/DialogosRoteiro.h"

namespace zktest {

void DialogosRoteiro::mensagem(const QString& titulo, const QString& texto, Dialogos::Icone icone)
{
    mostrados.push_back({titulo, texto, icone, false});
    if (aoMostrar)
        aoMostrar(mostrados.back());
}

Dialogos::Botao DialogosRoteiro::pergunta(const QString& titulo, const QString& texto, Dialogos::Icone icone,
                                          const QList<Dialogos::Botao>& botoes, Dialogos::Botao padrao)
{
    mostrados.push_back({titulo, texto, icone, true, padrao});
    if (aoMostrar)
        aoMostrar(mostrados.back());
    if (!respostas.isEmpty())
        return respostas.dequeue();
    // Sim is the answer whenever it is among the buttons offered; otherwise the question's own
    // default is.
    return botoes.contains(Dialogos::Botao::Sim) ? Dialogos::Botao::Sim : padrao;
}

QStringList DialogosRoteiro::textos() const
{
    QStringList out;
    for (const DialogoMostrado& d : mostrados)
        out << d.texto;
    return out;
}

bool DialogosRoteiro::mostrou(const QString& texto) const
{
    for (const DialogoMostrado& d : mostrados)
        if (d.texto == texto)
            return true;
    return false;
}

DialogosGuard::DialogosGuard()
{
    auto r = std::make_unique<DialogosRoteiro>();
    // The raw pointer is taken while r still owns the object, before ownership moves to the
    // service.
    m_roteiro = r.get();
    m_anterior = Dialogos::instala(std::move(r));
}

DialogosGuard::~DialogosGuard()
{
    Dialogos::instala(std::move(m_anterior));
}

} // namespace zktest
