#pragma once
// Scripted double of the dialog service: records every message and question
// shown, and answers questions from a queue (Yes when the queue is empty, so
// a test states the answers that matter). Installed for the life of the
// object.

#include "core/Dialogos.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>
#include <memory>

namespace zktest {

struct DialogoMostrado {
    QString titulo;
    QString texto;
    Dialogos::Icone icone;
    bool pergunta = false;
    Dialogos::Botao padrao = Dialogos::Botao::Ok; // a question's default button
};

class DialogosRoteiro : public Dialogos::Servico {
public:
    void mensagem(const QString& titulo, const QString& texto, Dialogos::Icone icone) override;
    Dialogos::Botao pergunta(const QString& titulo, const QString& texto, Dialogos::Icone icone,
                             const QList<Dialogos::Botao>& botoes, Dialogos::Botao padrao) override;

    QList<DialogoMostrado> mostrados;
    QQueue<Dialogos::Botao> respostas;
    // Runs as each message or question is shown, before it is answered
    // (what else is on the screen at that moment).
    std::function<void(const DialogoMostrado&)> aoMostrar;

    QStringList textos() const;
    bool mostrou(const QString& texto) const;
};

// Installs a fresh double and gives it back; the previous service returns
// when the guard dies.
class DialogosGuard {
public:
    DialogosGuard();
    ~DialogosGuard();
    DialogosRoteiro& operator*() { return *m_roteiro; }
    DialogosRoteiro* operator->() { return m_roteiro; }

private:
    DialogosRoteiro* m_roteiro;
    std::unique_ptr<Dialogos::Servico> m_anterior;
};

} // namespace zktest
