/*
 * Wraps Qt's event delivery in a try block, so an exception thrown by a handler turns into a false
 * return and the event loop goes on. It also loads Qt's Portuguese texts, keeping the installed
 * translator in a static pointer.
 */
#include "shell/Aplicacao.h"

#include "core/Aguarde.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/Estilo.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

ZkApplication::ZkApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No window opens larger than the screen it opens on, its title bar included.
    Geral::InstalaAjusteDeJanelas(this);
}

bool ZkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const zk::AbortoSilencioso&) {
        // Needs its own catch ahead of the catch-all, which would otherwise pass the abort to
        // ManipulaExcecoes.
        return false;
    } catch (...) {
        Geral::ManipulaExcecoes(receiver, std::current_exception());
        return false;
    }
}

bool ZkApplication::instalaTraducoesQt()
{
    static QTranslator* traducao = nullptr;
    if (traducao)
        return true;
    auto* t = new QTranslator(qApp);
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning() << "Qt's pt_BR translations not found in" << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // traducao is still null here, so a later call tries the load again.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducao = t;
    return true;
}
