/*
 * Keeps two tables by screen name, one of factories and one of openers, and runs the screens of
 * the first. Opening by name and opening by typed key both end in `abreRegistro`, which either
 * keeps a screen alive and returns at once, or runs it modally, reads it and frees it. The typed
 * path carries input and output as `std::any` and compares their types with the registered ones
 * before building anything. The tables are shared by the whole program and have no locking.
 */
#include "core/screens/Telas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Telas {

namespace {
// `tipada` stays empty for a screen registered by name only, which is how the typed functions tell
// the two kinds apart. `viva` turns null by itself when the kept widget is destroyed, so the next
// opening builds a new one.
struct Registro {
    Fabrica fabrica;
    bool modeless = false;
    QPointer<QWidget> viva;
    // Typed screens: the input and output they were registered with.
    FabricaTipada tipada;
    LeituraSaida leitura;
    std::any entradaVazia;
    const std::type_info* entrada = &typeid(Nada);
    const std::type_info* saida = &typeid(Nada);
};
QHash<QString, Registro>& registros()
{
    static QHash<QString, Registro> r;
    return r;
}
// A function-local static, because the keys are namespace-scope constants that call `declara`
// before `main`: the list must exist at the first call, whichever source file is initialised
// first.
QList<Declarada>& chaves()
{
    static QList<Declarada> c;
    return c;
}
QHash<QString, Abridor>& abridores()
{
    static QHash<QString, Abridor> a;
    return a;
}
// Watches a kept screen, whose opening returned long before it closes. It is a child of that
// screen and goes away with it, while the opener is held by QPointer because it may be destroyed
// earlier.
class DevolveAoFechar : public QObject {
public:
    DevolveAoFechar(QWidget* tela, QWidget* parent)
        : QObject(tela)
        , m_parent(parent)
    {
        tela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only when no other window took the keyboard meanwhile.
        if (e->type() == QEvent::Hide && o == parent()) {
            QWidget* ativa = QApplication::activeWindow();
            if (!ativa || ativa == o)
                devolveFoco(m_parent);
        }
        return false;
    }

private:
    QPointer<QWidget> m_parent;
};
} // namespace

void devolveFoco(QWidget* parent)
{
    // A window manager may give the keyboard to no window at all, and the
    // opener's function keys would wait for a click.
    QWidget* janela = parent ? parent->window() : nullptr;
    if (!janela || !janela->isVisible())
        return;
    janela->activateWindow();
    janela->raise();
}

void registra(const QString& nome, Fabrica fabrica, bool modeless)
{
    // Replacing an entry also drops its `viva`, so a screen still alive under the old one is no
    // longer found by `aberta`.
    registros().insert(nome, Registro{std::move(fabrica), modeless, nullptr});
}

bool registrada(const QString& nome)
{
    return registros().contains(nome);
}

QStringList nomes()
{
    QStringList n = registros().keys();
    n.sort();
    return n;
}

Fabrica fabricaDe(const QString& nome)
{
    return registros().value(nome).fabrica;
}

int abre(const QString& nome, QWidget* parent)
{
    return abre(nome, parent, Abertura{});
}

namespace {
// Opens the registered screen `it` built by `fabrica`; `le` reads the closed
// screen before it is freed.
int abreRegistro(Registro& r, const std::function<QWidget*(QWidget*)>& fabrica, QWidget* parent,
    const Abertura& abertura, const std::function<void(QWidget*)>& le)
{
    Registro* it = &r;
    // A kept screen returns 0 while still showing, so neither `lido` nor `le` runs for it. The
    // factory and `prepara` run only when it is created; later openings just bring it forward.
    if (it->modeless || abertura.mantida) {
        if (!it->viva) {
            it->viva = fabrica(parent);
            if (it->viva && it->viva->isWindow())
                new DevolveAoFechar(it->viva, parent);
            if (it->viva && abertura.prepara)
                abertura.prepara(it->viva);
        }
        if (it->viva) {
            if (it->viva->isMinimized())
                it->viva->showNormal();
            else
                it->viva->show();
            it->viva->raise();
            it->viva->activateWindow();
        }
        return 0;
    }
    // Freed however the screen ends, an exception included.
    std::unique_ptr<QWidget> w(fabrica(parent));
    if (!w)
        return -1;
    if (abertura.prepara)
        abertura.prepara(w.get());
    int resultado = 0;
    if (auto* d = qobject_cast<QDialog*>(w.get())) {
        resultado = d->exec();
    } else {
        // The `unique_ptr` owns the widget; deletion on close would free it twice and leave the
        // reads below without a form.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        w->show();
        // Blocks the caller as `exec()` does for a dialog: the loop sleeps until an event arrives
        // and ends once the widget is hidden.
        while (w->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    devolveFoco(parent);
    if (abertura.lido)
        abertura.lido(w.get());
    if (le)
        le(w.get());
    return resultado;
}

void naoDisponivel()
{
    Dialogos::informacao(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
}
} // namespace

int abre(const QString& nome, QWidget* parent, const Abertura& abertura)
{
    auto it = registros().find(nome);
    if (it == registros().end()) {
        naoDisponivel();
        return -1;
    }
    return abreRegistro(*it, it->fabrica, parent, abertura, {});
}

void declara(const char* nome, const std::type_info& entrada, const std::type_info& saida)
{
    chaves().push_back(Declarada { QString::fromLatin1(nome), &entrada, &saida });
}

QList<Declarada> declaradas()
{
    return chaves();
}

// A screen registered by name only keeps the default types, so it matches Nada and Nada here,
// although `abreTipada` refuses it.
bool registradaComo(const QString& nome, const std::type_info& entrada, const std::type_info& saida)
{
    auto it = registros().constFind(nome);
    return it != registros().constEnd() && *it->entrada == entrada && *it->saida == saida;
}

Fabrica fabricaDaChave(const QString& nome)
{
    auto it = registros().constFind(nome);
    if (it == registros().constEnd() || !it->tipada)
        return {};
    // The factory and the empty input are copied into the result, which therefore keeps working
    // after `limpa`.
    return [f = it->tipada, e = it->entradaVazia](QWidget* pai) { return f(pai, e); };
}

void registraTipada(const QString& nome, const std::type_info& entrada, const std::type_info& saida,
    FabricaTipada fabrica, LeituraSaida leitura, std::any entradaVazia, bool modeless)
{
    Registro r;
    r.modeless = modeless;
    r.entrada = &entrada;
    r.saida = &saida;
    r.leitura = std::move(leitura);
    // These moves must come before `r.fabrica` is made: its lambda copies both from `r`, and the
    // parameters no longer hold them.
    r.tipada = std::move(fabrica);
    r.entradaVazia = std::move(entradaVazia);
    // By name (the main window's openers) it opens with the empty input.
    r.fabrica = [f = r.tipada, e = r.entradaVazia](QWidget* pai) { return f(pai, e); };
    registros().insert(nome, std::move(r));
}

std::any abreTipada(const QString& nome, const std::type_info& entrada, const std::type_info& saida,
    const std::any& valor, QWidget* parent, const Abertura& abertura)
{
    auto it = registros().find(nome);
    // A key whose types differ from the registration gets the same message as an unknown name,
    // before any `any_cast` could fail inside the factory.
    if (it == registros().end() || !it->tipada || *it->entrada != entrada || *it->saida != saida) {
        naoDisponivel();
        return {};
    }
    std::any r;
    const bool semSaida = saida == typeid(Nada);
    // Copied up front, since the registry may change while the screen runs its event loop and `it`
    // could then be invalid.
    const FabricaTipada fabrica = it->tipada;
    const LeituraSaida leitura = it->leitura;
    const bool mantida = it->modeless || abertura.mantida;
    // `valor` reaches the screen only through the factory, so a kept screen that is already alive
    // does not see the new input.
    const int aberta = abreRegistro(
        *it, [&](QWidget* pai) { return fabrica(pai, valor); }, parent, abertura,
        [&](QWidget* w) {
            // The value must be a `std::optional<Nada>`, not a bare Nada, because `abre` casts to
            // exactly that type. A rejected dialog leaves `r` empty, which the caller gets as
            // nothing.
            if (semSaida) {
                // A dialog gives its Nada only when accepted.
                auto* d = qobject_cast<QDialog*>(w);
                if (!d || d->result() == QDialog::Accepted)
                    r = std::optional<Nada>(Nada {});
            } else if (leitura) {
                r = leitura(w);
            }
        });
    // The reading lambda does not run for a kept screen, so its Nada is given here. A cancelled
    // modal dialog also arrives with no value, and `mantida` keeps it from counting as accepted.
    if (semSaida && aberta >= 0 && !r.has_value() && mantida)
        r = std::optional<Nada>(Nada {});
    return r;
}

// A kept screen that was closed but not destroyed is still returned; test its visibility to know
// whether it shows.
QWidget* aberta(const QString& nome)
{
    auto it = registros().find(nome);
    return it == registros().end() ? nullptr : it->viva.data();
}

// Drops the entries only: kept widgets are not deleted, merely no longer known here.
void limpa()
{
    registros().clear();
}

bool Pedido::exigeCliente() const
{
    if (dm.cliente().id() != 0)
        return true;
    Dialogos::erro(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."));
    return false;
}

void registraAbridor(const QString& nome, Abridor abridor)
{
    abridores().insert(nome, std::move(abridor));
}

Abridor abridor(const QString& nome)
{
    // An unknown name gives a default Abridor, the same as one registered with no steps;
    // `temAbridor` tells them apart.
    return abridores().value(nome);
}

bool temAbridor(const QString& nome)
{
    return abridores().contains(nome);
}

void limpaAbridores()
{
    abridores().clear();
}

} // namespace Telas
