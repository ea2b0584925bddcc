#pragma once
// The assistant's option boxes over one Assistente::Opcoes value: a click
// and a tick set from code take the same road (Opcoes::marca), so the pair
// exclusions and the protocol's "2 em 1" apply the same way, and every
// change is announced by `mudou` in the order it happened.

#include "documents/Assistente.h"

#include <QHash>
#include <QObject>

class QCheckBox;
class QGroupBox;
class QWidget;

class GrupoOpcoes : public QObject {
    Q_OBJECT
public:
    explicit GrupoOpcoes(QObject* parent = nullptr);

    Assistente::Opcoes& opcoes() { return m_opcoes; }
    const Assistente::Opcoes& opcoes() const { return m_opcoes; }
    // A group box titled `titulo` with a box per key (object name: the key).
    QGroupBox* grupo(const QString& titulo, const QStringList& chaves, QWidget* parent = nullptr);
    QCheckBox* caixa(const QString& chave) const { return m_caixas.value(chave); }
    // As a click.
    void marca(const QString& chave, bool marcada) { m_opcoes.marca(chave, marcada); }

signals:
    void mudou(const QString& chave, bool marcada, bool visivel);

private:
    void reflete(const Assistente::Opcao& o);
    Assistente::Opcoes m_opcoes;
    QHash<QString, QCheckBox*> m_caixas;
};
