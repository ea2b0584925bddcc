#include "core/screens/CaixaMoeda.h"

#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/grid/FieldBinder.h"

#include <QFocusEvent>
#include <QKeyEvent>

CaixaMoeda::CaixaMoeda(QWidget* parent, bool confereAoSair)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    // As wide as the largest amount, "9.999.999.999.999,99".
    setMinimumWidth(zk::grid::FormBuilder::widthFor(this, 20, true));
    if (confereAoSair)
        connect(this, &QLineEdit::editingFinished, this, [this] {
            if (isReadOnly() || !isEnabled() || !confere())
                return;
            // The amount taken is shown as every amount is ("250" reads 250,00).
            if (!text().trimmed().isEmpty())
                if (const auto v = valor(); v && v->toTexto() != text())
                    setText(v->toTexto());
        });
}

void CaixaMoeda::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // A click into "0,00" would put the caret before the zero, and a 5 typed
    // there reads 50,00: an empty amount is replaced as a whole. The press
    // places the caret after this event, so the selection comes after it.
    if (e->reason() == Qt::MouseFocusReason && !isReadOnly())
        if (const auto v = valor(); v && *v == Moeda())
            QMetaObject::invokeMethod(this, [this] { selectAll(); }, Qt::QueuedConnection);
}

void CaixaMoeda::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool recusado = enter && !isReadOnly() && !valor();
    QLineEdit::keyPressEvent(e);
    if (recusado)
        e->accept();
}

QString CaixaMoeda::rotulo() const
{
    return m_rotulo.isEmpty() ? zk::grid::FieldBinder::labelOf(this) : m_rotulo;
}

std::optional<Moeda> CaixaMoeda::valor() const
{
    // The value needs no label: the binder asks at every key.
    return Moeda::leDigitado(text(), {}, m_negativo).valor;
}

QString CaixaMoeda::recusa() const
{
    return Moeda::leDigitado(text(), rotulo(), m_negativo).recusa;
}

bool CaixaMoeda::confere()
{
    const QString r = recusa();
    if (r.isEmpty())
        return true;
    Dialogos::erro(r);
    Formulario::focaCampo(this);
    selectAll();
    return false;
}

QWidget* DelegadoMoeda::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new CaixaMoeda(pai, false);
    e->setMinimumWidth(0); // as wide as its cell
    return e;
}
