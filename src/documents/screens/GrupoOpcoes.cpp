/*
 * Keeps check boxes and the option values in step. A click goes to Opcoes::marca(), whose aoMudar
 * callback comes back through reflete(), which updates the box and emits `mudou`. The values lead
 * and the boxes follow, so an option changed as a side effect of another reaches its box the same
 * way.
 */
#include "documents/screens/GrupoOpcoes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

GrupoOpcoes::GrupoOpcoes(QObject* parent)
    : QObject(parent)
{
    m_opcoes.aoMudar = [this](const Assistente::Opcao& o) { reflete(o); };
}

QGroupBox* GrupoOpcoes::grupo(const QString& titulo, const QStringList& chaves, QWidget* parent)
{
    auto* g = new QGroupBox(titulo, parent);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(2);
    // Each key must name an existing option; Q_ASSERT checks that in debug builds. `o` is used
    // after the search loop, so todas() has to return a reference to the stored options, not a
    // copy.
    for (const QString& chave : chaves) {
        const Assistente::Opcao* o = nullptr;
        for (const Assistente::Opcao& x : m_opcoes.todas())
            if (x.chave == chave)
                o = &x;
        Q_ASSERT(o);
        auto* cb = new QCheckBox(o->legenda, g);
        cb->setObjectName(chave);
        cb->setChecked(o->marcada);
        cb->setVisible(o->visivel);
        l->addWidget(cb);
        m_caixas.insert(chave, cb);
        // Connected after setChecked(), so the initial tick is not taken for a user's change.
        connect(cb, &QCheckBox::toggled, this, [this, chave](bool v) { m_opcoes.marca(chave, v); });
    }
    return g;
}

void GrupoOpcoes::reflete(const Assistente::Opcao& o)
{
    // An option without a box is skipped here but still announced by `mudou`.
    if (QCheckBox* cb = m_caixas.value(o.chave)) {
        // Without the blocker, setChecked() would emit toggled and send the same change into
        // marca() again.
        const QSignalBlocker b(cb);
        cb->setChecked(o.marcada);
        // Hidden on its own, never shown while its page is not.
        cb->setHidden(!o.visivel);
    }
    emit mudou(o.chave, o.marcada, o.visivel);
}
