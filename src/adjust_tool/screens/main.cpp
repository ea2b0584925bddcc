// KuvrAjuste: the adjustment tool's entry point. No command line.
#include "adjust_tool/screens/Main.h"
#include "adjust_tool/screens/JanelaAguarde.h"
#include "core/BuildInfo.h"
#include "core/Dialogos.h"
#include "core/screens/DialogosQt.h"
#include "platform/os/Folders.h"

#include <QApplication>

// The dialog service and the wait presenter go in before inicia, which already shows messages.
// When inicia fails, the program ends with code 1 and the main window never appears.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KuvrAjuste"));
    QApplication::setApplicationVersion(QStringLiteral(ZK_VERSION));
    Dialogos::instala(std::make_unique<Dialogos::ServicoQt>());
    Geral::instalaApresentadorEspera(KuvrAjuste::criaApresentador());
    TfrmMain janela;
    if (!janela.inicia({ zk::os::userFolder() }))
        return 1;
    // Queued, so BitBOkClick returns before the application is told to quit.
    QObject::connect(&janela, &TfrmMain::encerra, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    janela.show();
    return QApplication::exec();
}
