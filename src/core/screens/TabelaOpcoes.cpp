/*
 * Moves the state of option controls to and from stored answers by walking one table of bindings.
 * `carrega` reads each answer under the module and key and hands it to `aplica`; `grava` turns
 * each control into text with `valorDe`. Both helpers branch on the control's run-time type, so a
 * new kind of control needs a branch in each, or it throws.
 */
#include "core/screens/TabelaOpcoes.h"

#include "core/GeralDominio.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

bool ehMarca(const QObject* o)
{
    return qobject_cast<const QCheckBox*>(o) != nullptr;
}

QString valorDe(const QObject* o)
{
    if (const auto* c = qobject_cast<const QCheckBox*>(o))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* s = qobject_cast<const QSpinBox*>(o))
        return QString::number(s->value());
    // With nothing selected `currentIndex()` is -1, which is stored as 0; a radio group with
    // nothing checked does the same.
    if (const auto* cb = qobject_cast<const QComboBox*>(o))
        return QString::number(qMax(0, cb->currentIndex()));
    if (const auto* g = qobject_cast<const QButtonGroup*>(o))
        return QString::number(qMax(0, g->checkedId()));
    throw zk::Error(QStringLiteral("Controle de opção sem tipo conhecido."), o ? o->objectName() : QString());
}

// Answers that no longer fit are tolerated: in a combo box of 3 items a stored 7 selects index 2,
// and a radio id without a button leaves the group as it was.
void aplica(QObject* o, const QVariant& v)
{
    if (auto* c = qobject_cast<QCheckBox*>(o))
        c->setChecked(v.toBool());
    else if (auto* s = qobject_cast<QSpinBox*>(o))
        s->setValue(v.toInt());
    else if (auto* cb = qobject_cast<QComboBox*>(o))
        cb->setCurrentIndex(qBound(0, v.toInt(), cb->count() - 1));
    else if (auto* g = qobject_cast<QButtonGroup*>(o)) {
        if (QAbstractButton* b = g->button(v.toInt()))
            b->setChecked(true);
    } else
        throw zk::Error(QStringLiteral("Controle de opção sem tipo conhecido."), o ? o->objectName() : QString());
}

} // namespace

TabelaOpcoes::TabelaOpcoes(QString modulo, QList<Opcao> opcoes)
    : m_modulo(std::move(modulo))
    , m_opcoes(std::move(opcoes))
{
}

// Controls change as the loop goes: if one read throws, those before it already show their stored
// answers.
void TabelaOpcoes::carrega(zk::data::Connection& c) const
{
    for (const Opcao& o : m_opcoes)
        aplica(o.controle,
            Geral::Le_memorizador(
                c, m_modulo, o.chave, ehMarca(o.controle) ? QStringLiteral("BOOLEAN") : QStringLiteral("INTEGER")));
}

void TabelaOpcoes::grava(zk::data::Connection& c) const
{
    // An exception from `valorDe` or from a write leaves the loop before `commit` is reached.
    zk::data::Transaction t(c);
    for (const Opcao& o : m_opcoes)
        Geral::Grava_memorizador_prog(c, m_modulo, o.chave, valorDe(o.controle));
    t.commit();
}

QObject* TabelaOpcoes::controle(const QString& nome) const
{
    for (const Opcao& o : m_opcoes)
        if (o.nome == nome)
            return o.controle;
    return nullptr;
}
