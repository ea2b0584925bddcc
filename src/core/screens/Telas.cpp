#include "core/screens/Telas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"

#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Telas {

namespace {
struct Registro {
    Fabrica fabrica;
    bool modeless = false;
    QPointer<QWidget> viva;
};
QHash<QString, Registro>& registros()
{
    static QHash<QString, Registro> r;
    return r;
}
QHash<QString, Abridor>& abridores()
{
    static QHash<QString, Abridor> a;
    return a;
}
} // namespace

void registra(const QString& nome, Fabrica fabrica, bool modeless)
{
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

int abre(const QString& nome, QWidget* parent, const Abertura& abertura)
{
    auto it = registros().find(nome);
    if (it == registros().end()) {
        Dialogos::informacao(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
        return -1;
    }
    if (it->modeless || abertura.mantida) {
        if (!it->viva) {
            it->viva = it->fabrica(parent);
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
    std::unique_ptr<QWidget> w(it->fabrica(parent));
    if (!w)
        return -1;
    if (abertura.prepara)
        abertura.prepara(w.get());
    int resultado = 0;
    if (auto* d = qobject_cast<QDialog*>(w.get())) {
        resultado = d->exec();
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        w->show();
        while (w->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (abertura.lido)
        abertura.lido(w.get());
    return resultado;
}

QWidget* aberta(const QString& nome)
{
    auto it = registros().find(nome);
    return it == registros().end() ? nullptr : it->viva.data();
}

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
