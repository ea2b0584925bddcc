/*
 * Wraps Qt's event delivery so that an exception thrown by a handler becomes a false result for
 * the sender of the event.
 */
#include "core/shell/Aplicacao.h"

#include "core/Aguarde.h"
#include "core/screens/ErroHandler.h"

ZkApplication::ZkApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool ZkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // This clause must stay ahead of catch (...), which would otherwise report silent aborts
        // too.
        return QApplication::notify(receiver, event);
    } catch (const zk::AbortoSilencioso&) {
        return false;
    } catch (...) {
        Geral::ManipulaExcecoes(receiver, std::current_exception());
        return false;
    }
}
