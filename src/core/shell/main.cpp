// Zorvik: the program's entry point.
#include "core/BuildInfo.h"
#include "core/shell/Inicializacao.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvik"));
    QApplication::setApplicationVersion(QStringLiteral(ZK_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("VELMORAWORK - O Software de Saúde e Segurança do Trabalhador"));
    // Taken from the application object rather than from argv: QApplication has already removed
    // the options Qt itself handles, so item 1 is the first argument meant for the program.
    const QStringList args = QApplication::arguments();
    return Inicializacao::executa(Inicializacao::caminhosPadrao(args.size() > 1 ? args.at(1) : QString()));
}
