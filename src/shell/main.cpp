// Zorvik: the program's entry point.
#include "core/BuildInfo.h"
#include "shell/Aplicacao.h"
#include "shell/Inicializacao.h"

int main(int argc, char** argv)
{
    ZkApplication app(argc, argv);
    ZkApplication::setApplicationName(QStringLiteral("Zorvik"));
    ZkApplication::setApplicationVersion(QStringLiteral(ZK_VERSION));
    ZkApplication::instalaTraducoesQt();
    const QStringList args = ZkApplication::arguments();
    return Inicializacao::executa(Inicializacao::caminhosPadrao(args.size() > 1 ? args.at(1) : QString()));
}
