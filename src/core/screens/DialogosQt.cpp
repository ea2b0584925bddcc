#include "core/screens/DialogosQt.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace Dialogos {

namespace {
QMessageBox::Icon iconeQt(Icone i)
{
    switch (i) {
    case Icone::Erro:
        return QMessageBox::Critical;
    case Icone::Aviso:
        return QMessageBox::Warning;
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton botaoQt(Botao b)
{
    switch (b) {
    case Botao::Ok:
        return QMessageBox::Ok;
    case Botao::Cancelar:
        return QMessageBox::Cancel;
    case Botao::Sim:
        return QMessageBox::Yes;
    case Botao::Nao:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Gives the focus back to the box the user was typing in when a message box
// closes; the window the box returns to does not always restore it itself, and
// the user's next keys would go nowhere. A caller that focuses another field
// after the message still wins (it runs later).
class RestauraFoco {
public:
    RestauraFoco() : m_widget(QApplication::focusWidget()) {}
    ~RestauraFoco()
    {
        if (!m_widget || !m_widget->isVisible() || !m_widget->isEnabled())
            return;
        if (QWidget* janela = m_widget->window())
            janela->activateWindow();
        m_widget->setFocus(Qt::OtherFocusReason);
    }
    RestauraFoco(const RestauraFoco&) = delete;
    RestauraFoco& operator=(const RestauraFoco&) = delete;

private:
    QPointer<QWidget> m_widget;
};

QString textoBotao(Botao b)
{
    switch (b) {
    case Botao::Ok:
        return QStringLiteral("OK");
    case Botao::Cancelar:
        return QStringLiteral("Cancelar");
    case Botao::Sim:
        return QStringLiteral("&Sim");
    case Botao::Nao:
        return QStringLiteral("&Não");
    }
    return {};
}
} // namespace

// The active window is not always known: a window manager may not have
// activated a window yet (the login at start).
QWidget* janelaDaMensagem()
{
    if (QWidget* w = QApplication::activeWindow())
        return w;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::focusWidget())
        return w->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

std::unique_ptr<QMessageBox> criaCaixa(
    const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao, QWidget* pai)
{
    auto box = std::make_unique<QMessageBox>(iconeQt(icone), titulo, texto, QMessageBox::NoButton, pai);
    for (Botao b : botoes) {
        QPushButton* pb = box->addButton(botaoQt(b));
        pb->setText(textoBotao(b));
        if (b == padrao)
            box->setDefaultButton(pb);
    }
    // Placed here over its window, as that window sees itself: left to Qt,
    // a box over a frameless window could open at the screen's corner under
    // some window managers.
    if (pai && pai->isVisible()) {
        box->ensurePolished();
        box->adjustSize();
        QRect g(QPoint(0, 0), box->size());
        g.moveCenter(pai->window()->geometry().center());
        box->move(g.topLeft());
    }
    return box;
}

void ServicoQt::mensagem(const QString& titulo, const QString& texto, Icone icone)
{
    RestauraFoco foco;
    criaCaixa(titulo, texto, icone, { Botao::Ok }, Botao::Ok, janelaDaMensagem())->exec();
}

Botao ServicoQt::pergunta(
    const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao)
{
    RestauraFoco foco;
    const auto box = criaCaixa(titulo, texto, icone, botoes, padrao, janelaDaMensagem());
    const int r = box->exec();
    for (Botao b : botoes)
        if (r == botaoQt(b))
            return b;
    // Closed without a button: the safe answer.
    return respostaSegura(botoes, padrao);
}

} // namespace Dialogos
